/*
 * Builds a wheel under a given node, either from a prefab picked by the gift's highest multiple or
 * from a common one whose slot texts are filled from the labels in the shared state.
 */
#include "plugin/activities/gifts/dole/dole_data.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/ui/text.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/util/utils.h"

namespace Fish {
namespace {

constexpr char kBundle[] = "ui_dole";
constexpr int kLabelDigits = 5;

}  // namespace

Ref<Node> DoleData::SetReel(const Ref<Node>& parent, const MsgDoleUpdate::GiftInfo& gift) {
    if (inst()->info && inst()->info->wheelShowType == kDrawnWheels)
        return Asset::LoadPrefab(parent, kBundle, Format("reel_{0}", gift.maxMultiple));
    const Ref<Node> wheel = Asset::LoadPrefab(parent, kBundle, "reel");
    if (!wheel) return wheel;
    const auto& reels = inst()->reels;
    // With no labels received there is no map to search, so an empty iterator stands in; the test
    // below looks at `reels` first and never compares it.
    const auto labels = reels ? reels->infos.find(gift.chargeLevel) : decltype(reels->infos)::const_iterator{};
    if (!reels || labels == reels->infos.end()) {
        Log::Warning("The discount wheel has no labels for charge level {0}", gift.chargeLevel);
        return wheel;
    }
    const std::vector<Ref<Node>> children = wheel->Children();
    // Stops at the shorter of the two lists. A child without a text is passed over but still uses
    // up its index.
    for (size_t i = 0; i < children.size() && i < labels->second.chips.size(); ++i)
        if (const Ref<Text> label = children[i]->Get<Text>())
            label->text = "+" + Utils::MoneyFormat(labels->second.chips[i], kLabelDigits);
    return wheel;
}

}  // namespace Fish
