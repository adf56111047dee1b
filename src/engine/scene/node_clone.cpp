#include <unordered_map>

#include "engine/base/error.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {

namespace {

/// Rewrites field values so that references to the original's parts name the copy's.
class Remapper {
public:
    explicit Remapper(const std::vector<std::pair<Ref<Object>, Ref<Object>>>& copies)
        : copies_(copies.begin(), copies.end()) {}

    void CopyFields(Instance from, Instance to, const ClassInfo& type) const {
        if (type.base) CopyFields(from, to, *type.base);
        for (const FieldInfo& field : type.fields)
            if (field.IsAuthored()) field.Set(to, Remap(field.Get(from), *field.type));
    }

private:
    Ref<Object> Remap(const Ref<Object>& object) const {
        auto copy = copies_.find(object);
        return copy != copies_.end() ? copy->second : object;
    }

    Value Remap(const Value& value, const ValueType& type) const {
        if (value.IsNil()) return value;
        switch (type.kind) {
            case ValueType::Kind::Reference: return Remap(value.AsObject());
            case ValueType::Kind::List: return RemapList(value, *type.element);
            case ValueType::Kind::Map: return RemapMap(value, *type.element);
            case ValueType::Kind::Calls: return RemapCalls(value, type);
            case ValueType::Kind::Struct:
                // The box is a copy that only this value holds.
                if (Instance copy = Instance::Of(value); copy.type) CopyFields(copy, copy, *copy.type);
                return value;
            default: return value;
        }
    }

    Value RemapList(const Value& value, const ValueType& element) const {
        ValueList list = value.AsList();
        for (Value& item : list) item = Remap(item, element);
        return list;
    }

    Value RemapMap(const Value& value, const ValueType& element) const {
        ValueMap map = value.AsMap();
        for (auto& [key, item] : map) item = Remap(item, element);
        return map;
    }

    // A callback that code has set belongs to the original, and is left behind.
    Value RemapCalls(const Value& value, const ValueType& type) const {
        if (value.GetKind() == Value::Kind::List) return RemapList(value, type);
        if (value.GetKind() != Value::Kind::Boxed) return {};
        auto call = value.As<MethodCall>();
        call.target = Remap(call.target);
        return call;
    }

    std::unordered_map<Ref<Object>, Ref<Object>> copies_;
};

}  // namespace

Ref<Node> Node::Clone(const Ref<Node>& parent) const {
    std::vector<std::pair<Ref<Object>, Ref<Object>>> copies;
    Ref<Node> copy = CopyTree({}, copies);
    Remapper remapper(copies);
    for (const auto& [original, duplicate] : copies) {
        Instance from = Instance::Of(original);
        if (from.type) remapper.CopyFields(from, Instance::Of(duplicate), *from.type);
    }
    copy->SetParent(parent);
    copy->SetActive(activeSelf_);
    return copy;
}

// The copy's root is left inactive, so that nothing is created before its fields are set.
Ref<Node> Node::CopyTree(const Ref<Node>& parent, std::vector<std::pair<Ref<Object>, Ref<Object>>>& copies) const {
    Ref<Node> copy = Create(name_, parent);
    copy->SetActive(parent && activeSelf_);
    copy->tag_ = tag_;
    copy->layer_ = layer_;
    copy->anchored_ = anchored_;
    copy->rotation_ = rotation_;
    copy->scale_ = scale_;
    copy->SetAnchors(anchorMin_, anchorMax_);
    copy->pivot_ = pivot_;
    copy->sizeDelta_ = sizeDelta_;
    copies.emplace_back(const_cast<Node*>(this), copy);

    // A component that is not registered was added by code, which will do the same for the copy.
    for (const Ref<Component>& component : components_) {
        const Component& original = *component;
        const ClassInfo* type = Registry::Find(typeid(original));
        if (type && type->createComponent) copies.emplace_back(component, copy->Add(*type));
    }
    for (const Ref<Node>& child : children_) child->CopyTree(copy, copies);
    return copy;
}

}  // namespace engine
