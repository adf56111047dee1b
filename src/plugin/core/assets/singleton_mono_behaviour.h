#pragma once

#include "engine/scene/component.h"
#include "plugin/core/assets/singleton_gameobject.h"

namespace Fish {

/// The base of a single-instance component: the first one that is created, or else one that is added to the shared
/// node on first use.
template <class T>
class SingletonMonoBehaviour : public Component {
public:
    static Ref<T> Instance() {
        if (!m_instance) m_instance = SingletonGameobject::Instance()->template GetOrAdd<T>();
        return m_instance;
    }

protected:
    SingletonMonoBehaviour() { Always(Hook::Create, &SingletonMonoBehaviour::BecomeInstance); }

private:
    void BecomeInstance() {
        if (!m_instance) m_instance = static_cast<T*>(this);
    }

    static inline Ref<T> m_instance;
};

}  // namespace Fish
