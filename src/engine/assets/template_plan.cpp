/*
 * Compiles a draft into a plan with its names resolved and its values converted, so that mistakes
 * show up with their place while loading. The first pass lays out nodes and components and reads
 * node settings. The second prepares field values; it has to wait because links are indexes that
 * count all nodes and then the components. A counter tells which values each copy must still
 * resolve or build for itself.
 */
#include "engine/assets/template_plan.h"

#include <map>

#include "engine/assets/assets.h"
#include "engine/assets/template_draft.h"
#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/scene/layers.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

using NodePlan = TemplatePlan::NodePlan;
using Link = TemplatePlan::Link;

/// Runs `step`, and blames `where` for its failure.
template <class Step>
auto Blaming(const Document& where, Step step) {
    try {
        return step();
    } catch (const std::exception& failure) {
        where.Fail(failure.what());
    }
}

// Node settings.

void ReadAnchor(const Document& anchor, NodePlan& node) {
    // Each is min x, min y, max x, max y, with y pointing up: "fill-top" spans x from 0 to 1 at y
    // = 1.
    static const std::map<std::string, Vec4> kPresets = {
        {"top-left", {0, 1, 0, 1}},    {"top", {.5f, 1, .5f, 1}},        {"top-right", {1, 1, 1, 1}},
        {"left", {0, .5f, 0, .5f}},    {"center", {.5f, .5f, .5f, .5f}}, {"right", {1, .5f, 1, .5f}},
        {"bottom-left", {0, 0, 0, 0}}, {"bottom", {.5f, 0, .5f, 0}},     {"bottom-right", {1, 0, 1, 0}},
        {"fill", {0, 0, 1, 1}},        {"fill-x", {0, .5f, 1, .5f}},     {"fill-y", {.5f, 0, .5f, 1}},
        {"fill-top", {0, 1, 1, 1}},    {"fill-bottom", {0, 0, 1, 0}},    {"fill-left", {0, 0, 0, 1}},
        {"fill-right", {1, 0, 1, 1}}};
    // Two numbers are one point for both corners; like four numbers, they leave the pivot alone.
    if (anchor.parts.size() == 2) {
        node.anchorMin = node.anchorMax = anchor.As<Vec2>();
        return;
    }
    bool isPreset = anchor.kind == Document::Kind::Scalar;
    if (isPreset && !kPresets.contains(anchor.text)) anchor.Fail("expected an anchor such as top-left, center or fill");
    Vec4 corners = isPreset ? kPresets.at(anchor.text) : anchor.As<Vec4>();
    node.anchorMin = {corners.x, corners.y};
    node.anchorMax = {corners.z, corners.w};
    // A preset puts the pivot in the middle of its anchors: "top-right" gives (1, 1), "fill-left"
    // (0, 0.5).
    if (isPreset) node.pivot = Lerp(node.anchorMin, node.anchorMax, 0.5f);
}

/// Left, top, right, bottom; from one number, two or four.
Vec4 ReadMargin(const Document& margin) {
    if (margin.parts.size() == 4) return margin.As<Vec4>();
    Vec2 sides = margin.parts.empty() ? Vec2{margin.As<float>(), margin.As<float>()} : margin.As<Vec2>();
    return {sides.x, sides.y, sides.x, sides.y};
}

Vec3 ReadScale(const Document& scale) {
    if (scale.parts.empty()) return Vec3::All(scale.As<float>());
    return scale.parts.size() == 2 ? Vec3(scale.As<Vec2>(), 1) : scale.As<Vec3>();
}

void ReadSettings(const Document& settings, NodePlan& node) {
    // Done ahead of the loop, so that an explicit `pivot` overrides the preset's wherever it
    // stands among the settings.
    if (const Document* anchor = settings.Find("anchor")) ReadAnchor(*anchor, node);
    Vec4 margin;
    for (const Document& setting : settings.Members()) {
        const std::string& key = setting.key;
        if (key == "name")
            node.name = setting.Text();
        else if (key == "tag")
            node.tag = setting.Text();
        else if (key == "layer")
            node.layer = setting.As<Layer>();
        else if (key == "active")
            node.active = setting.As<bool>();
        else if (key == "position")
            node.position = setting.As<Vec3>();
        else if (key == "rotation")
            node.rotation = Quat::Euler(setting.parts.empty() ? Vec3(0, 0, setting.As<float>()) : setting.As<Vec3>());
        else if (key == "scale")
            node.scale = ReadScale(setting);
        else if (key == "pivot")
            node.pivot = setting.As<Vec2>();
        else if (key == "size")
            node.sizeDelta = setting.As<Vec2>();
        else if (key == "margin")
            margin = ReadMargin(setting);
        else if (key != "anchor")
            setting.Fail("this is neither a node setting nor a parameter of its base");
    }
    // Along an axis that stretches, the margins decide the size.
    if (node.anchorMin.x != node.anchorMax.x) {
        // Left 10 and right 30 with pivot 0.5 make the size -40, which is 40 less than the
        // anchored span, and shift the position by 10 - 20 = -10. This waits for the loop to end
        // because it needs the final pivot. It overrides `size` on this axis but adds to
        // `position`.
        node.sizeDelta.x = -(margin.x + margin.z);
        node.position.x += margin.x + node.sizeDelta.x * node.pivot.x;
    }
    if (node.anchorMin.y != node.anchorMax.y) {
        node.sizeDelta.y = -(margin.y + margin.w);
        // Counted from the bottom, as y points up: top 4 and bottom 8 with pivot 0.5 give a size
        // of -12 and a shift of 8 - 6 = 2.
        node.position.y += margin.w + node.sizeDelta.y * node.pivot.y;
    }
}

const ClassInfo& ClassNamed(const std::string& name, const Document& where) {
    // Whether the lookup throws or finds nothing, the error names `where`.
    const ClassInfo* type = Blaming(where, [&] { return Registry::Find(name); });
    if (!type) where.Fail(Format("there is no class {0}", name));
    return *type;
}

class Compiler {
public:
    explicit Compiler(bool isAbstract) : isAbstract_(isAbstract) {}

    TemplatePlan Compile(const TemplateDraft& root) {
        AddNode(root, -1);
        // Starts only when all nodes and components are known, since a reference may point to a
        // later one and component indexes start after the last node. `fields_` points into `root`,
        // which must stay alive until this is done.
        for (size_t i = 0; i < plan_.components.size(); ++i) AddAssignments(plan_.components[i], *fields_[i]);
        return std::move(plan_);
    }

private:
    void AddNode(const TemplateDraft& draft, int parent) {
        int index = static_cast<int>(plan_.nodes.size());
        // The parent is already in the plan, so its layer, set or inherited, becomes this node's
        // default.
        NodePlan node{.name = draft.name, .parent = parent, .layer = parent < 0 ? 0 : plan_.nodes[parent].layer};
        ReadSettings(draft.settings, node);
        plan_.nodes.push_back(std::move(node));
        children_.emplace_back();
        if (parent >= 0) children_[parent].push_back(index);

        for (const Document& fields : draft.components.Members()) {
            // The part after "#" lets one node hold two components of a class, as in "Door" and
            // "Door#2".
            const ClassInfo& type = ClassNamed(fields.key.substr(0, fields.key.find('#')), fields);
            if (!type.createComponent) fields.Fail("this class is no component");
            plan_.components.push_back({index, &type});
            fields_.push_back(&fields);
        }
        for (const TemplateDraft& child : draft.children) AddNode(child, index);
    }

    void AddAssignments(TemplatePlan::ComponentPlan& component, const Document& fields) {
        node_ = component.node;
        for (const Document& given : fields.Members()) {
            // Looked up before the null test, so a misspelt name fails even without a value.
            const FieldInfo& field = FieldNamed(*component.type, given);
            if (given.IsNull()) continue;
            int before = perCopyValues_;
            Value value = Prepare(given, *field.type);
            component.assignments.push_back({&field, value, perCopyValues_ > before, given.Where()});
        }
        // Required references are checked up through the base classes, and a null counts as
        // unbound.
        for (const ClassInfo* type = component.type; type && !isAbstract_; type = type->base) {
            for (const FieldInfo& field : type->fields) {
                bool required = field.use == FieldInfo::Use::Required && field.type->kind == ValueType::Kind::Reference;
                const Document* given = fields.Find(field.name);
                if (required && (!given || given->IsNull())) fields.Fail(Format("{0} is not bound", field.name));
            }
        }
    }

    static const FieldInfo& FieldNamed(const ClassInfo& type, const Document& given) {
        const FieldInfo* field = type.FindField(given.key);
        if (!field || !field->IsAuthored()) given.Fail(Format("{0} has no such field for templates", type.name));
        return *field;
    }

    // Values.

    Value Prepare(const Document& given, const ValueType& type) {
        // The callers for fields skip nulls themselves; this covers null items in lists and maps.
        if (given.IsNull()) return {};
        switch (type.kind) {
            case ValueType::Kind::Text: return given.Text();
            case ValueType::Kind::Reference: return PrepareReference(given, *type.type);
            case ValueType::Kind::Calls:
                // Passing `type` itself, not an element type, makes each item come back here as a
                // call.
                return given.kind == Document::Kind::List ? PrepareList(given, type) : PrepareCall(given);
            case ValueType::Kind::List: return PrepareList(given, *type.element);
            case ValueType::Kind::Map: return PrepareMap(given, *type.element);
            case ValueType::Kind::Plain: return Blaming(given, [&] { return type.roundTrip(given.ToValue()); });
            default: break;
        }
        // A plain text names an asset if the type has a loader. Anything else is read as a struct
        // written in place, so a registered asset type can also be given as a map.
        if (given.kind != Document::Kind::Scalar || !Assets::HasLoader(*type.type)) return PrepareStruct(given, type);
        return Blaming(given, [&] { return Assets::LoadNear(*type.type, given.text, AddressOf(*given.path)); });
    }

    Value PrepareList(const Document& given, const ValueType& element) {
        ValueList list;
        for (const Document& item : given.Items()) list.push_back(Prepare(item, element));
        return list;
    }

    Value PrepareMap(const Document& given, const ValueType& element) {
        ValueMap map;
        for (const Document& member : given.Members()) {
            // Only a number in its usual form becomes one: "7" does, but "07" stays text, because
            // 7 turns back into "7".
            std::optional<int64_t> number = TryParseInt64(member.key);
            map.emplace_back(number && ToText(*number) == member.key ? Value(*number) : Value(member.key),
                             Prepare(member, element));
        }
        return map;
    }

    // A struct is built here once, unless it has links or each copy must own one.
    Value PrepareStruct(const Document& given, const ValueType& type) {
        const ClassInfo* info = Registry::Find(*type.type);
        if (!info) given.Fail(Format("{0} is not registered", TypeName(*type.type)));
        int before = perCopyValues_;
        ValueMap map;
        for (const Document& member : given.Members()) {
            const FieldInfo& field = FieldNamed(*info, member);
            if (!member.IsNull()) map.emplace_back(member.key, Prepare(member, *field.type));
        }
        // Counted even if it holds no links: the map is then kept, and each copy builds its own
        // object from it. Enclosing structs see the count rise too and stay maps as well.
        if (type.kind == ValueType::Kind::Shared) ++perCopyValues_;
        return perCopyValues_ > before ? Value(map) : Blaming(given, [&] { return type.roundTrip(map); });
    }

    Value Linked(Link link) {
        ++perCopyValues_;
        return link;
    }

    /// "path" or "path:Class".
    Value PrepareReference(const Document& given, const std::type_info& declared) {
        // For "hud/score:Label" the node is hud/score and the class Label; without a colon the
        // field's declared type is searched for.
        size_t colon = given.Text().find(':');
        int node = FindNode(given.text.substr(0, colon), given);
        const std::type_info& wanted =
            colon == std::string::npos ? declared : *ClassNamed(given.text.substr(colon + 1), given).type;
        std::optional<size_t> object = ObjectOn(node, wanted);
        if (!object) given.Fail(Format("{0} has no {1}", plan_.nodes[node].name, TypeName(wanted)));
        return Linked({*object});
    }

    /// "[path:]Class.Method[(arguments)]"
    Value PrepareCall(const Document& given) {
        size_t open = given.Text().find('(');
        std::string head = given.text.substr(0, open);
        // In "panel:Door.Open(1, 2)" the colon is at 5 and the dot at 10, leaving "Door" as the
        // class. The last dot is taken, so a path may contain "..". Without a colon, `npos + 1`
        // wraps to 0 and the class begins the text.
        size_t colon = head.find(':'), dot = head.rfind('.');
        if (dot == std::string::npos || (open != std::string::npos && !given.text.ends_with(')')))
            given.Fail("expected Class.Method");
        const ClassInfo& type = ClassNamed(head.substr(colon + 1, dot - colon - 1), given);

        Link link;
        if (open != std::string::npos) {
            // The arguments are read as a YAML list: "(1, 2)" becomes "[1, 2]", and "()" an empty
            // list. They are plain values, in which no paths are looked up.
            std::string list = "[" + given.text.substr(open + 1, given.text.size() - open - 2) + "]";
            link.arguments = Blaming(given, [&] { return Document::Parse({.bytes = list}).ToValue().AsList(); });
        }
        link.method = type.FindMethod(head.substr(dot + 1), link.arguments.size());
        if (!link.method) given.Fail(Format("{0} has no method {1}", type.name, head.substr(dot + 1)));

        std::optional<size_t> target = colon == std::string::npos
                                           ? NearestObject(*type.type)
                                           : ObjectOn(FindNode(head.substr(0, colon), given), *type.type);
        // An abstract template may lack the target, and the call is then left empty. A path that
        // leads nowhere still fails in `FindNode`.
        if (!target && isAbstract_) return {};
        if (!target) given.Fail(Format("the template has no {0} there", type.name));
        link.object = *target;
        return Linked(std::move(link));
    }

    // Looking up the template's own parts.

    std::optional<size_t> ObjectOn(int node, const std::type_info& type) const {
        // Nodes are numbered first, so a node is its own index; with 5 nodes, component 2 is
        // object 7. If several components fit, the first added wins, and a derived class counts as
        // its base.
        if (type == typeid(Node)) return node;
        for (size_t i = 0; i < plan_.components.size(); ++i)
            if (plan_.components[i].node == node && plan_.components[i].type->IsA(type)) return plan_.nodes.size() + i;
        return std::nullopt;
    }

    /// On the current node or above it; failing that, anywhere.
    std::optional<size_t> NearestObject(const std::type_info& type) const {
        for (int node = node_; node >= 0; node = plan_.nodes[node].parent)
            if (auto object = ObjectOn(node, type)) return object;
        for (int node = 0; node < std::ssize(plan_.nodes); ++node)
            if (auto object = ObjectOn(node, type)) return object;
        return std::nullopt;
    }

    /// -1 when the path leads nowhere.
    int Follow(int node, const std::vector<std::string>& steps) const {
        for (const std::string& step : steps) {
            // Once the path has failed, -1 is carried through the remaining steps, also after ".."
            // at the root.
            if (node < 0 || step == ".") continue;
            // Names are those in the plan, after any `name` setting. Of siblings with the same
            // name the first is taken.
            auto child =
                std::ranges::find_if(children_[node], [&](int index) { return plan_.nodes[index].name == step; });
            node = step == ".." ? plan_.nodes[node].parent : child != children_[node].end() ? *child : -1;
        }
        return node;
    }

    /// The nearest match below the current node; failing that, below its parent, and so on up.
    int FindNode(const std::string& path, const Document& where) const {
        std::vector<std::string> steps = Split(path, '/');
        for (int scope = node_; scope >= 0; scope = plan_.nodes[scope].parent) {
            // Tries the path from every node of a level before going one deeper, so an "icon"
            // directly below the scope beats one further down. Matches from two nodes of the same
            // level are an error rather than a guess. The wider scope of the parent is searched
            // only when the whole subtree has none.
            for (std::vector<int> level{scope}; !level.empty();) {
                std::vector<int> matches, below;
                for (int node : level) {
                    if (int match = Follow(node, steps); match >= 0) matches.push_back(match);
                    below.insert(below.end(), children_[node].begin(), children_[node].end());
                }
                if (matches.size() > 1)
                    where.Fail(Format("several children are called {0}; give more of the path", path));
                if (!matches.empty()) return matches[0];
                level = std::move(below);
            }
        }
        where.Fail(Format("there is no child {0}", path));
    }

    bool isAbstract_;
    TemplatePlan plan_;
    std::vector<std::vector<int>> children_;  // By node.
    std::vector<const Document*> fields_;     // By component.
    int node_ = 0;                            // Whose fields are being prepared.
    // Only ever grows; callers compare it before and after to see whether a value needs work for
    // each copy.
    int perCopyValues_ = 0;
};

}  // namespace

TemplatePlan TemplatePlan::Compile(const TemplateDraft& draft, bool isAbstract) {
    return Compiler(isAbstract).Compile(draft);
}

}  // namespace engine
