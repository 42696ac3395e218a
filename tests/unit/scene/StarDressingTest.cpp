/*
 * Checks which planet, star and core models go with the current star, and what the two kinds of
 * reset do to the ark. The star is written to the record before Start, since the dressing is
 * chosen during start-up and read back without running a frame.
 */
#include "SceneFixture.h"

class StarDressingTest : public SceneTest {
protected:
    // The index of the one shown child of `path`, -1 for none, -2 for more than one.
    int OnlyShown(const std::string& path) {
        engine::Node* n = Find(path);
        int shown = -1;
        for (int i = 0; i < n->ChildCount(); ++i) {
            if (!n->Child(i)->ActiveSelf())
                continue;
            // With children 1 and 3 shown, the value goes from -1 to 1 to -2, and a further one
            // keeps it at -2.
            shown = shown == -1 ? i : -2;
        }
        return shown;
    }
};

TEST_F(StarDressingTest, EachStarShowsItsPlanetAndDressing) {
    // An expected -1 means that the group shows nothing. Planets and clouds need no column, as
    // star n uses child n - 1.
    struct Case {
        int star, toolPlanet, fixedStar, core;
    } cases[] = {{1, 0, 0, 0},  {3, 0, 0, 0},   {4, -1, 1, 0},   {5, -1, 2, 0},
                 {7, 1, -1, 1}, {9, 3, -1, -1}, {10, -1, -1, -1}};
    for (const Case& c : cases) {
        // The framework has already run SetUp once, so this pair swaps in a fresh world for each
        // star and leaves the last one for the framework to tear down.
        TearDown();
        SetUp();
        D().CurStarIndex = c.star;
        Start();
        EXPECT_EQ(OnlyShown("Home/ToolPlanets"), c.toolPlanet) << c.star;
        EXPECT_EQ(OnlyShown("Home/ToolFixedStar"), c.fixedStar) << c.star;
        EXPECT_EQ(OnlyShown("Home/CoreRoot"), c.core) << c.star;
        EXPECT_EQ(OnlyShown("Home/Planet/PlanetCore/PlanetsRoot"), c.star - 1) << c.star;
        EXPECT_EQ(OnlyShown("Home/Planet/PlanetCore/CloudsRoot"), c.star - 1) << c.star;
    }
}

TEST_F(StarDressingTest, AStarBeyondThePlanetsHidesThemAllWithAMessage) {
    D().CurStarIndex = 11;
    Start();
    EXPECT_EQ(OnlyShown("Home/Planet/PlanetCore/PlanetsRoot"), -1);
    EXPECT_TRUE(LoggedContaining("超出范围11 10"));
}

TEST_F(StarDressingTest, ANewRoundRebuildsTheArkAndARevertKeepsIt) {
    D().AllPower = 300;
    Start();
    // Turning on the later children gives the revert something to hide: afterwards only the keel
    // may remain.
    for (int i = 1; i < Find("Home/ARK")->ChildCount(); ++i) Find("Home/ARK")->Child(i)->SetActive(true);
    MM().Rst(true);
    EXPECT_TRUE(Shown("Home/ARK_LOD"));
    EXPECT_TRUE(Shown("Home/ARK/MainCabin"));
    MM().Rst(false);
    EXPECT_FALSE(Shown("Home/ARK_LOD"));
    EXPECT_TRUE(Shown("Home/ARK"));
    EXPECT_TRUE(Shown("Home/ARK/Keel"));
    EXPECT_EQ(ShownChildren("Home/ARK"), 1);
}
