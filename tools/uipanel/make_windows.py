#!/usr/bin/env python3
"""Writes the main panel's windows into the UI package "MainPackage" (assets/uipanel/).

    python3 tools/uipanel/make_windows.py [--check]

Output: assets/uipanel/components/Page_Setting.json and Win_*.json. The panel puts each
window on its root when the package's panel lacks a child of that name (ui/PanelWindows.cpp).
Look and units follow tools/uipanel/make_panel.py, whose helpers this script uses.
--check compares instead of writing and exits 1 when a file is out of date.
"""
import importlib
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import make_panel as mp  # noqa: E402
from make_panel import (ACCENT, BG, DANGER, DIVIDER, H, M, POWER, RAISED, SURFACE, TEXT, TEXT2,  # noqa: E402
                        TEXT3, W, comp, frame, gear_visible, graph, item, loader, node, text, transition)

from winkit import COMPONENTS, IMAGES, add, backdrop, card, centred, dialog_button, table_glyphs  # noqa: E402

GENERATOR = "tools/uipanel/make_windows.py"


# ---- pop-up event window ------------------------------------------------------------------

# Answer buttons take two lines of text, and shrink what is longer still.
ANSWER_H = 120
add(item("win0popbtn", "Button_PopAnswer", (824, ANSWER_H), [
    graph("bg", (0, 0), (824, ANSWER_H), RAISED, "roundrect", 12, [2, ACCENT], relations="size",
          gear=[{"controller": "button", "pages": {"1": {"color": "#17324A"}}}]),
    text("title", (24, 8), (776, ANSWER_H - 16), "", 30, TEXT, "center", "middle", auto="shrink",
         lineSpacing=1.3, relations="size"),
], extends="button"))

CW, CH = 920, 1180
CX, CY = (W - CW) // 2, (H - CH) // 2
ANSWER_GAP = 16
ANSWER_Y = CY + CH - 48 - 3 * ANSWER_H - 2 * ANSWER_GAP
add(item("win0pop", "Win_PopEvent", (W, H), [backdrop(), card(CX, CY, CW, CH)] + centred([
    loader("lod_Icon", (W // 2 - 110, CY + 48), (220, 220)),
    text("txt_Title", (CX + 48, CY + 300), (CW - 96, 64), "", 44, TEXT, "center", bold=True, single=True,
         auto="shrink"),
    graph("line", (CX + 48, CY + 380), (CW - 96, 2), DIVIDER),
    text("txt_Content", (CX + 48, CY + 404), (CW - 96, ANSWER_Y - CY - 404 - 24), "", 32, TEXT2, auto="shrink",
         lineSpacing=1.4),
] + [comp("btn_%d" % (k + 1), (CX + 48, ANSWER_Y + k * (ANSWER_H + ANSWER_GAP)), (CW - 96, ANSWER_H),
          "Button_PopAnswer") for k in range(3)])))

# ---- warning (a pop-up card), tip, confirmation ---------------------------------------------

add(item("win0warn", "Win_Warning", (800, 440), [
    graph("card", (0, 0), (800, 440), RAISED, "roundrect", 16, [2, POWER], relations="size"),
    text("title", (48, 48), (704, 232), "", 34, TEXT, "center", "middle", lineSpacing=1.35),
    comp("btn_Close", (240, 312), (320, 96), "Button_Common"),
]))

TW, TH = 860, 560
TX, TY = (W - TW) // 2, (H - TH) // 2
add(item("win0tip", "Win_Tip", (W, H), [backdrop(), card(TX, TY, TW, TH)] + centred([
    text("title", (TX + 48, TY + 48), (TW - 96, 320), "", 34, TEXT, "center", "middle", lineSpacing=1.35),
    dialog_button("btn_Close", W // 2 - 160, TY + TH - 144),
])))

add(item("win0ex", "Win_Ex", (W, H), [card(TX, TY, TW, TH)] + centred([
    text("title", (TX + 48, TY + 48), (TW - 96, 320), "", 34, TEXT, "center", "middle", lineSpacing=1.35),
    dialog_button("btn_Close", TX + 48, TY + TH - 144, 360),
    dialog_button("btn_Confirm", TX + TW - 48 - 360, TY + TH - 144, 360),
])))

add(item("img0black", "Img_BlackOut", (W, H), [graph("shade", (0, 0), (W, H), "#02040AD9", relations="size")]))

# ---- ending: the fade over the film, the credits -----------------------------------------

add(item("end0fade", "Win_Fade", (W, H), [
    graph("black", (0, 0), (W, H), "#000000", relations="size", alpha=0.0, touchable=False),
], transitions=[
    transition("trs_FadeIn", [frame("black", "alpha", 0, 1.5, **{"from": 0.0, "to": 1.0})], labels={"Back": 1.5}),
    transition("trs_FadeOut", [frame("black", "alpha", 0, 1.5, **{"from": 1.0, "to": 0.0})], labels={"Back": 1.5}),
]))

add(item("end0label", "Label_Credits", (W - 2 * M - 64, 1100), [
    text("title", (0, 0), (W - 2 * M - 64, 1100), "", 32, TEXT, "left", lineSpacing=1.5, auto="height"),
], extends="label", overflow="scroll"))

END_BUTTON_W = 440
add(item("end0cred", "Win_EndCredits", (W, H), [
    graph("bg", (0, 0), (W, H), BG, relations="size"),
    text("txt_Title", (M, 160), (W - 2 * M, 80), "", 52, ACCENT, "center", bold=True, single=True,
         relations="width"),
    graph("line", (W // 2 - 160, 262), (320, 2), DIVIDER, relations="centerx"),
    comp("label_Content", (M + 32, 320), (W - 2 * M - 64, 1100), "Label_Credits", relations="width,height"),
    text("txt_End", (M, 1460), (W - 2 * M, 60), "", 36, TEXT2, "center", single=True, alpha=0.0,
         relations="width,bottom"),
    # Wide enough for the longest translation of the new-round button on one line.
    comp("btn_EndRestart", (W // 2 - 20 - END_BUTTON_W, 1600), (END_BUTTON_W, 96), "Button_Common",
         relations="centerx,bottom", visible=False),
    comp("btn_EndShare", (W // 2 + 20, 1600), (END_BUTTON_W, 96), "Button_Common", relations="centerx,bottom",
         visible=False),
], transitions=[
    transition("trs_End", [frame("txt_End", "alpha", 0, 1.2, **{"from": 0.0, "to": 1.0})], labels={"Back": 1.2}),
]))

# ---- cultures: the menu over the view page and the culture window ----------------------------

# A column down the right edge of the view page, under its planet-defence bar and above its
# star card, so that a planet under attack shows both.
DETER = 104  # a menu button's side
DETER_STEP = DETER + 8
MENU_X = W - M - DETER
MENU_Y = mp.PAGE_Y + mp.DEFENCE_XY[1] + mp.DEFENCE_SIZE[1] + 20
MENU_FIRST = MENU_Y + DETER + 16  # the first culture button, a little apart from the menu's own
assert MENU_FIRST + 4 * DETER_STEP + DETER <= mp.PAGE_Y + mp.STAR_CARD_Y - 16, "the culture menu reaches the star card"
menu = [
    comp("btn_DeterMenu", (MENU_X, MENU_Y), (DETER, DETER), "Button_Deter", icon="ui://MainPackage/Glyph_Culture",
         relations="right"),
    loader("lod_MenuTip", (MENU_X - 8, MENU_Y - 8), (40, 40), "ui://ths6oaoodqu5jeaq", touchable=False,
           visible=False, relations="right"),
    text("txt_MenuTip", (MENU_X - 420, MENU_Y + (DETER - 48) // 2), (404, 48), "", 26, TEXT, "right", "middle",
         single=True, visible=False, touchable=False, relations="right"),
]
for i in range(5):
    menu.append(comp("btn_Deter_%d" % i, (MENU_X, MENU_FIRST + i * DETER_STEP), (DETER, DETER), "Button_Deter",
                     relations="right", alpha=0.0, visible=False))
pop_frames, push_frames = [], []
for i in range(5):
    name = "btn_Deter_%d" % i
    pop_frames += [frame(name, "visible", 0.05 * i, value=True),
                   frame(name, "alpha", 0.05 * i, 0.2, **{"from": 0.0, "to": 1.0})]
    push_frames += [frame(name, "alpha", 0, 0.2, to=0.0), frame(name, "visible", 0.2, value=False)]
add(item("det0menu", "Group_DeterMenu", (W, H), menu, transitions=[
    transition("trs_MenuPop", pop_frames), transition("trs_MenuPush", push_frames)]))

add(mp.button_item("det0btn", "Button_Deter", (DETER, DETER), [
    loader("lod_BG", (0, 0), (DETER, DETER), "ui://ths6oaoodqu5jeas", relations="size", touchable=False),
    loader("icon", ((DETER - 72) // 2, (DETER - 72) // 2), (72, 72), touchable=False),
]))

DW, DH = 960, 1320
DX, DY = (W - DW) // 2, (H - DH) // 2
tags = []
for i in range(8):
    tags.append(comp("tx_Label_%d" % i, (DX + 48 + (i % 2) * 440, DY + 420 + (i // 2) * 84), (420, 72),
                     "Button_Tag", relations="center"))
deter = [card(DX, DY, DW, DH)] + centred([
    loader("lod_Icon", (DX + 48, DY + 48), (200, 200)),
    text("tx_Title", (DX + 280, DY + 64), (DW - 328, 72), "", 48, TEXT, bold=True, single=True),
    text("tx_TipThreat", (DX + 280, DY + 160), (300, 48), "", 30, TEXT2, valign="middle", single=True),
    text("tx_InfoThreat", (DX + 580, DY + 152), (300, 64), "", 48, DANGER, "right", "middle", bold=True, single=True),
    graph("line", (DX + 48, DY + 380), (DW - 96, 2), DIVIDER),
] + tags + [
    graph("line2", (DX + 48, DY + 780), (DW - 96, 2), DIVIDER),
    text("tx_TipBlueForce", (DX + 48, DY + 812), (520, 56), "", 32, TEXT, valign="middle", single=True),
    text("tx_InfoBlueForce", (DX + 560, DY + 812), (352, 56), "", 36, TEXT, "right", "middle", single=True),
    text("tx_TipRedForce", (DX + 48, DY + 896), (520, 56), "", 32, TEXT, valign="middle", single=True),
    text("tx_InfoRedForce", (DX + 560, DY + 896), (352, 56), "", 36, TEXT, "right", "middle", single=True),
    text("txt_TipAttack", (DX + 48, DY + 980), (DW - 96, 80), "", 24, TEXT3, lineSpacing=1.3),
    comp("btn_Unlock", (DX + DW // 2 - 200, DY + 1080), (400, 112), "Button_Strike",
         gear=gear_visible("ctr_AttackState", [0])),
    comp("btn_Confirm", (DX + DW // 2 - 200, DY + 1080), (400, 112), "Button_Common",
         gear=gear_visible("ctr_AttackState", [1])),
    text("tx_InfoStrike", (DX + 48, DY + 1196), (DW - 96, 48), "", 28, POWER, "center", "middle", single=True,
         touchable=False),
    comp("btn_Close", (DX + DW - 48 - 200, DY + 48 + 200 + 24), (200, 88), "Button_Common"),
    comp("win_Info", (0, 0), (640, 260), "Win_TagInfo", visible=False, relations=None),
])
add(item("det0win", "Win_Deterrence", (W, H), [backdrop()] + deter,
         controllers=[{"name": "ctr_AttackState", "pages": ["strike", "confirm"], "selected": 0}],
         transitions=[
             transition("trs_DeterPop", [frame("card", "alpha", 0, 0.25, **{"from": 0.0, "to": 1.0})]),
             transition("trs_DeterPush", [frame("card", "alpha", 0, 0.2, **{"from": 1.0, "to": 0.0})]),
             transition("trs_DeterGuide", [frame("btn_Unlock", "alpha", 0, 0.5, **{"from": 1.0, "to": 0.5}),
                                           frame("btn_Unlock", "alpha", 0.5, 0.5, to=1.0)], labels={"Back": 3.0}),
         ]))

add(mp.button_item("det0tag", "Button_Tag", (420, 72), [
    graph("bg", (0, 0), (420, 72), RAISED, "roundrect", 36, [2, DIVIDER], relations="size",
          gear=[{"controller": "button", "pages": mp.PRESSED}]),
    text("title", (24, 0), (372, 72), "", 28, TEXT, "center", "middle", single=True, ellipsis=True,
         relations="size"),
]))
# The strike button says what it does by its icon alone (the label under it names the state).
add(mp.button_item("det0strike", "Button_Strike", (400, 112), [
    graph("bg", (0, 0), (400, 112), "#3A1420", "roundrect", 16, [2, DANGER], relations="size",
          gear=[{"controller": "button", "pages": {"1": {"color": "#2A0E18"}}}]),
    loader("icon", (200 - 48, 8), (96, 96), touchable=False),
]))
add(item("det0info", "Win_TagInfo", (640, 260), [
    graph("bg", (0, 0), (640, 260), RAISED, "roundrect", 16, [2, ACCENT], relations="size"),
    comp("label_Info", (32, 24), (576, 212), "Label_Info"),
]))
add(item("det0label", "Label_Info", (576, 212), [
    text("title", (0, 0), (576, 212), "", 28, TEXT, "center", "middle", lineSpacing=1.35, relations="size"),
], extends="label"))

# ---- ad offers: multiplier, offline bonus, instant earnings, chapter unlock ---------------

AW, AH = 880, 820
AX, AY = (W - AW) // 2, (H - AH) // 2
add(item("adv0mul", "Win_Advertising", (W, H), [backdrop(), card(AX, AY, AW, AH)] + centred([
    loader("lod_Icon", (W // 2 - 64, AY + 40), (128, 128), "ui://MainPackage/Glyph_Bolt"),
    text("txt_Attention", (AX + 48, AY + 192), (AW - 96, 96), "", 30, TEXT, "center", lineSpacing=1.35),
    text("txt_Tip", (AX + 48, AY + 300), (AW - 96, 48), "", 28, TEXT2, "center", single=True),
    text("txt_TipTimer", (AX + 48, AY + 372), (AW - 96, 40), "", 26, TEXT3, "center", single=True),
    text("txt_CountDown", (AX + 48, AY + 412), (AW - 96, 64), "00:00", 48, POWER, "center", "middle", bold=True,
         single=True),
    comp("prgress_Adv", (AX + 96, AY + 496), (AW - 192, 24), "Progress_Common"),
    dialog_button("btn_Close", AX + 48, AY + AH - 144, 360),
    dialog_button("btn_Play", AX + AW - 48 - 360, AY + AH - 144, 360),
])))

OW, OH = 860, 560
OX, OY = (W - OW) // 2, (H - OH) // 2
for item_id, name in [("adv0off", "Win_AdvOffLine"), ("adv0rt", "Win_AdvRT")]:
    add(item(item_id, name, (W, H), [backdrop(), card(OX, OY, OW, OH)] + centred([
        text("title", (OX + 48, OY + 48), (OW - 96, 300), "", 34, TEXT, "center", "middle", lineSpacing=1.35),
        dialog_button("btn_Close", OX + 48, OY + OH - 144, 360),
        dialog_button("btn_Play", OX + OW - 48 - 360, OY + OH - 144, 360),
    ])))

UW, UH = 880, 900
UX, UY = (W - UW) // 2, (H - UH) // 2
add(item("adv0unl", "Win_AdvUnlock", (W, H), [backdrop(), card(UX, UY, UW, UH)] + centred([
    text("txt_UnlockInfo", (UX + 48, UY + 48), (UW - 96, 120), "", 36, TEXT, "center", "middle", bold=True,
         lineSpacing=1.3),
    text("txt_Report", (UX + 48, UY + 184), (UW - 96, 96), "", 28, TEXT2, "center", lineSpacing=1.35),
    text("txt_Need", (UX + 48, UY + 300), (UW - 96, 56), "", 34, POWER, "center", "middle", single=True),
    text("txt_Count", (UX + 48, UY + 364), (UW - 96, 48), "", 28, TEXT2, "center", "middle", single=True),
    text("txt_Attention", (UX + 48, UY + 430), (UW - 96, 180), "", 24, TEXT3, "center", lineSpacing=1.35),
    dialog_button("btn_Play", UX + 48, UY + UH - 264, UW - 96),
    dialog_button("btn_Close", UX + 48, UY + UH - 144, 360),
    dialog_button("btn_Unlock", UX + UW - 48 - 360, UY + UH - 144, 360),
])))

add(item("adv0btns", "Group_AdvButtons", (W, H), [
    # The view page's left column, under its story countdown.
    comp("btn_AdvUnlock", (M, mp.PAGE_Y + mp.OFFER_Y), (320, 96), "Button_Common", visible=False),
    comp("btn_Strangelet", (M, mp.PAGE_Y + mp.OFFER_Y + mp.OFFER_STEP), (320, 96), "Button_Common", visible=False),
    text("txt_AdvFailed", (0, H // 2 - 40), (W, 80), "", 34, DANGER, "center", "middle", single=True, alpha=0.0,
         touchable=False, relations="width"),
], transitions=[
    transition("trs_AdvFailed", [frame("txt_AdvFailed", "alpha", 0, 0.2, **{"from": 0.0, "to": 1.0}),
                                 frame("txt_AdvFailed", "alpha", 1.8, 0.4, to=0.0)]),
]))

# ---- the settings page ----------------------------------------------------------------------

ROW_W = W - 2 * M
LIST_BUTTONS = [("btn_Achieve", "Glyph_TipStar"), ("btn_Share", "Glyph_Mail"), ("btn_GameSet", "Glyph_Gear"),
                ("btn_Privacy", "Glyph_Home"), ("btn_UserAgreement", "Glyph_Home"), ("btn_QQ", "Glyph_Mail")]
setting_list = node("list", "list_Btn", (M, 176), (ROW_W, 6 * 120), layout="column", lineGap=24,
                    items=[{"url": "ui://MainPackage/Button_SettingRow", "name": str(i)} for i in range(6)],
                    gear=gear_visible("ctr_PageState", [0]))

SET_Y = 176


def row(index):
    return SET_Y + index * 150


def tip(name, index):
    return text(name, (M, row(index)), (420, 56), "", 34, TEXT, valign="middle", single=True)


def cycle_texts(names, controller, index, x, w):
    return [text(n, (x, row(index)), (w, 56), "", 32, ACCENT, "center", "middle", single=True, touchable=False,
                 gear=gear_visible(controller, [i]))
            for i, n in enumerate(names)]


CTRL_X, CTRL_W = 470, W - M - 470
game_set = [
    tip("tip_Music", 0), comp("Slider_Music", (CTRL_X, row(0) + 4), (CTRL_W, 48), "Slider_Common"),
    tip("tip_Audio", 1), comp("Slider_Audio", (CTRL_X, row(1) + 4), (CTRL_W, 48), "Slider_Common"),
    tip("tip_ChatSpeed", 2), comp("Slider_Speed", (CTRL_X, row(2) + 4), (CTRL_W, 48), "Slider_Speed"),
    tip("tip_Language", 3),
    comp("btn_Language", (CTRL_X, row(3) - 20), (CTRL_W, 96), "Button_Common"),
] + cycle_texts(["txt_SimCN", "txt_TraCN", "txt_EN", "txt_JA", "txt_KO"], "ctr_Language", 3, CTRL_X, CTRL_W) + [
    tip("tip_PostLevel", 4),
    comp("btn_PostLevel", (CTRL_X, row(4) - 20), (CTRL_W, 96), "Button_Common"),
] + cycle_texts(["txt_Low", "txt_Mid", "txt_High", "txt_Ultra"], "ctr_PostLevel", 4, CTRL_X, CTRL_W) + [
    tip("tip_AutoResponse", 5),
    text("tip_AutoResponseExplain", (M, row(5) + 60), (CTRL_X - M - 16, 80), "", 24, TEXT2, lineSpacing=1.3),
    comp("btn_AutoReply", (W - M - 176, row(5) - 16), (176, 88), "Button_Switch"),
    loader("icon_AutoReplyOn", (W - M - 80, row(5) - 4), (64, 64), "ui://MainPackage/Switch_On", touchable=False,
           gear=gear_visible("ctr_AutoResponse", [0])),
    loader("icon_AutoReplyOff", (W - M - 160, row(5) - 4), (64, 64), "ui://MainPackage/Switch_Off", touchable=False,
           gear=gear_visible("ctr_AutoResponse", [1])),
    tip("tip_Rename", 6),
    comp("btn_Rename", (CTRL_X, row(6) - 20), (CTRL_W, 96), "Button_Common"),
    tip("tip_Restart", 7),
    comp("btn_Reset", (CTRL_X, row(7) - 20), (CTRL_W, 96), "Button_Common"),
    tip("tip_SaveFile", 8),
    comp("btn_Export", (CTRL_X, row(8) - 20), (CTRL_W // 2 - 8, 96), "Button_Common"),
    comp("btn_Import", (CTRL_X + CTRL_W // 2 + 8, row(8) - 20), (CTRL_W // 2 - 8, 96), "Button_Common"),
    tip("tip_ReduceMotion", 9),
    comp("btn_ReduceMotion", (W - M - 176, row(9) - 16), (176, 88), "Button_Switch"),
    loader("icon_ReduceOn", (W - M - 80, row(9) - 4), (64, 64), "ui://MainPackage/Switch_On", touchable=False,
           gear=gear_visible("ctr_ReduceMotion", [1])),
    loader("icon_ReduceOff", (W - M - 160, row(9) - 4), (64, 64), "ui://MainPackage/Switch_Off", touchable=False,
           gear=gear_visible("ctr_ReduceMotion", [0])),
]
game_set = [node("group", "grp_GameSet", (0, 0), (W, H), children=game_set, relations="size",
                 gear=gear_visible("ctr_PageState", [2]))]

RW, RH = 860, 600
RX, RY = (W - RW) // 2, (H - RH) // 2
rename = [
    graph("rename_Shade", (0, 0), (W, H), "#02040ACC", relations="size", gear=gear_visible("ctr_Rename", [1])),
    graph("rename_Card", (RX, RY), (RW, RH), RAISED, "roundrect", 16, [2, DIVIDER], relations="center",
          gear=gear_visible("ctr_Rename", [1])),
    text("tip_title", (RX + 48, RY + 40), (RW - 96, 64), "", 40, TEXT, "center", bold=True, single=True,
         relations="center", gear=gear_visible("ctr_Rename", [1])),
    text("tip_hint", (RX + 48, RY + 120), (RW - 96, 80), "", 26, TEXT2, "center", lineSpacing=1.3,
         relations="center", gear=gear_visible("ctr_Rename", [1])),
    graph("input_Bg", (RX + 48, RY + 224), (RW - 96, 96), BG, "roundrect", 12, [2, ACCENT], relations="center",
          gear=gear_visible("ctr_Rename", [1])),
    node("input", "txt_Inputfile", (RX + 72, RY + 224), (RW - 144, 96), text="", fontSize=34, color=TEXT,
         valign="middle", singleLine=True, maxLength=16, relations="center", gear=gear_visible("ctr_Rename", [1])),
    comp("btn_CancelRename", (RX + 48, RY + RH - 144), (360, 96), "Button_Common", relations="center",
         gear=gear_visible("ctr_Rename", [1])),
    comp("btn_ConfirmRename", (RX + RW - 48 - 360, RY + RH - 144), (360, 96), "Button_Common",
         relations="center", gear=gear_visible("ctr_Rename", [1])),
]
restart = [
    graph("restart_Shade", (0, 0), (W, H), "#02040ACC", relations="size", gear=gear_visible("ctr_Restart", [1])),
    graph("restart_Card", (RX, RY), (RW, RH), RAISED, "roundrect", 16, [2, DANGER], relations="center",
          gear=gear_visible("ctr_Restart", [1])),
    text("tip_WarnTitle", (RX + 48, RY + 40), (RW - 96, 64), "", 40, DANGER, "center", bold=True, single=True,
         relations="center", gear=gear_visible("ctr_Restart", [1])),
    text("tip_Warning", (RX + 48, RY + 130), (RW - 96, 280), "", 30, TEXT, "center", lineSpacing=1.4,
         relations="center", gear=gear_visible("ctr_Restart", [1])),
    comp("btn_CancelRst", (RX + 48, RY + RH - 144), (360, 96), "Button_Common", relations="center",
         gear=gear_visible("ctr_Restart", [1])),
    comp("btn_ConfirmRst", (RX + RW - 48 - 360, RY + RH - 144), (360, 96), "Button_Common", relations="center",
         gear=gear_visible("ctr_Restart", [1])),
]
save_file = [
    graph("save_Shade", (0, 0), (W, H), "#02040ACC", relations="size", gear=gear_visible("ctr_SaveFile", [1, 2])),
    graph("save_Card", (RX, RY), (RW, RH), RAISED, "roundrect", 16, [2, DIVIDER], relations="center",
          gear=gear_visible("ctr_SaveFile", [1, 2])),
    text("tip_SaveTitle", (RX + 48, RY + 40), (RW - 96, 64), "", 40, TEXT, "center", bold=True, single=True,
         relations="center", gear=gear_visible("ctr_SaveFile", [1, 2])),
    graph("save_InputBg", (RX + 48, RY + 224), (RW - 96, 96), BG, "roundrect", 12, [2, ACCENT], relations="center",
          gear=gear_visible("ctr_SaveFile", [1, 2])),
    node("input", "txt_SaveName", (RX + 72, RY + 224), (RW - 144, 96), text="", fontSize=34, color=TEXT,
         valign="middle", singleLine=True, maxLength=40, relations="center", gear=gear_visible("ctr_SaveFile", [1, 2])),
    comp("btn_CancelSave", (RX + 48, RY + RH - 144), (360, 96), "Button_Common", relations="center",
         gear=gear_visible("ctr_SaveFile", [1, 2])),
    comp("btn_ConfirmSave", (RX + RW - 48 - 360, RY + RH - 144), (360, 96), "Button_Common", relations="center",
         gear=gear_visible("ctr_SaveFile", [1, 2])),
]
# The achievements view: tools/uipanel/windows/sidepages.py
achieve = [comp("grp_Achieve", (0, 0), (W, H), "Group_Achieve", relations="size",
                gear=gear_visible("ctr_PageState", [1]))]

add(item("set0page", "Page_Setting", (W, H), [
    graph("bg", (0, 0), (W, H), BG, relations="size"),
    text("Title", (M, 40), (W - 2 * M - 260, 72), "", 44, TEXT, bold=True, single=True),
    comp("btn_Return", (W - M - 240, 32), (240, 88), "Button_Text", icon="ui://MainPackage/Glyph_Home"),
    graph("divider", (M, 136), (ROW_W, 2), DIVIDER),
    setting_list,
] + game_set + achieve + rename + restart + save_file, controllers=[
    {"name": "ctr_PageState", "pages": ["list", "achievements", "settings"], "selected": 0},
    {"name": "ctr_AutoResponse", "pages": ["on", "off"], "selected": 0},
    {"name": "ctr_Language", "pages": ["zh_CN", "zh_TW", "en", "ja", "ko"], "selected": 0},
    {"name": "ctr_PostLevel", "pages": ["low", "mid", "high", "ultra"], "selected": 0},
    {"name": "ctr_Rename", "pages": ["normal", "input"], "selected": 0},
    {"name": "ctr_Restart", "pages": ["normal", "confirm"], "selected": 0},
    {"name": "ctr_SaveFile", "pages": ["normal", "export", "import"], "selected": 0},
    {"name": "ctr_ReduceMotion", "pages": ["off", "on"], "selected": 0},
]))

add(mp.button_item("set0row", "Button_SettingRow", (ROW_W, 120), [
    graph("bg", (0, 0), (ROW_W, 120), SURFACE, "roundrect", 16, [2, DIVIDER], relations="size",
          gear=[{"controller": "button", "pages": mp.PRESSED}]),
    loader("icon", (32, 28), (64, 64)),
    text("title", (128, 0), (ROW_W - 200, 120), "", 34, TEXT, valign="middle", single=True),
    mp.image("img_Gift", (ROW_W - 72, 44), (32, 32), "ui://MainPackage/Badge_New", visible=False, touchable=False),
    mp.image("img_OutLine", (0, 0), (ROW_W, 120), "ui://MainPackage/Frame_Glow", relations="size", visible=False,
             touchable=False),
]))

add(item("set0speed", "Slider_Speed", (CTRL_W, 48), [
    graph("track", (0, 18), (CTRL_W, 12), DIVIDER, "roundrect", 6, relations="width"),
    graph("bar", (0, 18), (CTRL_W, 12), ACCENT, "roundrect", 6),
    graph("grip", (0, 0), (48, 48), TEXT, "ellipse"),
    text("txt_Fast", (0, 52), (200, 32), "", 24, TEXT3, single=True, touchable=False),
    text("txt_Slow", (CTRL_W - 200, 52), (200, 32), "", 24, TEXT3, "right", single=True, touchable=False),
], extends="slider"))

# ---- images -------------------------------------------------------------------------------

# The icons the pop-up event and culture tables name.
IMAGES.extend(table_glyphs("PopWin", "Pop", "wpop") + table_glyphs("Culture", "Culture", "wcul"))



def strike_glyph():
    """A missile flying up to the right into a crosshair."""
    ic = mp.icons
    cx, cy, r = 64, 32, 20
    reticle = [ic.circle(cx, cy, r), ic.line(cx, cy - r - 10, cx, cy - r + 8), ic.line(cx + r - 8, cy, cx + r + 10, cy),
               ic.line(cx, cy + r - 8, cx, cy + r + 10), ic.line(cx - r - 10, cy, cx - r + 8, cy)]
    # The missile along its own axis (tip at 0, tail at 50), then turned to fly at the crosshair.
    body = [(0, 0), (14, -8), (42, -8), (42, 8), (14, 8)]
    fins = [[(32, -8), (50, -18), (48, -8)], [(32, 8), (50, 18), (48, 8)]]
    tip_x, tip_y = cx - 12, cy + 12
    ax, ay = -math.sqrt(0.5), math.sqrt(0.5)  # from the tip towards the tail: down to the left

    def turn(pts):
        return [(tip_x + x * ax - y * ay, tip_y + x * ay + y * ax) for x, y in pts]
    return reticle + [ic.poly(turn(body), True)] + [ic.poly(turn(f)) for f in fins]


STRIKE_GLYPH = strike_glyph()

IMAGES.extend([
    # The culture menu's button backgrounds: under attack, calm.
    {"id": "dqu5jear", "name": "Deter_Attack", "size": [DETER, DETER], "shape": "circle", "fill": "#3A1420",
     "line": [4, DANGER]},
    {"id": "dqu5jeas", "name": "Deter_Calm", "size": [DETER, DETER], "shape": "circle", "fill": SURFACE,
     "line": [4, ACCENT]},
    # The menu's notification icons: news, warning.
    {"id": "dqu5jeaq", "name": "Deter_News", "size": [40, 40], "shape": "circle", "fill": ACCENT},
    {"id": "dqu5jeap", "name": "Deter_Warning", "size": [40, 40], "shape": "circle", "fill": DANGER},
    # The strike button's icon: a strike is possible, it is not.
    {"id": "9n2wjeb7", "name": "Strike_Ready", "size": [96, 96], "shape": "path", "stroke": 5, "fill": DANGER,
     "paths": STRIKE_GLYPH},
    {"id": "9n2wjeb5", "name": "Strike_Locked", "size": [96, 96], "shape": "path", "stroke": 5, "fill": TEXT3,
     "paths": STRIKE_GLYPH},
    # The culture menu's own button.
    {"id": "wculmenu", "name": "Glyph_Culture", "size": [96, 96], "shape": "path", "stroke": 5, "fill": ACCENT,
     "paths": mp.icons.GLYPHS["culture"]},
    # A menu slot of a culture not met yet.
    {"id": "wculunk", "name": "Icon_CultureUnknown", "size": [96, 96], "shape": "path", "stroke": 5, "fill": TEXT3,
     "paths": mp.icons.GLYPHS["culture"]},
])


def load_window_modules():
    """Every module in tools/uipanel/windows/ adds its windows and images through winkit."""
    folder = os.path.join(os.path.dirname(__file__), "windows")
    for name in sorted(os.listdir(folder)):
        if name.endswith(".py") and not name.startswith("_"):
            importlib.import_module("windows." + name[:-3])


def images_file():
    """images.json with this script's images before the main panel's (make_panel.py keeps them there)."""
    with open(os.path.join(mp.OUT, "images.json"), encoding="utf-8") as f:
        images = [i for i in json.load(f).get("images", []) if not i.get("windows")]
    others = [i for i in images if not i.get("panel")]
    panel = [i for i in images if i.get("panel")]
    return mp.dump({"images": others + [dict(i, windows=True) for i in IMAGES] + panel})


# ---- writing ------------------------------------------------------------------------------

def outputs():
    files = {os.path.join("components", name + ".json"): mp.dump(dict(c, generator=GENERATOR))
             for name, c in COMPONENTS.items()}
    files["images.json"] = images_file()
    return files


def main():
    load_window_modules()
    return mp.write_outputs(outputs(), GENERATOR, "--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
