/*
 * Runs the window of the mermaid card game, a grid of coins that hide mermaids, gold and witches.
 * A press only sends a request; the answer arrives as MINI_GAME_DRAW, and OnDraw turns the coin,
 * rolls the score and starts the coin fountain. A witch raises MINI_BREAK_HEART a moment later,
 * which sends ink to a heart and breaks it. After the last draw ShowEnd registers the total once,
 * and EndSequence reveals the other coins and removes the window. The list _coinFliped ties these
 * together: shimmer, end test and reveal all go by it.
 */
#include "plugin/minigames/card_games/mermaid_game.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/config/config.h"
#include "plugin/config/item_id.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/minigame_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/effects/game_effect.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/lobby/share/rating.h"
#include "plugin/minigames/card_games/card_views.h"
#include "plugin/minigames/card_games/mini_game.h"
#include "plugin/net/requests/minigame_requests.h"

namespace Fish {
namespace {

constexpr const char* kBundle = "ui_mini_game";
// OnDraw compares these with the kind that comes with the draw event, so the numbers must match
// what is sent.
enum Kind { kMermaid = 1, kGold = 2, kWitch = 3 };
// Both times outlast the six seconds, 4 + 2, between the last draw and the moment when EndSequence
// uses the two event ids.
constexpr float kHoldSeconds = 25, kCreditSeconds = 15;
constexpr int kScoreDigits = 7;
constexpr float kRollDelay = 2, kRollInterval = 1.0f / 15;
constexpr int kRollSteps = 10;
constexpr Vec2 kFountainEnd{150, 150};
constexpr float kHeartBreakDelay = 1.15f;
constexpr Vec3 kFirstHeart{-190, 150, 0}, kSecondHeart{-139, 150, 0};
constexpr float kShimmerStep = 0.1f, kShimmerRest = 2;
// The mask fades for 0.417 seconds, as long as the two scale steps of the window together, 0.25 +
// 0.167, both on opening and on leaving.
constexpr float kMaskAlpha = 0.9f, kMaskSeconds = 0.417f;
constexpr float kRevealDelay = 4, kHideDelay = 2, kRemoveDelay = 4;

void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) text->text = value;
}

}  // namespace

// A coin.

void MermaidCoin::Describe(Class<MermaidCoin>& c) {
    c.Field("idx", &MermaidCoin::idx)
        .Field("ani", &MermaidCoin::ani)
        .Field("textReward", &MermaidCoin::textReward)
        .RuntimeField("isBreak", &MermaidCoin::isBreak)
        .Method("OnBtnCoin", &MermaidCoin::OnBtnCoin);
}

// Every press asks the server, turned or not: the server decides what a press means.
void MermaidCoin::OnBtnCoin() { NetSender::MermaidDraw(ToText(idx), MiniGame::Inst()->cardId); }

void MermaidCoin::PlayStandby() { ani->Restart("mermaid_coin_standby"); }

void MermaidCoin::PlayMermaid(int win) {
    SetText(textReward, "+" + Utils::MoneyFormat(win, kScoreDigits));
    ani->Restart("mermaid_coin_animate_mermaid");
    Audio::PlayEffect("mermaid");
}

void MermaidCoin::PlayGold(int win) {
    SetText(textReward, "+" + Utils::MoneyFormat(win, kScoreDigits));
    ani->Restart("mermaid_coin_animate_gold");
    Audio::PlayEffect("mermaid_coin");
}

void MermaidCoin::PlayWitch() {
    ani->Restart("mermaid_coin_animate_witch");
    Audio::PlayEffect("mermaid_witch");
    StartRoutine([](MermaidCoin* self) -> Routine {
        co_await Seconds(kHeartBreakDelay);
        // The exchange lets a coin break one heart at most, even if its witch is played again.
        if (std::exchange(self->isBreak, true)) co_return;
        EventCenter::Trigger(Events::MINI_BREAK_HEART, self->idx);
    }(this));
}

void MermaidCoin::PlayReveal(const char* state) { ani->Restart(state); }

void MermaidInk::Describe(Class<MermaidInk>& c) { c.Field("ani", &MermaidInk::ani); }

void MermaidInk::PlayMermaidInk(float delay) {
    StartRoutine([](MermaidInk* self, float wait) -> Routine {
        co_await Seconds(wait);
        self->ani->Restart("mermaid_coin_animate_witch_black");
    }(this, delay));
}

void MermaidHeartBreak::Describe(Class<MermaidHeartBreak>& c) { c.Field("ani", &MermaidHeartBreak::ani); }

void MermaidHeartBreak::Break() { ani->Restart("mermaid_life"); }

// The window.

void MermaidGame::Describe(Class<MermaidGame>& c) {
    c.Base<WindowBase>()
        .Field("coins", &MermaidGame::coins)
        .Field("textScore", &MermaidGame::textScore)
        .Field("heart1", &MermaidGame::heart1)
        .Field("heart2", &MermaidGame::heart2)
        .Field("mask", &MermaidGame::mask)
        .RuntimeField("curScore", &MermaidGame::curScore)
        .RuntimeField("isEnd", &MermaidGame::isEnd)
        .RuntimeField("heartNum", &MermaidGame::heartNum)
        .Method("CloseGame", &MermaidGame::CloseGame);
}

void MermaidGame::OnStart() {
    // Kept so that ShowEnd can stop it, since the shimmer loops without an end of its own.
    shimmer_ = StartRoutine(Shimmer());
    if (mask) {
        mask->color.a = 0;
        RunAction(mask->GetNode(), GAction::FadeTo(kMaskSeconds, kMaskAlpha));
    }
    if (anchor) {
        anchor->SetLocalScale({0.2f, 0.2f, 1});
        RunAction(anchor, GAction::Sequence(GAction::ScaleTo(0.25f, 1.1f, 1.1f, 1), GAction::ScaleTo(0.167f, 1, 1, 1)));
    }
    SetText(textScore, "0");
    DelBackKey();
}

void MermaidGame::OnEnable() {
    EventCenter::Listen(Events::MINI_GAME_DRAW, {this, &MermaidGame::OnDraw});
    EventCenter::Listen(Events::MINI_BREAK_HEART, {this, &MermaidGame::OnBreakHeart});
}

void MermaidGame::OnDisable() {
    Audio::StopEffect("mermaid_effect");
    EventCenter::Ignore(Events::MINI_GAME_DRAW, {this, &MermaidGame::OnDraw});
    EventCenter::Ignore(Events::MINI_BREAK_HEART, {this, &MermaidGame::OnBreakHeart});
}

// The unturned coins shine along the grid's anti-diagonals, then rest a while.
Routine MermaidGame::Shimmer() {
    for (;;) {
        // The coins are numbered row by row, four to a row: 0 to 3, 4 to 7, 8 to 11. Coins whose
        // row and column add up to the same number shine together, as 2, 5 and 8 do.
        Flash({0});
        co_await Seconds(kShimmerStep);
        Flash({1, 4});
        co_await Seconds(kShimmerStep);
        Flash({2, 5, 8});
        co_await Seconds(kShimmerStep);
        Flash({3, 6, 9});
        co_await Seconds(kShimmerStep);
        Flash({7, 10});
        co_await Seconds(kShimmerStep);
        Flash({11});
        co_await Seconds(kShimmerRest + static_cast<float>(Random::Range(0, 3)));
    }
}

void MermaidGame::Flash(std::initializer_list<int> group) {
    for (const int index : group) {
        // Skips turned coins, whose animation a restart of the standby state would replace, and
        // indices beyond the coins that the window has.
        if (index >= std::ssize(coins) || std::ranges::find(_coinFliped, index) != _coinFliped.end()) continue;
        coins[index]->PlayStandby();
    }
}

// Ink and fountain are loaded under this window while the coins may lie deeper, so a coin's place
// is carried over by way of world space.
Vec3 MermaidGame::LocalOf(const Ref<Node>& node) const { return GetNode()->ToLocal(node->WorldPosition()); }

void MermaidGame::OnDraw(int isEndFlag, int, int drawnLoc, int win, int totalWin, int kind) {
    // A reply after the end changes nothing: the big win shows the total that the end credits.
    if (ended_) return;
    // The place comes with the event and is used as an index below, so it is checked before any
    // state changes.
    if (drawnLoc < 0 || drawnLoc >= std::ssize(coins)) {
        Log::Warning("The mermaid game has no coin {0}", drawnLoc);
        return;
    }
    loc = drawnLoc;
    curScore = totalWin;
    _coinFliped.push_back(loc);
    // The game ends on the flag from the event or once coinNum draws are listed, whichever is
    // first. This draw must already be in the list, and isEnd must be set before ShowEnd looks at
    // it.
    isEnd = isEndFlag >= 1 || std::ssize(_coinFliped) >= coinNum;
    coin = coins[loc];
    // Holds the displayed balances while the game shows; released by the end, else it runs out.
    tempEvtId = HandlerPlayerProperty::inst()->RegisterPropertyEvent(kHoldSeconds, 0, ItemId::kGold);
    switch (kind) {
        case kMermaid: coin->PlayMermaid(win); break;
        case kGold: coin->PlayGold(win); break;
        // A witch leaves out the score roll and the fountain, but still goes through ShowEnd
        // because it may be the last draw.
        case kWitch: coin->PlayWitch(); return ShowEnd();
        default: return ShowEnd();
    }
    // totalWin already includes this win, so the roll starts from the difference. A win of 300
    // that brings the total to 1000 shows 730, 760 and so on up to 1000.
    RollNumber(textScore, kRollDelay, totalWin - win, totalWin, kRollSteps, kRollInterval, kScoreDigits);
    if (const Ref<Node> fountain = Asset::LoadPrefab(GetNode(), kBundle, "mermaid_gold_fly")) {
        const Ref<MiniGameGoldFly> fly = fountain->Add<MiniGameGoldFly>();
        // Taken in the window's own space, because the copies of the coin are put under this node
        // through tPrarent.
        const Vec3 from = LocalOf(coin->GetNode());
        fly->ptFrom = {from.x, from.y};
        fly->desPos = kFountainEnd;
        fly->tPrarent = GetNode();
    }
    ShowEnd();
}

void MermaidGame::OnBreakHeart(int coinIndex) {
    if (coinIndex < 0 || coinIndex >= std::ssize(coins)) return;
    const Ref<Node> ink = Asset::LoadPrefab(GetNode(), kBundle, "mermaid_witch_black");
    if (!ink) return;
    ink->SetLocalPosition(LocalOf(coins[coinIndex]->GetNode()));
    const Ref<MermaidInk> splash = ink->Get<MermaidInk>();
    // The first witch takes the first heart; from then on heartNum is 1 and the second heart is
    // meant.
    if (heartNum == 0) {
        heartNum = 1;
        if (splash) splash->PlayMermaidInk(0);
        StartRoutine(BreakHeart(ink, heart1, kFirstHeart, 0.25f));
        return;
    }
    // If the first heart is still whole, ink and flight of the second both wait a second longer,
    // so that the hearts break in turn.
    const bool ready = isHeartBreakEnd;
    if (splash) splash->PlayMermaidInk(ready ? 0 : 1);
    StartRoutine(BreakHeart(ink, heart2, kSecondHeart, ready ? 0.25f : 1.25f));
}

// With a wait of 0.25 the heart breaks one second after the start and the ink goes a second later.
// The references are taken by value since the routine outlives the call, and tested after each
// wait since the nodes may be gone by then.
Routine MermaidGame::BreakHeart(Ref<Node> ink, Ref<MermaidHeartBreak> heart, Vec3 to, float wait) {
    co_await Seconds(wait);
    if (ink) RunAction(ink, GAction::MoveTo(0.75f, to));
    co_await Seconds(0.75f);
    if (heart) heart->Break();
    if (heart == heart1) isHeartBreakEnd = true;
    co_await Seconds(1);
    if (ink) Destroy(ink);
}

void MermaidGame::ShowEnd() {
    // OnDraw calls this after every draw it accepts; the first call with isEnd set gets through,
    // and the exchange bars the rest. From then on OnDraw ignores replies and CloseGame no longer
    // asks.
    if (!isEnd || std::exchange(ended_, true)) return;
    evtId = HandlerPlayerProperty::inst()->RegisterPropertyEvent(kCreditSeconds, curScore, ItemId::kGold);
    if (shimmer_) shimmer_->Stop();
    StopAllActions(GetNode());
    StartRoutine(EndSequence());
}

Routine MermaidGame::EndSequence() {
    co_await Seconds(kRevealDelay);
    FlipOthers();
    co_await Seconds(kHideDelay);
    // Only the contents are hidden. The window's node has to stay a further four seconds, because
    // this routine runs on it and still has the rating and the removal to do.
    if (anchor) anchor->SetActive(false);
    if (mask) mask->GetNode()->SetActive(false);
    EventCenter::Trigger(Events::EVENT_ADD_PROPERTY, tempEvtId);
    if (GameEffect::inst) GameEffect::inst->BigWin(curScore, evtId, 0);
    co_await Seconds(kRemoveDelay);
    if (Rating::source != Rating::Source::None) UIPopup::Load("ui_rating", "rating", false);
    Destroy(GetNode());
}

void MermaidGame::FlipOthers() {
    for (int i = 0; i < std::ssize(coins); ++i) {
        if (std::ranges::find(_coinFliped, i) != _coinFliped.end()) continue;
        // These faces follow from the index alone and say nothing about what a press would have
        // won. Among twelve coins 1, 2, 5, 7, 10 and 11 show gold, the others a mermaid.
        coins[i]->PlayReveal(i % 4 != 0 && i % 3 != 0 ? "mermaid_coin_other_gold" : "mermaid_coin_other_mermaid");
    }
}

// Leaving before the server has ended the game gives the card up, with whatever is still face down: the player is
// asked first. Once the game has ended, its total is on its way and the window may go at once.
void MermaidGame::CloseGame() {
    if (ended_) return Leave();
    MessageBox::Inst()->Show({this, &MermaidGame::Leave}, {}, Config::Str("string_mermaid_leave"));
}

// Fades and shrinks the window, then destroys it from the last step of the sequence. With no
// anchor there is nothing to shrink, and the node goes at once.
void MermaidGame::Leave() {
    if (mask) RunAction(mask->GetNode(), GAction::FadeTo(kMaskSeconds, 0));
    if (!anchor) return Destroy(GetNode());
    RunAction(anchor, GAction::Sequence(GAction::ScaleTo(0.25f, 1.1f, 1.1f, 1), GAction::ScaleTo(0.167f, 0.2f, 0.2f, 1),
                                        GAction::CallFunc({GetNode(), [node = GetNode()] { Destroy(node); }})));
}

void RegisterMermaidGame() { Register<MermaidCoin, MermaidInk, MermaidHeartBreak, MermaidGame>(); }

}  // namespace Fish
