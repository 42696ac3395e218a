/*
 * Builds the table that gives chat rows the conditions they wait on. Rows sharing a kind of
 * condition are listed together, and AddEach or a short loop turns each into an entry; single rows
 * follow near the end. Entries are assigned, not appended, so a row that needs several conditions
 * must get them in one braced list, and listing it again would keep only the later entry.
 */
#include <initializer_list>
#include <utility>

#include "game/ScriptBuilders.h"
#include "game/ScriptTables.h"

using namespace sb;

namespace {

using Pairs = std::initializer_list<std::pair<int, int>>;

void AddEach(ConditionTable& t, Pairs rows, CondOp op) {
    for (auto [row, n] : rows) t[row] = {Is(op, n)};
}

}  // namespace

ConditionTable ChatConditions() {
    ConditionTable t;
    // Operands may repeat: rows 1274, 1305 and 1333 all wait on 29.
    AddEach(t,
            {{40, 0},    {241, 2},   {244, 3},   {312, 4},   {331, 5},   {362, 9},   {390, 9},   {410, 10},
             {432, 11},  {465, 12},  {535, 15},  {560, 15},  {609, 16},  {877, 17},  {910, 21},  {948, 21},
             {981, 21},  {1068, 22}, {1132, 23}, {1207, 24}, {1247, 26}, {1274, 29}, {1305, 29}, {1333, 29},
             {1436, 30}, {1438, 31}, {1488, 32}, {1774, 34}, {1803, 39}, {1833, 39}, {1856, 39}, {1875, 39},
             {1938, 40}, {2333, 42}, {2452, 45}, {2484, 45}, {2506, 45}, {2529, 45}, {2574, 46}, {2666, 47},
             {2722, 48}, {3030, 49}, {3085, 53}, {3104, 53}, {3197, 54}, {3389, 55}, {3535, 56}, {3567, 59},
             {3591, 59}, {3694, 60}, {4191, 61}, {4270, 64}, {4295, 64}},
            CondOp::PlanOwned);
    // These rows carry two conditions each: 1241 gets Owned(25) together with WaitOver.
    for (auto [row, plan] : Pairs{{1241, 25}, {1753, 33}, {2283, 41}})
        t[row] = {Owned(plan), Is(CondOp::WaitOver)};
    // Only the first entry names std::tuple; the range-for deduces its element type from it, and
    // the bare braces after it are converted to that type. {1106, 14, 5} becomes CountAbove(14,
    // 5).
    for (auto [row, b, c] :
         {std::tuple{35, 4, 0}, {123, 6, 0},   {229, 8, 0},   {316, 9, 0},   {459, 8, 0},   {655, 8, 0},
          {706, 9, 0},          {1106, 14, 5}, {1180, 16, 0}, {1218, 17, 0}, {1384, 14, 0}, {1501, 16, 3},
          {1528, 17, 0},        {1993, 15, 3}, {2095, 16, 4}, {2151, 16, 9}, {2205, 17, 1}, {2633, 21, 0},
          {2650, 22, 0},        {2789, 23, 3}, {2978, 24, 5}, {3021, 25, 3}, {3190, 22, 0}, {3354, 23, 5},
          {3436, 24, 8},        {3469, 25, 0}, {3494, 25, 5}, {3682, 22, 0}, {3745, 23, 0}, {3800, 23, 7}})
        t[row] = {CountAbove(b, c)};
    AddEach(t, {{1224, 17}, {1235, 18}, {1586, 17}, {1752, 18}, {3897, 24}, {4066, 25}}, CondOp::BuildAtNeed);
    for (int row : {329, 506, 776}) t[row] = {AtNeed(7), AtNeed(8), AtNeed(9)};
    for (int row : {917,  929,  952,  1115, 1116, 1117, 1118, 1171, 1281, 1309, 1473,
                    1810, 1837, 2271, 2272, 2273, 2274, 2275, 2458, 2489, 2676})
        t[row] = {Is(CondOp::WaitOver)};
    for (int row : {358,  386,  531,  556,  900,  944,  975,  1267, 1300, 1327, 1795, 1829,
                    1851, 1870, 2436, 2480, 2501, 2520, 3080, 3100, 3556, 3582, 4261, 4285})
        t[row] = {Is(CondOp::ProcessComplete)};
    AddEach(
        t, {{399, 2}, {569, 3}, {1011, 4}, {1349, 5}, {1919, 6}, {2539, 7}, {3114, 8}, {3601, 9}, {4331, 10}},
        CondOp::ArrivedAtStar);
    // Each of these rows lies two before an ArrivedAtStar row above and carries a number one
    // lower: 1009 has 3 and 1011 has 4. Renumbering rows means editing both lists.
    AddEach(t, {{1009, 3}, {1347, 4}, {1917, 5}, {2537, 6}, {3112, 7}, {3599, 8}, {4329, 9}},
            CondOp::PlanetUnlocked);
    // Rows come in neighbouring pairs with operands 0 and 2, such as 645 and 646.
    AddEach(t, {{645, 0}, {646, 2}, {856, 0}, {857, 2}, {1371, 0}, {1372, 2}}, CondOp::HitsAbove);
    t[9] = {IsValue(CondOp::PowerAbove, 2)};
    t[337] = {Not(ModeOne())};
    t[2597] = {Is(CondOp::DeterTipComplete)};
    // Not inverts a condition: this row waits for CultureEngaged 7 to be false, as row 337 does
    // for ModeOne.
    t[4296] = {Not(Is(CondOp::CultureEngaged, 7))};
    for (int row : {4504, 4513}) t[row] = {IsValue(CondOp::PowerGainAtLeast, 42)};
    return t;
}
