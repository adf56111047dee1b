/*
 * Drives the small animated pieces of a pinball board: the drop buttons, the centre effect and the
 * reward balls that fill with hits. A button passes its idx up to the board above it and leaves
 * the drop to that board. A ball view turns a hit count into a mask offset through its own value
 * table, slides the mask there with a tween and converts each offset into a fill amount. The hit
 * maximum comes from the shared Ballinko model, so the model must hold the current game's numbers
 * before ShowPro runs.
 */
#include "plugin/minigames/pinball/board/ballinko_parts.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/minigames/pinball/board/ballinko_board.h"
#include "plugin/minigames/pinball/model/ballinko.h"

namespace Fish {
namespace {

constexpr const char* kAtlas = "atlas_ballinko_heat";

}  // namespace

void BallinkoButton::Describe(Class<BallinkoButton>& c) {
    c.Field("ani", &BallinkoButton::ani)
        .OptionalField("textIdx", &BallinkoButton::textIdx)
        .Field("idx", &BallinkoButton::idx)
        .Method("PlayEffectSelect", &BallinkoButton::PlayEffectSelect)
        .Method("PlayEffectShowNum", &BallinkoButton::PlayEffectShowNum)
        .Method("SetDefault", &BallinkoButton::SetDefault)
        .Method("OnBtnClick", &BallinkoButton::OnBtnClick);
}

void BallinkoButton::PlayEffectSelect() { ani->CrossFade("a_ballinko_heat_fire", 0); }

void BallinkoButton::PlayEffectShowNum() { ani->Play("a_ballinko_heat_fire_change02"); }

void BallinkoButton::SetDefault() { ani->Play("a_ballinko_heat_fire_change01"); }

void BallinkoButton::OnBtnClick() {
    // The board is looked up at each click; a button with no board above it ignores the click.
    if (const Ref<BallinkoBoard> board = GetNode()->GetInParent<BallinkoBoard>()) board->OnBtnTab(idx);
}

void BallinkoProCenter::Describe(Class<BallinkoProCenter>& c) {
    c.Field("animator", &BallinkoProCenter::animator).Method("PlayBallEffect", &BallinkoProCenter::PlayBallEffect);
}

void BallinkoProCenter::PlayBallEffect(const std::string& name, int layer, bool withSound) {
    // The layer picks only the sound: 2 has its own, the other layers share one. The animation
    // depends on the name alone.
    if (withSound)
        Audio::PlayEffect(layer == 2 ? "activity_ballinkoheat_bounce_middle_pop"
                                     : "activity_ballinkoheat_item_synthesis");
    animator->Restart(name);
}

void BallinkoBallView::Describe(Class<BallinkoBallView>& c) {
    c.Field("mesh", &BallinkoBallView::mesh)
        .Field("proTips", &BallinkoBallView::proTips)
        .OptionalField("eff", &BallinkoBallView::eff)
        .Method("ShowPro", &BallinkoBallView::ShowPro)
        .Method("GetEndValue", &BallinkoBallView::GetEndValue);
}

// The table must not be empty, and its last value must differ from GetEndValue(0), because
// ApplyMask divides by that difference.
BallinkoBallView::BallinkoBallView(std::vector<float> values, int firstCount, AtMaximum atMaximum, char ball)
    : values_(std::move(values)), firstCount_(firstCount), atMaximum_(atMaximum), ball_(ball) {}

void BallinkoBallView::OnCreate() { ApplyMask(maskOffset_ = GetEndValue(0)); }

// Entry 0 of the table belongs to firstCount_ hits. With a firstCount_ of 1, count 1 reads the
// first value and count 0 gives index -1, which falls back to 1.0. Counts past the end of the
// table give 1.0 as well.
float BallinkoBallView::GetEndValue(int count) const {
    const int index = count - firstCount_;
    return index >= 0 && index < static_cast<int>(values_.size()) ? values_[index] : 1.0f;
}

int BallinkoBallView::MaxHits() const {
    const Ballinko& model = *Ballinko::inst();
    return ball_ == 'A' ? model.ballAMaxHit : ball_ == 'B' ? model.ballBMaxHit : model.ballCMaxHit;
}

// The picture fills from empty (no hit) to full (the last fill value) as the mask slides.
void BallinkoBallView::ApplyMask(float offset) {
    // For the table from 2.0 to -5.8, an offset of -2.2 (two hits) gives 4.2 / 7.8, a fill of
    // about 0.54. The clamp covers offsets outside the table's span.
    const float empty = GetEndValue(0), full = values_.back();
    if (mesh) mesh->fillAmount = std::clamp((empty - offset) / (empty - full), 0.0f, 1.0f);
}

void BallinkoBallView::ShowPro(int count, float duration) {
    // The old tween must stop first, or two of them would write maskOffset_. The new one starts
    // where the mask stands, so a hit during a slide causes no jump.
    tween_.Kill();
    tween_ = Tween::Number(this, maskOffset_, GetEndValue(count), duration, [this](float offset) {
        maskOffset_ = offset;
        ApplyMask(offset);
    });
    for (int i = 0; i < static_cast<int>(proTips.size()); ++i)
        proTips[i]->sprite =
            Asset::LoadSprite(kAtlas, i < count ? "ballinko_heat_column_white" : "ballinko_heat_column");
    // The maximum is 0 after the model's Release, and every count from 0 up is then full.
    const bool full = count >= MaxHits();
    const auto hideMarks = [this] {
        for (const Ref<Image>& tip : proTips) tip->GetNode()->SetActive(false);
    };
    // This method only switches the effect on and the marks off; it does neither the reverse for
    // the effect nor for the marks.
    if (atMaximum_ == AtMaximum::ShowEffectBelow) {
        if (!full && eff) eff->SetActive(true);
        if (full) hideMarks();
    } else if (atMaximum_ == AtMaximum::HideMarksAtMaximum && full) {
        hideMarks();
    }
}

using View = BallinkoBallView;

void BallinkoBall1::Describe(Class<BallinkoBall1>& c) { c.Base<View>(); }
BallinkoBall1::BallinkoBall1() : View({2.0f, -0.57f, -2.2f, -3.6f, -5.8f}, 0, AtMaximum::ShowEffectBelow, 'A') {}
void BallinkoBall2::Describe(Class<BallinkoBall2>& c) { c.Base<View>(); }
BallinkoBall2::BallinkoBall2() : View({2.0f, -0.57f, -2.2f, -3.6f, -5.8f}, 0, AtMaximum::ShowEffectBelow, 'B') {}
void BallinkoBall3::Describe(Class<BallinkoBall3>& c) { c.Base<View>(); }
// Eight values for counts 1 to 8, with 1.0 standing for no hit. The far last value makes the final
// hit the big step: count 7 fills about 0.49 and count 8 fills it all.
BallinkoBall3::BallinkoBall3()
    : View({0.19f, -0.59f, -1.32f, -1.98f, -2.76f, -3.59f, -4.34f, -10.0f}, 1, AtMaximum::Nothing, 'C') {}
void BallinkoBall1Unclock::Describe(Class<BallinkoBall1Unclock>& c) { c.Base<View>(); }
BallinkoBall1Unclock::BallinkoBall1Unclock()
    : View({-0.45f, -2.0f, -3.6f, -5.8f}, 1, AtMaximum::HideMarksAtMaximum, 'A') {}
void BallinkoBall2Unclock::Describe(Class<BallinkoBall2Unclock>& c) { c.Base<View>(); }
BallinkoBall2Unclock::BallinkoBall2Unclock()
    : View({-0.5f, -2.0f, -3.63f, -5.0f}, 1, AtMaximum::HideMarksAtMaximum, 'B') {}
void BallinkoBall3Unclock::Describe(Class<BallinkoBall3Unclock>& c) { c.Base<View>(); }
// The nearer last value spreads the filling more evenly than in BallinkoBall3: count 7 already
// fills about 0.90.
BallinkoBall3Unclock::BallinkoBall3Unclock()
    : View({0.19f, -0.59f, -1.32f, -1.98f, -2.76f, -3.59f, -4.34f, -4.94f}, 1, AtMaximum::Nothing, 'C') {}

}  // namespace Fish
