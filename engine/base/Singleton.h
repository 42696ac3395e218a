#pragma once
#include <functional>
#include <memory>

// Process-wide managers. Each base holds one instance of T, created by T's
// parameterless constructor on the first call of Instance() and kept for the
// life of the process. Tests start a fresh game with SingletonRegistry::ResetAll.

class SingletonRegistry {
public:
    // Destroys every instance created so far, newest first. Only for tests.
    static void ResetAll();
    // Called by the bases when an instance is created.
    static void Track(std::function<void()> reset);
};

template <class T>
class T_SingleTonBase {
public:
    static T& Instance() {
        if (!instance_) {
            instance_.reset(new T());
            SingletonRegistry::Track([] { instance_.reset(); });
        }
        return *instance_;
    }
    static bool Exists() { return instance_ != nullptr; }

protected:
    T_SingleTonBase() = default;
    ~T_SingleTonBase() = default;

private:
    static inline std::unique_ptr<T> instance_;
};

// Like T_SingleTonBase, with a Dispose step run before the instance goes.
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!instance_) {
            instance_.reset(new T());
            SingletonRegistry::Track([] {
                instance_->Dispose();
                instance_.reset();
            });
        }
        return *instance_;
    }
    static bool Exists() { return instance_ != nullptr; }
    virtual void Dispose() {}

protected:
    Singleton() = default;
    virtual ~Singleton() = default;

private:
    static inline std::unique_ptr<T> instance_;
};
