/*
 * Runs the buttons beside the other players' seats, the panel of player details they open, and the
 * expressions that players throw at each other. Buttons and panel work in relative seats, as the
 * local player sees the table, while events and requests carry the table's own seat ids, so each
 * handler converts between the two. Pressing an expression only sends a request, and the flight is
 * drawn when the table's event arrives. The panel is filled when it opens, from the player's
 * record at that moment.
 */
#include "plugin/battle/seats/player_info_dock.h"

#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text/rich_text.h"
#include "plugin/config/config.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/input/touch_engine.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/net/net_center.h"
#include "plugin/net/requests/table_requests.h"

namespace Fish {
namespace {

constexpr std::string_view kVipLevelUp = "game_vip_level_up";
constexpr float kFlightSeconds = 0.5f;
constexpr float kLandedSeconds = 1.2f;

int ExpressionPrice(int id) {
    constexpr int kFirstDearExpression = 11303;
    // Expression 11302 costs 3000 and 11303 costs 12000.
    return id < kFirstDearExpression ? 3000 : 12000;
}

Vec2 CannonOf(int seatId) { return Position::GetCannonPositionUI(Position::GetRelativeSeat(seatId)); }

}  // namespace

void PlayerInfoPanel::Describe(Class<PlayerInfoPanel>& c) {
    c.Field("head", &PlayerInfoPanel::head)
        .Field("vip", &PlayerInfoPanel::vip)
        .Field("name", &PlayerInfoPanel::name)
        .Field("level", &PlayerInfoPanel::level)
        .Field("weapon", &PlayerInfoPanel::weapon)
        .Field("uid", &PlayerInfoPanel::uid);
}

void PlayerInfoPanel::Set(const PlayerInfo& player) {
    Utils::SetHeadSprite(player.purl, head);
    vip->text = Config::StrFormat("string_vipX", player.vipLv);
    // Players' names go into a rich text, where unescaped markup in a name would be read as
    // formatting.
    name->text = EscapeRichText(player.name);
    level->text = ToText(player.level);
    weapon->text = ToText(player.maxWeapon.multiple);
    uid->text = ToText(player.userId);
}

void PlayerInfoDock::Describe(Class<PlayerInfoDock>& c) {
    c.Field("btns", &PlayerInfoDock::btns)
        .Field("panel", &PlayerInfoDock::panel)
        .Method("OnBtn", &PlayerInfoDock::OnBtn)
        .Method("OnBtnDrop", &PlayerInfoDock::OnBtnDrop);
}

void PlayerInfoDock::OnEnable() {
    events_.Listen(Events::PLAYER_ENTER, {this, &PlayerInfoDock::OnEventPlayerEnter});
    events_.Listen(Events::PLAYER_LEAVE, {this, &PlayerInfoDock::OnEventPlayerLeave});
    events_.Listen(Events::EVT_TABLE_SMILE, {this, &PlayerInfoDock::OnEventInteractive});
    // This subscription isn't held by events_, so OnDisable has to take it back separately, with
    // the same name and callback.
    NetCenter::Listen(kVipLevelUp, {this, &PlayerInfoDock::OnVipLevelUP});
}

void PlayerInfoDock::OnStart() {
    // Players who sat down before this component listened get their buttons through the same
    // handler as later arrivals.
    for (int seatId = 1; seatId <= kSeatCount; ++seatId)
        if (const PlayerPtr player = FindPlayer(seatId)) OnEventPlayerEnter(player);
    listener_ = std::make_shared<TouchListener>();
    listener_->onTouchBegin.Add(this, &PlayerInfoDock::HidePanel);
    TouchEngine::Add(listener_);
}

void PlayerInfoDock::OnDisable() {
    events_.Clear();
    NetCenter::Ignore(kVipLevelUp, {this, &PlayerInfoDock::OnVipLevelUP});
}

void PlayerInfoDock::OnDestroy() {
    // The listener is made in OnStart, so a dock destroyed before it started has none. It stays
    // registered while the dock is disabled.
    if (listener_) TouchEngine::Remove(listener_);
}

const Ref<Node>& PlayerInfoDock::ButtonOf(int seatId) const {
    // Seats count from 1, hence the conversion to an index. `at` throws if the scene has wired up
    // too few buttons.
    return btns.at(SeatIndex(Position::GetRelativeSeat(seatId)));
}

void PlayerInfoDock::OnEventPlayerEnter(const PlayerPtr& player) {
    const Ref<Node>& button = ButtonOf(player->seatId);
    // The local player gets no panel about themself, so this button goes for good instead of being
    // hidden. That is why the handlers test a button before they use it.
    if (player->userId == Me::userId)
        Destroy(button);
    else if (button)
        button->SetActive(true);
}

void PlayerInfoDock::OnEventPlayerLeave(int64_t, int seatId) {
    if (const Ref<Node>& button = ButtonOf(seatId)) button->SetActive(false);
    // The panel closes only if it belongs to the player who left. One opened on another seat
    // stays.
    if (Position::GetRelativeSeat(seatId) != panelSeat_) return;
    panelSeat_ = 0;
    panel->GetNode()->SetActive(false);
}

void PlayerInfoDock::OnBtn(int relativeSeat) {
    const PlayerPtr player = FindPlayer(Position::GetSeatIdByRelativeSeat(relativeSeat));
    // Covers a press on a seat that has just emptied, as well as the local player's own seat.
    if (!player || player->seatId == Game::seatId) return;
    panelSeat_ = relativeSeat;
    panel->GetNode()->SetActive(true);
    panel->GetNode()->SetLocalPosition(Position::GetSwingPositionUI(relativeSeat));
    panel->Set(*player);
}

bool PlayerInfoDock::HidePanel(Vec2) {
    // panelSeat_ stays set, so an expression pressed with the same touch still finds its target in
    // OnBtnDrop.
    panel->GetNode()->SetActive(false);
    return false;
}

// The price comes off when the server confirms.
void PlayerInfoDock::OnBtnDrop(int id) {
    // A check against the displayed gold that spares a useless request: 5000 gold gets expression
    // 11302 through but not 11303.
    if (HandlerPlayerProperty::inst()->gold >= ExpressionPrice(id))
        NetSender::SendInteractive(id, Position::GetSeatIdByRelativeSeat(panelSeat_));
    else
        MessageTip2::Inst()->Show(Config::Str("string_jinbibuzu"));
}

void PlayerInfoDock::OnEventInteractive(int seatId, int toSeatId, int id) {
    const Vec2 from = CannonOf(seatId), to = CannonOf(toSeatId);
    const Ref<Node> expression = Asset::LoadPrefab(GetNode(), "ui_game", Format("expression_{0}", id));
    // An id without a template shows nothing. Otherwise the node removes itself after 1.7 seconds,
    // 0.5 in flight and 1.2 at the target.
    if (!expression) return;
    expression->SetLocalPosition(from);
    RunAction(expression, GAction::Sequence(GAction::MoveTo(kFlightSeconds, to), GAction::DelayTime(kLandedSeconds),
                                            GAction::RemoveSelf()));
}

void PlayerInfoDock::OnVipLevelUP(const Json& message) {
    const Json& result = message.At("result");
    // Only the record changes here, and the panel takes the new level from it the next time it is
    // opened. A player who has already left is passed over.
    if (const PlayerPtr player = FindPlayer(result.At("userId").AsInt64()))
        player->vipLv = result.At("vipLevel").AsInt();
}

}  // namespace Fish
