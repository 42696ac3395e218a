// The balance lives once, in the live record: DataManager::CurPower reads and
// writes it there, and follows the record when it is replaced (a load, a revert).

#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Singleton.h"
#include "game/DataManager.h"

namespace {

class PowerTest : public ::testing::Test {
protected:
    void SetUp() override { SingletonRegistry::ResetAll(); }
    void TearDown() override { SingletonRegistry::ResetAll(); }
};

TEST_F(PowerTest, WithoutARecordTheBalanceIsZeroAndWritesAreIgnored) {
    DataManager& dm = DataManager::Instance();
    dm.CurPower = 5.0;
    EXPECT_EQ(dm.CurPower, 0.0);
    dm.CurData = std::make_shared<PlayerData>();
    EXPECT_EQ(dm.CurPower, 0.0);
}

TEST_F(PowerTest, WritesOnEitherSideAreOneValue) {
    DataManager& dm = DataManager::Instance();
    dm.CurData = std::make_shared<PlayerData>();
    dm.CurData->CurPower = 12.5;
    EXPECT_EQ(dm.CurPower, 12.5);
    dm.CurPower += 2.5;
    EXPECT_EQ(dm.CurData->CurPower, 15.0);
    dm.CurPower *= 2.0;
    dm.CurPower -= 1.0;
    EXPECT_EQ(dm.CurData->CurPower, 29.0);
}

TEST_F(PowerTest, AReplacedRecordBringsItsOwnBalance) {
    DataManager& dm = DataManager::Instance();
    dm.CurData = std::make_shared<PlayerData>();
    dm.CurPower = 3.0;
    auto loaded = std::make_shared<PlayerData>();
    loaded->CurPower = 99.0;
    dm.CurData = loaded;
    EXPECT_EQ(dm.CurPower, 99.0);
    dm.Pay(100);
    EXPECT_EQ(loaded->CurPower, 0.0) << "Pay clamps the record's balance";
}

}  // namespace
