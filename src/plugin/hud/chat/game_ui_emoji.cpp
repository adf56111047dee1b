/*
 * Runs the table's chat: it opens and folds the panel, sends text and emoji, and shows what comes
 * back as short-lived bubbles. Sending and showing are separate paths, as OnClickSend and
 * SelectEmoji only hand a request to NetSender, while OnTableChat builds a bubble when the chat
 * event arrives. Text and emoji share NewBubble, which keeps one bubble per seat in emojiInst.
 * Opening the panel announces its name through TABLE_FOLD_OUT, and the same event with another
 * name closes it. The listeners and the touch listener added in OnStart are taken back in
 * OnDestroy.
 */
#include "plugin/hud/chat/game_ui_emoji.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/base/format.h"
#include "engine/base/frame_clock.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/config.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/hud_events.h"
#include "plugin/core/input/back_key.h"
#include "plugin/core/input/touch_engine.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/core/ui/position.h"
#include "plugin/messages/table_records.h"
#include "plugin/net/requests/table_requests.h"

namespace Fish {
namespace {

constexpr float kBubbleRise = 200;
constexpr float kBubbleSeconds = 5;
constexpr float kMinBubbleWidth = 169, kMinBubbleHeight = 92;
constexpr float kBubblePadX = 50, kBubblePadY = 24;
// The name this panel announces when it opens, and the one name OnFoldOut does not react to.
constexpr char kFoldOutName[] = "emoji";

}  // namespace

void GameUIEmoji::Describe(Class<GameUIEmoji>& c) {
    c.Field("button", &GameUIEmoji::button)
        .Field("panel", &GameUIEmoji::panel)
        .Field("chatContent", &GameUIEmoji::chatContent)
        .Field("emojiTemplate", &GameUIEmoji::emojiTemplate)
        .Field("msgTemplate", &GameUIEmoji::msgTemplate)
        .RuntimeField("effectRoot", &GameUIEmoji::effectRoot)
        .RuntimeField("timer", &GameUIEmoji::timer)
        .Method("OnClick", &GameUIEmoji::OnClick)
        .Method("OnClickSend", &GameUIEmoji::OnClickSend)
        .Method("SelectEmoji", &GameUIEmoji::SelectEmoji);
}

void GameUIEmoji::OnStart() {
    EventCenter::Listen(Events::EVT_TABLE_CHAT, {this, &GameUIEmoji::OnTableChat});
    EventCenter::Listen(Events::PLAYER_LEAVE, {this, &GameUIEmoji::OnPlayerLeave});
    EventCenter::Listen(Events::TABLE_FOLD_OUT, {this, &GameUIEmoji::OnFoldOut});
    listener_ = std::make_shared<TouchListener>();
    // Starts switched off; the last step of the opening animation in OpenPanel switches it on.
    listener_->enable = false;
    listener_->onTouchBegin.Add(this, &GameUIEmoji::OnTouchBegin);
    TouchEngine::Add(listener_);
    effectRoot = Scene::FindWithTag("EffectRoot");
}

void GameUIEmoji::OnDestroy() {
    EventCenter::Ignore(Events::EVT_TABLE_CHAT, {this, &GameUIEmoji::OnTableChat});
    EventCenter::Ignore(Events::PLAYER_LEAVE, {this, &GameUIEmoji::OnPlayerLeave});
    EventCenter::Ignore(Events::TABLE_FOLD_OUT, {this, &GameUIEmoji::OnFoldOut});
    // The panel may still be open when the component goes, so its back key entry is removed here
    // too.
    BackKey::DelBackKey({this, &GameUIEmoji::ClosePanel});
    if (listener_) TouchEngine::Remove(listener_);
}

void GameUIEmoji::OnUpdate() {
    // Counts until it has just passed cdTime and then stops. It begins at cdTime, so the first
    // update already lifts it over the limit and the first emoji need not wait.
    if (timer <= cdTime) timer += FrameClock::Delta();
}

void GameUIEmoji::OnClick() { panel->IsActiveSelf() ? ClosePanel() : OpenPanel(); }

// The panel stands out alone among the table's fold-outs, and the back key folds it while it is out.
void GameUIEmoji::OpenPanel() {
    BackKey::RegisterBackKey({this, &GameUIEmoji::ClosePanel});
    // This event also reaches this component's own OnFoldOut, which lets its own name pass.
    EventCenter::Trigger(Events::TABLE_FOLD_OUT, std::string(kFoldOutName));
    StopAllActions(panel);
    // The panel is shrunk to nothing before it is shown, so it does not flash at full size. It
    // grows to 1.1 in 0.1 seconds and settles at 1 in another 0.05, and only then is the touch
    // listener enabled.
    RunAction(panel, GAction::Sequence(GAction::ScaleTo(0, 0, 0, 1), GAction::Show(),
                                       GAction::ScaleTo(0.1f, 1.1f, 1.1f, 1), GAction::ScaleTo(0.05f, 1, 1, 1),
                                       GAction::CallFunc({this, [this] { listener_->enable = true; }})));
}

void GameUIEmoji::ClosePanel() {
    BackKey::DelBackKey({this, &GameUIEmoji::ClosePanel});
    // Stops an opening that is still running, whose later steps would otherwise act on a panel
    // already folded.
    StopAllActions(panel);
    panel->SetActive(false);
}

void GameUIEmoji::OnFoldOut(std::string name) {
    if (name != kFoldOutName && panel->IsActiveSelf()) ClosePanel();
}

bool GameUIEmoji::OnTouchBegin(Vec2) {
    // Where the touch landed is not looked at.
    ClosePanel();
    return false;
}

void GameUIEmoji::OnClickSend() {
    const std::string text = chatContent->GetText();
    // Empty text sends nothing and leaves the panel open. Text messages neither check nor restart
    // the emoji timer.
    if (text.empty()) return;
    NetSender::SendChatMsg(text);
    chatContent->SetText("");
    ClosePanel();
}

void GameUIEmoji::SelectEmoji(int id) {
    // The comparison matches the one in OnUpdate: at exactly 3 seconds the emoji is still refused,
    // and the next update carries the timer past the limit. A refusal leaves the panel open.
    if (timer <= cdTime) {
        MessageTip2::Inst()->Show(Config::Str("string_fayantaipinfanle"), MessageTip2::MessageTypes::skill);
        return;
    }
    NetSender::SendEmoji(Format("{0}", id));
    ClosePanel();
    timer = 0;
}

// An emoji that is not a number, or a seat that is not one of the four, shows nothing.
void GameUIEmoji::OnTableChat(std::shared_ptr<MsgTableChat> msg) {
    if (!msg) return;
    if (msg->isFace <= 0) return ShowText(msg->seatId, msg->msg);
    // An emoji travels as text in the same field as a message: "7" with isFace above 0 shows emoji
    // 7.
    if (const std::optional<int> emojiId = TryParseInt(msg->msg)) ShowEmoji(msg->seatId, *emojiId);
}

void GameUIEmoji::OnPlayerLeave(int64_t, int seatId) {
    // The array has five places and index 0 is unused, so valid seats are 1 to 4.
    if (seatId < 1 || seatId >= std::ssize(emojiInst)) return;
    if (emojiInst[seatId]) Destroy(emojiInst[seatId]);
    emojiInst[seatId] = nullptr;
}

Ref<Node> GameUIEmoji::NewBubble(int seatId, const Ref<Node>& bubbleTemplate) {
    if (!effectRoot || seatId < 1 || seatId >= std::ssize(emojiInst) || Game::seatId < 1) return nullptr;
    if (emojiInst[seatId]) Destroy(emojiInst[seatId]);
    const int s = Position::GetRelativeSeat(seatId);
    const Vec2 p = Position::GetSeatPositionUI(s);
    const Ref<Node> bubble = bubbleTemplate->Clone(effectRoot);
    emojiInst[seatId] = bubble;
    bubble->SetActive(true);
    // Relative seats 1 and 2 get the bubble 200 above their position, the others 200 below. A seat
    // at y -300 has it at -100, and one at y 300 has it at 100.
    bubble->SetLocalPosition({p.x, s <= 2 ? p.y + kBubbleRise : p.y - kBubbleRise, 0});
    Destroy(bubble, kBubbleSeconds);
    return bubble;
}

void GameUIEmoji::ShowEmoji(int seatId, int emojiId) {
    const Ref<Node> bubble = NewBubble(seatId, emojiTemplate);
    if (!bubble) return;
    if (const Ref<Animator> animator = bubble->GetInChildren<Animator>())
        animator->Play(Format("chat_emoji_{0}", emojiId));
}

void GameUIEmoji::ShowText(int seatId, const std::string& text) {
    const Ref<Node> bubble = NewBubble(seatId, msgTemplate);
    if (!bubble) return;
    if (const Ref<Text> label = bubble->GetInChildren<Text>()) {
        // A player's words are shown as they were typed, tags and all.
        label->richText = false;
        label->text = text;
    }
    StartRoutine(FitBubble(bubble));
}

Routine GameUIEmoji::FitBubble(Ref<Node> bubble) {
    // The label's size is read a frame after its text was set, to give the layout time to measure
    // it. The bubble may be replaced or removed during that wait, hence the check that follows.
    co_await NextFrame();
    if (!bubble) co_return;
    const Ref<Text> label = bubble->GetInChildren<Text>();
    if (!label) co_return;
    const Vec2 size = label->GetNode()->Size();
    // Padding is added first and the minimum applied after. A label of 100 by 40 gives 169 by 92,
    // both minimums, while one of 300 by 80 gives 350 by 104.
    bubble->SetSize(
        {std::max(size.x + kBubblePadX, kMinBubbleWidth), std::max(size.y + kBubblePadY, kMinBubbleHeight)});
}

void RegisterChat() { Register<GameUIEmoji>(); }

}  // namespace Fish
