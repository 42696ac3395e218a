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
    "MagneticSkin": (2e6, 1.15), "ArkReactor": (5e6, 1.15), "XRayer": (4e9, 1.15), "OrbitNode": (2e7, 1.16),
    "Fortress": (1.5e10, 1.16), "Rampart": (8e7, 1.18), "AnnihilateCore": (3e8, 1.2), "MiniBlock": (1e8, 1.16),
    "LatentSwarm": (6e8, 1.17), "StarCtrlFrame": (2e9, 1.2), "CoveringRing": (6e10, 1.17),
    "FTLEjector": (2e11, 1.2), "StarCtrlStruct": (8e11, 1.22),
}

NEEDS = ["RayPoint", "Reactor", "Frame", "Rampart", "AnnihilateCore", "StarCtrlFrame", "FTLEjector", "StarCtrlStruct"]

# star: {family: cap}; families not named have cap 0 at that star.
CAPS = {
    1: {"SolarArray": 25, "ColdFusionGenerator": 20, "Robotcluster": 15, "StarRingRelayPoint": 10,
        "StarRingReactor": 8, "StarRingFrame": 5},
    2: {"SolarArray": 30, "ColdFusionGenerator": 25, "Robotcluster": 20, "StarRingRelayPoint": 12,
        "StarRingReactor": 9, "StarRingFrame": 6},
    3: {"SolarArray": 35, "ColdFusionGenerator": 30, "Robotcluster": 25, "StarRingRelayPoint": 16,
        "StarRingReactor": 12, "StarRingFrame": 9, "CtrledNuclearBerg": 6, "CombinedNeclearBerg": 3},
    4: {"MagneticSkin": 25, "ArkReactor": 20, "OrbitNode": 20, "Rampart": 12, "AnnihilateCore": 8, "MiniBlock": 15,
        "LatentSwarm": 12, "StarCtrlFrame": 6},
    5: {"CtrledNuclearBerg": 8, "CombinedNeclearBerg": 5, "MagneticSkin": 30, "ArkReactor": 25, "OrbitNode": 25,
        "Rampart": 14, "AnnihilateCore": 10, "MiniBlock": 20, "LatentSwarm": 16, "StarCtrlFrame": 8},
    6: {"MagneticSkin": 35, "ArkReactor": 30, "OrbitNode": 30, "Rampart": 16, "AnnihilateCore": 12, "MiniBlock": 25,
        "LatentSwarm": 20, "StarCtrlFrame": 10},
    7: {"XRayer": 25, "Fortress": 20, "CoveringRing": 16, "StarCtrlFrame": 12, "FTLEjector": 10, "StarCtrlStruct": 6},
    8: {"XRayer": 30, "Fortress": 25, "CoveringRing": 20, "StarCtrlFrame": 14, "FTLEjector": 12, "StarCtrlStruct": 8},
    9: {"XRayer": 35, "Fortress": 30, "CoveringRing": 24, "StarCtrlFrame": 16, "FTLEjector": 14, "StarCtrlStruct": 10},
    10: {"XRayer": 40, "Fortress": 35, "CoveringRing": 28, "StarCtrlFrame": 18, "FTLEjector": 16,
         "StarCtrlStruct": 12},
}

# The counts the story waits for: the ring parts at stars 1-3, the ring cover
# at 4-6, the control structure at 7-10. A need never exceeds its cap.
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
        row += [caps.get(NEED_OF[n], 0) for n in NEEDS]
        assert all(v <= 50 for v in row[1:])
        max_rows.append(row)
    write(os.path.join(here, "BuildItemMaxNumData.tsv"),
          [["ID"] + ["Max_" + k for k in KINDS] + ["NeedValue_" + n for n in NEEDS],
           ["int"] * (1 + len(KINDS) + len(NEEDS)),
           ["星球编号"] + [k + "的上限" for k in KINDS] + [n + "的需求数量" for n in NEEDS]], max_rows)


if __name__ == "__main__":
    main()
