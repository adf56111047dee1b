#pragma once

#include <string>
#include <vector>

#include "engine/scene/registry.h"

namespace engine {

struct TemplateDraft;

/// A template with every name looked up and every value checked: what remains is to make the objects.
struct TemplatePlan {
    /// An abstract template is only built upon, so it may leave references and bindings open.
    static TemplatePlan Compile(const TemplateDraft& draft, bool isAbstract);

    struct NodePlan {
        std::string name, tag;
        int parent = -1, layer = 0;
        bool active = true;
        Vec3 position, scale{1, 1, 1};
        Quat rotation;
        Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f}, sizeDelta;
    };

    /// Stands, in a value, for a part of the copy that is being made, or for a call to one.
    struct Link {
        size_t object;  // Counts the nodes, then the components.
        const MethodInfo* method = nullptr;
        ValueList arguments;
    };

    struct Assignment {
        const FieldInfo* field;
        Value value;
        bool hasLinks;
        std::string where;
    };

    struct ComponentPlan {
        int node;
        const ClassInfo* type;
        std::vector<Assignment> assignments;
    };

    std::vector<NodePlan> nodes;  // Parents before their children.
    std::vector<ComponentPlan> components;
};

}  // namespace engine
