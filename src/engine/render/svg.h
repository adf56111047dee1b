#pragma once

#include <optional>
#include <string>
#include <string_view>

// The little that the engine itself reads of an SVG document.
namespace engine::svg {

/// The opening tag of the `svg` element. Throws when there is none.
std::string_view RootTag(std::string_view document);
/// A view into `tag`.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name);
/// The rasteriser misreads a gradient's `x2="1"` as one pixel. This writes such fractions as percentages.
std::string WithPercentGradients(std::string_view document);

}  // namespace engine::svg
