#!/usr/bin/env python3
"""Writes the building price and cap tables from their curves.

    python3 content/balance/curves.py

BuildItemCostData: the price of the next unit of a family when n units stand,
    round(base * growth ** n), for n = 0 .. 49.
BuildItemMaxNumData: the cap of each family and the counts the story waits
    for, per star (row ID = star index, 0 .. 10). Caps never exceed 50.
The pacing targets behind these numbers are in content/README.md.
"""
import os

KINDS = ["SolarArray", "ColdFusionGenerator", "Robotcluster", "StarRingRelayPoint", "StarRingReactor",
         "StarRingFrame", "CtrledNuclearBerg", "CombinedNeclearBerg", "MagneticSkin", "ArkReactor", "XRayer",
         "OrbitNode", "Fortress", "Rampart", "AnnihilateCore", "MiniBlock", "LatentSwarm", "StarCtrlFrame",
         "CoveringRing", "FTLEjector", "StarCtrlStruct"]

# family: (price of the first unit, growth per unit)
PRICE = {
    "SolarArray": (6, 1.12), "ColdFusionGenerator": (80, 1.14), "Robotcluster": (800, 1.15),
    "StarRingRelayPoint": (6000, 1.16), "StarRingReactor": (30000, 1.17), "StarRingFrame": (100000, 1.19),
    "CtrledNuclearBerg": (40000, 1.25), "CombinedNeclearBerg": (400000, 1.3),
    # Stars 4-6: the ark grid (buildings 11, 12) and the war ring (14-18); counts start
    # again at 0 at every star except the grid's.
    "ArkReactor": (10, 1.15), "MagneticSkin": (100, 1.14), "XRayer": (500, 1.15), "OrbitNode": (3000, 1.16),
    "Fortress": (10000, 1.17), "Rampart": (50000, 1.18), "AnnihilateCore": (200000, 1.2),
    # Stars 7-10: the arrival at star 7 starts the economy over from taps (power 0, tap 1),
    # as the arrival at star 4 did; the control works (buildings 20, 21) keep their units
    # through stars 8 and 9, the others start again at every star.
    "MiniBlock": (15, 1.15), "LatentSwarm": (200, 1.16), "StarCtrlFrame": (20000, 1.17),
    "CoveringRing": (3000, 1.17), "FTLEjector": (2e5, 1.19), "StarCtrlStruct": (2e6, 1.22),
}

NEEDS = ["RayPoint", "Reactor", "Frame", "Rampart", "AnnihilateCore", "StarCtrlFrame", "FTLEjector", "StarCtrlStruct"]

# star: {family: cap}; families not named have cap 0 at that star.
CAPS = {
    1: {"SolarArray": 25, "ColdFusionGenerator": 20, "Robotcluster": 15, "StarRingRelayPoint": 14,
        "StarRingReactor": 11, "StarRingFrame": 20},
    2: {"SolarArray": 30, "ColdFusionGenerator": 25, "Robotcluster": 20, "StarRingRelayPoint": 16,
        "StarRingReactor": 12, "StarRingFrame": 22},
    3: {"SolarArray": 35, "ColdFusionGenerator": 30, "Robotcluster": 25, "StarRingRelayPoint": 20,
        "StarRingReactor": 15, "StarRingFrame": 26, "CtrledNuclearBerg": 6, "CombinedNeclearBerg": 3},
    4: {"ArkReactor": 25, "MagneticSkin": 22, "XRayer": 20, "OrbitNode": 14, "Fortress": 10, "Rampart": 8,
        "AnnihilateCore": 5},
    5: {"CtrledNuclearBerg": 8, "CombinedNeclearBerg": 5, "ArkReactor": 30, "MagneticSkin": 26, "XRayer": 25,
        "OrbitNode": 20, "Fortress": 16, "Rampart": 12, "AnnihilateCore": 8},
    6: {"ArkReactor": 45, "MagneticSkin": 40, "XRayer": 30, "OrbitNode": 25, "Fortress": 16, "Rampart": 14,
        "AnnihilateCore": 10},
    7: {"MiniBlock": 25, "LatentSwarm": 20, "CoveringRing": 16, "StarCtrlFrame": 12, "FTLEjector": 10,
        "StarCtrlStruct": 6},
    8: {"MiniBlock": 30, "LatentSwarm": 25, "CoveringRing": 20, "StarCtrlFrame": 14, "FTLEjector": 12,
        "StarCtrlStruct": 8},
    9: {"MiniBlock": 35, "LatentSwarm": 30, "CoveringRing": 24, "StarCtrlFrame": 16, "FTLEjector": 14,
        "StarCtrlStruct": 10},
    10: {"MiniBlock": 40, "LatentSwarm": 35, "CoveringRing": 28, "StarCtrlFrame": 18, "FTLEjector": 16,
         "StarCtrlStruct": 12},
}

# star: {need: count}, the counts the story waits for: the ring parts at stars 1-3, the
# ramparts and cores of the war ring at 4-6, the control structure at 7-10. A need stays
# below its cap where the story allows, so that a player has units of their own to choose.
NEED_COUNTS = {
    1: {"RayPoint": 10, "Reactor": 8, "Frame": 5},
    2: {"RayPoint": 12, "Reactor": 9, "Frame": 6},
    3: {"RayPoint": 16, "Reactor": 12, "Frame": 9},
    4: {"Rampart": 5, "AnnihilateCore": 3},
    5: {"Rampart": 7, "AnnihilateCore": 5},
    6: {"Rampart": 8, "AnnihilateCore": 6},
    7: {"StarCtrlFrame": 12, "FTLEjector": 10, "StarCtrlStruct": 6},
    8: {"StarCtrlFrame": 14, "FTLEjector": 12, "StarCtrlStruct": 8},
    9: {"StarCtrlFrame": 16, "FTLEjector": 12, "StarCtrlStruct": 8},
    10: {"StarCtrlFrame": 18, "FTLEjector": 16, "StarCtrlStruct": 12},
}
NEED_OF = {"RayPoint": "StarRingRelayPoint", "Reactor": "StarRingReactor", "Frame": "StarRingFrame",
           "Rampart": "Rampart", "AnnihilateCore": "AnnihilateCore", "StarCtrlFrame": "StarCtrlFrame",
           "FTLEjector": "FTLEjector", "StarCtrlStruct": "StarCtrlStruct"}


def write(path, header, rows):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        for line in header + rows:
            f.write("\t".join(str(c) for c in line) + "\n")


def main():
    here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "AutoCreate")
    cost_rows = []
    for n in range(50):
        cost_rows.append([n] + [int(round(PRICE[k][0] * PRICE[k][1] ** n)) for k in KINDS])
    write(os.path.join(here, "BuildItemCostData.tsv"),
          [["ID"] + ["Cost_" + k for k in KINDS], ["int"] + ["long"] * len(KINDS),
           ["已建数量"] + [k + "的下一个价格" for k in KINDS]], cost_rows)
    max_rows = []
    for star in range(11):
        caps = CAPS.get(star, {})
        row = [star] + [caps.get(k, 0) for k in KINDS]
        needs = NEED_COUNTS.get(star, {})
        row += [needs.get(n, 0) for n in NEEDS]
        assert all(v <= 50 for v in row[1:])
        assert all(needs.get(n, 0) <= caps.get(NEED_OF[n], 0) for n in NEEDS), star
        max_rows.append(row)
    write(os.path.join(here, "BuildItemMaxNumData.tsv"),
          [["ID"] + ["Max_" + k for k in KINDS] + ["NeedValue_" + n for n in NEEDS],
           ["int"] * (1 + len(KINDS) + len(NEEDS)),
           ["星球编号"] + [k + "的上限" for k in KINDS] + [n + "的需求数量" for n in NEEDS]], max_rows)


if __name__ == "__main__":
    main()
