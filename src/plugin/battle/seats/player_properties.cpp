/*
 * Keeps a seat's gold and diamond figures current and, when the local player gains some, pulses
 * the icon and count and floats a "+" figure upwards. Init binds the seat's player, and change
 * events for other user ids, or before Init, are ignored. Each handler writes the new total,
 * measures the gain from the last amount kept and only then decides whether a tip is due. Screen
 * size changes move the node back to its seat's place.
 */
#include "plugin/battle/seats/player_properties.h"

#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"

namespace Fish {
namespace {

constexpr Vec2 kGoldTipStart{13.5f, 30};
constexpr Vec2 kDiamondTipStart{13.5f, -6};
constexpr Vec2 kTipRise{0, 20};

std::string Figure(int64_t amount) {
    constexpr int kShortenedFromDigits = 9;
    return Utils::MoneyFormat(amount, kShortenedFromDigits);
}

void Pulse(const Ref<Node>& node) {
    node->SetLocalScale(Vec3::All(1));
    // Gains can follow one another within the 0.2 seconds of a pulse, so the old actions stop and
    // the scale returns to 1 before the next pulse begins.
    StopAllActions(node);
    RunAction(node, GAction::Sequence(GAction::ScaleTo(0.1f, 1.2f, 1.2f, 1), GAction::ScaleTo(0.1f, 1, 1, 1)));
}

void PopUp(Text& tip, Vec2 start, int64_t gain) {
    const Ref<Node>& node = tip.GetNode();
    tip.text = "+" + Utils::GetGainNumberString(gain);  // As the counts beside it are written.
    tip.color = kWhite.WithAlpha(0);
    // MoveBy is relative, so the start must be set anew each time, or a tip cut off halfway would
    // leave the next one higher up. A gold tip climbs from y 30 to 50.
    node->SetLocalPosition(start);
    StopAllActions(node);
    // The fade-in and the climb run together, so the whole tip lasts 0.5 + 0.5 + 0.1 = 1.1
    // seconds.
    RunAction(node, GAction::Sequence(GAction::Show(),
                                      GAction::Spawn(GAction::FadeTo(0.2f, 1), GAction::MoveBy(0.5f, kTipRise)),
                                      GAction::DelayTime(0.5f), GAction::FadeTo(0.1f, 0), GAction::Hide()));
}

}  // namespace

void PlayerProperties::Describe(Class<PlayerProperties>& c) {
    c.Field("iconGold", &PlayerProperties::iconGold)
        .Field("iconDiamond", &PlayerProperties::iconDiamond)
        .Field("Text_Gold", &PlayerProperties::Text_Gold)
        .Field("Text_Diamond", &PlayerProperties::Text_Diamond)
        .Field("addGold", &PlayerProperties::addGold)
        .Field("addDiamond", &PlayerProperties::addDiamond);
}

void PlayerProperties::OnEnable() {
    // Without this baseline the first change would count the whole balance as a gain.
    prevGold_ = Game::isSingleMode ? HandlerPlayerProperty::inst()->gold : Me::gold;
    prevDiamond_ = Game::isSingleMode ? HandlerPlayerProperty::inst()->diamond : Me::diamond;
    events_.Listen(Events::EVT_GOLD_INFO_CHG, {this, &PlayerProperties::OnEventGoldChange});
    events_.Listen(Events::EVT_DIAMOND_INFO_CHG, {this, &PlayerProperties::OnEventDiamondChange});
    events_.Listen(Events::SCREEN_SIZE_CHANGED, {this, &PlayerProperties::OnScreenSizeChanged});
}

void PlayerProperties::Init(PlayerPtr player) {
    playerInfo_ = std::move(player);
    // Placing the node needs the seat id, so this call does nothing until playerInfo_ is set.
    OnScreenSizeChanged();
    Text_Gold->text = Figure(playerInfo_->gold);
    Text_Diamond->text = Figure(playerInfo_->diamond);
}

void PlayerProperties::OnScreenSizeChanged() {
    if (!playerInfo_) return;
    GetNode()->SetLocalPosition(Position::GetPropertyPositionUI(Position::GetRelativeSeat(playerInfo_->seatId)));
}

void PlayerProperties::OnEventGoldChange(int64_t userId, int64_t gold, bool reset) {
    if (!playerInfo_ || userId != playerInfo_->userId) return;
    Text_Gold->text = Figure(gold);
    // The exchange stores the new amount even when no tip follows. From 500 to 800 the gain is
    // 300; a fall to 200 shows nothing, but the next gain is measured from 200. A reset moves the
    // baseline silently.
    const int64_t gain = gold - std::exchange(prevGold_, gold);
    if (userId == Me::userId && !reset && gain > 0) TipAddGold(gain);
}

void PlayerProperties::OnEventDiamondChange(int64_t userId, int64_t diamond, bool reset) {
    if (!playerInfo_ || userId != playerInfo_->userId) return;
    Text_Diamond->text = Figure(diamond);
    const int64_t gain = diamond - std::exchange(prevDiamond_, diamond);
    if (userId == Me::userId && !reset && gain > 0) TipAddDiamond(gain);
}

void PlayerProperties::TipAddGold(int64_t add) {
    Pulse(iconGold);
    Pulse(Text_Gold->GetNode());
    PopUp(*addGold, kGoldTipStart, add);
}

void PlayerProperties::TipAddDiamond(int64_t add) {
    Pulse(iconDiamond);
    Pulse(Text_Diamond->GetNode());
    PopUp(*addDiamond, kDiamondTipStart, add);
}

}  // namespace Fish
