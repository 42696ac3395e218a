#pragma once
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/base/Singleton.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

// The unqualified, demangled name of a type ("NetWorkHttp" for ns::NetWorkHttp).
std::string SingletonTypeName(const std::type_info& type);

// A singleton that lives as a component on its own scene object. The first read of Instance()
// while none exists creates a root node named after T in the active scene, keeps it across
// scene changes and adds T to it. The instance goes with its node (and with
// SingletonRegistry::ResetAll). The engine's calls arrive as OnAwake (at creation), OnStart
// (before its first frame), OnUpdate (every frame) and BeforeOnDestroy (on destruction).
template <class T>
class SingletonMono : public engine::Component {
public:
    static T& Instance() {
        if (!instance_) {
            engine::Scene& scene = engine::ActiveScene();
            engine::Node& node = scene.CreateNode(SingletonTypeName(typeid(T)));
            scene.DontDestroyOnLoad(node);
            T* existing = node.GetComponent<T>();
            T& component = existing ? *existing : node.template AddComponent<T>();
            instance_ = &component;
            engine::NodeRef ref = node.Ref();
            SingletonRegistry::Track([ref] {
                if (engine::Node* n = ref.Get()) {
                    if (engine::Scene* s = n->GetScene())
                        s->DestroyImmediate(*n);
                }
            });
        }
        return *instance_;
    }
    static bool Exists() { return instance_ != nullptr; }

    std::unique_ptr<engine::Component> Clone() const override {
        if constexpr (std::is_copy_constructible_v<T>) {
            return std::make_unique<T>(static_cast<const T&>(*this));
        } else {
            return nullptr;
        }
    }

protected:
    SingletonMono() = default;
    SingletonMono(const SingletonMono& other) : engine::Component(other) {}
    ~SingletonMono() override {
        if (instance_ == this)
            instance_ = nullptr;
    }

    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void BeforeOnDestroy() {}

private:
    void Awake() final {
        if (!instance_)
            instance_ = static_cast<T*>(this);
        OnAwake();
    }
    void Start() final { OnStart(); }
    void Update() final { OnUpdate(); }
    void OnDestroy() final {
        BeforeOnDestroy();
        if (instance_ == this)
            instance_ = nullptr;
    }

    static inline T* instance_ = nullptr;
};
