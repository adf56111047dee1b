/*
 * Shows the cards of the card games at the table and the effects around them. MiniGameView turns
 * events into prefabs: a dropped card, another seat's logo or a game's window. A card that the own
 * seat wins flies to the slot, where a press on MiniGameCard asks the server for a game.
 * START_MINI_GAME then opens that card, and OnAniEnd raises the event on which MiniGameView loads
 * the window. The number of cards is shared through MiniGame::Inst()->cardNum. The mermaid window
 * also uses RollNumber and the coin fountain.
 */
#include "plugin/minigames/card_games/card_views.h"

#include "engine/anim/animator.h"
#include "engine/base/random.h"
#include "engine/scene/registry.h"
#include "engine/scene/running_routine.h"
#include "engine/ui/text.h"
#include "plugin/battle/table/game.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/minigame_events.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/ui/ui.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/minigames/card_games/mini_game.h"
#include "plugin/net/requests/minigame_requests.h"
#include "plugin/tutorial/achievements/achievement.h"

namespace Fish {
namespace {

constexpr const char* kBundle = "ui_mini_game";
constexpr const char* kCardParameter = "cardAniType";
constexpr float kDropSeconds = 2, kFlySeconds = 1;
constexpr float kSlotScale = 0.7f, kCannonScale = 0.3f;
/// The slot stands this far from the right edge, further while the achievement button is beside it.
constexpr float kSlotInsetBesideAchievement = 130, kSlotInset = 50;
constexpr float kSlotHeight = 140, kOpeningDrop = 180;
constexpr float kOpenMoveSeconds = 0.5f, kOpenWaitSeconds = 1.5f;
// Coin i starts at 0.75 + 0.04 * i seconds, the last of ten at 1.11, and its moves and pauses take
// about 1.14 more. The fountain is thus done at about 2.25 seconds, and its life must stay longer
// than that.
constexpr float kFountainStart = 0.75f, kFountainStagger = 0.04f, kFountainLife = 3.5f;
constexpr float kCoinRest = 0.3f, kCoinFlight = 0.4f;

// Read anew at each call, so that a card aims by the state of the achievement button at the moment
// it starts to move.
float SlotInset() { return Achievement::inst()->isShowAchievement ? kSlotInsetBesideAchievement : kSlotInset; }

Vec3 At(Vec2 point) { return {point.x, point.y, 0}; }

}  // namespace

float RandomSide() { return Random::Range(-1.0f, 1.0f); }

float Jitter(float range) { return Random::Range(-range, range); }

void RollNumber(const Ref<Text>& text, float delay, int64_t from, int64_t dest, int steps, float interval,
                int minLength) {
    if (!text) return;
    // At least one step, which keeps the division below from dividing by zero. With zero or fewer
    // steps asked for, the label goes straight to the destination after one interval.
    steps = std::max(steps, 1);
    // Integer division drops the remainder, which is why the last step writes the destination
    // itself: 0 to 100 in 3 steps shows 33, 66 and 100.
    const int64_t step = (dest - from) / steps;
    std::vector<ActionPtr> actions{GAction::DelayTime(delay)};
    for (int k = 1; k <= steps; ++k) {
        const int64_t value = k < steps ? from + step * k : dest;
        // The wait stands before each value, so the first change comes at delay + interval and the
        // last at delay + steps * interval.
        actions.push_back(GAction::DelayTime(interval));
        actions.push_back(
            GAction::CallFunc({text, [text, value, minLength] { text->text = Utils::MoneyFormat(value, minLength); }}));
    }
    RunAction(text->GetNode(), GAction::Sequence(actions));
}

// A dropped card.

void MiniGameCardDrop::Describe(Class<MiniGameCardDrop>& c) {
    c.Field("cardAni", &MiniGameCardDrop::cardAni)
        .RuntimeField("seatId", &MiniGameCardDrop::seatId)
        .Method("ShowCardRotate", &MiniGameCardDrop::ShowCardRotate);
}

// Starts the whole show and has to be called once the card is loaded: the seat set here decides,
// two seconds later, where ShowCardRotate sends the card.
void MiniGameCardDrop::ShowCardDrop(Vec2 fishPos, int seat) {
    seatId = seat;
    GetNode()->SetLocalPosition(At(fishPos));
    cardAni->SetInteger(kCardParameter, kCardDrop);
    // The lambda captures nothing and takes the card as a parameter. A coroutine keeps its
    // parameters in its own frame, while captures would be lost with the lambda at the end of this
    // statement. The other routines started from lambdas follow the same rule.
    StartRoutine([](MiniGameCardDrop* self) -> Routine {
        co_await Seconds(kDropSeconds);
        self->ShowCardRotate();
    }(this));
}

// Splits by winner: the own seat's card is counted and flies to the slot, another seat's shrinks
// into that seat's cannon. Either way the node removes itself at the end of the flight.
void MiniGameCardDrop::ShowCardRotate() {
    cardAni->SetInteger(kCardParameter, kCardRotate);
    if (seatId == Game::seatId) {
        // Measured from the centre of the screen, this is a point at the lower right. With half
        // sizes of 640 by 360 and no achievement button it is (590, -220).
        const Vec2 slot{Position::halfUIWidth - SlotInset(), kSlotHeight - Position::halfUIHeight};
        ++MiniGame::Inst()->cardNum;
        // The event goes out when the card lands, a second after the count went up. It stands
        // before RemoveSelf because the sequence runs on the very node that RemoveSelf takes away.
        RunAction(GetNode(),
                  GAction::Sequence(
                      GAction::Spawn(GAction::MoveTo(kFlySeconds, At(slot)),
                                     GAction::ScaleTo(kFlySeconds, kSlotScale, kSlotScale, 1)),
                      GAction::CallFunc({kNoOwner, [] { EventCenter::Trigger(Events::GET_MINI_GAME_DATA, true); }}),
                      GAction::RemoveSelf()));
        return;
    }
    // The position is looked up by relative seat, so the table's seat number has to be converted
    // first, as in MiniGameLogo::Init.
    const Vec2 cannon = Position::GetBatteryPositionUI(Position::GetRelativeSeat(seatId));
    RunAction(GetNode(), GAction::Sequence(GAction::Spawn(GAction::MoveTo(kFlySeconds, At(cannon)),
                                                          GAction::ScaleTo(kFlySeconds, kCannonScale, kCannonScale, 1)),
                                           GAction::RemoveSelf()));
}

// The slot's card.

void MiniGameCard::Describe(Class<MiniGameCard>& c) {
    c.Field("cardAni", &MiniGameCard::cardAni)
        .Field("root", &MiniGameCard::root)
        .Method("OnBtnCard", &MiniGameCard::OnBtnCard)
        .Method("SetCardAnimate", &MiniGameCard::SetCardAnimate)
        .Method("OnAniEnd", &MiniGameCard::OnAniEnd);
}

void MiniGameCard::OnEnable() { EventCenter::Listen(Events::START_MINI_GAME, {this, &MiniGameCard::OnStartMiniGame}); }

void MiniGameCard::OnDisable() { EventCenter::Ignore(Events::START_MINI_GAME, {this, &MiniGameCard::OnStartMiniGame}); }

// The count goes down at once; the server's next count, or a refusal, sets it right.
void MiniGameCard::OnBtnCard() {
    NetSender::StartMiniGame();
    --MiniGame::Inst()->cardNum;
}

void MiniGameCard::SetCardAnimate(int type) { cardAni->SetInteger(kCardParameter, type); }

void MiniGameCard::OnStartMiniGame(int seat, int cardId) {
    // Only the own seat's card opens here; MiniGameView takes the same event with the opposite
    // test and marks the other seats.
    if (seat != Game::seatId) return;
    if (cardId == MiniGame::kChestCard) SetCardAnimate(kCardChestOpens);
    if (cardId == MiniGame::kMermaidCard) SetCardAnimate(kCardMermaidOpens);
    // The card rises over the table, whose centre is the origin of the opening point. It keeps the size of its slot,
    // which it filled, so that its caption goes with it.
    if (UI::view) {
        // The size is read before the anchors change and written back after. While the anchors are
        // stretched the size follows the parent, so the other order could lose it.
        const Vec2 size = root->Size(), centre{0.5f, 0.5f};
        root->SetAnchors(centre, centre);
        root->SetSize(size);
        root->SetParent(UI::view, Keep::World);
    }
    // The upper left of the screen, with the slot's inset taken from the left edge instead: half
    // sizes of 640 by 360 and an inset of 50 give (-590, 180).
    const Vec3 opening{SlotInset() - Position::halfUIWidth, Position::halfUIHeight - kOpeningDrop, 0};
    RunAction(root, GAction::MoveTo(kOpenMoveSeconds, opening));
    StartRoutine([](MiniGameCard* self) -> Routine {
        co_await Seconds(kOpenMoveSeconds + kOpenWaitSeconds);
        self->OnAniEnd();
    }(this));
}

// Goes by MiniGame's cardId, not by the id that came with the start event, so that value must
// still name the opened card when the two seconds are over.
void MiniGameCard::OnAniEnd() {
    const int cardId = MiniGame::Inst()->cardId;
    if (cardId == MiniGame::kMermaidCard) EventCenter::Trigger(Events::START_MERMAIN_GAME);
    if (cardId == MiniGame::kChestCard) EventCenter::Trigger(Events::START_OPEN_CHEST);
    // Once moved under UI::view, the card no longer goes when this node does, so it is destroyed
    // by hand. Without a view it stayed below this node and is left alone.
    if (root && !root->IsInside(GetNode())) Destroy(root);
    EventCenter::Trigger(Events::HIDE_MINI_GAME_BTN);
}

// The table's dispatcher.

void MiniGameView::Describe(Class<MiniGameView>& c) {
    c.RuntimeField("fishId", &MiniGameView::fishId).RuntimeField("dstSeatId", &MiniGameView::dstSeatId);
}

// Each pair of event and handler listed here needs its match in OnDisable, or a disabled view
// would go on reacting.
void MiniGameView::OnEnable() {
    EventCenter::Listen(Events::START_MINI_GAME, {this, &MiniGameView::OnStartMiniGame});
    EventCenter::Listen(Events::START_MERMAIN_GAME, {this, &MiniGameView::OnStartMermaid});
    EventCenter::Listen(Events::START_OPEN_CHEST, {this, &MiniGameView::OnStartChest});
    EventCenter::Listen(Events::DROP_MINI_CARD, {this, &MiniGameView::OnDropCard});
    EventCenter::Listen(Events::EVT_BOSS_END, {this, &MiniGameView::OnBossEnd});
}

void MiniGameView::OnDisable() {
    EventCenter::Ignore(Events::START_MINI_GAME, {this, &MiniGameView::OnStartMiniGame});
    EventCenter::Ignore(Events::START_MERMAIN_GAME, {this, &MiniGameView::OnStartMermaid});
    EventCenter::Ignore(Events::START_OPEN_CHEST, {this, &MiniGameView::OnStartChest});
    EventCenter::Ignore(Events::DROP_MINI_CARD, {this, &MiniGameView::OnDropCard});
    EventCenter::Ignore(Events::EVT_BOSS_END, {this, &MiniGameView::OnBossEnd});
}

void MiniGameView::OnStartMiniGame(int seat, int) {
    if (seat == Game::seatId) return;
    if (const Ref<MiniGameLogo> logo = Asset::LoadPrefab<MiniGameLogo>(GetNode(), kBundle, "minigame_logo"))
        logo->Init(seat);
}

// The effect started here is stopped by MermaidGame::OnDisable, so it lasts as long as the window
// does.
void MiniGameView::OnStartMermaid() {
    Audio::PlayEffect("mermaid_effect");
    mermaidGame = UIPopup::Load(kBundle, "mermaid", false);
}

void MiniGameView::OnStartChest() {
    Audio::PlayEffect("phantom_chief_effect");
    UIPopup::Load(kBundle, "phantom_chief", false);
}

// A card that is not to be shown now is only noted down, for OnBossEnd to drop. There is room for
// one: a later card takes the place of an earlier one that still waits.
void MiniGameView::OnDropCard(int seat, Vec2 fishPos, int droppedFishId, bool showNow) {
    if (showNow) return DropCard(fishPos, seat);
    fishId = droppedFishId;
    dstSeatId = seat;
}

void MiniGameView::OnBossEnd(int endedFishId, int) {
    // Zero stands for no waiting card, hence the tests against it. The place of the catch was not
    // noted, so the card comes up at the centre.
    if (endedFishId != 0 && endedFishId == fishId && dstSeatId != 0) DropCard({0, 0}, dstSeatId);
}

void MiniGameView::DropCard(Vec2 fishPos, int seat) {
    if (const Ref<MiniGameCardDrop> card = Asset::LoadPrefab<MiniGameCardDrop>(GetNode(), kBundle, "minigame_card"))
        card->ShowCardDrop(fishPos, seat);
}

// Another seat's logo.

void MiniGameLogo::Describe(Class<MiniGameLogo>& c) { c.RuntimeField("seatId", &MiniGameLogo::seatId); }

// The event handlers compare with the seat set here, so Init has to follow the loading at once for
// the logo to go away with its player's game.
void MiniGameLogo::Init(int seat) {
    seatId = seat;
    GetNode()->SetLocalPosition(At(Position::GetSwingPositionUI(Position::GetRelativeSeat(seat))));
}

void MiniGameLogo::OnEnable() {
    EventCenter::Listen(Events::MINI_GAME_END, {this, &MiniGameLogo::OnGameEnd});
    EventCenter::Listen(Events::PLAYER_LEAVE, {this, &MiniGameLogo::OnPlayerLeave});
}

void MiniGameLogo::OnDisable() {
    EventCenter::Ignore(Events::MINI_GAME_END, {this, &MiniGameLogo::OnGameEnd});
    EventCenter::Ignore(Events::PLAYER_LEAVE, {this, &MiniGameLogo::OnPlayerLeave});
}

void MiniGameLogo::OnGameEnd(int, int seat) {
    if (seat == seatId) Destroy(GetNode());
}

void MiniGameLogo::OnPlayerLeave(int64_t, int seat) {
    if (seat == seatId) Destroy(GetNode());
}

// The coin fountain.

void MiniGameGoldFly::Describe(Class<MiniGameGoldFly>& c) {
    c.OptionalField("coin", &MiniGameGoldFly::coin)
        .RuntimeField("ptFrom", &MiniGameGoldFly::ptFrom)
        .RuntimeField("desPos", &MiniGameGoldFly::desPos)
        .RuntimeField("tPrarent", &MiniGameGoldFly::tPrarent);
}

// The five points are chained first and jittered only afterwards, so that the jitter of one does
// not carry over to the next. With every random factor 0.5, s above zero, no jitter and a start at
// (0, 0), they are (5, -50), (25, -90), (40, -120), (50, -90) and (55, -40).
std::array<Vec2, 5> MiniGameGoldFly::_RandPts(Vec2 from, float s) {
    // Only the sign of s counts, not its size; zero goes to the left.
    const float b = s > 0 ? 1.0f : -1.0f;
    const auto r = [] { return Random::Value(); };
    std::array<Vec2, 5> points;
    points[0] = from + Vec2{10 * r() * b, -50};
    points[1] = points[0] + Vec2{40 * r() * b, -40};
    points[2] = points[1] + Vec2{30 * r() * b, -30};
    points[3] = points[2] + Vec2{20 * r() * b, 30};
    points[4] = points[3] + Vec2{10 * r() * b, 50};
    points[0] += Vec2{0, Jitter(20)};
    for (int k = 1; k <= 3; ++k) points[k] += Vec2{Jitter(10), Jitter(20)};
    points[4] += Vec2{Jitter(20), Jitter(20)};
    return points;
}

std::vector<Ref<Node>> SpreadCoins(const Ref<Node>& coin, const Ref<Node>& parent, int count, Vec2 from) {
    // The original is the first coin, so the list is never empty and a count of ten makes nine
    // copies.
    std::vector<Ref<Node>> coins{coin};
    for (int i = 1; i < count; ++i) {
        coins.push_back(coin->Clone(parent));
        coins.back()->SetAsFirstSibling();
    }
    for (const Ref<Node>& one : coins) {
        // Each coin stays hidden until its own sequence shows it, which lets the coins leave one
        // after another.
        one->SetActive(false);
        one->SetLocalPosition(At(from));
    }
    return coins;
}

// Reads the points and the parent once, so the owner must have set them by now;
// MermaidGame::OnDraw does so right after adding the component.
void MiniGameGoldFly::OnStart() {
    coin = GetNode()->Find("coin");
    if (!coin) return Destroy(GetNode());
    const std::vector<Ref<Node>> coins = SpreadCoins(coin, tPrarent ? tPrarent : GetNode(), kCoins, ptFrom);
    for (int i = 0; i < kCoins; ++i) {
        const Ref<Node>& one = coins[i];
        const std::array<Vec2, 5> points = _RandPts(ptFrom, RandomSide());
        RunAction(one, GAction::Sequence(
                           {GAction::DelayTime(kFountainStart + kFountainStagger * i), GAction::Show(),
                            GAction::MoveTo(1.0f / 15, At(points[0])), GAction::MoveTo(1.0f / 30, At(points[1])),
                            GAction::MoveTo(0.1f, At(points[2])), GAction::MoveTo(1.0f / 15, At(points[3])),
                            GAction::MoveTo(1.0f / 6, At(points[4]))->Ease(EaseType::ExpoIn),
                            GAction::DelayTime(kCoinRest), GAction::MoveTo(kCoinFlight, At(desPos)),
                            GAction::CallFunc({kNoOwner, [] { Audio::PlayEffect("gold_fly"); }}),
                            GAction::DelayTime(0.01f), GAction::RemoveSelf()}));
    }
    // Clears away the fountain's own node. Copies made under tPrarent do not lie below it and
    // leave through the RemoveSelf in their sequences.
    Destroy(GetNode(), kFountainLife);
}

void RegisterCardViews() { Register<MiniGameCardDrop, MiniGameCard, MiniGameView, MiniGameLogo, MiniGameGoldFly>(); }

}  // namespace Fish
