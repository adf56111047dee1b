/*
 * Turns a compiled plan into live nodes and components. Parsing expands the YAML document into a
 * draft, compiles that into a plan and wraps it in a template. A copy is made from the plan in
 * three passes: nodes, then components, then field values, in which links are replaced by the new
 * objects. The root stays inactive meanwhile, and `Instantiate` gives it its planned state at the
 * end.
 */
#include "engine/assets/template.h"

#include "engine/assets/assets.h"
#include "engine/assets/template_draft.h"
#include "engine/assets/template_plan.h"
#include "engine/base/error.h"
#include "engine/scene/component.h"

namespace engine {

namespace {

using Objects = std::vector<Ref<Object>>;

Ref<Node> MakeNode(const TemplatePlan::NodePlan& plan, const Ref<Node>& parent) {
    Ref<Node> node = Node::Create(plan.name, parent);
    // The root, whose planned parent is -1, starts inactive whatever the plan says, so that its
    // components are not switched on before their fields are set.
    node->SetActive(plan.active && plan.parent >= 0);
    node->SetTag(plan.tag);
    node->SetLayer(plan.layer);
    node->SetAnchors(plan.anchorMin, plan.anchorMax);
    node->SetPivot(plan.pivot);
    node->SetSizeDelta(plan.sizeDelta);
    // Depth goes first: this call also writes x and y, which the anchored position then settles.
    node->SetLocalPosition({0, 0, plan.position.z});
    node->SetAnchoredPosition(plan.position.xy());
    node->SetLocalRotation(plan.rotation);
    node->SetLocalScale(plan.scale);
    return node;
}

Value FollowLinks(const Value& value, const Objects& objects) {
    if (value.GetKind() == Value::Kind::List) {
        ValueList list = value.AsList();
        for (Value& item : list) item = FollowLinks(item, objects);
        return list;
    }
    if (value.GetKind() == Value::Kind::Map) {
        ValueMap map = value.AsMap();
        for (auto& [key, item] : map) item = FollowLinks(item, objects);
        return map;
    }
    auto link = std::static_pointer_cast<TemplatePlan::Link>(value.Unbox(typeid(TemplatePlan::Link)));
    if (!link) return value;
    // Nodes come before components in `objects`: with 3 nodes, index 4 is the second component.
    if (!link->method) return objects[link->object];
    return MethodCall{objects[link->object], link->method, link->arguments};
}

void Assign(const TemplatePlan::ComponentPlan& plan, Object& component, const Objects& objects) {
    // The cast to void gives the address of the whole derived object, which can differ from that
    // of its `Object` base.
    Instance instance{plan.type, dynamic_cast<void*>(&component)};
    for (const TemplatePlan::Assignment& assignment : plan.assignments) {
        try {
            assignment.field->Set(instance,
                                  assignment.hasLinks ? FollowLinks(assignment.value, objects) : assignment.value);
        } catch (const std::exception& failure) {
            throw Error("{0}: {1}: {2}", assignment.where, assignment.field->name, failure.what());
        }
    }
}

}  // namespace

std::shared_ptr<const Template> Template::Parse(const AssetFile& file) {
    Document document = Document::Parse(file);
    // Read from the file itself, since expansion drops the flag; the `abstract` of a base
    // therefore does not carry over.
    const Document* isAbstract = document.Find("abstract");
    TemplateDraft draft = TemplateDraft::Expand(document, file.Name());
    return std::make_shared<Template>(
        std::make_unique<TemplatePlan>(TemplatePlan::Compile(draft, isAbstract && isAbstract->As<bool>())));
}

Template::Template(std::unique_ptr<const TemplatePlan> plan) : plan_(std::move(plan)) {}

// Defined here, where `TemplatePlan` is complete, as the `unique_ptr` needs for deletion.
Template::~Template() = default;

const std::string& Template::Name() const { return plan_->nodes.front().name; }

Ref<Node> Template::Instantiate(const Ref<Node>& parent) const {
    Ref<Node> root = InstantiateInactive(parent);
    root->SetActive(plan_->nodes.front().active);
    return root;
}

Ref<Node> Template::InstantiateInactive(const Ref<Node>& parent) const {
    std::vector<Ref<Node>> nodes;
    try {
        for (const auto& node : plan_->nodes)
            nodes.push_back(MakeNode(node, node.parent < 0 ? parent : nodes[node.parent]));
        Objects objects(nodes.begin(), nodes.end());
        // All components exist before any field is set, so links may point forwards or in a
        // circle.
        for (const auto& component : plan_->components) objects.push_back(nodes[component.node]->Add(*component.type));
        for (size_t i = 0; i < plan_->components.size(); ++i)
            Assign(plan_->components[i], *objects[nodes.size() + i], objects);
    } catch (const std::exception&) {
        // The unfinished copy is taken down from its root before the error goes on. The list is
        // empty if the root itself failed.
        if (!nodes.empty()) DestroyImmediate(nodes.front());
        throw;
    }
    return nodes.front();
}

void RegisterTemplates() {
    Assets::AddLoader({".yaml"}, &Template::Parse);
    // Expansion loads bases as raw documents, so the same extension needs a second loader, for
    // `Document`.
    Assets::AddLoader(
        {".yaml"}, +[](const AssetFile& file) { return std::make_shared<const Document>(Document::Parse(file)); });
    RegisterWith<Template>([](Class<Template>& c) { c.Method("Instantiate", &Template::Instantiate); });
}

}  // namespace engine
