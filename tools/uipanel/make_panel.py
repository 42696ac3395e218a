#!/usr/bin/env python3
"""Writes the main panel's part of the UI package "MainPackage" (assets/uipanel/).

    python3 tools/uipanel/make_panel.py [--check]

Output: assets/uipanel/components/Panel_*.json, Page_*.json, Item_*.json, Button_*.json
and the panel's images in assets/uipanel/images.json (images written by others are kept).
The component and image names and the "ui://" ids are the ones the panel code and the
content tables use; the layout is in design units of a 1080 x 1920 portrait screen.
--check compares instead of writing and exits 1 when a file is out of date.

Look: a ship's console at night. Palette, type sizes and spacing follow the art direction:
background #0A0F1C, surfaces #131A2B / #1B2438, dividers #26314A, text #E8EEF9 / #9AA7C0 /
#5A6680, accent #4FD1FF, power #FFC24B, danger #FF5D6C, success #5CE1A3; body 34, small 28,
title 44, big numbers 56; margins 32, rows 24 apart, corners 16 (cards) and 12 (buttons).
"""
import csv
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import icons  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "uipanel")

BG, SURFACE, RAISED, DIVIDER = "#0A0F1C", "#131A2B", "#1B2438", "#26314A"
TEXT, TEXT2, TEXT3 = "#E8EEF9", "#9AA7C0", "#5A6680"
ACCENT, POWER, DANGER, SUCCESS = "#4FD1FF", "#FFC24B", "#FF5D6C", "#5CE1A3"
W, H = 1080, 1920
TAP_RING = 280  # the ring round the tap button (its glow is 264 across)
PAGE_Y, PAGE_H = 300, 1300  # the page band between the top bar (with the news row) and the bottom bar
M = 32
ROW_W = W - 2 * M

# ---- helpers ------------------------------------------------------------------------------


def node(kind, name, xy, size, **fields):
    d = {"type": kind, "name": name, "xy": list(xy), "size": list(size)}
    d.update({k: v for k, v in fields.items() if v is not None})
    return d


def text(name, xy, size, value="", font_size=34, color=TEXT, align="left", valign="top", bold=None,
         auto=None, single=None, **fields):
    return node("text", name, xy, size, text=value, fontSize=font_size, color=color, align=align, valign=valign,
                bold=bold, autoSize=auto, singleLine=single, **fields)


def graph(name, xy, size, color, shape="rect", radius=None, line=None, **fields):
    return node("graph", name, xy, size, shape=shape, radius=radius, line=line, color=color, **fields)


def image(name, xy, size, src, **fields):
    return node("image", name, xy, size, src=src, **fields)


def loader(name, xy, size, url="", fill="scale", **fields):
    return node("loader", name, xy, size, url=url, fill=fill, **fields)


def comp(name, xy, size, src, **fields):
    return node("component", name, xy, size, src=src, **fields)


def gear_visible(controller, pages):
    return [{"controller": controller, "visible": pages}]


def frame(target, prop, time, duration=0, **values):
    d = {"target": target, "prop": prop, "time": time}
    if duration:
        d["duration"] = duration
    d.update(values)
    return d


def transition(name, frames, labels=None, times=None):
    d = {"name": name, "frames": frames}
    if labels:
        d["labels"] = labels
    if times is not None:
        d["times"] = times
    return d


def item(item_id, name, size, children, extends=None, **fields):
    d = {"id": item_id, "name": name}
    if extends:
        d["extends"] = extends
    d["size"] = list(size)
    d.update({k: v for k, v in fields.items() if v is not None})
    d["children"] = children
    return d


COMPONENTS = {}


def add(component):
    COMPONENTS[component["name"]] = component


# ---- buttons ------------------------------------------------------------------------------

# Pressed: a darker fill and the content 2 units lower; the look follows the button's own controller.
PRESSED = {"1": {"color": "#101624"}}


def button_item(item_id, name, size, children, sound=None, mode=None):
    return item(item_id, name, size, children, extends="button", sound=sound, mode=mode)


add(button_item("btn0icon", "Button_Icon", (104, 104), [
    graph("bg", (0, 0), (104, 104), SURFACE, "roundrect", 12, [2, DIVIDER], relations="size",
          gear=[{"controller": "button", "pages": PRESSED}]),
    loader("icon", (20, 20), (64, 64), relations="center"),
]))

add(button_item("btn0text", "Button_Text", (240, 88), [
    graph("bg", (0, 0), (240, 88), SURFACE, "roundrect", 12, [2, DIVIDER], relations="size",
          gear=[{"controller": "button", "pages": PRESSED}]),
    loader("icon", (20, 20), (48, 48)),
    text("title", (76, 0), (148, 88), "", 28, TEXT, "left", "middle", single=True, relations="width,height"),
]))

# The tap button: a glowing disc with the bolt, no toolkit click (the panel plays its own).
add(button_item("btn0main", "Button_Main", (264, 264), [
    graph("glow", (0, 0), (264, 264), ACCENT + "26", "ellipse"),
    graph("bg", (24, 24), (216, 216), "#12324A", "ellipse", line=[4, ACCENT],
          gear=[{"controller": "button", "pages": {"1": {"color": "#0C2233"}}}]),
    loader("icon", (72, 72), (120, 120), "ui://MainPackage/Glyph_Bolt"),
    text("title", (0, 0), (1, 1), "", 2, visible=False),
], sound="none"))

# A tab of the project page: a plain pad; its labels, underline and badge belong to the page.
add(button_item("btn0tab", "Button_Tab", (330, 96), [
    graph("bg", (0, 0), (330, 96), SURFACE, "roundrect", 12, relations="size",
          gear=[{"controller": "button", "pages": {"1": {"color": RAISED}}}]),
]))

add(button_item("btn0centre", "Button_Centre", (496, 420), [
    graph("bg", (0, 0), (496, 420), SURFACE, "roundrect", 16, [2, DIVIDER], relations="size",
          gear=[{"controller": "button", "pages": {"1": {"color": RAISED}}}]),
    loader("icon", (148, 72), (200, 200)),
    text("title", (0, 300), (496, 80), "", 34, TEXT, "center", "middle", bold=True, single=True),
]))

add(button_item("btn0choose", "Button_Small", (180, 56), [
    graph("bg", (0, 0), (180, 56), RAISED, "roundrect", 12, [2, ACCENT + "80"], relations="size",
          gear=[{"controller": "button", "pages": {"1": {"color": "#22304A"}}}]),
    text("title", (0, 0), (180, 56), "", 26, ACCENT, "center", "middle", single=True, relations="size"),
]))

add(item("bar0", "Progress_Thin", (200, 16), [
    graph("track", (0, 0), (200, 16), DIVIDER, "roundrect", 8, relations="size"),
    graph("bar", (0, 0), (200, 16), SUCCESS, "roundrect", 8, relations="height"),
], extends="progressbar", value=0, max=100))

# The home star's defence: its label belongs to it, so both show and hide together.
add(item("bar1", "Progress_Defence", (488, 64), [
    text("txt_PlanetHP", (0, 0), (488, 36), "", 26, TEXT2, "right", single=True),
    graph("track", (0, 44), (488, 20), DIVIDER, "roundrect", 10),
    graph("bar", (0, 44), (488, 20), DANGER, "roundrect", 10),
], extends="progressbar", value=100, max=100))

# ---- images -------------------------------------------------------------------------------

IMAGES = []


def add_image(image_id, name, **fields):
    IMAGES.append(dict({"id": image_id, "name": name}, **fields))


def glyph_image(image_id, name, glyph, color=ACCENT, size=96, stroke=5):
    add_image(image_id, name, size=[size, size], shape="path", stroke=stroke, fill=color, paths=icons.GLYPHS[glyph])


def english_names():
    """Item name key -> English text, from the language sheet."""
    names = {}
    path = os.path.join(ROOT, "content", "AutoLanguage", "LanguageTextDic.tsv")
    with open(path, encoding="utf-8") as f:
        for row in csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE):
            if len(row) > 3:
                names[row[0]] = row[3]
    return names


def table_icons(table, family):
    """(ID, icon name, name key) of the rows of a content table that name an icon of `family`."""
    path = os.path.join(ROOT, "content", "AutoCreate", table + ".tsv")
    out = []
    with open(path, encoding="utf-8") as f:
        rows = list(csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE))
    header = rows[0]
    icon_col = next((i for i, h in enumerate(header) if h in ("IconURL", "IconUrl", "Icon")), None)
    name_col = next((i for i, h in enumerate(header) if h in ("ProjectName", "Title", "Name", "TitleText")), None)
    if icon_col is None:
        return out
    prefix = "ui://MainPackage/Icon_" + family + "_"
    for row in rows[3:]:
        if icon_col < len(row) and row[icon_col].startswith(prefix):
            out.append((row[icon_col][len("ui://MainPackage/"):], row[name_col] if name_col is not None else ""))
    return out


FAMILY_COLORS = {"Plan": ACCENT, "Upgrade": SUCCESS, "Build": POWER, "Star": "#F2A65A", "Collect": "#B69CFF",
                 "Ach": POWER, "Culture": "#9AD0C2", "Pop": DANGER}
# The project lists' icons; the other windows' icons come with those windows.
FAMILY_TABLES = [("PlanItemData", "Plan"), ("UpgradeItemData", "Upgrade"), ("BuildItemData", "Build")]


def make_images():
    english = english_names()
    n = 0
    for table, family in FAMILY_TABLES:
        for icon_name, name_key in table_icons(table, family):
            glyph_image("ic%03d" % n, icon_name, icons.glyph_for(family, english.get(name_key, "")),
                        FAMILY_COLORS[family])
            n += 1
    # Portraits: a ring with the speaker's sign inside, one muted hue per speaker.
    glyph_image("prt0ai", "Icon_AI", "mind", "#7FD8F5")
    glyph_image("prt0loran", "Icon_Loran", "person", "#E0B07A")
    glyph_image("ed8v39", "Icon_Player", "person", "#8FE3B8")
    glyph_image("prt0kit", "Icon_Kit", "person", "#C9A0F0")
    glyph_image("prt0ledger", "Icon_Ledger", "lattice", "#F07A86")
    glyph_image("prt0signal", "Icon_Signal", "beacon", "#F2C46B")
    # Chat bubbles: nine-slice rounded cards.
    add_image("bub0ai", "Bar_AI", size=[96, 96], shape="roundrect", radius=20, fill="#17263A",
              line=[2, "#2E4A66"], scale9=[28, 28, 28, 28])
    add_image("bub0npc", "Bar_Npc", size=[96, 96], shape="roundrect", radius=20, fill="#241F2E",
              line=[2, "#4A3C5C"], scale9=[28, 28, 28, 28])
    add_image("dmytb", "Bar_Player", size=[96, 96], shape="roundrect", radius=20, fill="#13302C",
              line=[2, "#2F6B5C"], scale9=[28, 28, 28, 28])
    add_image("ring0", "Ring_Portrait", size=[104, 104], shape="circle", fill="#00000000", line=[3, ACCENT])
    add_image("ring1", "Ring_Tap", size=[TAP_RING, TAP_RING], shape="circle", fill="#00000000", line=[4, ACCENT + "AA"])
    add_image("dot0", "Badge_New", size=[28, 28], shape="circle", fill=DANGER, line=[3, BG])
    glyph_image("gl0bolt", "Glyph_Bolt", "bolt", POWER, stroke=6)
    add_image("sw0on", "Switch_On", size=[64, 64], shape="circle", fill=SUCCESS)
    add_image("sw0off", "Switch_Off", size=[64, 64], shape="circle", fill=TEXT3)
    glyph_image("gl0tip", "Glyph_TipStar", "star", POWER, stroke=5)
    glyph_image("gl0boltd", "Glyph_BoltDark", "bolt", BG, stroke=7)
    glyph_image("gl0left", "Glyph_Left", "arrow_left", TEXT, stroke=7)
    glyph_image("gl0right", "Glyph_Right", "arrow_right", TEXT, stroke=7)
    glyph_image("gl0down", "Glyph_Down", "arrow_down", ACCENT, stroke=7)
    glyph_image("gl0gear", "Glyph_Gear", "gear", TEXT2, stroke=6)
    glyph_image("gl0mail", "Glyph_Mail", "mail", ACCENT, stroke=5)
    glyph_image("gl0home", "Glyph_Home", "home", TEXT, stroke=6)
    # Centre page icons, buff icons (addresses the panel names).
    glyph_image("qdkc4r", "Icon_CentreCollect", "crystal", "#B69CFF")
    glyph_image("qdkc4s", "Icon_CentreAchieve", "trophy", POWER)
    glyph_image("xucae5d", "Icon_CentreLogger", "book", ACCENT)
    glyph_image("mzt9e70", "Icon_CentreStarMap", "map", SUCCESS)
    glyph_image("k7fce7x", "Icon_BuffUp", "arrow_up_buff", SUCCESS, stroke=7)
    glyph_image("k7fce7w", "Icon_BuffDown", "arrow_down_buff", DANGER, stroke=7)

# ---- chat rows ----------------------------------------------------------------------------

BUBBLE_X = 120  # text bubbles start right of the portrait column
add(item("npc0row", "Item_NpcImport", (ROW_W, 120), [
    loader("lod_NPCBar", (BUBBLE_X, 0), (ROW_W - BUBBLE_X - 40, 120), fill="scalefree", relations="height"),
    loader("lod_NPCIcon", (4, 4), (88, 88)),
    image("img_NpcIconOutline", (0, 0), (96, 96), "ui://MainPackage/Ring_Portrait"),
    text("txt_NPCImport", (BUBBLE_X + 28, 24), (ROW_W - BUBBLE_X - 96, 44), "", 34, TEXT, auto="height",
         lineSpacing=1.3),
    comp("btn_OpenContent", (ROW_W - 40 - 200, 60), (180, 56), "Button_Small", relations="bottom", visible=False),
]))

add(item("g2ck2v", "Item_PlayerImport", (ROW_W, 120), [
    loader("lod_PlayerBar", (40, 0), (ROW_W - BUBBLE_X - 40, 120), fill="scalefree", relations="height"),
    loader("lod_PlayerIcon", (ROW_W - 92, 4), (88, 88)),
    image("Img_PlayerIcon", (ROW_W - 96, 0), (96, 96), "ui://MainPackage/Ring_Portrait"),
    text("txt_PlayerImport", (68, 24), (ROW_W - BUBBLE_X - 96, 44), "", 34, TEXT, auto="height", lineSpacing=1.3),
]))

add(item("g2ck2z", "Item_SystemImport", (ROW_W, 72), [
    graph("line_Left", (0, 35), (80, 2), DIVIDER),
    graph("line_Right", (ROW_W - 80, 35), (80, 2), DIVIDER),
    text("txt_SystemImport", (104, 14), (ROW_W - 208, 40), "", 28, TEXT2, "center", auto="height",
         lineSpacing=1.3),
]))

add(item("txt0row", "Item_TxtContent", (ROW_W, 96), [
    graph("bg", (BUBBLE_X + 24, 0), (ROW_W - BUBBLE_X - 64, 96), SURFACE, "roundrect", 16, [2, DIVIDER],
          relations="height"),
    graph("edge", (BUBBLE_X + 24, 16), (6, 64), ACCENT + "99", "roundrect", 3, relations="height"),
    text("txt_Content", (BUBBLE_X + 56, 22), (ROW_W - BUBBLE_X - 120, 40), "", 30, TEXT2, auto="height",
         lineSpacing=1.35),
]))

add(item("cho0row", "Item_PlayerChoose", (ROW_W, 104), [
    graph("bg", (BUBBLE_X, 0), (ROW_W - BUBBLE_X - 40, 104), "#102235", "roundrect", 12, [2, ACCENT],
          gear=[{"controller": "button", "pages": {"1": {"color": "#0A1826"}}}]),
    text("title", (BUBBLE_X + 24, 0), (ROW_W - BUBBLE_X - 88, 104), "", 32, ACCENT, "center", "middle",
         ellipsis=True, single=True),
], extends="button"))

add(item("lf0row", "Item_LineFeed", (ROW_W, 16), []))

# ---- project rows -------------------------------------------------------------------------

ENTRY_H = 240
INFO_Y, INFO_H = 76, 104  # three lines of 26 at 1.3; longer texts shrink to fit above the cost row
COST_Y = INFO_Y + INFO_H + 8


def project_button(build):
    """The entry's own button: icon, name, info, cost label and the price (its title)."""
    children = [
        graph("bg", (0, 0), (ROW_W, ENTRY_H), SURFACE, "roundrect", 16, [2, DIVIDER], relations="size",
              gear=[{"controller": "ctr_HideOrShow", "pages": {"1": {"color": RAISED}}}]),
        graph("edge", (0, 24), (6, ENTRY_H - 48), ACCENT, "roundrect", 3,
              gear=gear_visible("ctr_HideOrShow", [1])),
        loader("icon", (28, (ENTRY_H - 112) // 2), (112, 112)),
        text("Txt_ProjectName", (164, 24), (520, 48), "", 34, TEXT, bold=True, single=True, ellipsis=True),
        text("Txt_ProjectInfo", (164, INFO_Y), (ROW_W - 164 - 260, INFO_H), "", 26, TEXT2, auto="shrink",
             lineSpacing=1.3),
        text("Tip_Cost", (164, COST_Y + 4), (110, 36), "", 26, TEXT3, valign="middle", single=True),
        text("title", (276, COST_Y), (440, 44), "", 30, POWER, valign="middle", single=True, bold=True),
    ]
    if build:
        children.append(node("group", "img_Max", (ROW_W - 260 - 112, 26), (104, 40), visible=False, children=[
            graph("pill", (0, 0), (104, 40), POWER, "roundrect", 20),
            text("tip_max", (0, 0), (104, 40), "", 24, BG, "center", "middle", bold=True, single=True),
        ]))
    return item("prj0btn" if not build else "bld0btn", "Button_Project" if not build else "Button_Build",
                (ROW_W, ENTRY_H), children, extends="button",
                controllers=[{"name": "ctr_HideOrShow", "pages": ["hide", "show"], "selected": 0}])


def expense_button(build):
    """The buy button: a filled pad (tinted by affordance) with the bolt; buildings show their count."""
    children = [
        graph("Img_btn", (0, 0), (216, 152), "#33C4BD", "roundrect", 12, relations="size"),
        graph("shade", (0, 0), (216, 152), "#00000000", "roundrect", 12, relations="size",
              gear=[{"controller": "button", "pages": {"1": {"color": "#0000002E"}}}]),
        image("Img_Icon", (20, 46), (60, 60), "ui://MainPackage/Glyph_BoltDark"),
        text("title", (80, 0), (120, 152 if not build else 110), "", 44 if build else 30, BG, "center", "middle",
             bold=True, single=True),
    ]
    if build:
        children.append(text("txt_NeedValue", (80, 100), (120, 36), "", 24, BG, "center", "middle", single=True,
                             visible=False))
    return item("prj0buy" if not build else "bld0buy", "Button_Expense" if not build else "Button_BuildExpense",
                (216, 152), children, extends="button")


add(project_button(False))
add(project_button(True))
add(expense_button(False))
add(expense_button(True))


def project_entry(item_id, name, build):
    hidden_buy = [] if build else [{"controller": "ctr_HideOrShow", "visible": [1]}]
    show = [frame("btn_Project.edge", "alpha", 0, 0.2, **{"from": 0.0, "to": 1.0})]
    if not build:
        show.append(frame("btn_Expense", "alpha", 0, 0.2, **{"from": 0.4, "to": 1.0}))
    return item(item_id, name, (ROW_W, ENTRY_H), [
        comp("btn_Project", (0, 0), (ROW_W, ENTRY_H), "Button_Build" if build else "Button_Project"),
        comp("btn_Expense", (ROW_W - 216 - 28, (ENTRY_H - 152) // 2), (216, 152),
             "Button_BuildExpense" if build else "Button_Expense",
             gear=hidden_buy or None),
    ], controllers=[{"name": "ctr_HideOrShow", "pages": ["hide", "show"], "selected": 0}],
        transitions=[
            transition("trs_ShowExpense", show),
            transition("trs_HideExpense", [frame("btn_Project.edge", "alpha", 0, 0.15, to=0.0)]),
    ])


add(project_entry("prj0row", "Item_Project", False))
add(project_entry("bld0row", "Item_Build", True))
add(item("bld0title", "Item_BuildTitle", (ROW_W, 80), [
    graph("line", (0, 66), (ROW_W, 2), DIVIDER),
    text("txt_Title", (8, 16), (ROW_W - 16, 44), "", 28, ACCENT, bold=True, single=True),
]))

# ---- pages --------------------------------------------------------------------------------


# The centre page's sub-pages keep the top right for the button back to the centre page.
RETURN_W = 400
SUB_TITLE_W = W - 2 * M - RETURN_W - 16


def page_title(name, y=8, width=W - 2 * M):
    return text(name, (M, y), (width, 64), "", 44, TEXT, bold=True, single=True)


add(item("c4sf24", "Page_Chat", (W, PAGE_H), [
    page_title("title"),
    graph("divider", (M, 80), (ROW_W, 2), DIVIDER),
    node("list", "list_Dialogbox", (M, 96), (ROW_W, PAGE_H - 96), layout="column", lineGap=24,
         item="ui://MainPackage/Item_LineFeed", scrollStep=25, relations="height"),
]))

CARD = RAISED + "E6"
# The view page's planet-defence bar (top right) and star card: the culture menu's column
# (make_windows.py) runs down the right edge between the two.
DEFENCE_XY, DEFENCE_SIZE = (W - M - 488, 96), (488, 64)
STAR_CARD_Y = PAGE_H - 400
# The left column under the story countdown: the chapter-unlock and instant-earnings offers
# (make_windows.py, over the page) and the multiplier offer (on the page), in page units.
COUNTDOWN_BOTTOM = 196
OFFER_Y, OFFER_STEP = COUNTDOWN_BOTTOM + 16, 112
add(item("c4sf27", "Page_View", (W, PAGE_H), [
    text("txt_ShipName", (0, 16), (W, 56), "", 40, TEXT, "center", bold=True, single=True),
    text("tip_CountDown", (M, 96), (480, 36), "", 26, DANGER, single=True, visible=False),
    text("txt_CountDown", (M, 132), (480, COUNTDOWN_BOTTOM - 132), "", 52, DANGER, bold=True, single=True,
         visible=False),
    comp("Progress_StarDefence", DEFENCE_XY, DEFENCE_SIZE, "Progress_Defence", visible=False),
    graph("card_Star", (M, STAR_CARD_Y), (ROW_W, 216), CARD, "roundrect", 16, [2, DIVIDER], relations="bottom"),
    text("txt_StarInfo", (M + 32, STAR_CARD_Y + 20), (ROW_W - 64, 176), "", 30, TEXT, lineSpacing=1.35,
         relations="bottom"),
    graph("card_Tip", (M, PAGE_H - 168), (ROW_W, 136), CARD, "roundrect", 16, [2, DIVIDER], relations="bottom"),
    image("icon_Tip", (M + 28, PAGE_H - 136), (72, 72), "ui://MainPackage/Glyph_TipStar", relations="bottom"),
    text("txt_TipInfo", (M + 124, PAGE_H - 152), (ROW_W - 156, 104), "", 28, TEXT2, valign="middle",
         lineSpacing=1.3, relations="bottom"),
    # Left, under the ad buttons of the view page: the culture menu holds the right edge.
    comp("btn_AdvClick", (M, OFFER_Y + 2 * OFFER_STEP), (320, 88), "Button_Text", visible=False),
]))

TAB_Y, TAB_W, TAB_GAP = 92, 330, 13
tabs = []
for index, (label, button) in enumerate([("Build", "btn_Build"), ("Plan", "btn_Plan"), ("Upgrade", "btn_Upgrade")]):
    x = M + index * (TAB_W + TAB_GAP)
    tabs += [
        comp(button, (x, TAB_Y), (TAB_W, 96), "Button_Tab"),
        text("txt_%sNormal" % label, (x, TAB_Y), (TAB_W, 96), "", 32, TEXT2, "center", "middle", single=True,
             touchable=False, gear=gear_visible("ctr_ProjectType", [i for i in range(3) if i != index])),
        text("txt_%sHighLight" % label, (x, TAB_Y), (TAB_W, 96), "", 32, ACCENT, "center", "middle", bold=True,
             single=True, touchable=False, gear=gear_visible("ctr_ProjectType", [index])),
        graph("tab_Line%d" % index, (x + 40, TAB_Y + 86), (TAB_W - 80, 6), ACCENT, "roundrect", 3,
              touchable=False, gear=gear_visible("ctr_ProjectType", [index])),
        image("img_%sNews" % label, (x + TAB_W - 36, TAB_Y + 8), (28, 28), "ui://MainPackage/Badge_New",
              visible=False, touchable=False),
    ]
LIST_Y = TAB_Y + 96 + 24
project_lists = [
    node("list", name, (M, LIST_Y), (ROW_W, PAGE_H - LIST_Y - 64), layout="column", lineGap=24,
         item="ui://MainPackage/Item_Project", gear=gear_visible("ctr_ProjectType", [index]), relations="height")
    for index, name in enumerate(["list_Bulids", "list_Plans", "list_Upgrade"])
]
add(item("c4sf22", "Page_Build", (W, PAGE_H),
         [page_title("tip_BulidCenter")] + tabs + project_lists + [
             text("txt_TipSlide", (0, PAGE_H - 56), (W, 44), "", 26, TEXT2, "center", "middle", single=True,
                  alpha=0.0, touchable=False, relations="bottom")],
         controllers=[{"name": "ctr_ProjectType", "pages": ["build", "plan", "upgrade"], "selected": 0}],
         transitions=[transition("trs_TipSlide", [
             frame("txt_TipSlide", "alpha", 0, 0.4, **{"from": 0.0, "to": 1.0}),
             frame("txt_TipSlide", "alpha", 2.6, 0.6, to=0.0)])]))

centre = [page_title("txt_title")]
for index, name in enumerate(["btn_CentreCollect", "btn_CentreSetting", "btn_CentreLogger", "btn_CentreStarMap"]):
    x = M + (index % 2) * (496 + 24)
    y = 112 + (index // 2) * (420 + 24)
    centre.append(comp(name, (x, y), (496, 420), "Button_Centre"))
for name, index in [("img_CollectNews", 0), ("img_LoggerNews", 2), ("img_StarMapNews", 3)]:
    x = M + (index % 2) * (496 + 24) + 496 - 48
    y = 112 + (index // 2) * (420 + 24) + 20
    centre.append(image(name, (x, y), (28, 28), "ui://MainPackage/Badge_New", visible=False, touchable=False))
add(item("qdkc4q", "Page_Centre", (W, PAGE_H), centre))
add(item("c7cn2k", "Page_Empty", (W, PAGE_H), []))

# The centre page's sub-pages (10l9e50, qt1re5h, 10l9e56): tools/uipanel/windows/sidepages.py

# ---- the settings page: tools/uipanel/make_windows.py; its switch button is the panel's

add(button_item("btn0switch", "Button_Switch", (176, 88), [
    graph("bg", (0, 0), (176, 88), RAISED, "roundrect", 44, [2, DIVIDER]),
]))

# ---- the panel ----------------------------------------------------------------------------

BOTTOM_Y = PAGE_Y + PAGE_H  # 1600
TAP_Y = BOTTOM_Y + 50  # the tap button's top
HUD = [
    graph("hud_Top", (0, 0), (W, PAGE_Y - 8), BG + "E6", relations="width"),
    graph("hud_TopLine", (0, PAGE_Y - 8), (W, 2), DIVIDER, relations="width"),
    text("txt_Time", (M, 24), (320, 40), "0001.01.01", 28, TEXT2, single=True),
    text("txt_Warp", (M, 64), (360, 36), "", 24, TEXT3, single=True),
    # Test mode only: more power, shorter story waits.
    comp("GM", (M, 120), (150, 64), "Button_Small", title="GM +", visible=False),
    comp("GM_Skip", (M + 160, 120), (150, 64), "Button_Small", title="GM >>", visible=False),
    comp("btn_Setting", (W - M - 240, 20), (240, 88), "Button_Text", icon="ui://MainPackage/Glyph_Gear",
         relations="right"),
    text("tip_Power", (0, 20), (W, 36), "", 26, TEXT2, "center", single=True, relations="width"),
    text("txt_Power", (0, 52), (W, 80), "0", 60, POWER, "center", "middle", bold=True, single=True,
         relations="width"),
    loader("lod_MulState", (W // 2 + 236, 132), (44, 44), visible=False),
    text("txt_Multiple", (W // 2 + 120, 136), (116, 40), "", 30, ACCENT, "right", "middle", single=True, alpha=0.0),
    loader("lod_RatioState", (W // 2 - 280, 132), (44, 44), visible=False),
    text("tip_Rate", (W // 2 - 230, 136), (300, 40), "", 26, TEXT2, "right", "middle", single=True),
    text("txt_Rate", (W // 2 + 80, 136), (200, 40), "0.0", 30, SUCCESS, valign="middle", single=True),
]
BOTTOM = [
    graph("hud_Bottom", (0, BOTTOM_Y), (W, H - BOTTOM_Y), BG + "E6", relations="width,bottom"),
    graph("hud_BottomLine", (0, BOTTOM_Y), (W, 2), DIVIDER, relations="width,bottom"),
    # The tap button sits low in the bar, its ring hugging its glow: the band above the ring
    # holds the keep-tapping tip.
    image("img_TipClickBtn", (W // 2 - TAP_RING // 2, TAP_Y + 132 - TAP_RING // 2), (TAP_RING, TAP_RING),
          "ui://MainPackage/Ring_Tap", visible=False, relations="centerx,bottom", touchable=False),
    comp("btn_Main", (W // 2 - 132, TAP_Y), (264, 264), "Button_Main", visible=False,
         relations="centerx,bottom"),
    # Between the page buttons' columns (and the chat's scroll-to-newest button over the right one),
    # under the bar's top line and above the ring; a long text gets a smaller size, not a cut.
    text("tip_KeepTap", (M + 112, BOTTOM_Y + 4), (W - 2 * (M + 112), 32), "", 24, ACCENT, "center", "middle",
         auto="shrink", single=True, visible=False, relations="width,bottom", touchable=False),
    comp("Progress_AssemblyLeft", (168, TAP_Y + 124), (200, 16), "Progress_Thin", visible=False,
         relations="bottom"),
    comp("Progress_AssemblyRight", (W - 168 - 200, TAP_Y + 124), (200, 16), "Progress_Thin", visible=False,
         relations="right,bottom"),
    # Just under the chat list's bottom-right, at the top of the bottom bar above the right
    # page button: it shows over whatever page is in view, and covers none of them.
    comp("btn_Bottom", (W - M - 52 - 40, BOTTOM_Y + 12), (80, 80), "Button_Icon",
         icon="ui://MainPackage/Glyph_Down", visible=False, relations="right,bottom"),
    text("txt_AutoReplyTip", (0, BOTTOM_Y - 64), (W, 48), "", 28, TEXT, "center", "middle", single=True,
         alpha=0.0, relations="width,bottom", touchable=False),
    text("txt_Version", (M, H - 40), (300, 28), "", 20, TEXT3, single=True, relations="bottom", touchable=False),
]
# Parts that follow the panel state; they live on the panel itself, where that controller is.
STATE_PARTS = [
    comp("btn_Left", (M, BOTTOM_Y + 108), (104, 104), "Button_Icon", icon="ui://MainPackage/Glyph_Left",
         relations="bottom", gear=gear_visible("ctr_PanelState", [0, 1])),
    comp("btn_Right", (W - M - 104, BOTTOM_Y + 108), (104, 104), "Button_Icon",
         icon="ui://MainPackage/Glyph_Right", relations="right,bottom", gear=gear_visible("ctr_PanelState", [0, 1])),
    comp("btn_SubLeft", (M, BOTTOM_Y + 108), (104, 104), "Button_Icon", icon="ui://MainPackage/Glyph_Left",
         relations="bottom", gear=gear_visible("ctr_PanelState", [2])),
    comp("btn_SubRight", (W - M - 104, BOTTOM_Y + 108), (104, 104), "Button_Icon",
         icon="ui://MainPackage/Glyph_Right", relations="right,bottom", gear=gear_visible("ctr_PanelState", [2])),
    # Top right of the sub-pages, beside their titles.
    comp("btn_ReturnCentre", (W - M - RETURN_W, PAGE_Y + 0), (RETURN_W, 88), "Button_Text",
         icon="ui://MainPackage/Glyph_Home", relations="right", gear=gear_visible("ctr_PanelState", [2])),
    image("img_LeftNews", (M + 84, BOTTOM_Y + 100), (28, 28), "ui://MainPackage/Badge_New", visible=False,
          relations="bottom", touchable=False),
    image("img_RightNews", (W - M - 24, BOTTOM_Y + 100), (28, 28), "ui://MainPackage/Badge_New", visible=False,
          relations="right,bottom", touchable=False),
]
NEWS = [
    comp("btn_NewInfo", (M, PAGE_Y - 76), (ROW_W, 64), "Button_News", visible=False, relations="width"),
    text("txt_News", (M + 88, PAGE_Y - 76), (ROW_W - 120, 64), "", 28, TEXT, valign="middle", single=True,
         ellipsis=True, alpha=0.0, touchable=False, relations="width"),
]

add(button_item("btn0news", "Button_News", (ROW_W, 64), [
    graph("bg", (0, 0), (ROW_W, 64), "#12324A", "roundrect", 12, [2, ACCENT], relations="size",
          gear=[{"controller": "button", "pages": {"1": {"color": "#0C2233"}}}]),
    loader("icon", (20, 8), (48, 48), "ui://MainPackage/Glyph_Mail"),
]))

PAGES = [{"url": "ui://ths6oaooc4sf24"}, {"url": "ui://ths6oaooc4sf27"}, {"url": "ui://ths6oaooc4sf22"},
         {"url": "ui://ths6oaooqdkc4q"}]
SUBPAGES = [{"url": "ui://ths6oaoo10l9e50"}, {"url": "ui://ths6oaooqt1re5h"}, {"url": "ui://ths6oaoo10l9e56"}]

# The main group is an item of its own so that its children's relations start from its full size.
add(item("grp0main", "Group_Main", (W, H), HUD + BOTTOM + NEWS))
GROUP_MAIN = comp("GroupMain", (0, 0), (W, H), "Group_Main", relations="size")

FADE = graph("img_WarpFade", (0, 0), (W, H), "#000000", relations="size", visible=False, touchable=False)


def fade_frames(target, hold):
    return [frame(target, "visible", 0, value=True), frame(target, "alpha", 0, 0.3, **{"from": 0.0, "to": 1.0}),
            frame(target, "alpha", 0.3 + hold, 0.9, to=0.0), frame(target, "visible", 1.2 + hold, value=False)]


add(item("ths0main", "Panel_GameMain", (W, H), [
    graph("BGMask", (0, 0), (W, H), BG + "F0", relations="size", touchable=False),
    node("list", "list_Page", (0, PAGE_Y), (W, PAGE_H), layout="pages", items=PAGES, relations="size",
         gear=gear_visible("ctr_PanelState", [0, 1])),
    node("list", "list_SubPage", (0, PAGE_Y), (W, PAGE_H), layout="pages", items=SUBPAGES, relations="size",
         gear=gear_visible("ctr_PanelState", [2])),
    GROUP_MAIN,
] + STATE_PARTS + [
    comp("page_Setting", (0, 0), (W, H), "Page_Setting", relations="size", gear=gear_visible("ctr_PanelState", [1])),
    loader("lod_Company", (W // 2 - 200, 700), (400, 120), alpha=0.0, touchable=False),
    loader("lod_GameName", (W // 2 - 300, 820), (600, 200), alpha=0.0, touchable=False),
    FADE,
], controllers=[
    {"name": "ctr_PanelState", "pages": ["main", "settings", "subsystem"], "selected": 0},
    {"name": "ctr_SelectPage", "pages": ["chat", "view", "build", "centre"], "selected": 0},
    {"name": "ctr_SubSelectPage", "pages": ["collect", "logger", "starmap"], "selected": 0},
], transitions=[
    transition("trs_GameStart", [frame("GroupMain", "alpha", 0, 1.2, **{"from": 0.0, "to": 1.0}),
                                 frame("lod_GameName", "alpha", 0, 0.6, **{"from": 0.0, "to": 1.0}),
                                 frame("lod_GameName", "alpha", 1.2, 0.6, to=0.0)], labels={"Back": 1.2}),
    transition("trs_SettingPop", [frame("page_Setting", "x", 0, 0.45, **{"from": float(W), "to": 0.0})]),
    transition("trs_SettingPush", [frame("page_Setting", "x", 0, 0.3, **{"from": 0.0, "to": float(W)})]),
    transition("trs_TitlePop", [frame("GroupMain.hud_TopLine", "color", 0, 0.5, **{"from": ACCENT, "to": DIVIDER})]),
    transition("trs_Revert", fade_frames("img_WarpFade", 0.6), labels={"Back": 0.9}),
    transition("trs_BlackOut", fade_frames("img_WarpFade", 0.4)),
    transition("trs_NewsFlicker", [frame("GroupMain.txt_News", "alpha", 0, 0.6, **{"from": 1.0, "to": 0.45}),
                                   frame("GroupMain.txt_News", "alpha", 0.6, 0.6, to=1.0)], times=-1),
    transition("trs_TipReply", [frame("GroupMain.txt_AutoReplyTip", "alpha", 0, 0.3, **{"from": 0.0, "to": 1.0}),
                                frame("GroupMain.txt_AutoReplyTip", "alpha", 2.4, 0.6, to=0.0)]),
    transition("trs_PowerFlicker", [frame("GroupMain.txt_Power", "color", 0, 0.25, **{"from": "#FFFFFF", "to": POWER})]),
    transition("trs_BtnShake", [frame("GroupMain.btn_Main", "x", 0, 0.06, to=float(W // 2 - 132 + 14)),
                                frame("GroupMain.btn_Main", "x", 0.06, 0.12, to=float(W // 2 - 132 - 14)),
                                frame("GroupMain.btn_Main", "x", 0.18, 0.06, to=float(W // 2 - 132))]),
    transition("trs_BtnPop", [frame("GroupMain.btn_Main", "visible", 0, value=True),
                              frame("GroupMain.btn_Main", "alpha", 0, 0.5, **{"from": 0.0, "to": 1.0})]),
    transition("trs_BtnPush", [frame("GroupMain.btn_Main", "alpha", 0, 0.4, to=0.0),
                               frame("GroupMain.btn_Main", "visible", 0.4, value=False)]),
    transition("trs_Assembly", [frame("GroupMain.Progress_AssemblyLeft", "alpha", 0, 0.2, **{"from": 0.3, "to": 1.0}),
                                frame("GroupMain.Progress_AssemblyRight", "alpha", 0, 0.2, **{"from": 0.3, "to": 1.0})]),
]))


# ---- what the panel's code looks up (checked against the package when it is packed and loaded)

G = "GroupMain."
LOOKUPS = {
    "Panel_GameMain": {
        "children": ["GroupMain", "page_Setting", "list_Page", "list_SubPage", "BGMask", "btn_Left", "btn_Right",
                     "btn_SubLeft", "btn_SubRight", "btn_ReturnCentre", "img_LeftNews", "img_RightNews",
                     "lod_Company", "lod_GameName"] + [G + n for n in [
                         "txt_Time", "txt_Version", "btn_Bottom", "btn_NewInfo", "txt_News", "txt_AutoReplyTip",
                         "txt_Power", "tip_Power", "txt_Rate", "tip_Rate", "txt_Multiple", "btn_Main",
                         "img_TipClickBtn", "tip_KeepTap", "lod_MulState", "lod_RatioState", "Progress_AssemblyLeft",
                         "Progress_AssemblyRight", "txt_Warp", "btn_Setting", "GM", "GM_Skip"]],
        "controllers": ["ctr_PanelState", "ctr_SelectPage", "ctr_SubSelectPage"],
        "transitions": ["trs_GameStart", "trs_SettingPop", "trs_SettingPush", "trs_TitlePop", "trs_Revert",
                        "trs_NewsFlicker", "trs_TipReply", "trs_PowerFlicker", "trs_BtnShake", "trs_BtnPop",
                        "trs_BtnPush", "trs_Assembly", "trs_BlackOut"],
        "labels": ["trs_GameStart.Back", "trs_Revert.Back"],
    },
    "Page_Chat": {"children": ["title", "list_Dialogbox"]},
    "Page_View": {"children": ["txt_ShipName", "txt_StarInfo", "txt_TipInfo", "txt_CountDown", "tip_CountDown",
                               "Progress_StarDefence", "Progress_StarDefence.txt_PlanetHP", "btn_AdvClick"]},
    "Page_Build": {
        "children": ["tip_BulidCenter", "list_Bulids", "list_Plans", "list_Upgrade", "btn_Build", "btn_Plan",
                     "btn_Upgrade", "txt_BuildHighLight", "txt_BuildNormal", "txt_PlanHighLight", "txt_PlanNormal",
                     "txt_UpgradeHighLight", "txt_UpgradeNormal", "txt_TipSlide", "img_BuildNews", "img_PlanNews",
                     "img_UpgradeNews"],
        "controllers": ["ctr_ProjectType"],
        "transitions": ["trs_TipSlide"],
    },
    "Page_Centre": {"children": ["txt_title", "btn_CentreCollect", "btn_CentreSetting", "btn_CentreLogger",
                                 "btn_CentreStarMap", "img_CollectNews", "img_LoggerNews", "img_StarMapNews"]},
    "Page_Setting": {
        # The game settings are one group (tools/uipanel/make_windows.py), shown by "ctr_PageState".
        "children": ["Title", "btn_Return"] + ["grp_GameSet." + name for name in [
            "btn_AutoReply", "tip_AutoResponse", "tip_AutoResponseExplain", "icon_AutoReplyOn", "icon_AutoReplyOff"]],
        "controllers": ["ctr_PageState", "ctr_AutoResponse"],
    },
    "Item_NpcImport": {"children": ["lod_NPCIcon", "img_NpcIconOutline", "btn_OpenContent", "lod_NPCBar",
                                    "txt_NPCImport"]},
    "Item_PlayerImport": {"children": ["lod_PlayerIcon", "Img_PlayerIcon", "lod_PlayerBar", "txt_PlayerImport"]},
    "Item_SystemImport": {"children": ["txt_SystemImport"]},
    "Item_TxtContent": {"children": ["txt_Content"]},
    "Item_BuildTitle": {"children": ["txt_Title"]},
}
for entry in ("Item_Project", "Item_Build"):
    LOOKUPS[entry] = {
        "children": ["btn_Project", "btn_Project.Tip_Cost", "btn_Project.Txt_ProjectName", "btn_Project.Txt_ProjectInfo",
                     "btn_Expense", "btn_Expense.Img_Icon", "btn_Expense.Img_btn"] +
                    (["btn_Project.img_Max", "btn_Project.img_Max.tip_max", "btn_Expense.txt_NeedValue"]
                     if entry == "Item_Build" else []),
        "controllers": ["ctr_HideOrShow", "btn_Project.ctr_HideOrShow"],
        "transitions": ["trs_ShowExpense", "trs_HideExpense"],
    }
LOOKUPS["addresses"] = [
    "ui://ths6oaooc4sf24", "ui://ths6oaooc4sf27", "ui://ths6oaooc4sf22", "ui://ths6oaooqdkc4q", "ui://ths6oaooc7cn2k",
    "ui://ths6oaoo10l9e50", "ui://ths6oaooqt1re5h", "ui://ths6oaoo10l9e56", "ui://ths6oaooqdkc4r",
    "ui://ths6oaooqdkc4s", "ui://ths6oaooxucae5d", "ui://ths6oaoomzt9e70", "ui://ths6oaook7fce7x",
    "ui://ths6oaook7fce7w", "ui://ths6oaoog2ck2z", "ui://ths6oaoog2ck2v", "ui://ths6oaoodmytb",
    "ui://ths6oaooed8v39"]

# ---- writing ------------------------------------------------------------------------------

def dump(value):
    return json.dumps(value, ensure_ascii=False, indent=1) + "\n"


GENERATOR = "tools/uipanel/make_panel.py"


def outputs():
    files = {}
    for name, component in COMPONENTS.items():
        files[os.path.join("components", name + ".json")] = dump(dict(component, generator=GENERATOR))
    make_images()
    ours = {image["name"] for image in IMAGES}
    kept = []
    images_path = os.path.join(OUT, "images.json")
    if os.path.exists(images_path):
        with open(images_path, encoding="utf-8") as f:
            kept = [i for i in json.load(f).get("images", []) if i["name"] not in ours and not i.get("panel")]
    files["images.json"] = dump({"images": kept + [dict(i, panel=True) for i in IMAGES]})
    files[os.path.join("lookups", "Panel_GameMain.json")] = dump(LOOKUPS)
    return files


def write_outputs(files, generator, check):
    """Writes `files` (paths under OUT) and removes the components `generator` made before and no
    longer makes; with `check`, changes nothing and returns 1 when anything is out of date."""
    stale = []
    for rel, content in files.items():
        path = os.path.join(OUT, rel)
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if old == content:
            continue
        stale.append(rel)
        if not check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(content)
    folder = os.path.join(OUT, "components")
    for name in sorted(os.listdir(folder)):
        rel = os.path.join("components", name)
        if rel in files or not name.endswith(".json"):
            continue
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            if json.load(f).get("generator") != generator:
                continue
        stale.append(rel)
        if not check:
            os.remove(os.path.join(folder, name))
    if check and stale:
        print("out of date: " + ", ".join(stale))
        return 1
    return 0


def main():
    return write_outputs(outputs(), GENERATOR, "--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
