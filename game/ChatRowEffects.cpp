/*
 * Builds the table that maps a chat row to the script steps tied to it; no step is run here.
 * ChatRowEffects starts from an empty table and has three helpers fill it in turn: rows with one
 * plain step or a repeated pattern, rows that set attacker values, and rows with their own mix of
 * steps. AddEach and AddAutoAnswers append to a row's script, while the assignments replace it, so
 * a row entered by an earlier helper loses its steps if a later one assigns it.
 */
#include <initializer_list>
#include <utility>

#include "game/ScriptBuilders.h"
#include "game/ScriptTables.h"

using namespace sb;

namespace {

using Pairs = std::initializer_list<std::pair<int, int>>;

// Rows whose effect is one kind of step, row: argument.
void AddEach(ScriptTable& t, Pairs rows, ScriptStep (*make)(int)) {
    // Appending means a row named in two of these lists keeps both steps, in the order of the
    // AddEach calls. make has to be a plain function taking one int.
    for (auto [row, n] : rows) t[row].push_back(make(n));
}

void AddAutoAnswers(ScriptTable& t) {
    const Pairs rows = {{15, 17},     {48, 59},     {89, 97},     {150, 156},   {182, 189},   {204, 208},
                        {278, 294},   {594, 602},   {669, 681},   {749, 765},   {796, 802},   {838, 849},
                        {1018, 1023}, {1046, 1051}, {1087, 1092}, {1396, 1407}, {1457, 1469}, {1639, 1643},
                        {1740, 1746}, {2023, 2029}, {2212, 2220}, {2744, 2751}, {2804, 2809}, {2935, 2961},
                        {3137, 3141}, {3287, 3292}, {3646, 3652}, {3925, 3933}, {3965, 3972}, {4348, 4359},
                        {4391, 4400}};
    for (auto [row, answer] : rows) {
        // Row 15 gets 3, row 2935 gets 300 and the rest 60, so {48, 59} becomes DelayAction(48,
        // 59, 60).
        const int delay = row == 15 ? 3 : row == 2935 ? 300 : 60;
        t[row].push_back(DelayAction(row, answer, delay));
    }
}

void AddSimpleRows(ScriptTable& t) {
    // Indexing alone creates the entry, so these rows are in the table with an empty script rather
    // than absent from it.
    for (int row : {10, 178, 824}) t[row];
    AddAutoAnswers(t);
    AddEach(t, {{41, 1},    {140, 2},   {411, 7},   {610, 10},  {784, 11},  {957, 12},  {1069, 15},
                {1208, 16}, {1278, 18}, {1306, 19}, {1334, 20}, {1475, 21}, {1807, 23}, {1876, 26},
                {1939, 27}, {2577, 33}, {3147, 37}, {3424, 38}, {3642, 42}, {4275, 43}},
            StarInfo);
    AddEach(t, {{229, 4},    {386, 14},   {506, 21},   {556, 25},   {644, 30},   {851, 32},   {944, 38},
                {1235, 48},  {1300, 53},  {1327, 54},  {1370, 57},  {1447, 62},  {1527, 64},  {1752, 65},
                {1795, 70},  {1829, 71},  {1851, 72},  {1870, 73},  {2095, 77},  {2205, 78},  {2436, 82},
                {2480, 83},  {2501, 84},  {2520, 85},  {2633, 100}, {2650, 88},  {2978, 92},  {3021, 93},
                {3080, 97},  {3100, 98},  {3190, 101}, {3354, 103}, {3436, 105}, {3556, 109}, {3582, 110},
                {3591, 111}, {3680, 112}, {3799, 114}, {4261, 119}, {4285, 120}, {4503, 124}, {4512, 125}},
            TipOn);
    AddEach(t, {{230, 4},    {507, 21},   {576, 27},   {777, 31},   {1013, 42},  {1225, 47},  {1236, 48},
                {1328, 54},  {1351, 56},  {1587, 64},  {2094, 76},  {2152, 77},  {2634, 100}, {2651, 88},
                {2791, 91},  {2979, 92},  {3437, 105}, {3496, 106}, {3592, 111}, {3684, 112}, {3802, 114},
                {3898, 115}, {4067, 116}, {4297, 122}, {4505, 124}, {4514, 125}},
            TipOff);
    t[3022] = {TipOff(93), TipOn(94)};
    t[3192] = {TipOff(101), TipOn(102)};
    // Columns are row, tip, plan. Row 362 becomes Unless(Owned(9), TipOn(13)), so the tip is held
    // back when plan 9 is already owned.
    for (auto [row, tip, plan] : {std::tuple{362, 13, 9},
                                  {390, 15, 9},
                                  {535, 24, 15},
                                  {876, 33, 17},
                                  {910, 37, 21},
                                  {948, 39, 21},
                                  {981, 41, 21}})
        t[row] = {Unless(Owned(plan), TipOn(tip))};
    // The columns are row, plan, tip here, the last two swapped against the table above: row 1068
    // turns on plan 22 and tip 43. All are ints, so a mix-up would still compile.
    for (auto [row, plan, tip] : {std::tuple{1068, 22, 43},
                                  {2283, 41, 79},
                                  {2333, 42, 80},
                                  {2574, 46, 87},
                                  {2666, 47, 89},
                                  {2722, 48, 90},
                                  {3389, 55, 104},
                                  {3694, 60, 113},
                                  {4191, 61, 117},
                                  {4270, 64, 121},
                                  {4295, 64, 121}})
        t[row] = {PlanOn(plan), TipOn(tip)};
    AddEach(t,
            {{320, 1},
             {335, 3},
             {873, 5},
             {1133, 8},
             {1150, 9},
             {1210, 10},
             {1528, 13},
             {1993, 14},
             {2683, 18},
             {2721, 19},
             {2927, 21},
             {3559, 23},
             {3585, 24}},
            Log);
    for (auto [row, tip, log] : {std::tuple{2789, 91, 20}, {3469, 106, 22}, {3896, 115, 25}, {4066, 116, 26}})
        t[row] = {TipOn(tip), Log(log)};
    AddEach(t, {{464, 15}, {646, 0}, {853, 15}, {857, 0}}, Pop);
    for (auto [row, pop] : Pairs{{706, 8}, {775, 9}}) t[row] = {If(PopUnlocked(), Pop(pop))};
    AddEach(t,
            {{917, 30},
             {929, 60},
             {1115, 60},
             {1171, 600},
             {1810, 30},
             {1837, 30},
             {2458, 30},
             {2489, 30},
             {2676, 75}},
            Wait);
    AddEach(t, {{2733, 1}, {3204, 3}, {3428, 6}, {3700, 7}, {3747, 8}}, CultureOn);
    // Columns are row, culture, map: row 2784 turns on culture 2 only if map 9 is shown. Maps 17
    // and 5 return in the ending test of row 4515, next to the same cultures 5 and 9.
    for (auto [row, culture, map] : {std::tuple{2784, 2, 9}, {3320, 4, 2}, {3345, 5, 17}, {3863, 9, 5}})
        t[row] = {If(MapShown(map), CultureOn(culture))};
}

void AddAttackerRows(ScriptTable& t) {
    // Members left out take AttackerValues' own defaults, so a written zero such as a3 in row 1119
    // equals leaving the member out only if that default is zero. Designators must follow the
    // declaration order of the members.
    const std::pair<int, AttackerValues> rows[] = {
        {1111, {.a3 = 3, .d = 10.0f, .x = true}},
        {1119, {.a3 = 0}},
        {1169, {.a2 = 7, .a3 = 6}},
        {1172, {.a1 = 1, .a2 = 4}},
        {1178, {.a1 = 2}},
        {1187, {.a1 = 4}},
        {1425, {.a2 = 2, .a3 = 4}},
        {1490, {.a1 = 2}},
        {1501, {.a1 = 4}},
        {1524, {.a0 = 1, .a1 = 0, .a2 = 5, .a3 = 3}},
        {1530, {.a1 = 2}},
        {1586, {.a1 = 4, .a2 = 7, .a3 = 6}},
        {1994, {.a0 = 0, .a1 = 0, .a2 = 2, .a3 = 4, .x = false}},
        {2081, {.a2 = 0, .a3 = 0}},
        {2096, {.a1 = 2, .a2 = 4, .a3 = 6}},
        {2154, {.a0 = 1, .a2 = 7}},
    };
    for (const auto& [row, values] : rows) t[row] = {Attackers(values)};
}

ScriptStep Shake() {
    return Hook(HookId::OnBtnShake);
}
ScriptStep Field(StateField f, double v) {
    return Set(f, v);
}

// Opens a siege with the defence at its maximum. Rows 1101, 1386 and 1976 use it with 100000,
// 155000 and 175000, and rows 1242, 1754 and 2285 set StarEngaged back to 0; a new siege needs
// such a closing row.
Script Siege(float defence) {
    return {Field(StateField::MaxStarDefence, defence), Field(StateField::StarDefence, defence),
            Field(StateField::StarEngaged, 1)};
}

// The credit steps go between the music and OnCGPlay, so CurEndCreditIndex is already set when the
// hook's turn comes. creditChoice therefore has to set it on every path.
Script Ending(Script creditChoice) {
    Script s{Field(StateField::IsWarp, 0), Music(1)};
    s.insert(s.end(), creditChoice.begin(), creditChoice.end());
    s.push_back(Hook(HookId::OnCGPlay));
    return s;
}

// Each row gets its whole script in one assignment, with the steps kept in the written order. Many
// rows depend on each other: one turns a tip on and a later one turns the same tip off, so a tip
// number changed in one place has to be changed in the other, which may be in AddSimpleRows.
void AddCompositeRows(ScriptTable& t) {
    using SF = StateField;
    t[3] = {Hook(HookId::OnBtnPop), Hook(HookId::OnBtnTip), Hook(HookId::OnBtnFlick, true)};
    for (int row : {7, 1024, 1030, 2553, 2564}) t[row] = {Shake()};
    t[9] = {PageList(2, true), TipOn(0)};
    t[35] = {PageList(3, true)};
    t[40] = {PlanOn(0), Hook(HookId::OnSwitchBuild), Unless(Owned(0), TipOn(1))};
    t[123] = {BuildOn(6), Unless(CountAbove(6, 0), TipOn(2))};
    t[146] = {PlanOn(1), Unless(Owned(1), TipOn(3))};
    t[241] = {PlanOn(2), Unless(Owned(2), TipOn(5)), Pop(13)};
    t[244] = {PlanOn(3), Unless(Owned(3), TipOn(6)), Pop(15)};
    t[312] = {PlanOn(4), Unless(Owned(4), TipOn(7))};
    t[314] = {PageList(4, false), Log(0), StarInfo(4)};
    t[316] = {TipOn(8), Pop(1)};
    t[329] = {Log(2), If(PopUnlocked(), Pop(2))};
    t[330] = {PlanOn(5), TipOff(8)};
    t[331] = {Unless(Owned(5), TipOn(9)), If(PopUnlocked(), Pop(3))};
    t[337] = {Unless(AllOwned(7, 8), TipOn(10)), PlanOn(7), PlanOn(8)};
    t[341] = {PlanOn(6)};
    t[345] = {Unless(AllOwned(6, 8), TipOn(11))};
    for (auto [row, tip] : Pairs{{358, 12}, {531, 23}, {900, 36}, {1267, 52}}) t[row] = {TipOn(tip), Pop(14)};
    // Rows 359 and 387 both turn on plan 9, with different maps and power. The tips they turn off
    // come from the row just before each: tip 12 from row 358 and tip 14 from row 386.
    t[359] = {Map(1), PlanOn(9), TipOff(12), StarInfo(5), Power(1e7)};
    t[387] = {Map(0), Power(5e6), PlanOn(9), TipOff(14)};
    t[398] = {Warp(), StarInfo(6), TipOn(16)};
    t[406] = {TipOff(16), RTOffer()};
    t[410] = {PlanOn(10), Unless(Owned(10), TipOn(17))};
    t[432] = {PlanOn(11), Unless(Owned(11), TipOn(18)), Pop(13)};
    t[459] = {Unless(CountAbove(8, 0), TipOn(19)), Pop(4)};
    t[465] = {PlanOn(12), Unless(Owned(12), TipOn(20))};
    t[516] = {PlanOn(13), PlanOn(14), Unless(AllOwned(13, 14), TipOn(22)), If(PopUnlocked(), Pop(5)),
              Pop(16)};
    t[532] = {PlanOn(15), TipOff(23), Power(6e7), StarInfo(8), Map(3)};
    t[557] = {PlanOn(15), Log(4), TipOff(25), Power(3e7), Map(2)};
    t[560] = {Unless(Owned(15), TipOn(26)), If(PopUnlocked(), Pop(6))};
    t[568] = {Warp(), StarInfo(9), TipOn(27)};
    for (int row : {577, 1362, 1926, 3117, 3605}) t[row] = {RTOffer()};
    t[590] = {BuildOff(7), BuildOff(8), BuildOff(9)};
    t[609] = {PlanOn(16), Pop(28), Unless(Owned(16), TipOn(28))};
    t[637] = {BuildOn(0), BuildOn(3), BuildOn(1)};
    t[641] = {ShowTarget(), Unless(CountAbove(1, 0), TipOn(29))};
    t[647] = {Field(SF::IsShowTar, 0), Field(SF::CurHitNum, 0), TipOff(30)};
    t[655] = {BuildOn(7), BuildOn(8), BuildOn(9), TipOn(31), Pop(7)};
    t[854] = {ShowTarget()};
    t[858] = {Field(SF::CurHitNum, 0), Field(SF::IsShowTar, 0), TipOff(32)};
    t[877] = {PlanOn(17), PlanOn(18), Log(6), Pop(13), Unless(AllOwned(18, 20), TipOn(34))};
    t[883] = {PlanOn(19), PlanOn(20), Log(7), Pop(16), Unless(AllOwned(19, 20), TipOn(35))};
    t[901] = {PlanOn(21), TipOff(36), Power(1.2e8), StarInfo(13), Map(6)};
    // Else has no condition of its own and belongs to the If before it, so the two must stay
    // adjacent. Plan 21 is turned on further down for either way, in row 945 with map 4 and in row
    // 978 with map 5.
    t[913] = {If(ModeOne(), Chat(914)), Else(Chat(949))};
    t[945] = {TipOff(38), PlanOn(21), Power(3e7), Map(4)};
    t[952] = {Wait(30), Pop(10)};
    t[975] = {TipOn(40), If(PopUnlocked(), Pop(11))};
    t[976] = {TipOff(40), If(PopUnlocked(), Pop(12))};
    t[978] = {PlanOn(21), Power(8e8), Map(5)};
    // UnlockPrompt comes one row ahead of Warp at each of these stops: 1009 and 1010, 1347 and
    // 1348, 1917 and 1918, 2537 and 2538, 3112 and 3113, 3599 and 3600, 4329 and 4330. The second
    // argument is true from prompt 8 on.
    t[1009] = {Field(SF::IsShowUnlock, 1), UnlockPrompt(4, false)};
    t[1010] = {StarInfo(14), TipOn(42), Warp()};
    t[1101] = Siege(100000.0f);
    t[1104] = {BuildOn(10), BuildOn(13), BuildOn(14), BuildOn(15), BuildOn(16)};
    t[1106] = {TipOn(44), Camera(2, 3)};
    t[1107] = {TipOff(44), SystemMessage("tx_SystemInput_1")};
    // These three rows set a3 to 4, 6 and 4 after waits of 60, 80 and 60; row 1119 in
    // AddAttackerRows brings it to 0, so the sequence spans both functions.
    t[1116] = {Wait(60), Attackers({.a3 = 4})};
    t[1117] = {Wait(80), Attackers({.a3 = 6})};
    t[1118] = {Wait(60), Attackers({.a3 = 4})};
    t[1132] = {PlanOn(23), TipOn(45), Pop(18)};
    t[1156] = {Attackers({.a2 = 2, .a3 = 4}), Camera(3, 3)};
    t[1207] = {PlanOn(24), TipOn(46), If(PopUnlocked(), Pop(19))};
    t[1218] = {BuildOn(17), TipOn(47)};
    t[1226] = {BuildOn(18)};
    t[1241] = {PlanOn(25), TipOn(49), If(PopUnlocked(), Pop(20))};
    t[1242] = {Field(SF::StarEngaged, 0), Log(11)};
    t[1247] = {PlanOn(26), TipOn(50), Pop(13)};
    t[1252] = {PlanOn(27), PlanOn(28), TipOn(51)};
    t[1268] = {Power(4e7), Map(7), PlanOn(29), TipOff(52), TipOn(55), StarInfo(17)};
    t[1271] = {Collect(3)};
    t[1277] = {If(ModeOne(), Chat(1278)), Else(Chat(1306))};
    t[1301] = {Power(1e7), Map(8), PlanOn(29), TipOff(53), TipOn(55)};
    t[1330] = {Power(6e7), TipOn(55), Map(9), PlanOn(29)};
    t[1347] = {UnlockPrompt(5, false)};
    t[1348] = {Warp(), TipOn(56)};
    t[1369] = {ShowTarget(), BuildOn(0), BuildOn(1), BuildOn(2)};
    t[1372] = {TipOff(57), TipOn(58), Pop(0)};
    t[1373] = {TipOff(58), TipOn(59), Field(SF::IsShowTar, 0), BuildOff(0), BuildOff(1), BuildOff(2)};
    t[1386] = Join({{Attackers({.a2 = 1, .a3 = 3, .d = 10.0f, .x = true}), Camera(3, 10)}, Siege(155000.0f)});
    t[1436] = {TipOff(59), TipOn(60), PlanOn(30), Pop(15)};
    t[1438] = {Pop(13), PlanOn(31), TipOn(61)};
    t[1473] = {Wait(600), Attackers({.a2 = 7, .a3 = 6}, false), Log(12), Attackers({}, true)};
    t[1488] = {Pop(21), PlanOn(32), TipOff(62), TipOn(63)};
    t[1753] = {If(PopUnlocked(), Pop(22)), PlanOn(33), TipOff(65), TipOn(66)};
    t[1754] = {Field(SF::StarEngaged, 0)};
    t[2285] = {Log(15), Field(SF::StarEngaged, 0)};
    t[1774] = {Pop(16), PlanOn(34), TipOn(67)};
    t[1775] = {Camera(1, 3)};
    t[1779] = {If(PopUnlocked(), Pop(23)), TipOn(69)};
    // Plan 38 is turned on only outside ModeOne and with ThirdChoice; both must hold. Rows 1806
    // and 2455 later branch on owning it.
    t[1780] = {TipOn(68), PlanOn(35), PlanOn(36), PlanOn(37),
               If({Not(ModeOne()), Is(CondOp::ThirdChoice)}, PlanOn(38))};
    t[1796] = {TipOff(70), StarInfo(22), Power(5e7), Map(10)};
    t[1803] = {Unless(Owned(39), TipOn(74)), PlanOn(39)};
    // Tested from left to right: owning plan 38 wins and leads to 1857, then ModeOne leads to
    // 1807, and 1834 takes the rest. Each branch has its closing row in the loop below, 1875, 1833
    // and 1856, with the same tip 74 and plan 39.
    t[1806] = {If(Owned(38), Chat(1857)), Else(Chat(1807), {ModeOne()}), Else(Chat(1834))};
    t[1830] = {TipOff(71), Power(1e7), Map(11)};
    for (int row : {1833, 1856, 1875}) t[row] = {TipOn(74), PlanOn(39)};
    t[1852] = {TipOff(72), StarInfo(24), Power(7.5e7), Map(12)};
    t[1871] = {TipOff(73), StarInfo(25), Power(7.5e7), Map(13)};
    t[1917] = {UnlockPrompt(6, false)};
    t[1918] = {Warp()};
    t[1938] = {PlanOn(40), Pop(29), TipOn(75)};
    t[1976] = Join({{BuildOn(10), BuildOn(13), BuildOn(14), BuildOn(15), BuildOn(16), BuildOn(17),
                     BuildOn(18), TipOn(76), Camera(3, 10)},
                    Siege(175000.0f)});
    t[2206] = {TipOff(78), Attackers({.a1 = 4})};
    // Rows 2271 to 2275 fill buildings 14 to 18 one by one: b = 14 gives row 2271 and b = 18 gives
    // 2271 + 18 - 14 = 2275.
    for (int b = 14; b <= 18; ++b) t[2271 + b - 14] = {Wait(5), FillBuilding(b)};
    t[2421] = {PlanOn(43), PlanOn(44), TipOn(81)};
    t[2437] = {PlanOn(45), TipOff(82), TipOn(86), StarInfo(28), Map(14)};
    t[2448] = {Log(16), Collect(5)};
    // The order differs from row 1806: ModeOne is asked first here, so owning plan 38 counts only
    // outside it. 2456, 2507 and 2485 lead to maps 15, 17 and 16.
    t[2455] = {If(ModeOne(), Chat(2456)), Else(Chat(2507), {Owned(38)}), Else(Chat(2485))};
    t[2481] = {TipOff(83), TipOn(86), PlanOn(45), StarInfo(29), Map(15)};
    t[2502] = {TipOff(84), StarInfo(30), Map(16)};
    for (int row : {2503, 2526}) t[row] = {TipOn(86), PlanOn(45)};
    t[2521] = {TipOff(85), StarInfo(31), Map(17)};
    t[2523] = {Log(17), Collect(6)};
    t[2537] = {UnlockPrompt(7, false)};
    t[2538] = {Warp(), StarInfo(32)};
    t[2575] = {SaveRevert()};
    t[2597] = {Field(SF::IsShowDeter, 1), Hook(HookId::OnCloseDeterBtn, false), CultureOn(0)};
    t[3030] = {PlanOn(49), Pop(24)};
    t[3065] = {Unless(ModeOne(), PlanOn(50)), Then(TipOn(96)), PlanOn(51), PlanOn(52), TipOn(95)};
    t[3081] = {PlanOn(53), Power(8e8), Map(18), TipOff(97), TipOn(99), StarInfo(34)};
    t[3101] = {PlanOn(53), Power(5e8), Map(19), TipOff(98), TipOn(99), StarInfo(35)};
    t[3112] = {UnlockPrompt(8, true)};
    t[3113] = {Warp(), StarInfo(36)};
    t[3197] = {PlanOn(54)};
    t[3355] = {TipOff(103), Pop(25)};
    t[3535] = {PlanOn(56), TipOn(107), Pop(26)};
    t[3540] = {PlanOn(57), PlanOn(58), TipOn(108), If(PopUnlocked(), Pop(27))};
    t[3557] = {Power(5e8), StarInfo(39), Map(20), TipOff(109)};
    t[3563] = {PlanOn(59), Collect(8)};
    t[3583] = {Power(3e8), StarInfo(40), Map(21), TipOff(110)};
    t[3588] = {PlanOn(59)};
    t[3599] = {UnlockPrompt(9, true)};
    t[3600] = {Warp(), StarInfo(41)};
    t[3888] = {UpgradeOn(52)};
    t[4221] = {If(CultureDead(7), Chat(4231)), Else(Chat(4222))};
    t[4244] = {PlanOn(62), PlanOn(63), TipOn(118)};
    t[4262] = {Power(4e8), TipOff(119), Map(22)};
    t[4286] = {Power(5e8), TipOff(120), Map(23)};
    t[4296] = {If(Is(CondOp::CultureEngaged, 7), TipOn(122))};
    // -1 takes DeterMenuState out of the values 0, 1 and 2 that ShowCulture, ShowTag and
    // AttackStart give it.
    t[4323] = {Hook(HookId::OnCloseDeterWin), Op(ScriptOp::HideAllCultures), Field(SF::DeterMenuState, -1)};
    t[4329] = {UnlockPrompt(10, true)};
    t[4330] = {Warp(), StarInfo(44)};
    t[4332] = {Field(SF::IsShowDeter, 0),           Field(SF::IsShowAdvMul, 0),
               Hook(HookId::OnCloseDeterBtn, true), Hook(HookId::OnAdvBtnOpen, false),
               Hook(HookId::OnAdvMulOpen, false),   StarInfo(45)};
    t[4497] = {PlanOn(65), PlanOn(66), TipOn(123)};
    for (int row : {4504, 4513}) t[row] = {Shake(), SnapshotPower()};
    // KillNum 4 is not above 4 and gives credit 3; KillNum 5 gives 4.
    t[4506] = Ending({If(Not(Is(CondOp::KillNumAbove, 4)), Field(SF::CurEndCreditIndex, 3)),
                      Else(Field(SF::CurEndCreditIndex, 4))});
    // KillNum 6 or more gives 2. With 3 or less, credit 1 also needs cultures 5, 6 and 9 not dead
    // and maps 17 and 5 shown; 4 and 5, or a failed condition, give 0. The map tests matter
    // because rows 3345 and 3863 turn on cultures 5 and 9 only when those maps are shown, and "not
    // dead" alone doesn't tell that they ever appeared.
    t[4515] = Ending({If(Is(CondOp::KillNumAbove, 5), Field(SF::CurEndCreditIndex, 2)),
                      Else(Field(SF::CurEndCreditIndex, 1),
                           {Not(Is(CondOp::KillNumAbove, 3)), Not(CultureDead(5)), Not(CultureDead(6)),
                            Not(CultureDead(9)), MapShown(17), MapShown(5)}),
                      Else(Field(SF::CurEndCreditIndex, 0))});
}

}  // namespace

ScriptTable ChatRowEffects() {
    ScriptTable t;
    AddSimpleRows(t);
    AddAttackerRows(t);
    AddCompositeRows(t);
    return t;
}
