"""The consent screens: the agreement with its two document links, the identity check and
the message for minors outside their hours. Their texts come from the consent flow
(services/ConsentFlow.cpp); ui/ConsentWindows.cpp shows them. The legal documents open in
the game's one document window (Win_Document)."""
from make_panel import ACCENT, BG, DANGER, H, TEXT, TEXT2, W, comp, graph, item, node, text

from winkit import add, backdrop, card, centred, dialog_button

CW, CH = 920, 1000
CX, CY = (W - CW) // 2, (H - CH) // 2


def link(name, x, y, w):
    return comp(name, (x, y), (w, 72), "Button_Small")


def message(y):
    return text("txt_Msg", (CX + 48, y), (CW - 96, 56), "", 28, DANGER, "center", "middle", single=True,
                visible=False)


add(item("koru0privacy", "Win_Privacy", (W, H), [backdrop(), card(CX, CY, CW, CH)] + centred([
    text("txt_Title", (CX + 48, CY + 40), (CW - 96, 64), "", 42, TEXT, "center", bold=True, single=True),
    text("txt_Content", (CX + 48, CY + 130), (CW - 96, 420), "", 30, TEXT2, lineSpacing=1.4),
    link("btn_YHXY", CX + 48, CY + 580, (CW - 96) // 2 - 12),
    link("btn_YSZC", CX + CW // 2 + 12, CY + 580, (CW - 96) // 2 - 12),
    message(CY + 680),
    dialog_button("btn_Reject", CX + 48, CY + CH - 144, 380),
    dialog_button("btn_Agree", CX + CW - 48 - 380, CY + CH - 144, 380),
])))


def field(name, y, max_length):
    return [
        text(name + "_Label", (CX + 48, y), (CW - 96, 48), "", 28, TEXT2, single=True),
        graph(name + "_Bg", (CX + 48, y + 56), (CW - 96, 88), BG, "roundrect", 12, [2, ACCENT]),
        node("input", name, (CX + 72, y + 56), (CW - 144, 88), text="", fontSize=32, color=TEXT, valign="middle",
             singleLine=True, maxLength=max_length),
    ]


add(item("koru0anti", "Win_Anti", (W, H), [backdrop(), card(CX, CY, CW, CH)] + centred([
    text("txt_Title", (CX + 48, CY + 40), (CW - 96, 64), "", 42, TEXT, "center", bold=True, single=True),
] + field("txt_Name", CY + 140, 25) + field("txt_IdCard", CY + 320, 18) + [
    link("btn_Tick", CX + 48, CY + 520, 120),
    link("btn_RZFUXY", CX + 200, CY + 520, CW - 248),
    message(CY + 620),
    text("txt_Loading", (CX + 48, CY + 700), (CW - 96, 56), "", 28, TEXT2, "center", "middle", single=True,
         visible=False),
    dialog_button("btn_Confirm", W // 2 - 190, CY + CH - 144, 380),
])))

MH = 560
MY = (H - MH) // 2
add(item("koru0minor", "Win_Minor", (W, H), [
    graph("shade", (0, 0), (W, H), BG, relations="size"),
    card(CX, MY, CW, MH)] + centred([
    text("txt_Content", (CX + 48, MY + 48), (CW - 96, 320), "", 32, TEXT, "center", "middle", lineSpacing=1.4),
    dialog_button("btn_Close", W // 2 - 190, MY + MH - 144, 380),
])))
