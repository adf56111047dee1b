/*
 * Null-tolerant helpers that put sprites, texts and odds rows into nodes, leaving a widget as it
 * was when the widget or its sprite is missing.
 */
#include "plugin/activities/gifts/hatch/hatch_parts.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/activities/gifts/hatch/hatch_window.h"
#include "plugin/core/assets/asset.h"

namespace Fish::HatchParts {

void SetSprite(const Ref<Image>& image, std::string_view atlas, std::string_view name, bool nativeSize) {
    if (!image) return;
    if (auto sprite = Asset::LoadSprite(atlas, name)) {
        image->sprite = std::move(sprite);
        if (nativeSize) image->SetNativeSize();
    }
}

void SetText(const Ref<Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

// An item without an entry in eggTipsDict uses the empty `none`, so BuildCells is still called,
// with 0 rows, and the result is 0. `none` is a named local because `lines` refers to it until the
// return.
int FillOdds(const Ref<Node>& parent, int itemId) {
    const auto found = Model().eggTipsDict.find(itemId);
    const std::vector<EggTips> none;
    const std::vector<EggTips>& lines = found == Model().eggTipsDict.end() ? none : found->second;
    BuildCells(parent, static_cast<int>(lines.size()), [&](const Ref<Node>& row, int i) {
        if (const Ref<Node> des = row->Find("desLab")) SetText(des->Get<Text>(), lines[i].reward);
        if (const Ref<Node> odds = row->Find("probabilityLab")) SetText(odds->Get<Text>(), lines[i].probability);
    });
    return static_cast<int>(lines.size());
}

}  // namespace Fish::HatchParts
