#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "host/foundation/prelude.h"

namespace Host {

/// The base of a plain service that is made on first use. Main thread only.
template <class T>
class Singleton : public Object {
public:
    static Ref<T> Instance() {
        if (!instance_) instance_ = std::make_unique<T>();
        return instance_.get();
    }

    static void SetInstance(std::unique_ptr<T> instance) {
        // The old one may be in the middle of a call, so it is kept until the program ends; but it is dead to
        // everyone else, so that what it listens to no longer reaches it.
        if (instance_) {
            instance_->RevokeRefs();
            retired_.push_back(std::move(instance_));
        }
        instance_ = std::move(instance);
    }

    /// The next `Instance` is a new one.
    virtual void Destory() { SetInstance(nullptr); }

protected:
    static Class<T>& DescribeSingleton(Class<T>& c) {
        return c.StaticProperty("Instance", &Instance).Method("Destory", &Singleton::Destory);
    }

private:
    static inline std::unique_ptr<T> instance_;
    static inline std::vector<std::unique_ptr<T>> retired_;
};

/// A node that survives scene changes, named after the singleton that it will carry.
Ref<Node> CreateSingletonNode(const std::type_info& type);

/// The base of a service that is a component: the scene's own if it has one, otherwise made on first use, on a
/// persistent node. Main thread only.
template <class T>
class MonoSingleton : public Component {
public:
    static Ref<T> Instance() {
        if (!instance_) instance_ = Scene::FindComponent<T>();
        if (!instance_) {
            transform_ = CreateSingletonNode(typeid(T));
            instance_ = transform_->template Add<T>();
        }
        return instance_;
    }

    /// Empty where `Instance` would have to look or create: for hooks that run at exit.
    static const Ref<T>& Existing() { return instance_; }
    /// The node that `Instance` made; empty when it found the component.
    static Ref<Node> TF() { return transform_; }

    virtual void Destory() { Destroy(GetNode()); }

protected:
    static Class<T>& DescribeSingleton(Class<T>& c) {
        return c.StaticProperty("Instance", &Instance)
            .StaticProperty("TF", &TF)
            .Method("Destory", &MonoSingleton::Destory);
    }

private:
    static inline Ref<T> instance_;
    static inline Ref<Node> transform_;
};

}  // namespace Host
