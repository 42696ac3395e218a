"""What the window generators share: the registry of components and images, and the card helpers.

make_windows.py writes what is registered here; each module in tools/uipanel/windows/ adds its
windows with add() and its images with IMAGES.extend().
"""
import make_panel as mp
from make_panel import DIVIDER, H, SURFACE, W, comp, graph

COMPONENTS = {}
IMAGES = []


def add(component):
    if component["name"] in COMPONENTS:
        raise SystemExit("component defined twice: " + component["name"])
    COMPONENTS[component["name"]] = component


def backdrop():
    return graph("backdrop", (0, 0), (W, H), "#02040ACC", relations="size")


def card(x, y, w, h):
    return graph("card", (x, y), (w, h), SURFACE, "roundrect", 16, [2, DIVIDER], relations="center")


def centred(children):
    """The children of a window card; they keep their place to the card when the screen grows."""
    for child in children:
        child.setdefault("relations", "center")
    return children


def dialog_button(name, x, y, w=320):
    return comp(name, (x, y), (w, 96), "Button_Common", relations="center")


def glyph(image_id, name, glyph_name, color, size=96, stroke=5):
    """A line icon of icons.py as an image item."""
    return {"id": image_id, "name": name, "size": [size, size], "shape": "path", "stroke": stroke, "fill": color,
            "paths": mp.icons.GLYPHS[glyph_name]}


def table_glyphs(table, family, prefix):
    """The icons a content table names (Icon_<family>_*), each a glyph picked from the row's English name."""
    english = mp.english_names()
    return [glyph("%s%03d" % (prefix, n), icon_name, mp.icons.glyph_for(family, english.get(name_key, "")),
                  mp.FAMILY_COLORS[family])
            for n, (icon_name, name_key) in enumerate(mp.table_icons(table, family))]
