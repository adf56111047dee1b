/*
 * Reads single tags and attributes out of SVG text by plain string search, with no parser and no
 * tree. RootTag and Attribute return views into the caller's text, so that text must outlive them.
 * WithPercentGradients cuts the document into pieces at each '<' and rewrites those that open a
 * gradient, finding their numbers through Attribute.
 */
#include "engine/render/svg.h"

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace engine::svg {
namespace {

constexpr size_t kNowhere = std::string_view::npos;

std::string WithPercentages(std::string tag) {
    if (Attribute(tag, "gradientUnits") == "userSpaceOnUse") return tag;
    for (const char* name : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
        // Looked up afresh for each name, because a replacement shifts the text and ends earlier
        // views. A value of 0.5 is written as 50 percent; one that doesn't parse as a number
        // stays.
        const std::optional<std::string_view> value = Attribute(tag, name);
        const std::optional<float> fraction = value ? TryParseFloat(*value) : std::nullopt;
        if (fraction) tag.replace(value->data() - tag.data(), value->size(), Format("{0:F3}%", *fraction * 100));
    }
    return tag;
}

}  // namespace

std::string_view RootTag(std::string_view document) {
    const size_t start = document.find("<svg");
    // When "<svg" is missing, this search starts at npos and fails too, so one check covers both
    // cases.
    const size_t end = document.find('>', start);
    if (end == kNowhere) throw Error("expected an <svg> element");
    return document.substr(start, end - start);
}

std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    // Starts at 1 so that tag[at - 1] exists. The blank before the name keeps "x1" from matching
    // inside a longer name.
    for (size_t at = tag.find(name, 1); at != kNowhere; at = tag.find(name, at + 1)) {
        const std::string_view rest = tag.substr(at + name.size());
        if (kBlanks.find(tag[at - 1]) == kNowhere || !(rest.starts_with("=\"") || rest.starts_with("='"))) continue;
        const size_t end = rest.find(rest[1], 2);
        if (end != kNowhere) return rest.substr(2, end - 2);
    }
    return std::nullopt;
}

std::string WithPercentGradients(std::string_view document) {
    std::string mended;
    while (!document.empty()) {
        // Searching from 1 skips the piece's own '<', so every piece has at least one character
        // and the loop ends.
        const std::string_view piece = document.substr(0, document.find('<', 1));
        const bool isGradient = piece.starts_with("<linearGradient") || piece.starts_with("<radialGradient");
        mended += isGradient ? WithPercentages(std::string(piece)) : std::string(piece);
        document.remove_prefix(piece.size());
    }
    return mended;
}

}  // namespace engine::svg
