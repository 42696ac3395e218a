"""The sponsor card of the game's own rewarded ads: a full-window card drawn from shapes.

The planet, its ring and the glow take the card's accent colour at run time (ui/HouseAdWindow.cpp);
the close button appears once the card may be closed.
"""
from make_panel import ACCENT, BG, DIVIDER, H, M, SUCCESS, TEXT, TEXT2, TEXT3, W, comp, graph, item, text

from winkit import add

CX = W // 2
BAR_W = W - 2 * M - 192

# The countdown's bar, made at the width it is shown at.
add(item("had0bar", "Progress_HouseAd", (BAR_W, 16), [
    graph("track", (0, 0), (BAR_W, 16), DIVIDER, "roundrect", 8, relations="size"),
    graph("bar", (0, 0), (BAR_W, 16), SUCCESS, "roundrect", 8, relations="height"),
], extends="progressbar", value=0, max=100))
STARS = [(180, 260, 10), (860, 330, 14), (300, 720, 8), (930, 780, 10), (140, 980, 12), (760, 200, 8)]

children = [
    graph("bg", (0, 0), (W, H), BG, relations="size"),
    text("txt_Label", (M, 96), (W - 2 * M, 48), "", 28, TEXT3, "center", single=True, relations="centerx"),
]
children += [graph("star_%d" % i, (x, y), (s, s), TEXT2, "ellipse", relations="center") for i, (x, y, s) in
             enumerate(STARS)]
children += [
    graph("art_Glow", (CX - 300, 300), (600, 600), ACCENT + "26", "ellipse", relations="center"),
    graph("art_Planet", (CX - 200, 400), (400, 400), ACCENT, "ellipse", relations="center"),
    graph("art_Shade", (CX - 150, 400), (350, 400), BG + "59", "ellipse", relations="center"),
    graph("art_Ring", (CX - 380, 545), (760, 110), "#00000000", "ellipse", None, [8, ACCENT], relations="center"),
    text("txt_Title", (M, 960), (W - 2 * M, 80), "", 56, TEXT, "center", bold=True, single=True,
         relations="center"),
    text("txt_Body", (M + 64, 1070), (W - 2 * M - 128, 220), "", 36, TEXT2, "center", lineSpacing=1.4,
         relations="center"),
    text("txt_Sponsor", (M, 1310), (W - 2 * M, 48), "", 30, ACCENT, "center", single=True, relations="center"),
    graph("line", (CX - 160, 1400), (320, 2), DIVIDER, relations="center"),
    comp("prg_Time", (M + 96, 1460), (BAR_W, 16), "Progress_HouseAd", relations="center"),
    text("txt_Countdown", (M, 1500), (W - 2 * M, 48), "", 32, TEXT, "center", single=True, relations="center"),
    text("txt_Wait", (M, 1560), (W - 2 * M, 40), "", 26, TEXT3, "center", single=True, relations="center"),
    comp("btn_Close", (CX - 240, 1640), (480, 96), "Button_Common", relations="center", visible=False),
]

add(item("had0card", "Win_HouseAd", (W, H), children))
