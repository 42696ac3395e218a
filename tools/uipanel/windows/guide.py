"""The guided tutorial's masks, the keyboard focus ring and the small dialogs.

Group_Guide holds the 18 guide masks "tipmask_1" to "tipmask_18"; the panel moves them onto its
root (ui/Tutorial.cpp). A mask is a dimmed screen with a hole: four shades round the hole, a ring
on its edge, a pointing hand and a hint card with one to three hint texts "tip_guide0" to
"tip_guide23". The panel places the hole over the mask's target every frame, so the package only
says what each mask holds. Nothing of a mask takes touches: the control under the hole (and
everything else) stays usable, and a step is left by doing what its hint asks.
"""
from make_panel import ACCENT, BG, DIVIDER, H, M, POWER, RAISED, SURFACE, TEXT, TEXT2, W, comp, graph, item, node, text
import make_panel as mp

from winkit import COMPONENTS, IMAGES, add, backdrop, card, centred, dialog_button

SHADE = "#02040AB3"
HINT_W = W - 2 * M

# Hint texts of each mask, in mask order (mask 1 first).
MASK_HINTS = [[0], [1], [2], [3], [4], [5, 6, 7], [8], [9, 10], [11], [12], [13], [14, 15], [16, 17], [18],
              [19], [20], [21], [22, 23]]


def untouchable(children):
    for child in children:
        child["touchable"] = False
    return children


def frame_bars(name, w, h, width, color, **fields):
    """A rectangle's outline as four bars that follow the group's size."""
    return node("group", name, (0, 0), (w, h), touchable=False, children=untouchable([
        graph("bar_top", (0, 0), (w, width), color, relations="width"),
        graph("bar_bottom", (0, h - width), (w, width), color, relations="width,bottom"),
        graph("bar_left", (0, 0), (width, h), color, relations="height"),
        graph("bar_right", (w - width, 0), (width, h), color, relations="right,height"),
    ]), **fields)


def mask(index, hints):
    hint_texts = [text("tip_guide%d" % k, (24, 24 + i * 96), (HINT_W - 48, 80), "", 32, TEXT, "center",
                       "middle", auto="height", lineSpacing=1.3) for i, k in enumerate(hints)]
    card_h = 48 + 96 * len(hints)
    hint = node("group", "hint", (M, H // 2 - card_h // 2), (HINT_W, card_h), children=untouchable([
        graph("hint_bg", (0, 0), (HINT_W, card_h), RAISED, "roundrect", 16, [3, ACCENT]),
    ] + hint_texts))
    parts = untouchable([
        graph("shade_top", (0, 0), (W, 0), SHADE),
        graph("shade_bottom", (0, H), (W, 0), SHADE),
        graph("shade_left", (0, 0), (0, 0), SHADE),
        graph("shade_right", (W, 0), (0, 0), SHADE),
        frame_bars("ring", 160, 160, 5, POWER),
        mp.image("hand", (W // 2, H // 2), (112, 112), "ui://MainPackage/Guide_Hand"),
        hint,
    ])
    return node("group", "tipmask_%d" % index, (0, 0), (W, H), children=parts, visible=False, touchable=False,
                relations="size")


add(item("gd0masks", "Group_Guide", (W, H), [mask(i + 1, hints) for i, hints in enumerate(MASK_HINTS)]))

# ---- the keyboard focus ring (moved over the focused button by ui/KeyboardFocus.cpp) -----------

add(item("gd0focus", "Img_FocusRing", (200, 100), [frame_bars("ring", 200, 100, 5, ACCENT, relations="size")]))

# ---- app rating ---------------------------------------------------------------------------------

CW, CH = 880, 980
CX, CY = (W - CW) // 2, (H - CH) // 2
add(item("gd0comm", "Win_AppComment", (W, H), [card(CX, CY, CW, CH)] + centred([
    text("title", (CX + 48, CY + 48), (CW - 96, 72), "", 44, TEXT, "center", "middle", bold=True, single=True),
    text("txt_TipThanks", (CX + 48, CY + 136), (CW - 96, 64), "", 32, TEXT2, "center", "middle", single=True),
    graph("input_Bg", (CX + 48, CY + 232), (CW - 96, 240), BG, "roundrect", 12, [2, ACCENT]),
    node("input", "txt_Input", (CX + 72, CY + 248), (CW - 144, 208), text="", fontSize=30, color=TEXT,
         maxLength=200),
    dialog_button("btn_Feedback", CX + 48, CY + 512, 360),
    dialog_button("btn_Confirm", CX + CW - 48 - 360, CY + 512, 360),
    dialog_button("btn_Comment", CX + 48, CY + 640, CW - 96),
    dialog_button("btn_Close", CX + 48, CY + CH - 144, 360),
    dialog_button("btn_End", CX + CW - 48 - 360, CY + CH - 144, 360),
])))

# ---- age notice: the badge on the panel and its card ---------------------------------------------

add(item("gd0agebtn", "Group_AgeTip", (W, H), [
    comp("btn_AgeTip", (M + 96, H - 60), (96, 48), "Button_Small", title="12+", relations="bottom"),
]))

GW, GH = 860, 520
GX, GY = (W - GW) // 2, (H - GH) // 2
add(item("gd0age", "Win_AgeTip", (W, H), [backdrop(), card(GX, GY, GW, GH)] + centred([
    comp("label_Age", (GX + 48, GY + 48), (GW - 96, 280), "Label_Common"),
    dialog_button("btn_Close", W // 2 - 160, GY + GH - 144),
])))

# ---- the preview of the next chapter and the revert overlay ---------------------------------------


def overlay(item_id, name, texts, trs, hold):
    lines, frames = [], []
    top = H // 2 - len(texts) * 70
    for i, t in enumerate(texts):
        lines.append(text(t, (M, top + i * 140), (W - 2 * M, 120), "", 44 if i == 0 else 36,
                          POWER if i == 0 else TEXT, "center", "middle", lineSpacing=1.3, alpha=0.0,
                          relations="width", touchable=False))
        start = 0.4 + i * 1.0
        frames += [mp.frame(t, "alpha", start, 0.6, **{"from": 0.0, "to": 1.0})]
    end = 0.4 + len(texts) * 1.0 + hold
    frames = [mp.frame("", "visible", 0, value=True), mp.frame("", "alpha", 0, to=1.0),
              mp.frame("shade", "alpha", 0, 0.4, **{"from": 0.0, "to": 1.0})] \
        + frames + [mp.frame("", "alpha", end, 0.6, **{"from": 1.0, "to": 0.0}),
                    mp.frame("", "visible", end + 0.6, value=False)]
    add(item(item_id, name, (W, H), [graph("shade", (0, 0), (W, H), "#02040AE6", relations="size")] + lines,
             transitions=[mp.transition(trs, frames, labels={"Back": end + 0.6})]))


overlay("gd0prev", "Win_Prevue", ["txt_Prevue_1", "txt_Prevue_2", "txt_Prevue_3", "txt_Prevue_4"], "trs_Prevue", 1.6)
overlay("gd0rev", "Win_Revert", ["txt_Revert_1", "txt_Revert_2", "txt_Revert_3"], "trs_RevertTexts", 1.2)

# ---- the privacy policy and the user agreement --------------------------------------------------

add(item("gd0doclab", "Label_Document", (W - 2 * M - 64, 1400), [
    text("title", (0, 0), (W - 2 * M - 64, 1400), "", 30, TEXT2, "left", lineSpacing=1.5, auto="height"),
], extends="label", overflow="scroll"))

add(item("gd0doc", "Win_Document", (W, H), [
    graph("bg", (0, 0), (W, H), BG, relations="size"),
    text("title", (M, 48), (W - 2 * M - 272, 72), "", 44, TEXT, bold=True, single=True, relations="width"),
    comp("btn_Close", (W - M - 240, 40), (240, 88), "Button_Text", icon="ui://MainPackage/Glyph_Home",
         relations="right"),
    graph("divider", (M, 144), (W - 2 * M, 2), DIVIDER, relations="width"),
    graph("sheet", (M, 176), (W - 2 * M, H - 240), SURFACE, "roundrect", 16, [2, DIVIDER], relations="size"),
    comp("label_Content", (M + 32, 208), (W - 2 * M - 64, H - 304), "Label_Document", relations="size"),
]))

IMAGES.extend([
    # The guide's pointing hand.
    {"id": "gd0hand", "name": "Guide_Hand", "size": [112, 112], "shape": "path", "stroke": 6, "fill": POWER,
     "paths": mp.icons.GLYPHS["touch"]},
])

# ---- the text-size row of the settings page's game settings -----------------------------------

SET_ROW_Y = 176 + 10 * 150
CTRL_X = 470
CTRL_W = W - M - CTRL_X
size_row = [
    text("tip_TextSize", (M, SET_ROW_Y), (420, 56), "", 34, TEXT, valign="middle", single=True),
    comp("btn_TextSize", (CTRL_X, SET_ROW_Y - 20), (CTRL_W, 96), "Button_Common"),
] + [text(n, (CTRL_X, SET_ROW_Y), (CTRL_W, 56), "", 32, ACCENT, "center", "middle", single=True, touchable=False,
          gear=mp.gear_visible("ctr_TextSize", [i]))
     for i, n in enumerate(["txt_TextSmall", "txt_TextNormal", "txt_TextLarge"])]
page = COMPONENTS["Page_Setting"]
game_set = next(c for c in page["children"] if c["name"] == "grp_GameSet")
game_set["children"].extend(size_row)
page["controllers"].append({"name": "ctr_TextSize", "pages": ["small", "normal", "large"], "selected": 1})
