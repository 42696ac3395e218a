#!/usr/bin/env python3
"""Write a save that stands at the end of star 6, just before the warp to star 7,
with the big choices of stars 1-6 made as a sim policy would make them, so that
stars 7-10 can be paced on their own:

    python3 content/balance/late_save.py BASE_SAVE OUT_DIR POLICY
    starfold sim --data-dir OUT_DIR --until ending --policy POLICY --seed 1

BASE_SAVE is any save the game wrote (for example the ReadMe.json a
`starfold sim --data-dir DIR` run leaves in DIR); its items and counters are
replaced, its format is kept. POLICY is one of first, second, third, reaping,
symbiosis, keeper.
"""
import json
import os
import sys

# Plans of the story outside the big choices, stars 1-6.
STORY_PLANS = [0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 15, 16, 17, 18, 21, 22, 23, 24, 25, 26,
               29, 30, 31, 32, 33, 34, 35, 39, 40, 41, 42, 45]
REAPING = [7, 13, 19, 27, 36, 43]
SYMBIOSIS = [8, 14, 20, 28, 37, 44]
# Star map entries each path leaves shown: the reaping path, the symbiosis
# path after the quick merge at Anvil, after Ash read us first, and with the
# ring remade at star 5.
REAPING_MAP = [1, 3, 6, 7, 10, 14]
SYMBIOSIS_MAP = [0, 2, 4, 9, 11, 15]
READ_FIRST_MAP = [0, 2, 5, 9, 11, 15]
REMADE_MAP = [0, 2, 5, 9, 12, 17]

POLICIES = {
    "first": (REAPING, REAPING_MAP),
    "reaping": (REAPING, REAPING_MAP),
    "second": (SYMBIOSIS, READ_FIRST_MAP),
    "third": (SYMBIOSIS, READ_FIRST_MAP),
    "symbiosis": (SYMBIOSIS, SYMBIOSIS_MAP),
    "keeper": ([8, 14, 20, 28, 38, 44], REMADE_MAP),
}
LAST_ROW_OF_STAR_6 = 2537
BUILDINGS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "AutoCreate", "BuildItemData.tsv")


def table_outputs():
    """Output per unit of every building row, as a new game starts with them."""
    with open(BUILDINGS, encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("\t") for line in f]
    column = rows[0].index("OutPut")
    return [float(r[column]) for r in rows[3:]]


def main(argv):
    if len(argv) != 4 or argv[3] not in POLICIES:
        sys.exit(__doc__)
    base, out_dir, policy = argv[1], argv[2], argv[3]
    with open(base, encoding="utf-8-sig") as f:
        save = json.load(f)
    choices, maps = POLICIES[policy]
    owned = set(STORY_PLANS) | set(choices)
    for i, plan in enumerate(save["ItemPlanInfos"]):
        plan["BoolenValue"] = [i in owned, i in owned, i in owned, False]
    for i in range(len(save["ItemStarMapInfos"])):
        save["ItemStarMapInfos"][i] = i in maps
    # The opening rows stay shown (taps count only after them); the rest of the
    # story before star 7 is not needed to go on.
    shown = save["ItemChatInfos"]
    save["ItemChatInfos"] = [(i < 13 and shown[i]) or i == LAST_ROW_OF_STAR_6 for i in range(len(shown))]
    # The rates of the later buildings as the tables give them; the earlier
    # ones are cleared at the arrival anyway.
    outputs = table_outputs()
    for i in range(19, min(len(outputs), len(save["CurRates"]))):
        save["CurRates"][i] = outputs[i]
    save.update(CurStarIndex=6, PreStarIndex=6, CurChatIndex=LAST_ROW_OF_STAR_6, IsWarp=True,
                IsChoiceModeOne=False, Is3rdChoice=False, IsShowTar=False, StarEngaged=False,
                CurPopEventIdnex=-1, DelayInfo=[0, 0, 0], CurStarMapProgress=6,
                AddPlayerItems=[], AddSystemItems=[], CurCultureInfos=[], CurUnlockPlanetNum=10)
    os.makedirs(out_dir, exist_ok=True)
    with open(os.path.join(out_dir, "ReadMe.json"), "w", encoding="utf-8-sig") as f:
        json.dump(save, f, ensure_ascii=False)


if __name__ == "__main__":
    main(sys.argv)
