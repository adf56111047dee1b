/*
 * Helpers that change nodes and their graphics: rolling numbers, graying, fading, cloning,
 * clearing and head pictures. The roll is a chain of timed actions on the label's node, while the
 * others act directly or start tweens. Apart from SetActive and the image in SetHeadSprite, they
 * expect the references they are given to be set.
 */
#include "engine/anim/tween.h"
#include "engine/base/error.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/util/utils.h"

namespace Fish {
namespace {

constexpr float kRollStepSeconds = 1 / 30.f;

std::vector<Ref<Graphic>> GraphicsOf(const Ref<Graphic>& graphic, bool recursive) {
    return recursive ? graphic->GetNode()->GetAllInChildren<Graphic>(Search::All) : std::vector{graphic};
}

}  // namespace

void Utils::RollNumber(float delay, const Ref<Text>& text, int64_t from, int64_t dest, int times) {
    if (times < 1) throw Error("a number cannot roll in {0} steps", times);
    // Integer division drops the remainder, so the last step shows dest itself. From 0 to 100 in 3
    // steps the label shows 33, 66, 100. A falling number works too, with a negative step.
    const int64_t step = (dest - from) / times;
    // The lambda is mutable because its own counter must survive from one repeat to the next.
    auto showNext = [=, shown = 0]() mutable {
        ++shown;
        text->text = GetGainNumberString(shown < times ? from + step * shown : dest);
    };
    const ActionPtr oneStep =
        GAction::Sequence(GAction::DelayTime(kRollStepSeconds), GAction::CallFunc({text, showNext}));
    RunAction(text->GetNode(), GAction::Sequence(GAction::DelayTime(delay), GAction::Repeat(oneStep, times)));
}

void Utils::SetGray(const Ref<Graphic>& graphic, bool recursive) {
    for (const Ref<Graphic>& each : GraphicsOf(graphic, recursive)) each->SetGray(true);
}

void Utils::SetNormal(const Ref<Graphic>& graphic, bool recursive) {
    for (const Ref<Graphic>& each : GraphicsOf(graphic, recursive)) each->SetGray(false);
}

MaterialPtr Utils::GetGrayMat() { return Material::Gray(); }

void SetActive(const Ref<Node>& node, bool active) {
    if (node) node->SetActive(active);
}

void Utils::FadeTo(const Ref<Node>& root, float alpha, float seconds) {
    for (const Ref<Graphic>& graphic : root->GetAllInChildren<Graphic>(Search::All))
        Tween::Fade(graphic->GetNode(), alpha, seconds);
}

// Keeps the local placement, so the child may move on screen when the parents differ.
void Utils::SetParent(const Ref<Node>& child, const Ref<Node>& parent) { child->SetParent(parent, Keep::Local); }

Ref<Node> Utils::Duplicate(const Ref<Node>& node) { return node->Clone(node->Parent()); }

void Utils::ClearChildren(const Ref<Node>& node, bool all) {
    // Goes backwards so that removing a child cannot shift those still to be visited. Without all,
    // child 0 stays.
    for (int index = node->ChildCount() - 1; index >= (all ? 0 : 1); --index) Destroy(node->Child(index));
}

void Utils::SetHeadSprite(std::string_view url, const Ref<Image>& image) {
    // A player without a picture of their own has no name to look up.
    const std::string name = std::filesystem::path(url).stem().native();
    SpritePtr head = name.empty() ? nullptr : Asset::LoadSprite("atlas_head", name);
    if (!head) head = Asset::LoadSprite("atlas_head", "fish_head_bottle");
    if (image) image->sprite = head;
}

}  // namespace Fish
