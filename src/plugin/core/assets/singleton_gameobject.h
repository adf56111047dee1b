#pragma once

#include "engine/scene/node.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// The node that single-instance components share. A scene change destroys it, and the next use makes a new one.
class SingletonGameobject {
public:
    static Ref<Node> Instance() {
        if (!m_instance) m_instance = Node::Create("SingletonGO");
        return m_instance;
    }

private:
    static inline Ref<Node> m_instance;
};

}  // namespace Fish
