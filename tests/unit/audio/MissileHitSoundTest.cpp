// A missile's contact with a target building is heard once, from the building, with the shipped
// clip; other contacts are silent.
#include "combat/Build.h"
#include "combat/Missle.h"
#include "core/AudioManager.h"
#include "engine/audio/RecordingDevice.h"
#include "tests/unit/audio/CombatAudioFixture.h"

namespace {

// Puts one building in a combat scene and brushes it with probes. Hits counts voices on every
// player since SetUp cleared the record, so the count adds up over successive Touch calls: 0 after
// the plain probe, then 1, then 2.
class MissileHitSoundTest : public CombatAudioTest {
protected:
    void SetUp() override {
        CombatAudioTest::SetUp();
        // The base SetUp may have skipped before it installed a device, and the skip does not
        // leave this function by itself.
        if (IsSkipped())
            return;
        AudioManager::Instance().SetAudio(1);
        auto node = std::make_unique<engine::Node>("Target");
        // Components are set up before the scene adopts the node, so the building enters with its
        // blood and collider complete.
        node->SetLocalPosition({-12, 0, 0});
        node->AddComponent<Build>().Blood = 3;
        node->AddComponent<engine::SphereCollider>().radius = 2.0f;
        target = &engine::ActiveScene().Adopt(std::move(node));
        device->ClearEvents();
    }
    // A trigger that touches the building for one frame: a missile (held still) or another object.
    void Touch(bool missile) {
        auto node = std::make_unique<engine::Node>("Probe");
        node->AddComponent<engine::SphereCollider>().isTrigger = true;
        if (missile)
            node->AddComponent<Missle>().SetEnabled(false);
        engine::Node& probe = engine::ActiveScene().Adopt(std::move(node));
        probe.SetPosition(target->Position());
        // The probe overlaps for two frames, so a sound repeated while contact lasts would be
        // recorded more than once. The frame after its removal separates this contact from the
        // next.
        Frame();
        Frame();
        engine::ActiveScene().DestroyImmediate(probe);
        Frame();
    }
    std::vector<engine::audio::RecordingDevice::Event> Hits() const {
        std::vector<engine::audio::RecordingDevice::Event> out;
        for (const auto& e : device->Events())
            if (e.kind == engine::audio::RecordingDevice::Event::Kind::Voice)
                out.push_back(e);
        return out;
    }

    engine::Node* target = nullptr;
};

TEST_F(MissileHitSoundTest, EachMissileContactPlaysTheHitOnce) {
    Touch(false);
    EXPECT_TRUE(Hits().empty()) << "a contact that is no missile is silent";
    Touch(true);
    ASSERT_EQ(Hits().size(), 1u) << "one contact, one sound, however long it lasts";
    EXPECT_EQ(Hits()[0].clip, "3D_MissileHit");
    EXPECT_EQ(Hits()[0].player, AudioManager::Instance().Audio_3D.Index);
    EXPECT_LT(Hits()[0].at.pan, -0.5f) << "heard from the building, left of the scene's ear";
    Touch(true);
    EXPECT_EQ(Hits().size(), 2u);
    // Blood starts at 3 and each of the two missile contacts takes one, leaving 1; the probe that
    // is no missile took nothing.
    EXPECT_EQ(target->GetComponent<Build>()->CurBlood, 1);
}

}  // namespace
