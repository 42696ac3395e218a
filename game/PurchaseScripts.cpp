/*
 * Assembles the scripts of plans, upgrades and buildings as tables keyed by item ID; nothing is
 * executed here. Helpers build the sequences that recur, such as the two sides of a big choice,
 * and the rows add what is special to one item. Plan and upgrade rows are then framed with a
 * common first and last step, while building rows are returned as written. The scripts lean on
 * each other, since a step in one often shows or hides an item whose own script carries on the
 * chain.
 */
#include <initializer_list>
#include <string_view>

#include "game/ScriptBuilders.h"
#include "game/ScriptTables.h"

using namespace sb;

namespace {

// A big choice that reaps: the alternatives go, the process starts, the story
// jumps, then the events and the notification.
Script Reap(Script hides, int seconds, int chat, std::string_view choice) {
    // `seconds` goes into both the process and the notification, so the two cannot drift apart.
    // Plan 13 becomes KillNum, PlanOff(14), ProcessReap(1080), Chat(517), ChoiceEvent(true),
    // SceneEnd, BigChoice and Notify(1, 1080). With an empty `choice`, as in plan 43, the
    // BigChoice step is left out.
    Script s{KillNum()};
    s.insert(s.end(), hides.begin(), hides.end());
    s.push_back(ProcessReap(seconds));
    s.push_back(Chat(chat));
    s.push_back(ChoiceEvent(true));
    s.push_back(SceneEnd("收割"));
    if (!choice.empty())
        s.push_back(BigChoice(choice));
    s.push_back(Notify(1, seconds));
    return s;
}

// The counterpart of Reap: it has no KillNum step, passes false to ChoiceEvent and uses 2 as the
// first Notify argument. `score` replaces the scene-end text, as plan 38 does. `afterChat` slips
// extra steps in between the chat and the choice event, which plan 63 uses for a conditional
// culture attack.
Script Sym(Script hides, int seconds, int chat, std::string_view choice, std::string_view score = "共生",
           Script afterChat = {}) {
    Script s = std::move(hides);
    s.push_back(ProcessSym(seconds));
    s.push_back(Chat(chat));
    s.insert(s.end(), afterChat.begin(), afterChat.end());
    s.push_back(ChoiceEvent(false));
    s.push_back(SceneEnd(score));
    if (!choice.empty())
        s.push_back(BigChoice(choice));
    s.push_back(Notify(2, seconds));
    return s;
}

Script Combat(int wait, AttackerValues attackers) {
    return {Wait(wait), Attackers(attackers), DefenceOn()};
}

Script CloseDeterrence() {
    return {Hook(HookId::OnCloseDeterWin), Op(ScriptOp::HideAllCultures),
            Set(StateField::DeterMenuState, -1)};
}

// Used for a plan that may already have been bought by the time a choice is made. In plan 7, plan
// 6 is switched off only if it is not owned, while the rival plan 8 is switched off
// unconditionally.
ScriptStep UnlessOwned(int plan, ScriptStep step) {
    return Unless(Owned(plan), step);
}

struct PlanRow {
    int id;
    // Only a view of the numbers in the braces, which live as long as the array being initialised.
    // A PlanRow copied out and kept longer would be left with a dangling list.
    std::initializer_list<int> tipsHidden;
    Script steps;
};

// Plan 25 passes its own values instead, because its first field is left without a value rather
// than set to 0.
const AttackerValues kAllZero{0, 0, 0, 0, std::nullopt, false};

}  // namespace

ScriptTable PlanScripts() {
    // Rival choices switch each other off, so that taking one removes the rest: 7 and 8 form a
    // pair, and 36, 37 and 38 each name the other two. When adding an alternative, extend the
    // lists of all its rivals as well.
    const PlanRow rows[] = {
        {0, {1}, {StepEvent("解锁首次扫描")}},
        {1, {3}, {StepEvent("解锁防辐射遮罩")}},
        {2, {5}, {StepEvent("解锁标准侦战模块I")}},
        {3, {6}, {}},
        {4, {7}, {}},
        {5, {9}, {StepEvent("解锁星环启动器")}},
        {6, {11}, {Collect(0)}},
        {7, {10, 11}, Reap({UnlessOwned(6, PlanOff(6)), PlanOff(8)}, 600, 346, "开始抉择1")},
        {8, {10, 11}, Sym({UnlessOwned(6, PlanOff(6)), PlanOff(7)}, 3600, 363, "开始抉择1")},
        {9, {13, 15}, {StepEvent("解锁一号曲速航行")}},
        {10, {17}, {}},
        {11, {18}, {}},
        {12, {20}, {}},
        {13, {22}, Reap({PlanOff(14)}, 1080, 517, "开始抉择2")},
        {14, {22}, Sym({PlanOff(13)}, 4800, 536, "开始抉择2")},
        {15, {24, 26}, {}},
        {16, {28}, {}},
        {17, {33}, {}},
        {18, {34}, {Collect(1)}},
        {19, {34, 35}, Reap({UnlessOwned(18, PlanOff(18)), PlanOff(20)}, 1500, 884, "开始抉择3")},
        {20, {34, 35}, Sym({UnlessOwned(18, PlanOff(18)), PlanOff(19)}, 6000, 911, "开始抉择3")},
        {21,
         {37, 39, 41},
         [] {
             // The lambda is called on the spot to generate the steps, giving 18 UpgradeOff steps:
             // 21 upgrades less the three exceptions.
             Script s;
             for (int u = 0; u <= 20; ++u) {
                 // Upgrades 2, 5 and 10 are the chain of Offline steps in UpgradeScripts, and they
                 // stay available after this plan.
                 if (u != 2 && u != 5 && u != 10)
                     s.push_back(UpgradeOff(u));
             }
             return s;
         }()},
        {22, {43}, {}},
        {23, {45}, {}},
        {24, {46}, {}},
        {25, {49}, Combat(60, {std::nullopt, 0, 0, 0, std::nullopt, false})},
        {26, {50}, {Camera(1, 3)}},
        {27, {51}, Reap({PlanOff(28)}, 3300, 1253, "开始抉择4")},
        {28, {51}, Sym({PlanOff(27)}, 11400, 1275, "开始抉择4")},
        {29, {55}, {}},
        {30, {60}, {}},
        {31, {61}, {}},
        {32, {63}, {}},
        {33, {66}, Combat(120, kAllZero)},
        {34, {67}, {}},
        {35, {68}, {Collect(4)}},
        {36,
         {68, 69},
         Reap({UnlessOwned(35, PlanOff(35)), PlanOff(37), PlanOff(38)}, 4800, 1781, "开始抉择5")},
        {37,
         {68, 69},
         Sym({UnlessOwned(35, PlanOff(35)), PlanOff(36), PlanOff(38)}, 13200, 1804, "开始抉择5")},
        {38,
         {68, 69},
         Sym({UnlessOwned(35, PlanOff(35)), PlanOff(36), PlanOff(37)}, 15900, 1804, "开始抉择5", "嬗变")},
        {39, {74}, {}},
        {40, {75}, {}},
        {41, {79}, Combat(120, kAllZero)},
        {42, {80}, {Camera(1, 3)}},
        {43, {81}, Reap({PlanOff(44)}, 2700, 2422, "")},
        {44, {81}, Sym({PlanOff(43)}, 4800, 2453, "")},
        {45, {86}, {}},
        {46, {87}, {}},
        {47, {89}, {}},
        {48, {90}, {}},
        {49, {94}, {UpgradeOn(47)}},
        {50, {96}, {Collect(7)}},
        {51, {95, 96}, Reap({PlanOff(50), PlanOff(52)}, 3600, 3066, "")},
        {52, {95, 96}, Sym({PlanOff(50), PlanOff(51)}, 9600, 3086, "")},
        {53, {99}, CloseDeterrence()},
        {54, {102}, {}},
        {55, {104}, {}},
        {56, {107}, {}},
        {57, {108}, Reap({PlanOff(58)}, 4800, 3541, "")},
        {58, {108}, Sym({PlanOff(57)}, 9000, 3568, "")},
        {59, {}, CloseDeterrence()},
        {60, {113}, {}},
        {61, {117}, {}},
        {62, {118}, Reap({PlanOff(63)}, 7200, 4245, "")},
        {63,
         {118},
         Sym({PlanOff(62)}, 9900, 4271, "", "共生",
             {If({Not(CultureDead(7)), Not(Is(CondOp::CultureAttacking, 7))}, CultureAttack(7))})},
        {64, {121}, {}},
        {65, {123}, {PlanOff(66), Chat(4498)}},
        {66, {123}, {PlanOff(65), Chat(4507)}},
    };
    ScriptTable table;
    for (const PlanRow& row : rows) {
        // Every row gets the same frame: Post, one TipOff per listed tip, the row's own steps,
        // then Dirty. Plan 0 becomes Post, TipOff(1), its StepEvent and Dirty(Plan). A row with no
        // steps of its own, like plan 3, still hides its tip and marks the list.
        Script s{Post()};
        for (int tip : row.tipsHidden) s.push_back(TipOff(tip));
        s.insert(s.end(), row.steps.begin(), row.steps.end());
        s.push_back(Dirty(RefKind::Plan));
        table[row.id] = std::move(s);
    }
    // The ad plan gets no Post step. Its power is credited in Purchase::BuyPlan, so the script has
    // only the list to mark.
    table[67] = {Dirty(RefKind::Plan)};
    return table;
}

ScriptTable UpgradeScripts() {
    // Upgrade 3 has two ways in. Row 0 shows it if building 4 already has more than 2 units, and
    // building 4's script shows it if upgrade 0 is already owned, so it appears whichever of the
    // two comes last. Change both conditions together.
    const std::pair<int, Script> rows[] = {
        {0, {RateSet(4, 0.5), If(CountAbove(4, 2), UpgradeOn(3))}},
        {1, {Tap(3), UpgradeOn(11)}},
        {2, {Offline(900), UpgradeOn(5)}},
        {3, {RateSet(4, 1)}},
        {4, {RateMul(5, 3)}},
        {5, {Offline(1800), UpgradeOn(10)}},
        {6, {RateMul(6, 4)}},
        {7, {Boost(1.15, true), UpgradeOn(8)}},
        {8, {Boost(1.2, true)}},
        {9, {RateMul(7, 3)}},
        {10, {Offline(3600)}},
        {11, {Tap(100)}},
        {12, {RateMul(8, 3)}},
        {13, {RateSet(4, 4)}},
        {14, {RateMul(5, 2)}},
        {15, {RateMul(9, 2)}},
        {16, {RateMul(6, 2)}},
        {17, {RateMul(7, 2)}},
        {18, {RateMul(8, 2)}},
        {19, {Tap(500)}},
        {20, {RateMul(9, 2)}},
        {21, {UpgradeOn(22), RateMul(11, 2)}},
        {22, {RateMul(11, 2)}},
        {23, {UpgradeOn(24), RateMul(12, 2)}},
        {24, {RateMul(12, 2)}},
        {25, {UpgradeOn(26), RateMul(14, 2)}},
        {26, {RateMul(14, 2)}},
        {27, {UpgradeOn(28), RateMul(15, 2)}},
        {28, {RateMul(15, 2)}},
        {29, {UpgradeOn(30), UpgradeOn(31), Tap(5)}},
        {30, {Tap(250)}},
        {31, {Boost(1.15, true), UpgradeOn(32)}},
        {32, {Boost(1.2, true)}},
        {33, {RateMul(16, 2)}},
        {34, {RateMul(17, 2)}},
        {35, {Boost(1.25, true)}},
        {36, {Tap(600)}},
        {37, {Tap(8), UpgradeOn(38), UpgradeOn(39)}},
        {38, {Tap(500)}},
        {39, {Boost(1.2, false)}},
        {40, {RateMul(20, 2), UpgradeOn(41)}},
        {41, {RateMul(20, 2)}},
        {42, {RateMul(21, 2), UpgradeOn(43)}},
        {43, {RateMul(21, 2.5)}},
        {44, {RateMul(22, 2), UpgradeOn(45)}},
        {45, {RateMul(22, 2)}},
        {46, {RateMul(23, 2)}},
        {47, {Offline(5400)}},
        {48, {RateMul(23, 2)}},
        {49, {RateMul(25, 2)}},
        {50, {Boost(1.25, false)}},
        {51, {RateMul(24, 2)}},
        {52,
         {RateMul(20, 2), RateMul(21, 2), RateMul(22, 2), RateMul(23, 2), RateMul(24, 2), RateMul(25, 2)}},
    };
    ScriptTable table;
    for (const auto& [id, steps] : rows) {
        // Same frame as for plans, but without tips and with the upgrade list marked at the end.
        Script s{Post()};
        s.insert(s.end(), steps.begin(), steps.end());
        s.push_back(Dirty(RefKind::Upgrade));
        table[id] = std::move(s);
    }
    return table;
}

namespace {

// ShowAdvMul when building b has exactly counts[k] units at star firstStar + k
// (a count below 0 offers nothing at that star).
Script AdOfferAt(int b, int firstStar, std::initializer_list<int> counts) {
    // AdOfferAt(7, 1, {6, 10, 20}) offers the ad at 6 units on star 1, at 10 on star 2 and at 20
    // on star 3. The count must match exactly, so further units on the same star do not repeat the
    // offer.
    Script s;
    int star = firstStar;
    for (int c : counts) {
        if (c >= 0)
            s.push_back(If({StarIs(star), CountIs(b, c)}, AdOffer()));
        // Advances for skipped entries too, which keeps the later counts on their stars: {-1, 2,
        // 3} from star 4 gives nothing on star 4, 2 units on star 5 and 3 on star 6.
        ++star;
    }
    return s;
}

// upgrade +u when building b has more than 2 units, the star is above `star`
// and u is not shown yet.
ScriptStep UpgradeAtStar(int b, int u, int star) {
    // UpgradeAtStar(9, 15, 1) shows upgrade 15 from the third unit of building 9 on, at star 2 or
    // later. The last condition keeps later units from showing it again. If the star is still too
    // low at the third unit, a later purchase passes the test instead.
    return If({CountAbove(b, 2), StarAbove(star), Not(UpActive(u))}, UpgradeOn(u));
}

// building +next once building b has a unit and next is not shown.
ScriptStep NextBuilding(int b, int next) {
    // Links buildings into a chain: the first unit of 21 shows 22, and so on up to 25.
    return If({CountAbove(b, 0), Not(BuildShown(next))}, BuildOn(next));
}

}  // namespace

// Conditions here count the unit just bought, because Purchase::BuyBuild raises the count before
// it runs the action. "More than 2" is therefore met by the third purchase itself.
ScriptTable BuildingScripts() {
    // Rows 1 and 2 also run when the building is at its cap and no unit was added, so their steps
    // must not assume a new one. Buildings without a row, such as 3 and 10, have no script. Steps
    // that show an item test first that it is not shown yet, since the script runs again with
    // every unit.
    return {
        {1,
         {TipOff(29), If({CountAbove(1, 2), Not(BuildShown(2))}, BuildOn(2)),
          Missile("Assets/GameData/Missiles/NuclearBomb.prefab", 0.521, 2.373, -2.994)}},
        {2, {Missile("Assets/GameData/Missiles/UniteNuclear.prefab", 0, 0, 0)}},
        {4, {If({CountAbove(4, 2), UpOwned(0), Not(UpActive(3))}, UpgradeOn(3))}},
        {5,
         {If({CountAbove(5, 2), Not(UpActive(4))}, UpgradeOn(4)),
          If({CountAbove(5, 0), ChatShown(121), Not(BuildShown(6))}, BuildOn(6))}},
        {6,
         {TipOff(2), If({CountAbove(6, 2), Not(UpActive(6))}, UpgradeOn(6)),
          If({CountAbove(6, 0), Not(BuildShown(7)), StarIs(1)}, BuildOn(7)),
          Unless(Owned(1), RobotSelfDestruct()),
          If({StarAbove(1), UpOwned(6), Not(UpActive(16)), CountAbove(6, 2)}, UpgradeOn(16))}},
        {7, Join({{If({CountAbove(7, 2), Not(UpActive(9))}, UpgradeOn(9)),
                   If({CountAbove(7, 0), Not(BuildShown(8))}, BuildOn(8)), Then(Hook(HookId::OnTipSlide)),
                   If({StarAbove(1), UpOwned(9), Not(UpActive(17)), CountAbove(7, 1)}, UpgradeOn(17))},
                  AdOfferAt(7, 1, {6, 10, 20})})},
        {8, Join({{TipOff(19), If({CountAbove(8, 3), Not(UpActive(12))}, UpgradeOn(12)), NextBuilding(8, 9),
                   If({StarAbove(1), UpOwned(12), CountAbove(8, 1), Not(UpActive(18))}, UpgradeOn(18))},
                  AdOfferAt(8, 1, {5, 8, 14})})},
        {9, Join({{UpgradeAtStar(9, 15, 1)}, AdOfferAt(9, 1, {2, 4, 7})})},
        {12, {UpgradeAtStar(12, 23, 3)}},
        {14, {UpgradeAtStar(14, 25, 3)}},
        {15, {UpgradeAtStar(15, 27, 3)}},
        {16, Join({{UpgradeAtStar(16, 33, 4)}, AdOfferAt(16, 4, {4, 7, 9})})},
        {17, Join({{UpgradeAtStar(17, 34, 4)}, AdOfferAt(17, 4, {2, 3, 7})})},
        {18, AdOfferAt(18, 4, {-1, 2, 3})},
        {20, {UpgradeAtStar(20, 40, 6)}},
        {21, {UpgradeAtStar(21, 42, 6), NextBuilding(21, 22)}},
        {22, {UpgradeAtStar(22, 44, 6), NextBuilding(22, 23)}},
        {23, Join({{UpgradeAtStar(23, 46, 6), NextBuilding(23, 24)}, AdOfferAt(23, 7, {6, 9, 12})})},
        {24, Join({{NextBuilding(24, 25)}, AdOfferAt(24, 7, {4, 7, 10})})},
        {25, Join({{UpgradeAtStar(25, 49, 7)}, AdOfferAt(25, 7, {2, 3, 7})})},
    };
}
