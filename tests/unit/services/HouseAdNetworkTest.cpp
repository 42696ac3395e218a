/*
 * Runs rewarded requests through ADManager and the house network down to a recording view. No real
 * time passes: Watch feeds the network ticks of a tenth of a second, and the main-thread queue is
 * drained after each one because openings and results travel through it. The tests follow a card
 * from opening to its end and check the reward, the failure count and the muted sound together.
 */
#include "services/HouseAdNetwork.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/Singleton.h"
#include "engine/base/MainThreadQueue.h"
#include "services/ADManager.h"

namespace {

class RecordingView final : public HouseAdView {
public:
    void OpenCard(const HouseAdCard& card, float seconds) override {
        opened.emplace_back(card.id);
        total = seconds;
        open = true;
    }
    void UpdateCard(float secondsLeft, bool closableNow) override {
        left = secondsLeft;
        closable = closableNow;
    }
    void CloseCard() override { open = false; }

    std::vector<std::string> opened;
    float total = 0, left = 0;
    bool closable = false, open = false;
};

// A rewarded request through ADManager over the house network and a recording view.
class HouseAdTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAll();
        AudioManager::Instance();
        House().SetView(&view);
        ADManager::Instance().SetNetwork(&House());
    }
    void TearDown() override {
        // Queued callbacks can point at this fixture and at the singletons, so they are thrown
        // away before either goes.
        engine::MainThread().Clear();
        SingletonRegistry::ResetAll();
    }
    static HouseAdNetwork& House() { return HouseAdNetwork::Instance(); }
    void Request() {
        ADManager::Instance().ShowAd(ADType::AD_RT, [this] { ++granted; }, [this] { ++failed; });
        // The request is answered through the queue, so without the drain neither an opened card
        // nor a failure would show yet.
        engine::MainThread().Drain();
    }
    // Frames of a tenth of a second for `seconds`.
    void Watch(float seconds) {
        // Adding 0.1f many times does not land exactly on the target. The small margin keeps a sum
        // that falls just short from adding a frame, so Watch(1.0f) makes ten ticks.
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) {
            House().Tick(0.1f);
            engine::MainThread().Drain();
        }
    }

    RecordingView view;
    int granted = 0, failed = 0;
};

TEST_F(HouseAdTest, TheCardClosesOnlyAfterTheWaitAndGrantsOnlyWhenWatchedToTheEnd) {
    struct Case {
        const char* what;
        float watched;
        bool closeAsked;
        bool closes;
        int granted;
    };
    // The fixed 2 seconds must stay below kCloseAfter, and kCloseAfter plus a half below
    // kCardSeconds. The extra 0.2 in the last row is two more ticks, to get past the end despite
    // rounding.
    const Case cases[] = {
        {"close asked too early stays open", 2.0f, true, false, 0},
        {"closed after the wait, before the end", HouseAdNetwork::kCloseAfter + 0.5f, true, true, 0},
        {"watched to the end", HouseAdNetwork::kCardSeconds + 0.2f, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        granted = failed = 0;
        Request();
        ASSERT_TRUE(view.open);
        EXPECT_TRUE(AudioManager::Instance().IsMute);
        Watch(c.watched);
        if (c.closeAsked) {
            EXPECT_EQ(House().RequestClose(), c.closes);
        }
        EXPECT_EQ(view.open, !c.closes);
        EXPECT_EQ(House().Showing(), !c.closes);
        engine::MainThread().Drain();
        EXPECT_EQ(granted, c.granted);
        // Closing a card early is not a failure: the player gets no reward, and the failure
        // callback stays silent too.
        EXPECT_EQ(failed, 0);
        EXPECT_EQ(AudioManager::Instance().IsMute, !c.closes) << "sound returns when the card goes";
    }
}

TEST_F(HouseAdTest, TheViewCountsDownAndOffersTheCloseAfterTheWait) {
    Request();
    EXPECT_FLOAT_EQ(view.total, HouseAdNetwork::kCardSeconds);
    Watch(1.0f);
    EXPECT_NEAR(view.left, HouseAdNetwork::kCardSeconds - 1.0f, 1e-3);
    EXPECT_FALSE(view.closable);
    // Goes on from the second already watched, so the card has been open one second longer than
    // the wait.
    Watch(HouseAdNetwork::kCloseAfter);
    EXPECT_TRUE(view.closable);
}

TEST_F(HouseAdTest, CardsTakeTurnsAndTheNextIsReadyAfterAReward) {
    std::vector<std::string> expected;
    // Runs one request more than there are cards, so the last index wraps to 0 and the first card
    // must come round again.
    for (std::size_t i = 0; i <= HouseAdNetwork::kCards.size(); ++i) {
        expected.emplace_back(HouseAdNetwork::kCards[i % HouseAdNetwork::kCards.size()].id);
        Request();
        Watch(HouseAdNetwork::kCardSeconds + 0.2f);
    }
    EXPECT_EQ(view.opened, expected);
    EXPECT_EQ(granted, static_cast<int>(expected.size()));
}

TEST_F(HouseAdTest, WithoutAViewOrDuringACardRequestsFail) {
    Request();
    ASSERT_TRUE(House().Showing());
    Request();
    EXPECT_EQ(failed, 1) << "no second card while one shows";
    House().SetView(nullptr);
    engine::MainThread().Drain();
    EXPECT_FALSE(House().Showing()) << "losing the window ends the card without a reward";
    EXPECT_FALSE(AudioManager::Instance().IsMute);
    Request();
    // Only the two refused requests count. The card that ended with its view ran neither callback,
    // so failed went from 1 to 2 with the last request.
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(view.opened.size(), 1u);
}

}  // namespace
