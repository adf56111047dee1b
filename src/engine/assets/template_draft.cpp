/*
 * Flattens a template document and the bases it builds on into one tree of drafts, still as text.
 * For each node a merger walks up the `use` chain, collecting settings and filling in parameters,
 * then applies components and children on the way back, so that later layers override the base.
 * Children are gathered as stacks of layers and expanded, each by its own merger, once their
 * parent's layers have all been applied.
 */
#include "engine/assets/template_draft.h"

#include <cctype>

#include "engine/assets/assets.h"
#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {

namespace {

// Depth grows with each base and each level of children, so a template that uses itself through
// either ends in an error instead of endless recursion.
constexpr int kDeepestNesting = 64;

/// The descriptions of one node, from its base's to the last override.
using Layers = std::vector<Document>;

// A few classes keep the lower-case names that scripts know them by; their keys are found in the registry.
bool IsComponent(const Document& member) {
    if (std::isupper(static_cast<unsigned char>(member.key[0]))) return true;
    const ClassInfo* type = Registry::Find(member.key);
    return type && type->IsA(typeid(Component));
}

// Whatever is neither structural nor a component counts as a setting, even a misspelt key. That
// fails when the plan is compiled, unless a base takes it as a parameter.
bool IsSetting(const Document& member) {
    for (const char* structural : {"use", "params", "slot", "repeat", "children", "abstract"})
        if (member.key == structural) return false;
    return !IsComponent(member);
}

/// Replaces each `$name` or `${name}` of a known parameter.
std::string Interpolate(const std::string& text, const Document& params) {
    std::string result;
    for (size_t at = 0; at < text.size();) {
        // At the last character `text[at + 1]` reads the terminating null, which is allowed. For
        // "a${n}b" with n = 2, `at` is 1, `start` 3 and `end` 4; the step at the bottom then skips
        // the brace to 5, giving "a2b".
        size_t start = at + 1 + (text[at + 1] == '{'), end = start;
        while (text[at] == '$' && (IsLetter(text[end]) || IsDigit(text[end]))) ++end;
        const Document* param = end > start ? params.Find(text.substr(start, end - start)) : nullptr;
        if (!param) {
            // An unknown name stays as written, so a "$n" in a repeated child can wait until the
            // counters are filled in.
            result += text[at++];
            continue;
        }
        if (!param->IsNull()) result += param->Text();
        at = end + (start > at + 1);
    }
    return result;
}

void Substitute(Document& document, const Document& params) {
    std::string key = Interpolate(document.key, params);
    // A text that is nothing but "$name" takes over the whole parameter, list or map included,
    // while "${name}" gives text. The key is worked out beforehand and put back afterwards because
    // the assignment overwrites it.
    if (const Document* whole = document.text.starts_with('$') ? params.Find(document.text.substr(1)) : nullptr) {
        document = *whole;  // It keeps its own file, which its asset names are relative to.
    } else {
        document.text = Interpolate(document.text, params);
        for (Document& part : document.parts) Substitute(part, params);
    }
    document.key = std::move(key);
}

/// A template file with its parameters filled in. Those that it takes are removed from `settings`.
Document WithParams(Document file, Document& settings) {
    Document params = file.Find("params") ? *file.Find("params") : Document();
    // Loops over a copy, because `Set` changes `params` on the way.
    for (const Document& declared : std::vector(params.Members())) {
        if (const Document* given = settings.Find(declared.key)) params.Set(*given);
        // A taken setting must go, or it would be passed on to deeper bases and end up as a
        // setting of the node.
        std::erase_if(settings.parts, [&](const Document& setting) { return setting.key == declared.key; });
    }
    Substitute(file, params);
    return file;
}

Document Wrapped(std::string key, Document inner) {
    Document outer{.kind = Document::Kind::Map, .key = std::move(key), .path = inner.path, .line = inner.line};
    outer.parts.push_back(std::move(inner));
    return outer;
}

/// Merges the layers of one node. Its children are only gathered, so that an override can still change their
/// parameters.
class Merger {
public:
    TemplateDraft Expand(const Layers& layers, std::string_view key, int depth) {
        // Repeats such as "fish#2" all get the name "fish"; the number only keeps their entries
        // apart while merging.
        draft_.name = key.substr(0, key.find('#'));
        Apply(layers, {}, depth);
        for (const auto& [childKey, childLayers] : children_)
            draft_.children.push_back(Merger().Expand(childLayers, childKey, depth + 1));
        return std::move(draft_);
    }

private:
    // Settings travel down the chain of bases; each takes those that are its parameters.
    void Apply(const Layers& layers, const Document& overrides, int depth) {
        Document settings;
        const Document* use = nullptr;
        for (const Document& layer : layers) {
            for (const Document& member : layer.Members()) {
                if (member.key == "use" && !member.IsNull()) use = &member;
                if (IsSetting(member) && !member.IsNull()) settings.Set(member);
            }
        }
        // Set last, so the user's values win: if the base says size 3 and its user 5, 5 remains.
        for (const Document& setting : overrides.Members()) settings.Set(setting);

        if (use) {
            if (depth > kDeepestNesting) use->Fail("a template uses itself");
            Document base = WithParams(LoadBase(*use), settings);
            // The base's parts go in before this level's, which can then change or remove them.
            // Settings are stored only at the end of the chain, when all have been gathered.
            Apply({base}, settings, depth + 1);
        } else {
            draft_.settings = std::move(settings);
        }
        for (const Document& layer : layers) ApplyParts(layer);
    }

    static Document LoadBase(const Document& use) {
        const std::string& name = use.Text();
        try {
            return *Assets::LoadNear<const Document>(name, AddressOf(*use.path));
        } catch (const std::exception& failure) {
            use.Fail(failure.what());
        }
    }

    void ApplyParts(const Document& layer) {
        for (const Document& member : layer.Members())
            if (IsComponent(member)) MergeComponent(member);
        if (const Document* children = layer.Find("children"))
            for (const Document& child : children->Members()) AddRepeated(child);
        // Read after the layer's own children, so that only later layers put theirs into the slot.
        if (const Document* slot = layer.Find("slot")) slot_ = slot->Text();
    }

    void MergeComponent(const Document& fields) {
        if (fields.Is("remove")) {
            std::erase_if(draft_.components.parts, [&](const Document& other) { return other.key == fields.key; });
            return;
        }
        const Document* inherited = draft_.components.Find(fields.key);
        Document merged = inherited ? *inherited : fields;
        // An empty field leaves the inherited value; a given one replaces it whole, so lists are
        // not joined.
        for (const Document& field : fields.Members())
            if (!field.IsNull()) merged.Set(field);
        draft_.components.Set(std::move(merged));
    }

    void AddRepeated(const Document& child) {
        const Document* repeat = child.Is("remove") ? nullptr : child.Find("repeat");
        if (!repeat) return AddChild(child);
        // A count of 3 turns "fish" into "fish#1" to "fish#3", while "lane$i" becomes "lane0" to
        // "lane2" and needs no suffix. Zero or less adds nothing.
        for (int n = 1, count = repeat->As<int>(); n <= count; ++n) {
            Document copy = child, counters;
            counters.Set({.kind = Document::Kind::Scalar,
                          .key = "n",
                          .text = ToText(n),
                          .path = child.path,
                          .line = child.line});
            counters.Set({.kind = Document::Kind::Scalar,
                          .key = "i",
                          .text = ToText(n - 1),
                          .path = child.path,
                          .line = child.line});
            std::erase_if(copy.parts, [](const Document& member) { return member.key == "repeat"; });
            Substitute(copy, counters);
            if (copy.key == child.key) copy.key += "#" + ToText(n);
            AddChild(std::move(copy));
        }
    }

    void AddChild(Document child) {
        auto named = [&] {
            return std::ranges::find(children_, child.key.substr(0, child.key.find('/')), &Child::first);
        };
        // A name that is not yet a child goes into the slot: with slot "panel", "button" becomes
        // "panel/button". The lookup is then repeated with the longer key.
        if (named() == children_.end() && !slot_.empty()) child.key = slot_ + "/" + child.key;
        auto existing = named();
        size_t slash = child.key.find('/');
        if (existing == children_.end()) {
            if (slash != std::string::npos || child.Is("remove")) child.Fail("there is no such child to change");
            children_.push_back({child.key, {child}});
        } else if (slash != std::string::npos) {
            child.key.erase(0, slash + 1);
            // For "a/b/c" the key becomes "b/c" and is handed to "a" as a layer with that one
            // child. The merger of "a" repeats this one level down, removals included.
            existing->second.push_back(Wrapped(existing->first, Wrapped("children", std::move(child))));
        } else if (child.Is("remove")) {
            children_.erase(existing);
        } else {
            existing->second.push_back(std::move(child));
        }
    }

    using Child = std::pair<std::string, Layers>;

    TemplateDraft draft_;
    std::vector<Child> children_;
    std::string slot_;
};

}  // namespace

TemplateDraft TemplateDraft::Expand(const Document& file, std::string name) {
    // The outermost file is given no settings, so its parameters take their defaults.
    Document noSettings;
    return Merger().Expand({WithParams(file, noSettings)}, name, 0);
}

}  // namespace engine
