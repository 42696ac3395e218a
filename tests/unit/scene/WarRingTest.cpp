/*
 * Follows the war ring at star 7: building its parts, losing covers to hits, the planet's fall and
 * the ring's own beam. Each sequence is started by one call on ModelManager and then plays out
 * over simulated seconds, with callbacks reporting its end. UnderAttackNum holds the hits still to
 * come and the built covers decide the outcome: a hit uses up a cover if there is one, otherwise
 * the planet falls.
 */
#include "SceneFixture.h"
#include "engine/scene/Material.h"
#include "engine/scene/Renderers.h"
#include "scene/Rota.h"

namespace {

constexpr int kPosFrame = 22, kPosCovers = 23, kPosFTL = 24, kPosStruct = 25;

}  // namespace

class WarRingTest : public SceneTest {
protected:
    // Star 7 with `covers` of the three covers built and grown.
    void StartWithCovers(int covers) {
        D().CurStarIndex = 7;
        D().PreStarIndex = 6;
        Start();
        // Set after Start, so the covers grow as new buildings; the 3.1 s below lets that finish
        // before a test begins its attack.
        SetBuild(kPosCovers, covers, 0, 3);
        Frame();
        Run(3.1);
    }
    bool CoverShown(int i) {
        return Shown("Home/Ring_Cover/Cover_" + std::to_string(i) + "/CoverModel_" + std::to_string(i));
    }
    float CoverIntensity(int i) {
        return Find("Home/Ring_Cover/Cover_" + std::to_string(i) + "/CoverModel_" + std::to_string(i))
            ->GetComponent<engine::Renderer>()
            ->GetMaterial()
            ->GetFloat("_intensity");
    }
};

TEST_F(WarRingTest, BuildingShowsCoversFrameStructureAndLightsTheEjector) {
    StartWithCovers(2);
    EXPECT_TRUE(CoverShown(0));
    EXPECT_TRUE(CoverShown(1));
    EXPECT_FALSE(CoverShown(2));
    // A cover's full size is 0.4, not 1.
    EXPECT_NEAR(Find("Home/Ring_Cover/Cover_1/CoverModel_1")->LocalScale().x, 0.4f, 1e-6f);

    // The frame turns with one part of four built, while the structure and the ejector are set to
    // their full counts.
    SetBuild(kPosFrame, 1, 4);
    SetBuild(kPosStruct, 2, 2);
    SetBuild(kPosFTL, 3, 3);
    Frame();
    EXPECT_EQ(ShownChildren("Home/StarCtrlFrame"), 1);
    EXPECT_TRUE(Find("Home/StarCtrlFrame")->GetComponent<Rota>()->Enabled());
    EXPECT_EQ(ShownChildren("Home/StarCtrlStruct"), 2);
    auto ftl = Find("Home/FTLEjecto")->GetComponent<engine::Renderer>()->GetMaterial();
    EXPECT_EQ(ftl->GetColor("_EmissiveColor"), (engine::Color{1.0f, 0.145f, 0.0f, 1.0f}));
    // The ejector's colour was set within the frame, but its intensity needs these seconds to
    // climb to 8.
    Run(5.1);
    EXPECT_NEAR(ftl->GetFloat("_PBREmissiveIntensity"), 8.0f, 1e-4f);
    EXPECT_TRUE(Find("Home/StarCtrlStruct")->GetComponent<Rota>()->Enabled());
    EXPECT_FALSE(Shown("Home/Planet/PlanetCore/CloudsRoot"));
}

TEST_F(WarRingTest, EachHitConsumesTheLastFullCover) {
    int hits = 0, firstHits = 0;
    StartWithCovers(3);
    // The hook runs inside the first WarRingUnderAttack call, before any frame, and the cleared
    // flag keeps the second hit from running it again.
    MM().SetHitFirst([&] { ++firstHits; });
    D().UnderAttackNum = 2;
    MM().WarRingUnderAttack(
        nullptr, [&] { ++hits; }, false);
    EXPECT_EQ(firstHits, 1);
    EXPECT_FALSE(D().IsFirstUnderHit);
    Run(3.1);
    // The cover flares to 15 on its way out. Once hidden it is back at 3, so the material does not
    // keep the flare.
    EXPECT_NEAR(CoverIntensity(2), 15.0f, 1e-3f);
    Run(7.0);
    EXPECT_FALSE(CoverShown(2));
    EXPECT_TRUE(CoverShown(1));
    EXPECT_EQ(CoverIntensity(2), 3.0f);
    EXPECT_EQ(D().UnderAttackNum, 1);
    EXPECT_EQ(hits, 1);

    // Covers go from the highest index down: 2 went with the first hit, 1 goes now, and 0 is left.
    MM().WarRingUnderAttack(
        nullptr, [&] { ++hits; }, false);
    Run(10.1);
    EXPECT_FALSE(CoverShown(1));
    EXPECT_EQ(firstHits, 1);
    EXPECT_EQ(D().UnderAttackNum, 0);
    MM().WarRingUnderAttack(
        nullptr, [&] { ++hits; }, false);  // no hits left: nothing happens
    Run(10.1);
    EXPECT_TRUE(CoverShown(0));
    EXPECT_EQ(hits, 2);
}

TEST_F(WarRingTest, AnInitialHitChainsTheRemainingHits) {
    StartWithCovers(3);
    D().UnderAttackNum = 2;
    MM().WarRingUnderAttack(nullptr, nullptr, true);
    // One call with the last argument true plays both hits, at about 10 s each, without a second
    // call from the test.
    Run(20.5);
    EXPECT_EQ(D().UnderAttackNum, 0);
    EXPECT_FALSE(CoverShown(2));
    EXPECT_FALSE(CoverShown(1));
    EXPECT_TRUE(CoverShown(0));
}

TEST_F(WarRingTest, WithNoCoverLeftThePlanetFallsAndLeadsToTheRevert) {
    int reverts = 0, dead = 0;
    DataManager::Instance().OnRevert = [&] { ++reverts; };
    StartWithCovers(0);
    D().UnderAttackNum = 1;
    MM().WarRingUnderAttack(nullptr, nullptr, false);
    // The revert is marked at the moment of the hit, before the fall has played.
    EXPECT_TRUE(D().IsNeedRevert);
    EXPECT_TRUE(Find("Home/Aura_I")->GetComponent<engine::Projector>()->Enabled());
    EXPECT_TRUE(Find("Home/Aura_I/Aura_II")->GetComponent<engine::Projector>()->Enabled());
    // Counted from the hit, the clouds are gone by 1.1 s, the sphere is out by 10.1 s, and the
    // revert comes between 10.1 s and 18.3 s.
    Run(1.1);
    EXPECT_FALSE(Shown("Home/Planet/PlanetCore/CloudsRoot"));
    Run(9.0);
    EXPECT_TRUE(Shown("Home/AuraRoot/AuraSphere"));
    EXPECT_EQ(reverts, 0);
    Run(8.2);
    EXPECT_EQ(reverts, 1);

    // A planet that has fallen falls again even with covers, and a dead callback replaces the hook.
    SetBuild(kPosCovers, 3, 0, 3);
    Frame();
    Run(3.1);
    D().UnderAttackNum = 1;
    MM().WarRingUnderAttack([&] { ++dead; }, nullptr, false);
    Run(18.5);
    // The callback ran in place of OnRevert, whose count stays at 1, and the rebuilt covers were
    // not used up.
    EXPECT_EQ(dead, 1);
    EXPECT_EQ(reverts, 1);
    EXPECT_TRUE(CoverShown(2));
}

TEST_F(WarRingTest, TheRingFiresItsBeamAndReportsBack) {
    int done = 0;
    StartWithCovers(0);
    MM().WarRingAttack([&] { ++done; });
    // The frame stops turning as soon as the attack is ordered, before the beam appears.
    EXPECT_FALSE(Find("Home/StarCtrlFrame")->GetComponent<Rota>()->Enabled());
    Run(3.5);
    EXPECT_TRUE(Shown("Home/Plasma_WarRing"));
    EXPECT_EQ(done, 0);
    Run(4.0);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Shown("Home/Plasma_WarRing"));
    // Hiding the node and disabling its line are separate states, and both must be undone when the
    // beam ends.
    EXPECT_FALSE(Find("Home/Plasma_WarRing")->GetComponent<engine::LineRenderer>()->Enabled());
    EXPECT_TRUE(Find("Home/StarCtrlFrame")->GetComponent<Rota>()->Enabled());
}
