"""The centre page's sub-pages (collection, logs, star map), their reading windows, the
achievements view of the settings page and the new-achievement notice.

Item ids that the panel code and the content tables address by "ui://" id: 10l9e50 (collection
page), qt1re5h (log page), 10l9e56 (star map page), 10l9e54 (a locked collection slot),
qt1re5i (the locked slot's icon) and nz2ee6r (a star not reached yet). The entry templates the
tables name (Item_Collect, Item_Logger, Item_Achieve, Item_AchieveTitle) and their icons
(Icon_Collect_*, Icon_Star_*, Icon_Ach_*) are made here from the tables themselves.
"""
import csv
import os

import make_panel as mp
from make_panel import (ACCENT, BG, DIVIDER, H, M, PAGE_H, POWER, RAISED, SUCCESS, SURFACE, TEXT, TEXT2, TEXT3, W,
                        comp, frame, gear_visible, graph, image, item, loader, node, text, transition)
from winkit import IMAGES, add, card, centred, dialog_button, glyph, table_glyphs

ROW_W = W - 2 * M
LIST_Y = 96

# ---- images ---------------------------------------------------------------------------------

IMAGES.extend(table_glyphs("CollectItemData", "Collect", "sdc")
              + table_glyphs("StarMap", "Star", "sds")
              + table_glyphs("AchievementData", "Ach", "sda")
              + [glyph("qt1re5i", "Icon_CollectLocked", "key", TEXT3),
                 glyph("nz2ee6r", "Icon_StarUnknown", "planet", TEXT3),
                 glyph("sdfile", "Glyph_File", "book", ACCENT),
                 glyph("sdchev", "Glyph_Chevron", "arrow_right", TEXT3, stroke=7),
                 # Outlines drawn over a button: the settings button's glow, the achievements row's marker.
                 {"id": "sdglow", "name": "Frame_Glow", "size": [96, 96], "shape": "roundrect", "radius": 18,
                  "fill": "#00000000", "line": [4, POWER], "scale9": [28, 28, 28, 28]}])


def star_rows():
    """How many star records the star map table has: the page holds one entry item per record."""
    path = os.path.join(mp.ROOT, "content", "AutoCreate", "StarMap.tsv")
    with open(path, encoding="utf-8") as f:
        rows = list(csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE))
    return len([row for row in rows[3:] if row])  # after the name, type and description rows


# ---- the collection -------------------------------------------------------------------------

COLLECT_H = 160


def collect_entry(item_id, name, locked):
    return item(item_id, name, (ROW_W, COLLECT_H), [
        graph("bg", (0, 0), (ROW_W, COLLECT_H), BG if locked else SURFACE, "roundrect", 16, [2, DIVIDER],
              relations="size"),
        graph("ring", (20, 16), (128, 128), RAISED, "ellipse", line=[2, DIVIDER if locked else "#B69CFF80"]),
        loader("icon", (36, 32), (96, 96), alpha=0.6 if locked else None),
        text("title", (176, 0), (ROW_W - 176 - 160, COLLECT_H), "", 34, TEXT3 if locked else TEXT, valign="middle",
             bold=not locked or None, single=True, ellipsis=True),
        comp("btn_PersonData", (ROW_W - 24 - 104, 28), (104, 104), "Button_Icon", alpha=0.4 if locked else None),
    ])


add(collect_entry("sdcol", "Item_Collect", False))
add(collect_entry("10l9e54", "Item_CollectLocked", True))
add(item("10l9e50", "Page_Collect", (W, PAGE_H), [
    mp.page_title("txt_title", width=mp.SUB_TITLE_W),
    node("list", "list_Person", (M, LIST_Y), (ROW_W, PAGE_H - LIST_Y), layout="column", lineGap=24,
         item="ui://MainPackage/Item_Collect", relations="height"),
]))

# ---- the logs -------------------------------------------------------------------------------

add(mp.button_item("sdlog", "Item_Logger", (ROW_W, 120), [
    graph("bg", (0, 0), (ROW_W, 120), SURFACE, "roundrect", 16, [2, DIVIDER], relations="size",
          gear=[{"controller": "button", "pages": mp.PRESSED}]),
    image("glyph", (28, 28), (64, 64), "ui://MainPackage/Glyph_File", touchable=False),
    text("title", (120, 0), (ROW_W - 120 - 96, 120), "", 32, TEXT, valign="middle", single=True, ellipsis=True,
         touchable=False),
    image("chevron", (ROW_W - 72, 36), (48, 48), "ui://MainPackage/Glyph_Chevron", touchable=False),
]))
add(item("qt1re5h", "Page_Logger", (W, PAGE_H), [
    mp.page_title("txt_title", width=mp.SUB_TITLE_W),
    node("list", "list_Logger", (M, LIST_Y), (ROW_W, PAGE_H - LIST_Y), layout="column", lineGap=24,
         item="ui://MainPackage/Item_Logger", relations="height"),
]))

# ---- the reading windows: a heading (the window's own text), the text, the buttons ---------

RW, RH = 920, 1100
RX, RY = (W - RW) // 2, (H - RH) // 2
READ_W, READ_H = RW - 96, RH - 180 - 176

add(item("sdlabel", "Label_Reading", (READ_W, READ_H), [
    text("title", (0, 0), (READ_W, 44), "", 32, TEXT2, lineSpacing=1.5, auto="height"),
], extends="label", overflow="scroll"))


def reading_window(item_id, name, share):
    buttons = ([dialog_button("btn_PersonShare", RX + 48, RY + RH - 144, 360),
                dialog_button("btn_Close", RX + RW - 48 - 360, RY + RH - 144, 360)] if share
               else [dialog_button("btn_Close", W // 2 - 180, RY + RH - 144, 360)])
    return item(item_id, name, (W, H), [card(RX, RY, RW, RH)] + centred([
        graph("edge", (RX + 48, RY + 56), (6, 72), ACCENT, "roundrect", 3),
        # Long headings take a second line. Regular weight: the CJK face has no bold, and a bold
        # heading would mix bold digits and Latin with regular-weight CJK.
        text("title", (RX + 76, RY + 40), (RW - 124, 104), "", 38, TEXT, valign="middle", lineSpacing=1.2),
        graph("line", (RX + 48, RY + 152), (RW - 96, 2), DIVIDER),
        comp("Data", (RX + 48, RY + 180), (READ_W, READ_H), "Label_Reading"),
    ] + buttons), extends="label")


add(reading_window("sdwper", "Win_PersonData", True))
add(reading_window("sdwlog", "Win_LoggerData", False))

# ---- the star map ---------------------------------------------------------------------------

STAR_H, STAR_GAP = 184, 16
SLIDER_Y = 168

add(item("sdstar", "Item_StarMap", (ROW_W, STAR_H), [
    graph("bg", (0, 0), (ROW_W, STAR_H), SURFACE, "roundrect", 16, [2, DIVIDER], relations="size"),
    loader("lod_Icon", (24, 32), (120, 120)),
    text("title", (168, 24), (ROW_W - 168 - 24 - 180 - 16, 48), "", 34, TEXT, valign="middle", bold=True,
         single=True, ellipsis=True),
    text("txt_CompleteTime", (ROW_W - 24 - 180, 24), (180, 48), "", 26, POWER, "right", "middle", single=True),
    text("txt_Logout", (168, 84), (ROW_W - 168 - 24, 80), "", 28, TEXT2, lineSpacing=1.35),
]))

slider_h = PAGE_H - SLIDER_Y
entries = [comp("item_StarMap_%d" % i, (0, i * (STAR_H + STAR_GAP)), (ROW_W, STAR_H), "Item_StarMap")
           for i in range(star_rows())]
end_y = star_rows() * (STAR_H + STAR_GAP)
add(item("sdslide", "Group_StarSlider", (ROW_W, slider_h), entries + [
    text("tip_Locked", (0, end_y + 8), (ROW_W, 56), "", 28, TEXT3, "center", "middle", single=True),
], overflow="scroll"))

add(item("sdbar", "Progress_StarMap", (ROW_W - 320, 24), [
    graph("track", (0, 0), (ROW_W - 320, 24), DIVIDER, "roundrect", 12, relations="size"),
    graph("bar", (0, 0), (ROW_W - 320, 24), SUCCESS, "roundrect", 12, relations="height"),
], extends="progressbar", value=0, max=100))

add(item("10l9e56", "Page_StarMap", (W, PAGE_H), [
    mp.page_title("txt_title", width=mp.SUB_TITLE_W),
    text("tip_Progress", (M, 96), (300, 48), "", 28, TEXT2, valign="middle", single=True),
    comp("bar_Progress", (M + 320, 108), (ROW_W - 320, 24), "Progress_StarMap"),
    comp("cmp_Slider", (M, SLIDER_Y), (ROW_W, slider_h), "Group_StarSlider", relations="height"),
]))

# ---- the achievements view of the settings page --------------------------------------------

ACH_H = 148
add(item("set0ach", "Item_Achieve", (ROW_W, ACH_H), [
    graph("bg", (0, 0), (ROW_W, ACH_H), SURFACE, "roundrect", 16, [2, DIVIDER], relations="size"),
    graph("edge", (0, 24), (6, ACH_H - 48), POWER, "roundrect", 3, gear=gear_visible("ctr_State", [1])),
    loader("icon", (28, 34), (80, 80)),
    text("txt_Title", (136, 16), (ROW_W - 136 - 208, 48), "", 32, TEXT, valign="middle", bold=True, single=True,
         ellipsis=True),
    # Up to two lines.
    text("txt_Content", (136, 68), (ROW_W - 136 - 208, 64), "", 24, TEXT2, lineSpacing=1.25),
    text("txt_True", (ROW_W - 24 - 192, 0), (192, ACH_H), "", 28, SUCCESS, "right", "middle", bold=True,
         single=True, gear=gear_visible("ctr_State", [1])),
    text("txt_false", (ROW_W - 24 - 192, 0), (192, ACH_H), "", 28, TEXT3, "right", "middle", single=True,
         gear=gear_visible("ctr_State", [0])),
], controllers=[{"name": "ctr_State", "pages": ["locked", "unlocked"], "selected": 0}]))

add(item("sdachttl", "Item_AchieveTitle", (ROW_W, 80), [
    graph("line", (0, 66), (ROW_W, 2), DIVIDER),
    text("txt_Title", (8, 16), (ROW_W - 16, 44), "", 30, ACCENT, bold=True, single=True),
]))

add(item("sdpgb", "Progress_Achieve", (ROW_W, 88), [
    text("txt_Title", (0, 0), (ROW_W - 260, 44), "", 30, TEXT, valign="middle", single=True),
    text("txt_Value", (ROW_W - 260, 0), (260, 44), "", 30, POWER, "right", "middle", bold=True, single=True),
    graph("track", (0, 60), (ROW_W, 24), DIVIDER, "roundrect", 12),
    graph("bar", (0, 60), (ROW_W, 24), POWER, "roundrect", 12),
], extends="progressbar", value=0, max=100))

ACH_LIST_Y = 296
add(item("sdachv", "Group_Achieve", (W, H), [
    comp("pgb_Achieve", (M, 168), (ROW_W, 88), "Progress_Achieve"),
    node("list", "list_Achievement", (M, ACH_LIST_Y), (ROW_W, H - ACH_LIST_Y - 48), layout="column", lineGap=16,
         item="ui://MainPackage/Item_Achieve", relations="height"),
]))

# ---- the new-achievement notice and the settings button's glow, over the panel -------------

NOTE_W, NOTE_H, NOTE_Y = 640, 72, 220  # over the news row, under the top bar
add(item("sdnote", "Group_NewAchieve", (W, H), [
    image("img_SettingShine", (W - M - 240 - 8, 12), (256, 104), "ui://MainPackage/Frame_Glow", alpha=0.0,
          touchable=False, relations="right"),
    node("group", "grp_Notice", ((W - NOTE_W) // 2, NOTE_Y), (NOTE_W, NOTE_H), alpha=0.0, touchable=False,
         relations="centerx", children=[
             graph("bg", (0, 0), (NOTE_W, NOTE_H), RAISED, "roundrect", 36, [3, POWER]),
             image("glyph", (28, 12), (48, 48), "ui://MainPackage/Icon_CentreAchieve"),
             text("txt_NewAchieve", (100, 0), (NOTE_W - 132, NOTE_H), "", 32, POWER, "center", "middle", bold=True,
                  single=True),
         ]),
], transitions=[
    transition("trs_NewAchieve", [frame("grp_Notice", "alpha", 0, 0.3, **{"from": 0.0, "to": 1.0}),
                                  frame("grp_Notice", "alpha", 2.6, 0.5, to=0.0)]),
    transition("trs_SettingShine", [frame("img_SettingShine", "alpha", 0, 0.6, **{"from": 0.15, "to": 1.0}),
                                    frame("img_SettingShine", "alpha", 0.6, 0.6, to=0.15)], times=-1),
]))
