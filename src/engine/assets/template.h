#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.h"

namespace engine {

struct AssetFile;
struct TemplatePlan;

/// A tree of nodes and components described in YAML (docs/templates.md): parsed and checked once, then copied from
/// memory. Load one with `Assets::Load<const Template>`; a mistake in it throws an error that starts "file:line:".
class Template {
public:
    static std::shared_ptr<const Template> Parse(const AssetFile& file);
    explicit Template(std::unique_ptr<const TemplatePlan> plan);
    ~Template();

    /// The file's name, which is also the name of each copy's root.
    const std::string& Name() const;
    /// Its components are created and enabled before this returns.
    Ref<Node> Instantiate(const Ref<Node>& parent = {}) const;
    /// No hook runs until the copy is activated.
    Ref<Node> InstantiateInactive(const Ref<Node>& parent = {}) const;

private:
    std::unique_ptr<const TemplatePlan> plan_;
};

/// Teaches `Assets` to load templates.
void RegisterTemplates();

}  // namespace engine
