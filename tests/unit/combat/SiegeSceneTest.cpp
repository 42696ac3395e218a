// The shipped siege: its groups match the saved combat lists, every platform has usable
// numbers, every pooled asset the combat code names exists; the reset of a running siege.

#include "CombatFixture.h"
#include "combat/SiegeScene.h"
#include "scene/SceneComponents.h"

namespace {

// Loads the real siege description into the active scene and holds it against what the combat code
// relies on: list sizes, type numbers, platform values and pooled assets. It also feeds in a
// broken description and resets a siege in full swing. LoadSiege fills attack and defence, which
// the reset test then walks and passes to ResetCombatBuilds.
class SiegeSceneTest : public CombatTest {
protected:
    void LoadSiege() {
        std::string error;
        // The description names its components by type, so the types are registered before it is
        // loaded.
        RegisterSceneComponents();
        ASSERT_TRUE(SiegeScene::Load(engine::ActiveScene(), &error)) << error;
        attack = engine::ActiveScene().Find(SiegeScene::kAttackRoot);
        defence = engine::ActiveScene().Find(SiegeScene::kDefenceRoot);
        ASSERT_NE(attack, nullptr);
        ASSERT_NE(defence, nullptr);
    }
    engine::Node* attack = nullptr;
    engine::Node* defence = nullptr;
};

TEST_F(SiegeSceneTest, GroupsMatchTheSavedListsAndPlatformsAreUsable) {
    LoadSiege();
    // A newly constructed PlayerData supplies the list sizes, so the test's own saved data has no
    // influence.
    const PlayerData d;
    const std::pair<const char*, std::size_t> groupsOf[] = {
        {"ATTACK_SYSTEM/A0", d.A0->size()},  {"ATTACK_SYSTEM/A1", d.A1->size()},
        {"ATTACK_SYSTEM/A2", d.A2->size()},  {"ATTACK_SYSTEM/A3", d.A3->size()},
        {"DEFENCE_SYSTEM/D0", d.D0->size()}, {"DEFENCE_SYSTEM/D1", d.D1->size()},
        {"DEFENCE_SYSTEM/D2", d.D2->size()}, {"DEFENCE_SYSTEM/D3", d.D3->size()},
        {"DEFENCE_SYSTEM/D4", d.D4->size()}};
    // Group and list sizes must agree: a surplus system would fight without a saved record.
    for (const auto& [path, size] : groupsOf) {
        engine::Node* group = engine::ActiveScene().Find(path);
        ASSERT_NE(group, nullptr) << path;
        EXPECT_EQ(static_cast<std::size_t>(group->ChildCount()), size) << path;
        for (int i = 0; i < group->ChildCount(); ++i) {
            engine::Node* system = group->Child(i);
            auto* s = system->GetComponent<CombatSystem>();
            ASSERT_NE(s, nullptr) << system->Name();
            EXPECT_EQ(s->IsDefence, path[0] == 'D') << system->Name();
            // The expected type comes from the path: attack classes count from 0 and defence
            // classes from 5, plus the last digit. "ATTACK_SYSTEM/A2" gives 2 and
            // "DEFENCE_SYSTEM/D3" gives 5 + 3 = 8.
            EXPECT_EQ(static_cast<int>(s->CurType),
                      (path[0] == 'D' ? 5 : 0) + (path[std::strlen(path) - 1] - '0'))
                << system->Name();
            if (s->IsDefence) {
                EXPECT_NE(DefenceKindOfName(system->Name()), nullptr) << system->Name();
            }
            // A system without platforms would pass the loop below without a single check.
            ASSERT_GT(system->ChildCount(), 0) << system->Name();
            for (int k = 0; k < system->ChildCount(); ++k) {
                auto* w = system->Child(k)->GetComponent<WeaponPlatformBase>();
                ASSERT_NE(w, nullptr) << system->Child(k)->Name();
                EXPECT_GE(w->Threat, 1);
                EXPECT_LE(w->Threat, 4);
                EXPECT_GT(w->Value_DefaultBlood, 0.0f);
                EXPECT_GT(w->Value_Damage, 0.0f);
                EXPECT_GT(w->Value_CoolingTime, 0.0f);
                EXPECT_EQ(w->IsDefender, s->IsDefence) << "its preference order follows its side";
                EXPECT_EQ(system->Child(k)->Layer(), kTargetLayer);
                EXPECT_NE(system->Child(k)->GetComponent<engine::Collider>(), nullptr);
                if (s->IsDefence) {
                    EXPECT_EQ(dynamic_cast<Weapon_MissleLauncher*>(w), nullptr)
                        << "a defending launcher can never be destroyed";
                }
            }
        }
    }
    EXPECT_NE(Planets::Instance, nullptr);
    EXPECT_NE(CombatCtrl::Instance, nullptr);
}

TEST_F(SiegeSceneTest, EveryPooledAssetExists) {
    std::vector<std::string_view> keys = {
        CombatKeys::kExplosionBig, CombatKeys::kExplosionShip,   CombatKeys::kPulseGreen,
        CombatKeys::kPulseBlue,    CombatKeys::kPlasma,          CombatKeys::kPlasmaImpact,
        CombatKeys::kPlasmaRed,    CombatKeys::kPlasmaImpactRed, CombatKeys::kMissle,
        CombatKeys::kMissleImpact, CombatKeys::kFighterSwarm,    CombatKeys::kNuclearExplosion};
    for (std::string_view key : CombatKeys::kReinforcements) keys.push_back(key);
    for (std::string_view key : keys) {
        engine::Node* obj = PoolTimeout::TakeShown(key, {}, true);
        ASSERT_NE(obj, nullptr) << key;
        // Only keys with ammo settings are projectiles, so only those are also taken through
        // Ammo::Take.
        if (FindAmmoSettings(key)) {
            EXPECT_NE(Ammo::Take(key, {}, {}), nullptr) << key;
        }
    }
    for (std::string_view key : CombatKeys::kReinforcements) {
        engine::Node* squadron = PoolTimeout::TakeShown(key, {}, false);
        auto* s = squadron->GetComponent<System_Attack>();
        ASSERT_NE(s, nullptr) << key;
        EXPECT_EQ(s->CurType, FcilityType::小型空战机增援编队_A3_Ex);
        EXPECT_EQ(squadron->Name().find("A3-BEx"), std::string::npos);
    }
}

TEST_F(SiegeSceneTest, ADamagedDescriptionIsRefusedWithItsPlace) {
    std::string error;
    // Threat 7 lies outside the range of 1 to 4 that the shipped platforms keep.
    const std::string text =
        R"({"nodes": [{"name": "S", "components": [{"type": "Weapon_LightBeam", "Threat": 7}]}]})";
    EXPECT_FALSE(SiegeScene::Add(engine::ActiveScene(), text, "Broken.json", &error));
    EXPECT_NE(error.find("Broken.json"), std::string::npos) << error;
    EXPECT_NE(error.find("Threat"), std::string::npos) << error;
    // A refused description leaves nothing behind, not even the node that was named before the bad
    // value.
    EXPECT_EQ(engine::ActiveScene().Find("S"), nullptr);
}

// A new round or a revert during a running siege: every system is reset, nothing is counted or
// ordered, the saved combat is cleared and the defence entries are zeroed without touching the
// saved counts.
TEST_F(SiegeSceneTest, AResetEndsARunningSiege) {
    SetStar(4);
    LoadSiege();
    // The pool is far larger than in the other tests, to keep the planet from falling during the 3
    // s of fighting.
    MakePlanet(100000.0f);
    for (int g = 0; g < defence->ChildCount(); ++g) {
        engine::Node* group = defence->Child(g);
        // Defence systems are shown by hand here, while the attackers appear through the
        // controller's order.
        for (int i = 0; i < group->ChildCount(); ++i) group->Child(i)->SetActive(true);
    }
    Building(14).CurCount = 18;
    (*Data().CurBuildCounts)[14] = 18;
    CombatCtrl::Instance->SetNum(1, 0, 7, 6, 20.0f, true);
    // Three seconds cover the 1 s delay, so ordered ships are out and the records have been
    // filled.
    Run(3.0f);
    ASSERT_TRUE(attack->Find("A2/A2_1")->ActiveSelf());
    ASSERT_FALSE(Data().D4->at(0)->IsDefault);
    // A destroyed ship has its replacement on the way when the reset comes.
    engine::Node& lost = *attack->Find("A2/A2_1");
    for (int i = 0; i < lost.ChildCount(); ++i) PlatformOf(lost, i).UnderAttack(1e6f);
    // Half a second is enough to schedule the replacement but too short for its 1 s delay, so the
    // reset arrives in between.
    Run(0.5f);
    ASSERT_TRUE(SystemOf(lost).IsReborning);
    SiegeScene::ResetCombatBuilds(defence, attack);
    EXPECT_FALSE(defence->ActiveSelf());
    EXPECT_FALSE(attack->ActiveSelf());
    for (int g = 0; g < attack->ChildCount(); ++g) {
        for (int i = 0; i < attack->Child(g)->ChildCount(); ++i)
            EXPECT_FALSE(attack->Child(g)->Child(i)->ActiveSelf());
    }
    EXPECT_EQ(CombatCtrl::Instance->Count_A2, 0);
    // The full reset brings the running count to zero, which resetting a single ship with Rst does
    // not do.
    EXPECT_EQ(CombatCtrl::Instance->CurCount_A2, 0);
    EXPECT_FALSE(CombatCtrl::Instance->CreateEx);
    EXPECT_FALSE(Data().StarEngaged);
    EXPECT_TRUE(Data().D4->at(0)->IsDefault);
    EXPECT_TRUE(Data().A2->at(0)->IsDefault);
    EXPECT_EQ(Building(14).CurCount, 0);
    // The two counts part here: the building entry drops to 0 while the saved count keeps its 18.
    EXPECT_EQ((*Data().CurBuildCounts)[14], 18);
    EXPECT_EQ(panel.buildRefreshes, 0);
    // Replacements scheduled before the reset do not bring ships back.
    attack->SetActive(true);
    // The replacement had about half a second left, so 2 s with the root shown again would reveal
    // it if it were still pending.
    Run(2.0f);
    EXPECT_FALSE(attack->Find("A2/A2_1")->ActiveSelf());
}

}  // namespace
