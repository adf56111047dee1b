#pragma once

#include <string>
#include <vector>

#include "engine/assets/document.h"

namespace engine {

/// A template's node once `use`, `params`, `slot` and `repeat` have been worked in: still text, but all in one tree.
struct TemplateDraft {
    static TemplateDraft Expand(const Document& file, std::string name);

    std::string name;
    Document settings;    // "size", "anchor" and the like.
    Document components;  // Class name to fields.
    std::vector<TemplateDraft> children;
};

}  // namespace engine
