#pragma once

#include <string>
#include <string_view>

#include "plugin/activities/gifts/hatch/hatch.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// What the hatching windows are put together from.
namespace Fish::HatchParts {

inline constexpr const char* kBundle = "ui_hatch";
inline constexpr const char* kAtlas = "atlas_hatch";
inline constexpr const char* kIcons = "atlas_icon";

inline Hatch& Model() { return *Hatch::Instance(); }

/// Leaves the image as it was when the atlas lacks the sprite.
void SetSprite(const Ref<Image>& image, std::string_view atlas, std::string_view name, bool nativeSize = false);
void SetText(const Ref<Text>& text, std::string value);
/// The odds lines of an egg item under `parent`, built from its first child; gives their number.
int FillOdds(const Ref<Node>& parent, int itemId);

}  // namespace Fish::HatchParts
