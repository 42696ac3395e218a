// Sounds of the scene heard from the scene's camera: pan by the bearing, attenuation by the
// distance, looping sources that live as long as their node shows and follow it.
#include <gtest/gtest.h>

#include "engine/audio/Spatial.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Renderers.h"
#include "engine/scene/Scene.h"
#include "tests/unit/audio/AudioTestSupport.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using engine::audio::Listener;
using engine::audio::Locate;

// Locate is checked directly, with no device or scene. With no rotation the listener looks along
// +z and has +x on its right.
TEST(Spatial, PanAndBehindFollowTheBearingAndGainTheDistance) {
    const Listener ahead{{0, 0, 0}, Quaternion::Identity()};
    const Listener turned{{0, 0, 0}, Quaternion::Euler(0, 180, 0)};
    const Listener moved{{100, 0, 0}, Quaternion::Identity()};
    // `pan` runs from -1 (left) to 1 (right), and `behind` from 0 to 1 as the source moves to the
    // rear. For {10, 0, 10} the pan is 10 / sqrt(200) = 0.70711. `gain` is 1 up to kNearDistance,
    // then kNearDistance / distance, and drops to 0 beyond kFarDistance. A source on the listener
    // has no bearing and must give a centred pan. The 45 degree cases expect gain 1 at distance
    // 14.14, so kNearDistance may not be set below that.
    struct Case {
        const char* what;
        Listener listener;
        Vector3 source;
        float pan;
        float gain;
        float behind;
    } cases[] = {
        {"right", ahead, {10, 0, 0}, 1, 1, 0},
        {"left", ahead, {-10, 0, 0}, -1, 1, 0},
        {"straight ahead", ahead, {0, 0, 10}, 0, 1, 0},
        {"behind", ahead, {0, 0, -10}, 0, 1, 1},
        {"ahead and to the right at 45 degrees", ahead, {10, 0, 10}, 0.70711f, 1, 0},
        {"behind and to the left at 45 degrees", ahead, {-10, 0, -10}, -0.70711f, 1, 0.70711f},
        {"above", ahead, {0, 10, 0}, 0, 1, 0},
        {"on the listener", ahead, {0, 0, 0}, 0, 1, 0},
        {"twice the near distance", ahead, {0, 0, 2 * engine::audio::kNearDistance}, 0, 0.5f, 0},
        {"just inside the far distance",
         ahead,
         {0, 0, engine::audio::kFarDistance - 1},
         0,
         engine::audio::kNearDistance / (engine::audio::kFarDistance - 1),
         0},
        {"beyond the far distance", ahead, {0, 0, engine::audio::kFarDistance + 1}, 0, 0, 0},
        {"right of a listener turned round", turned, {10, 0, 0}, -1, 1, 0},
        {"ahead of where a turned listener was looking", turned, {0, 0, 10}, 0, 1, 1},
        {"left of a listener that moved", moved, {90, 0, 0}, -1, 1, 0},
    };
    for (const Case& c : cases) {
        const engine::audio::Spatial s = Locate(c.listener, c.source);
        EXPECT_NEAR(s.pan, c.pan, 1e-4) << c.what;
        EXPECT_NEAR(s.gain, c.gain, 1e-4) << c.what;
        EXPECT_NEAR(s.behind, c.behind, 1e-4) << c.what;
    }
}

// Adds a main camera as the ear and a maker of looping sources. The camera stands at z = -16, so a
// source with the same z and y is exactly beside it and pans fully to one side.
class SceneAudioTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        camera = &engine::ActiveScene().CreateNode("Main Camera");
        camera->SetLocalPosition({0, 0, -16});
        camera->AddComponent<engine::Camera>().isMain = true;
    }
    // A source node at `at`, hidden until the test shows it; its source loops and starts when shown.
    engine::AudioSource& LoopAt(const Vector3& at, const char* name = "Engine") {
        engine::Node& node = engine::ActiveScene().CreateNode(name);
        // Hidden before the source is added, so playOnAwake cannot act until the fields are set
        // and the test shows the node.
        node.SetActive(false);
        node.SetLocalPosition(at);
        auto& source = node.AddComponent<engine::AudioSource>();
        source.clip = "3D_WarpFly";
        source.loop = true;
        source.playOnAwake = true;
        source.volume = 0.5f;
        return source;
    }

    engine::Node* camera = nullptr;
};

TEST_F(SceneAudioTest, ASourceIsHeardFromTheCamera) {
    Start();
    LoopAt({-10, 0, -16}, "Left").GetNode().SetActive(true);
    // Straight ahead at four times the near distance, which gives gain 1/4 and pan 0.
    LoopAt({0, 0, -16 + 4 * engine::audio::kNearDistance}, "Far").GetNode().SetActive(true);
    Frames(0.05);
    const auto started = EventsOf(Kind::Voice, kScene);
    // The voices are recorded in the order the nodes were shown, so index 0 is the left source and
    // index 1 the far one.
    ASSERT_EQ(started.size(), 2u);
    EXPECT_NEAR(started[0].at.pan, -1, 1e-4) << "left of the camera pans left";
    EXPECT_NEAR(started[0].at.gain, 1, 1e-4);
    EXPECT_NEAR(started[1].at.pan, 0, 1e-4);
    EXPECT_NEAR(started[1].at.gain, 0.25f, 1e-4) << "distance attenuates";

    // The camera turns round: the same source is now on the right.
    camera->SetLocalRotation(Quaternion::Euler(0, 180, 0));
    // Clearing leaves just the events of the next frame: one Place for each of the two living
    // voices, with no new start.
    device->ClearEvents();
    Frames(0.05);
    const auto placed = EventsOf(Kind::Place, kScene);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_NEAR(placed[0].at.pan, 1, 1e-4);
}

TEST_F(SceneAudioTest, ALoopFollowsItsNodeAndEndsWithIt) {
    enum class End { Hidden, ParentHidden, Destroyed, Stopped };
    // Each way of ending runs as a full round with its own nodes, so the end of a round has to
    // leave neither voices nor events behind for the next.
    for (End end : {End::Hidden, End::ParentHidden, End::Destroyed, End::Stopped}) {
        SCOPED_TRACE(static_cast<int>(end));
        Start();
        engine::Node& parent = engine::ActiveScene().CreateNode("Group");
        engine::AudioSource& source = LoopAt({0, 0, 0});
        engine::Node& node = source.GetNode();
        // The group stays at the origin, so the node's local position is also its place in the
        // scene.
        node.SetParent(&parent);
        EXPECT_TRUE(device->Voices().empty()) << "nothing before the node shows";
        node.SetActive(true);
        Frames(0.05);
        ASSERT_EQ(device->Voices().size(), 1u);
        // The id is kept to prove that the same voice goes on through the moves and volume
        // changes, and was not stopped and started again.
        const int voice = device->Voices().begin()->first;
        EXPECT_TRUE(device->Voices().at(voice).loop);

        Frames(5.0);  // far longer than the clip: a loop goes on
        // Level with the camera and to its right, so the pan must go from 0 to 1.
        node.SetLocalPosition({20, 0, -16});
        Frames(0.05);
        ASSERT_EQ(device->Voices().count(voice), 1u);
        EXPECT_NEAR(device->Voices().at(voice).at.pan, 1, 1e-4) << "it follows its node";
        // The expected scale is the source's own 0.5; the 0.6 effects volume from SetUp is not
        // multiplied into it.
        EXPECT_NEAR(device->Voices().at(voice).scale, 0.5f, 1e-6);
        source.volume = 0.25f;
        Frames(0.05);
        EXPECT_NEAR(device->Voices().at(voice).scale, 0.25f, 1e-6) << "and its volume";

        switch (end) {
            case End::Hidden:
                node.SetActive(false);
                break;
            case End::ParentHidden:
                parent.SetActive(false);
                break;
            case End::Destroyed:
                // `node` and `source` dangle from here on, so the code after the switch touches
                // only the parent and the device.
                engine::ActiveScene().DestroyImmediate(node);
                break;
            case End::Stopped:
                source.Stop();
                break;
        }
        // The voice is let go by the audio manager's next turn, so one frame has to pass before
        // the check.
        Frames(0.05);
        EXPECT_TRUE(device->Voices().empty());
        EXPECT_TRUE(Has(Kind::StopVoice, kScene));
        engine::ActiveScene().DestroyImmediate(parent);
        device->ClearEvents();
    }
}

TEST_F(SceneAudioTest, AOneShotSourceEndsWithItsClip) {
    Start();
    engine::AudioSource& source = LoopAt({0, 0, 0});
    source.loop = false;
    source.GetNode().SetActive(true);
    Frames(0.05);
    ASSERT_EQ(device->Voices().size(), 1u);
    EXPECT_FALSE(device->Voices().begin()->second.loop);
    // The clip lasts 1.045 s. One frame has run, and 0.945 s rounds up to 19 more, so 1.00 s has
    // passed and the voice is still alive. The three frames below bring it to 1.15 s, past the
    // end.
    Frames(Mp3Seconds(kClipFrames) - 0.1);
    EXPECT_EQ(device->Voices().size(), 1u) << "still sounding";
    Frames(0.15);
    EXPECT_TRUE(device->Voices().empty()) << "let go once the clip is over";
}

// A source shown and then hidden, stopped or destroyed before the next frame must stay silent,
// because voices start in the audio manager's turn and not at the moment of showing. Clips that
// are missing or cannot be read must start nothing either.
TEST_F(SceneAudioTest, ASourceThatCannotSoundStartsNothing) {
    enum class Then { Nothing, Hidden, Stopped, Destroyed };
    struct Case {
        const char* clip;
        Then then;
    } cases[] = {
        {"", Then::Nothing},          {"Missing", Then::Nothing},    {"Broken", Then::Nothing},
        {"3D_WarpFly", Then::Hidden}, {"3D_WarpFly", Then::Stopped}, {"3D_WarpFly", Then::Destroyed},
    };
    Start();
    for (const Case& c : cases) {
        engine::AudioSource& source = LoopAt({0, 0, 0});
        // Replaces the clip LoopAt set, while the node is still hidden.
        source.clip = c.clip;
        engine::Node& node = source.GetNode();
        node.SetActive(true);
        // before the frame comes
        if (c.then == Then::Hidden)
            node.SetActive(false);
        else if (c.then == Then::Stopped)
            source.Stop();
        else if (c.then == Then::Destroyed)
            engine::ActiveScene().DestroyImmediate(node);
        Frames(0.05);
        // Events are not cleared between cases, so a voice started by an earlier case that is
        // still showing would fail the later ones too.
        EXPECT_FALSE(Has(Kind::Voice, kScene))
            << "clip '" << c.clip << "', case " << static_cast<int>(c.then);
    }
}

TEST_F(SceneAudioTest, AnEventAtANodeIsPlacedOnTheEffectPlayer) {
    AudioManager& a = Start();
    engine::Node& at = engine::ActiveScene().CreateNode("Target");
    at.SetLocalPosition({-30, 0, -16});
    a.Play3DEvent("3D_WarpFly", at);
    // Read without running a frame: unlike a looping source, an event starts its voice within the
    // call.
    const auto started = EventsOf(Kind::Voice, k3D);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_NEAR(started[0].at.pan, -1, 1e-4);
    EXPECT_NEAR(started[0].volume, 0.6f, 1e-6) << "at the effect volume";
    // 1.145 s is 23 frames, just past the end of the clip.
    Frames(Mp3Seconds(kClipFrames) + 0.1);
    EXPECT_TRUE(device->Voices().empty());
    a.SetAudio(0);
    a.Play3DEvent("3D_WarpFly", at);
    // The voice is started even at volume 0. Events were not cleared, so back() would be the first
    // one, at 0.6, if the second had been left out.
    EXPECT_EQ(EventsOf(Kind::Voice, k3D).back().volume, 0.0f) << "silent at effect volume 0";
}

}  // namespace
