"""Line icons of the main panel, drawn on a 96-unit square with a 4-unit stroke.

Every glyph is a list of path texts ("M x y", "L x y", "Z"). Curves are
approximated by polygons built here, so the package format only needs lines.
"""
import math

S = 96  # glyph square


def circle(cx, cy, r, steps=18):
    pts = [(cx + r * math.cos(2 * math.pi * i / steps), cy + r * math.sin(2 * math.pi * i / steps))
           for i in range(steps)]
    return poly(pts, closed=True)


def arc(cx, cy, r, a0, a1, steps=10):
    pts = [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
            cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]
    return poly(pts)


def poly(pts, closed=False):
    text = "M %.1f %.1f" % pts[0] + "".join(" L %.1f %.1f" % p for p in pts[1:])
    return text + (" Z" if closed else "")


def line(x0, y0, x1, y1):
    return poly([(x0, y0), (x1, y1)])


def star(cx, cy, r, points=5, inner=0.45):
    pts = []
    for i in range(points * 2):
        rr = r if i % 2 == 0 else r * inner
        a = math.pi * i / points - math.pi / 2
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly(pts, closed=True)


# ---- the glyph library -------------------------------------------------------------------

GLYPHS = {
    "scan": [circle(48, 48, 34), arc(48, 48, 20, 200, 340), line(48, 48, 72, 24), circle(48, 48, 4, 8)],
    "shield": [poly([(48, 10), (80, 22), (78, 52), (48, 86), (18, 52), (16, 22)], True), poly([(34, 48), (45, 60), (64, 36)])],
    "satellite": [poly([(38, 38), (58, 38), (58, 58), (38, 58)], True), poly([(8, 40), (30, 40), (30, 56), (8, 56)], True),
                  poly([(66, 40), (88, 40), (88, 56), (66, 56)], True), line(48, 38, 48, 20), circle(48, 16, 4, 8)],
    "array": [poly([(14, 70), (48, 20), (82, 70)], True), line(48, 20, 48, 84), line(28, 50, 68, 50), line(20, 84, 76, 84)],
    "furnace": [poly([(18, 84), (18, 36), (48, 16), (78, 36), (78, 84)], True),
                poly([(36, 84), (36, 60), (60, 60), (60, 84)]), arc(48, 44, 8, 180, 360)],
    "ring": [circle(48, 48, 36), circle(48, 48, 22), circle(48, 12, 5, 8), circle(84, 48, 5, 8)],
    "beacon": [poly([(40, 84), (44, 40), (52, 40), (56, 84)], True), circle(48, 30, 8), arc(48, 30, 20, 200, 340), arc(48, 30, 32, 210, 330)],
    "leaf": [poly([(18, 78), (30, 36), (60, 16), (82, 14), (78, 42), (58, 70)], True), line(18, 78, 62, 34)],
    "hands": [circle(30, 48, 18), circle(66, 48, 18), line(48, 30, 48, 66)],
    "warp": [poly([(12, 48), (60, 48)]), poly([(44, 28), (68, 48), (44, 68)]), poly([(60, 24), (84, 48), (60, 72)])],
    "wrench": [poly([(20, 76), (52, 44)]), arc(62, 34, 16, 135, 405), poly([(14, 82), (26, 70)])],
    "prism": [poly([(48, 14), (80, 74), (16, 74)], True), line(6, 52, 34, 48), line(62, 48, 90, 40), line(62, 50, 90, 56)],
    "lattice": [poly([(16, 16), (80, 16), (80, 80), (16, 80)], True), line(48, 16, 48, 80), line(16, 48, 80, 48),
                line(16, 16, 80, 80), line(80, 16, 16, 80)],
    "anchor": [circle(48, 18, 7, 10), line(48, 25, 48, 84), line(30, 38, 66, 38), arc(48, 56, 28, 20, 160)],
    "key": [circle(30, 48, 14), line(44, 48, 84, 48), line(70, 48, 70, 62), line(82, 48, 82, 58)],
    "archive": [poly([(16, 22), (80, 22), (80, 82), (16, 82)], True), line(16, 40, 80, 40), line(40, 52, 56, 52)],
    "dismantle": [poly([(20, 20), (44, 20), (44, 44), (20, 44)], True), poly([(52, 52), (76, 52), (76, 76), (52, 76)], True),
                  line(50, 46, 62, 34), line(34, 62, 46, 50)],
    "merge": [circle(36, 48, 20), circle(60, 48, 20)],
    "gift": [poly([(18, 40), (78, 40), (78, 84), (18, 84)], True), line(48, 40, 48, 84), line(14, 40, 82, 40),
             arc(38, 32, 10, 0, 270), arc(58, 32, 10, -90, 180)],
    "touch": [circle(48, 40, 12), arc(48, 40, 24, 200, 340), poly([(40, 52), (40, 86)]), poly([(56, 52), (56, 86)])],
    "battery": [poly([(20, 30), (72, 30), (72, 70), (20, 70)], True), poly([(72, 42), (80, 42), (80, 58), (72, 58)]),
                poly([(44, 36), (36, 52), (50, 52), (42, 64)])],
    "mirror": [arc(48, 90, 60, 235, 305), line(48, 24, 48, 84), line(20, 84, 76, 84)],
    "magnet": [poly([(24, 20), (24, 56)]), poly([(72, 20), (72, 56)]), arc(48, 56, 24, 0, 180), line(16, 20, 32, 20), line(64, 20, 80, 20)],
    "swarm": [circle(30, 30, 8, 10), circle(66, 30, 8, 10), circle(48, 56, 8, 10), circle(24, 76, 6, 8), circle(72, 76, 6, 8)],
    "reactor": [circle(48, 48, 8, 10), poly([(48, 12), (60, 36), (36, 36)], True), poly([(80, 70), (54, 70), (66, 48)], True),
                poly([(16, 70), (30, 48), (42, 70)], True)],
    "chevrons": [poly([(20, 58), (48, 30), (76, 58)]), poly([(20, 80), (48, 52), (76, 80)])],
    "fortress": [poly([(14, 84), (14, 34), (28, 34), (28, 44), (42, 44), (42, 34), (54, 34), (54, 44), (68, 44), (68, 34),
                       (82, 34), (82, 84)], True), poly([(40, 84), (40, 64), (56, 64), (56, 84)])],
    "solar": [poly([(14, 30), (82, 30), (74, 70), (22, 70)], True), line(48, 30, 48, 70), line(18, 50, 78, 50),
              line(48, 70, 48, 86), line(34, 86, 62, 86)],
    "relay": [circle(48, 48, 10), line(48, 14, 48, 38), line(48, 58, 48, 82), line(14, 48, 38, 48), line(58, 48, 82, 48),
              circle(48, 10, 4, 8), circle(48, 86, 4, 8), circle(10, 48, 4, 8), circle(86, 48, 4, 8)],
    "drone": [poly([(36, 40), (60, 40), (60, 56), (36, 56)], True), line(36, 44, 18, 30), line(60, 44, 78, 30),
              line(36, 52, 18, 66), line(60, 52, 78, 66), circle(16, 28, 6, 8), circle(80, 28, 6, 8),
              circle(16, 68, 6, 8), circle(80, 68, 6, 8)],
    "missile": [poly([(48, 8), (60, 30), (60, 72), (36, 72), (36, 30)], True), poly([(36, 60), (24, 80), (36, 76)]),
                poly([(60, 60), (72, 80), (60, 76)]), line(48, 76, 48, 90)],
    "collector": [poly([(20, 20), (76, 20), (60, 52), (36, 52)], True), line(48, 52, 48, 84), line(30, 84, 66, 84)],
    "laser": [line(12, 84, 56, 40), poly([(52, 36), (60, 44), (84, 20), (76, 12)], True), line(72, 52, 88, 56), line(44, 24, 40, 8)],
    "planet": [circle(48, 48, 22), arc(48, 48, 40, 160, 200), poly([(8, 58), (24, 50)]), poly([(72, 46), (88, 38)])],
    "star": [star(48, 48, 38)],
    "trophy": [poly([(30, 16), (66, 16), (62, 48), (48, 58), (34, 48)], True), line(48, 58, 48, 74), line(30, 82, 66, 82),
               arc(28, 30, 10, 90, 270), arc(68, 30, 10, -90, 90)],
    "book": [poly([(48, 24), (14, 16), (14, 76), (48, 84), (82, 76), (82, 16)], True), line(48, 24, 48, 84)],
    "map": [poly([(12, 24), (36, 14), (60, 24), (84, 14), (84, 72), (60, 82), (36, 72), (12, 82)], True),
            line(36, 14, 36, 72), line(60, 24, 60, 82)],
    "crystal": [poly([(48, 10), (74, 36), (48, 86), (22, 36)], True), line(22, 36, 74, 36), line(48, 10, 48, 86)],
    "culture": [circle(48, 48, 34), poly([(14, 48), (82, 48)]), arc(48, 48, 34, 270, 450, 12), arc(48, 48, 16, 270, 450, 10)],
    "alert": [poly([(48, 12), (86, 80), (10, 80)], True), line(48, 36, 48, 58), circle(48, 68, 3, 8)],
    "mind": [circle(48, 48, 30), circle(48, 48, 10, 12), line(48, 18, 48, 30), line(48, 66, 48, 78), line(18, 48, 30, 48), line(66, 48, 78, 48)],
    "person": [circle(48, 32, 16), arc(48, 92, 34, 200, 340)],
    "gear": [circle(48, 48, 14)] + [line(48 + 22 * math.cos(a), 48 + 22 * math.sin(a), 48 + 34 * math.cos(a), 48 + 34 * math.sin(a))
                                   for a in [i * math.pi / 4 for i in range(8)]] + [circle(48, 48, 24)],
    "bolt": [poly([(56, 8), (22, 54), (46, 54), (38, 88), (74, 40), (50, 40)], True)],
    "arrow_left": [poly([(60, 18), (30, 48), (60, 78)])],
    "arrow_right": [poly([(36, 18), (66, 48), (36, 78)])],
    "arrow_down": [poly([(18, 36), (48, 66), (78, 36)]), line(48, 12, 48, 64)],
    "arrow_up_buff": [poly([(20, 54), (48, 26), (76, 54)]), line(48, 28, 48, 80)],
    "arrow_down_buff": [poly([(20, 42), (48, 70), (76, 42)]), line(48, 16, 48, 68)],
    "mail": [poly([(12, 24), (84, 24), (84, 72), (12, 72)], True), poly([(12, 24), (48, 52), (84, 24)])],
    "home": [poly([(14, 48), (48, 16), (82, 48)]), poly([(24, 40), (24, 82), (72, 82), (72, 40)])],
}

# English words of item names → glyph; the first match wins, families fall back to their own glyph.
KEYWORDS = [
    ("solar", "solar"), ("relay", "relay"), ("reactor", "reactor"), ("fusion", "reactor"), ("nuclear", "missile"),
    ("robot", "drone"), ("frame", "lattice"), ("cover", "shield"), ("rampart", "fortress"), ("x-ray", "laser"),
    ("node", "relay"), ("star control", "star"), ("ejector", "warp"), ("annihilation", "reactor"),
    ("scan", "scan"), ("recon", "scan"), ("mask", "shield"), ("shield", "shield"), ("hull", "shield"),
    ("navigation", "satellite"), ("array", "array"), ("smelter", "furnace"), ("ring", "ring"),
    ("beacon", "beacon"), ("harvest", "leaf"), ("moss", "leaf"), ("symbiosis", "hands"), ("warp", "warp"),
    ("overhaul", "wrench"), ("spectral", "prism"), ("lattice", "lattice"), ("anchor", "anchor"),
    ("key", "key"), ("records", "archive"), ("dismantle", "dismantle"), ("merge", "merge"), ("gift", "gift"),
    ("touch", "touch"), ("offline", "battery"), ("buffer", "battery"), ("mirror", "mirror"), ("glass", "mirror"),
    ("confinement", "magnet"), ("magnetic", "magnet"), ("swarm", "swarm"), ("reactor", "reactor"),
    ("fortress", "fortress"), ("rampart", "fortress"), ("cover", "shield"), ("ray", "laser"), ("relay", "relay"),
    ("node", "relay"), ("solar", "solar"), ("panel", "solar"), ("drone", "drone"), ("robot", "drone"),
    ("missile", "missile"), ("nuclear", "missile"), ("collector", "collector"), ("laser", "laser"),
    ("frame", "lattice"), ("skin", "shield"), ("block", "lattice"),
]

FAMILY_GLYPHS = {"Plan": "scan", "Upgrade": "chevrons", "Build": "solar", "Star": "planet", "Collect": "crystal",
                 "Ach": "trophy", "Culture": "culture", "Pop": "alert"}


def glyph_for(family, english_name):
    words = (english_name or "").lower()
    for word, glyph in KEYWORDS:
        if word in words:
            return glyph
    return FAMILY_GLYPHS.get(family, "star")
