/*
 * Drives tweens through scene frames and compares the animated values with ones worked out by
 * hand. A tween reads its start value on its first step, moves with frame time after any delay,
 * and reports its end through a callback. Sequences string tweens together, and the shared manager
 * behind Tweens() counts and kills them. Values are captured by reference, so the locals must
 * outlive the frames that write to them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/unit/engine/scene/SceneTestSupport.h"
#include "engine/scene/Material.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenHelpers.h"

using engine::Ease;
using engine::Node;
using engine::Tweens;
using engine::Vector3;

using TweenTest = SceneTest;

TEST_F(TweenTest, ValueFollowsFrameTimeFromWhereItIsAtTheStart) {
    Node& n = scene().CreateNode("N");
    n.SetLocalScale({2, 2, 2});
    engine::TweenScale(n, 0.0f, 1.0f);
    n.SetLocalScale({4, 4, 4});  // the start value is read on the first step
    // Going from 4 to 0 in 1 s gives 3 at 0.25 s and 1 at 0.75 s. Had the start been read at
    // creation, the first check would see 1.5.
    Frame(0.25f);
    ExpectNear(n.LocalScale(), {3, 3, 3});
    Frame(0.5f);
    ExpectNear(n.LocalScale(), {1, 1, 1});
    Frame(0.5f);  // overshooting the end clamps to the end value
    ExpectNear(n.LocalScale(), {0, 0, 0});
    EXPECT_EQ(Tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, EasingCurvesHitTheirEndsAndShapeTheMiddle) {
    const struct {
        Ease ease;
        // Expected value at half time. The back curves leave the range 0..1, so code that applies
        // an eased value must accept results such as -0.0877 and 1.0877.
        float mid;
    } cases[] = {
        {Ease::Linear, 0.5f},     {Ease::InQuad, 0.25f},     {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},  {Ease::InCubic, 0.125f},   {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f}, {Ease::InSine, 0.29289f},  {Ease::OutSine, 0.70711f},
        {Ease::InOutSine, 0.5f},  {Ease::InBack, -0.08770f}, {Ease::OutBack, 1.08770f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::Evaluate(c.ease, 0.0f), 0.0f) << engine::EaseName(c.ease);
        EXPECT_EQ(engine::Evaluate(c.ease, 1.0f), 1.0f) << engine::EaseName(c.ease);
        EXPECT_NEAR(engine::Evaluate(c.ease, 0.5f), c.mid, 1e-4f) << engine::EaseName(c.ease);
        Ease parsed;
        // Names must survive a round trip through the parser, so a new curve needs both its name
        // and its parse entry.
        ASSERT_TRUE(engine::ParseEase(engine::EaseName(c.ease), parsed));
        EXPECT_EQ(parsed, c.ease);
    }
    Ease unused;
    EXPECT_FALSE(engine::ParseEase("Wobbly", unused));
}

TEST_F(TweenTest, DelayAndCompletionCallback) {
    float v = 0.0f;
    int done = 0;
    engine::TweenFloat([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1.0f)
        .SetDelay(0.5f)
        .OnComplete([&] { ++done; });
    Frame(0.4f);
    EXPECT_EQ(v, 0.0f);
    Frame(0.6f);  // 0.5 s into the animation
    EXPECT_NEAR(v, 5.0f, 1e-4f);
    EXPECT_EQ(done, 0);
    // This brings the total to 1.5 s, the 0.5 s delay plus the 1 s run. The end value is compared
    // exactly, so the last step has to write the target itself and not an interpolated neighbour.
    // The extra frame below shows that completion is reported once.
    Frame(0.5f);
    EXPECT_EQ(v, 10.0f);
    EXPECT_EQ(done, 1);
    Frame(0.5f);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, SequencePlaysStepsInOrderWithJoinedStepsTogether) {
    Node& line = scene().CreateNode("Line");
    Node& core = scene().CreateNode("Core");
    line.SetLocalScale({1, 0, 1});
    core.SetLocalScale({0, 0, 0});
    std::vector<std::string> events;
    engine::Sequence seq = Tweens().CreateSequence();
    seq.Append(engine::TweenScale(core, 10.0f, 2.0f).OnComplete([&] { events.push_back("core"); }))
        .Join(engine::TweenScale(line, {1, 10, 1}, 2.0f))
        .Append(engine::TweenScale(line, {1, 20, 1}, 1.0f).OnComplete([&] { events.push_back("line"); }))
        .AppendInterval(5.0f)
        .AppendCallback([&] { events.push_back("hold done"); });
    seq.OnComplete([&] { events.push_back("sequence"); });
    // The joined pair counts once, so the length is 2 + 1 + 5 = 8 s; the callback step takes no
    // time.
    EXPECT_FLOAT_EQ(seq.Duration(), 8.0f);

    Frame(1.0f);
    ExpectNear(core.LocalScale(), {5, 5, 5});
    ExpectNear(line.LocalScale(), {1, 5, 1});
    // Half of the 1 s step from 10 to 20 gives 15. The core callback ran although the frame jumped
    // across the 2 s boundary.
    Frame(1.5f);  // 2.5 s: the second line step starts from where the first one ended
    ExpectNear(line.LocalScale(), {1, 15, 1});
    EXPECT_EQ(events, (std::vector<std::string>{"core"}));
    // At 7.5 s the line step has ended (3 s), but the interval lasts until 8 s, so its callback is
    // still waiting.
    Frame(5.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"core", "line"}));
    // At 8.5 s both remaining callbacks fall into one frame; the last step's callback must come
    // before the sequence's own.
    Frame(1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"core", "line", "hold done", "sequence"}));
}

TEST_F(TweenTest, KillStopsWhereItIsOrJumpsToTheEnd) {
    float a = 0.0f, b = 0.0f;
    int doneA = 0, doneB = 0;
    engine::Tween ta =
        engine::TweenFloat([&] { return a; }, [&](float x) { a = x; }, 8.0f, 4.0f).OnComplete([&] {
            ++doneA;
        });
    engine::Tween tb =
        engine::TweenFloat([&] { return b; }, [&](float x) { b = x; }, 8.0f, 4.0f).OnComplete([&] {
            ++doneB;
        });
    // A quarter of the 4 s run takes both values to 2. A plain Kill leaves the value there and
    // skips the callback, while Kill(true) writes the end value 8 and runs it at once, without
    // another frame.
    Frame(1.0f);
    ta.Kill();
    tb.Kill(true);
    EXPECT_EQ(a, 2.0f);
    EXPECT_EQ(b, 8.0f);
    EXPECT_EQ(doneA, 0);
    EXPECT_EQ(doneB, 1);
    EXPECT_FALSE(ta.IsActive());
    Frame(1.0f);
    EXPECT_EQ(a, 2.0f);
    ta.Kill(true);  // a dead handle does nothing
    EXPECT_EQ(doneA, 0);
}

TEST_F(TweenTest, KillingTheFirstStepOfACallbackChainLeavesStartedStepsRunning) {
    Node& fx = scene().CreateNode("FX");
    // Declared outside the callback so that the handle assigned in there can still be checked
    // after the first tween has ended.
    engine::Tween second;
    engine::Tween first =
        engine::TweenScale(fx, 1.5f, 1.0f).OnComplete([&] { second = engine::TweenScale(fx, 3.0f, 1.0f); });
    Frame(1.0f);
    ASSERT_TRUE(second.IsActive());
    // The first tween has already completed here. Killing its handle must not reach the second
    // one, although both scale the same node.
    first.Kill();
    Frame(1.0f);
    ExpectNear(fx.LocalScale(), {3, 3, 3});
}

TEST_F(TweenTest, NodeTweensDieQuietlyWithTheirNodeAndCanBeKilledByNode) {
    Node& a = scene().CreateNode("A");
    Node& b = scene().CreateNode("B");
    int done = 0;
    engine::TweenLocalPosition(a, {1, 0, 0}, 1.0f).OnComplete([&] { ++done; });
    engine::TweenLocalPosition(b, {1, 0, 0}, 1.0f).OnComplete([&] { ++done; });
    engine::TweenScale(b, 2.0f, 1.0f);
    scene().DestroyImmediate(a);
    // The return value counts both tweens of b, the move and the scale. Only the move has a
    // callback, so done ends at 1; the tween of a went with its node and added nothing.
    EXPECT_EQ(Tweens().Kill(b.Ref(), true), 2);
    ExpectNear(b.LocalPosition(), {1, 0, 0});
    Frame(1.0f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, RotationTurnsToFaceAlongTheShorterArc) {
    Node& turret = scene().CreateNode("Turret");
    // Facing +X from the starting direction is a 90 degree turn about Y, so half the time gives
    // 45.
    engine::TweenLookAt(turret, {5, 0, 0}, 1.0f);
    Frame(0.5f);
    ExpectNear(turret.EulerAngles(), {0, 45, 0}, 1e-2f);
    Frame(0.5f);
    ExpectNear(turret.Forward(), Vector3::Right());

    Node& ring = scene().CreateNode("Ring");
    // Half of the way to -90 is -45, which reads back as 315. Going the long way round would give
    // 135 instead.
    engine::TweenLocalEuler(ring, {0, 0, -90}, 2.0f);
    Frame(1.0f);
    ExpectNear(ring.LocalEulerAngles(), {0, 0, 315}, 1e-2f);
}

TEST_F(TweenTest, LoopsRestartOrRunBackAndForth) {
    float v = 0.0f;
    // The getter returns a constant, so the start stays 0 whatever the setter has written. At 1.25
    // s the second loop is a quarter done and running back, which gives 0.75; with an even number
    // of yoyo loops the final value is the start value, not the target.
    engine::TweenFloat([&] { return 0.0f; }, [&](float x) { v = x; }, 1.0f, 1.0f)
        .SetLoops(2, engine::LoopType::Yoyo);
    Frame(0.25f);
    EXPECT_NEAR(v, 0.25f, 1e-5f);
    Frame(1.0f);
    EXPECT_NEAR(v, 0.75f, 1e-5f);  // running back
    Frame(1.0f);
    EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(Tweens().ActiveCount(), 0);

    float w = 0.0f;
    engine::Tween forever =
        engine::TweenFloat([&] { return 0.0f; }, [&](float x) { w = x; }, 1.0f, 1.0f).SetLoops(-1);
    // A step of 0.25 is exact in binary, so twelve of them land on the loop boundary itself, where
    // the value must be the start of the next loop and not the end of the last.
    for (int i = 0; i < 12; ++i) Frame(0.25f);
    EXPECT_NEAR(w, 0.0f, 1e-4f);  // 3.0 s: the start of a fresh loop
    EXPECT_TRUE(forever.IsActive());
}

TEST_F(TweenTest, MaterialPropertiesAnimate) {
    auto mat = std::make_shared<engine::Material>("Mat_D1");
    mat->SetFloat("_Stealth", 1.0f);
    engine::TweenMaterialFloat(mat, "_Stealth", 0.0f, 2.0f);
    engine::TweenMaterialColor(mat, "_EmissionColor", {1, 0.5f, 0, 1}, 2.0f);
    Frame(1.0f);
    EXPECT_NEAR(mat->GetFloat("_Stealth"), 0.5f, 1e-5f);
    EXPECT_NEAR(mat->GetColor("_EmissionColor").g, 0.25f, 1e-5f);  // from black
    // Completes both material tweens halfway through their 2 s, so the float jumps from 0.5 to its
    // target 0.
    Tweens().KillAll(true);
    EXPECT_EQ(mat->GetFloat("_Stealth"), 0.0f);
}
