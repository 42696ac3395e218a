/*
 * Drives a scene load from request to activation: the loader hands out an operation, and the
 * routine polls it once per frame until both its progress and the minimum time allow activation.
 * The operation built here reports 0.9 from the start, so the time alone decides.
 */
#include "core/SceneLoading.h"

#include <string>

#include "engine/base/Log.h"

namespace {

class ReadyLoad final : public SceneLoadOperation {
public:
    explicit ReadyLoad(int index) : index_(index) {}
    float Progress() const override { return activated_ ? 1.0f : 0.9f; }
    void AllowSceneActivation() override {
        activated_ = true;
        engine::Log::Info("scene " + std::to_string(index_) + " activated");
    }

private:
    int index_;
    bool activated_ = false;
};

}  // namespace

std::unique_ptr<SceneLoadOperation> ReadySceneLoader::LoadSceneAsync(int buildIndex) {
    return std::make_unique<ReadyLoad>(buildIndex);
}

SceneLoadRoutine::SceneLoadRoutine(std::unique_ptr<SceneLoadOperation> operation,
                                   std::function<void()> onLoadComplete)
    : operation_(std::move(operation)), onLoadComplete_(std::move(onLoadComplete)) {}

bool SceneLoadRoutine::Resume(float deltaTime) {
    if (!operation_)
        return false;
    elapsed_ += deltaTime;
    if (operation_->Progress() < 0.9f || elapsed_ < kMinimumSeconds)
        return true;
    operation_->AllowSceneActivation();
    // Released before the callback, so a further Resume, even from inside the callback, returns
    // false and cannot complete twice.
    operation_.reset();
    if (onLoadComplete_)
        onLoadComplete_();
    return false;
}
