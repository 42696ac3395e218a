#pragma once
#include <functional>
#include <memory>

// A scene load running in the background, its activation held back until allowed.
class SceneLoadOperation {
public:
    virtual ~SceneLoadOperation() = default;
    // 0..1; stops at 0.9 while activation is held back.
    virtual float Progress() const = 0;
    virtual void AllowSceneActivation() = 0;
};

class SceneLoader {
public:
    virtual ~SceneLoader() = default;
    virtual std::unique_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex) = 0;
};

// The headless game has one scene and nothing to load: every load is ready at once.
class ReadySceneLoader final : public SceneLoader {
public:
    std::unique_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex) override;
};

// LoadSceneAsync as a routine that the frame loop resumes once per frame: it waits
// until the load reaches 0.9 and at least 3 seconds of frame time have passed, then
// lets the scene activate and calls `onLoadComplete`.
class SceneLoadRoutine {
public:
    static constexpr double kMinimumSeconds = 3.0;

    SceneLoadRoutine(std::unique_ptr<SceneLoadOperation> operation, std::function<void()> onLoadComplete);
    // At the end of each frame, starting with the frame that started the load; false
    // once the routine has finished.
    bool Resume(float deltaTime);

private:
    std::unique_ptr<SceneLoadOperation> operation_;
    std::function<void()> onLoadComplete_;
    double elapsed_ = 0.0;
};
