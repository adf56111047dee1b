/*
 * Makes the persistent node for a component singleton, naming it after the type with dots for
 * "::".
 */
#include "host/foundation/core/singleton.h"

#include "engine/base/text.h"
#include "engine/scene/value.h"

namespace Host {

Ref<Node> CreateSingletonNode(const std::type_info& type) {
    Ref<Node> node = Node::Create(Replace(TypeName(type), "::", ".") + "_(singleton)");
    node->MakePersistent();
    return node;
}

}  // namespace Host
