#!/usr/bin/env python3
"""A rough pacing model of stars 1-3 for an active player.

    python3 content/balance/pace.py

It reads the prices, caps, outputs and plan costs from the tables and plays
each star second by second: three taps a second, and every second the most
output per power among the affordable buildings and rate upgrades, while
keeping the money for the next story plan once it can be paid. The story's
gates are the plans in the order the chapters ask for them, the ring counts
the story waits for, and the harvest (the faster process) with its lump sum.
The effects of the upgrades are those of the game's upgrade scripts. The
model ignores pop-ups, ads, reading time and the robots' self-destruction.
"""
import csv
import os

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "AutoCreate")
FAMILIES = ["SolarArray", "ColdFusionGenerator", "Robotcluster", "StarRingRelayPoint", "StarRingReactor",
            "StarRingFrame"]
NEEDS = {"StarRingRelayPoint": "NeedValue_RayPoint", "StarRingReactor": "NeedValue_Reactor",
         "StarRingFrame": "NeedValue_Frame"}
# Upgrade id: (family, "set" or "mul", value, first star)
UPGRADES = {0: ("SolarArray", "set", 0.5, 1), 3: ("SolarArray", "set", 1, 1), 4: ("ColdFusionGenerator", "mul", 3, 1),
            6: ("Robotcluster", "mul", 4, 1), 9: ("StarRingRelayPoint", "mul", 3, 1),
            12: ("StarRingReactor", "mul", 3, 1), 13: ("SolarArray", "set", 4, 2),
            14: ("ColdFusionGenerator", "mul", 2, 2), 15: ("StarRingFrame", "mul", 2, 2),
            16: ("Robotcluster", "mul", 2, 2), 17: ("StarRingRelayPoint", "mul", 2, 2),
            18: ("StarRingReactor", "mul", 2, 2), 20: ("StarRingFrame", "mul", 2, 3)}
TAPS = {1: 3, 11: 100, 19: 500}  # upgrade -> power per tap
# Per star: story plans in order, "ring" where the story waits for the ring,
# and (process seconds, lump sum) for the harvest.
STORY = {1: [0, 1, 2, 3, 4, "ring", 5, 7, (600, 1e7), 9],
         2: [10, 11, "ring", 12, 13, (1080, 6e7), 15],
         3: [16, "ring", 17, 18, 19, (1500, 1.2e8), 21]}
KEEP = {"SolarArray", "ColdFusionGenerator"}  # the families a star arrival keeps


def rows(name):
    with open(os.path.join(HERE, name + ".tsv"), encoding="utf-8") as f:
        data = list(csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE))
    return [dict(zip(data[0], r)) for r in data[3:]]


def main():
    cost = rows("BuildItemCostData")
    caps = {int(r["ID"]): r for r in rows("BuildItemMaxNumData")}
    output = {}
    for r in rows("BuildItemData"):
        if r["CurType"] == "Item_Project" and int(r["CostType"]) < len(FAMILIES):
            output[FAMILIES[int(r["CostType"])]] = float(r["OutPut"])
    plans = {int(r["ID"]): int(r["Cost"]) for r in rows("PlanItemData")}
    upgrade_cost = {int(r["ID"]): int(r["Cost"]) for r in rows("UpgradeItemData")}
    rate, owned, tap = dict(output), set(), 1
    counts = {f: 0 for f in FAMILIES}
    for star in (1, 2, 3):
        counts = {f: (counts[f] if f in KEEP else 0) for f in FAMILIES}
        cap = {f: int(caps[star]["Max_" + f]) for f in FAMILIES}
        power, t, active, out = 0.0, 0, 0, 0.0
        for step in STORY[star]:
            while True:
                out = sum(rate[f] * counts[f] for f in FAMILIES)
                if isinstance(step, tuple):
                    t += step[0]
                    power += out * step[0] + step[1]
                    break
                if step == "ring":
                    if all(counts[f] >= int(caps[star][n]) for f, n in NEEDS.items()):
                        break
                elif power >= plans[step]:
                    power -= plans[step]
                    break
                power += out + 3 * tap
                t += 1
                active += 1
                while True:
                    best = None
                    for f in FAMILIES:
                        if counts[f] < cap[f]:
                            c = int(cost[counts[f]]["Cost_" + f])
                            if c <= power and (best is None or rate[f] / c > best[0]):
                                best = (rate[f] / c, c, ("b", f))
                    for u, (f, op, v, first) in UPGRADES.items():
                        c = upgrade_cost[u]
                        if u in owned or star < first or counts[f] <= 2 or c > power:
                            continue
                        gain = ((v if op == "set" else rate[f] * v) - rate[f]) * counts[f]
                        if best is None or gain / c > best[0]:
                            best = (gain / c, c, ("u", u))
                    for u, value in TAPS.items():
                        if u not in owned and upgrade_cost[u] <= power and value > tap:
                            best = (float("inf"), upgrade_cost[u], ("t", u))
                            break
                    saving = isinstance(step, int) and power >= plans[step]
                    if best is None or saving:
                        break
                    power -= best[1]
                    kind, what = best[2]
                    if kind == "b":
                        counts[what] += 1
                    elif kind == "t":
                        owned.add(what)
                        tap = TAPS[what]
                    else:
                        owned.add(what)
                        f, op, v, _ = UPGRADES[what]
                        rate[f] = v if op == "set" else rate[f] * v
        print(f"star {star}: {active / 60:.0f} min of play, {(t - active) / 60:.0f} min of harvest, "
              f"output {out:,.0f} power/s at the end")


if __name__ == "__main__":
    main()
