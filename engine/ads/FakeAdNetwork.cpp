#include "engine/ads/AdNetwork.h"

namespace engine {

void FakeAdNetwork::Show(std::function<void()> onReward, std::function<void()> onClosed) {
    ++shows_;
    onReward_ = std::move(onReward);
    onClosed_ = std::move(onClosed);
    held_ = true;
    if (mode_ == Mode::Grant)
        Finish(true);
}

void FakeAdNetwork::Finish(bool rewarded) {
    if (!held_)
        return;
    held_ = false;
    auto reward = std::move(onReward_);
    auto closed = std::move(onClosed_);
    onReward_ = nullptr;
    onClosed_ = nullptr;
    if (rewarded && reward)
        reward();
    if (closed)
        closed();
}

}  // namespace engine
