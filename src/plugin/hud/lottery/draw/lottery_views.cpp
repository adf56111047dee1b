/*
 * Runs the bonus-fish lottery from the catch to the credited prize. Accepted catches raise the
 * fish count and the pool in the shared Lottery object, from which both the table's panel and the
 * window draw their state. A draw is sent to the server, and EVT_LOTTERY_RESULT brings the answer:
 * the panel empties the pool, while the window books the prize and has the player pick one of six
 * cards. At the end a single LotteryCard flies to the seat. The window's OnDisable and that card
 * both fire the credit through the static LotteryWindow::evtId, which the window sets back to 0.
 */
#include "plugin/hud/lottery/draw/lottery_views.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/base/format.h"
#include "engine/base/frame_clock.h"
#include "engine/base/random.h"
#include "engine/scene/registry.h"
#include "engine/scene/running_routine.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "plugin/battle/field/game_view.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/config.h"
#include "plugin/config/fish_rows.h"
#include "plugin/config/lottery_rows.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/hud_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/input/back_key.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/ui/ui.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/hud/lottery/lottery.h"
#include "plugin/hud/relief/benefit.h"
#include "plugin/lobby/share/rating.h"
#include "plugin/messages/items.h"
#include "plugin/net/requests/table_requests.h"

namespace Fish {
namespace {

constexpr int kCaughtByBullet = 3;
constexpr int kBonusFish = 3, kBossFish = 5;
constexpr int kGoldItem = 1;
constexpr int kPoolShare = 9;
constexpr int kRollSteps = 10;
// A roll of kRollSteps takes 0.1 + 10/15 s, about 0.77 s.
constexpr float kRollDelay = 0.1f, kRollStep = 1.0f / 15;
constexpr float kAutoHideSeconds = 3;
constexpr char kFoldOutName[] = "lottery";
constexpr int kCardCount = 6;
constexpr float kPrizeCreditSeconds = 25;
constexpr float kResultPause = 1.75f, kPickedPause = 1, kAutoPickedPause = 3, kRevealedPause = 2;
constexpr float kCountSeconds = 10;
constexpr float kTabScrollSeconds = 0.2f;
constexpr float kFlightDelay = 2, kFlightSeconds = 0.5f, kRatingDelay = 3;

// A laser item and the gold that one of it stands for when GainOf values a catch.
struct Laser {
    int itemId;
    int64_t worth;
};
constexpr Laser kLasers[] = {{3106, 1'500'000}, {3107, 2'500'000}, {3108, 5'000'000}, {3109, 10'000'000}};

std::string SlotName(int k) { return Format("prize{0}", k); }

// Slots are named from 1 and stored from 0, so "prize3" yields prizes[2]. A grade without a row,
// or a name that matches no slot, yields an empty prize.
Config::Lottery::Prize SlotOf(int grade, const std::string& slot) {
    const auto row = Lottery::GetConfigByGrade(grade);
    for (int k = 1; row && k <= kCardCount; ++k) {
        if (SlotName(k) == slot) return row->prizes[k - 1];
    }
    return {};
}

/// The prize's name, or nothing for an item that the names leave out.
std::string PrizeName(int itemId) {
    // Looks in the static copy, which LotteryWindow::OnStart fills; before that every name comes
    // out empty.
    const auto found = LotteryWindow::_nameDic.find(Format("{0}", itemId));
    return found == LotteryWindow::_nameDic.end() ? "" : Config::Str(found->second);
}

/// A share of a whole, and 0 when there is no whole to share.
float Share(double part, double whole) { return whole > 0 ? static_cast<float>(part / whole) : 0; }

std::string FishProgress(int fish) { return Format("{0}/{1}", fish, Lottery::lotteryNeedFish); }

}  // namespace

// The table's panel.

void GameUILottery::Describe(Class<GameUILottery>& c) {
    c.Field("animator", &GameUILottery::animator)
        .Field("group_fish", &GameUILottery::group_fish)
        .Field("sliderFish", &GameUILottery::sliderFish)
        .Field("fishNum", &GameUILottery::fishNum)
        .Field("poolChip", &GameUILottery::poolChip)
        .Field("textLottery", &GameUILottery::textLottery)
        .Field("particle", &GameUILottery::particle)
        .RuntimeField("lastFishId", &GameUILottery::lastFishId)
        .RuntimeField("curJackPot", &GameUILottery::curJackPot)
        .RuntimeField("isShow", &GameUILottery::isShow)
        .Method("OnBtnPanel", &GameUILottery::OnBtnPanel)
        .Method("OnBtnLottery", &GameUILottery::OnBtnLottery);
}

void GameUILottery::OnStart() {
    // A bankrupt player with enough fish for a draw finds the panel out, and it stays out. For
    // anyone else this start only refreshes the numbers.
    const bool show = Benefit::isBankrupt && Lottery::inst()->lotteryFishNum >= Lottery::lotteryNeedFish;
    Init(show, !show);
    EventCenter::Listen(Events::CATCH_SUCCESS, {this, &GameUILottery::OnCatch});
    EventCenter::Listen(Events::CATCH_BOSS, {this, &GameUILottery::OnCatchBoss});
    EventCenter::Listen(Events::EVT_BOSS_END, {this, &GameUILottery::OnBossEnd});
    EventCenter::Listen(Events::EVT_BANKRUPT, {this, &GameUILottery::OnBankrupt});
    EventCenter::Listen(Events::EVT_LOTTERY_RESULT, {this, &GameUILottery::OnLotteryResult});
    EventCenter::Listen(Events::TABLE_FOLD_OUT, {this, &GameUILottery::OnFoldOut});
    started_ = true;
}

void GameUILottery::OnEnable() {
    // The enable that precedes OnStart is skipped, since OnStart does its own Init. Later enables
    // refresh the numbers without folding the panel out.
    if (started_) Init(false, true);
}

// The boss fish whose payout is still under way count all the same.
void GameUILottery::OnDestroy() {
    // Added straight to the shared totals and not through Credit, whose Init would start actions
    // and fold out a panel that is being destroyed.
    for (const auto& [fishId, gain] : std::exchange(bossChipDic, {})) {
        Lottery& lottery = *Lottery::inst();
        ++lottery.lotteryFishNum;
        lottery.lotteryPool += gain;
    }
    EventCenter::Ignore(Events::CATCH_SUCCESS, {this, &GameUILottery::OnCatch});
    EventCenter::Ignore(Events::CATCH_BOSS, {this, &GameUILottery::OnCatchBoss});
    EventCenter::Ignore(Events::EVT_BOSS_END, {this, &GameUILottery::OnBossEnd});
    BackKey::DelBackKey({this, &GameUILottery::HidePanel});
    EventCenter::Ignore(Events::EVT_BANKRUPT, {this, &GameUILottery::OnBankrupt});
    EventCenter::Ignore(Events::EVT_LOTTERY_RESULT, {this, &GameUILottery::OnLotteryResult});
    EventCenter::Ignore(Events::TABLE_FOLD_OUT, {this, &GameUILottery::OnFoldOut});
}

// Values a catch and returns a ninth of it, rounded down. Gold of 900,000 with one item 3106 makes
// 2,400,000 and gives 266,666. Laser items add up, whereas a second gold entry would replace the
// first.
int64_t GameUILottery::GainOf(const CommonItems& items) {
    int64_t gold = 0, lasers = 0;
    for (const MsgCommonItem& item : items) {
        if (item.itemId == kGoldItem) gold = item.itemCount;
        for (const Laser& laser : kLasers) {
            if (item.itemId == laser.itemId) lasers += item.itemCount * laser.worth;
        }
    }
    return (gold + lasers) / kPoolShare;
}

// Not a pure test: it remembers the accepted fish in lastFishId, so call it once per event. A
// repeated event for the same fish is then refused, though only the latest id is kept. The type
// must match the one the caller asks for, so a boss reported through CATCH_SUCCESS is not counted
// there.
bool GameUILottery::Accepts(int reason, int seatId, int fishId, int fishType) {
    if (reason != kCaughtByBullet || seatId != Game::seatId || !GameView::inst) return false;
    const int resId = GameView::inst->GetFishResID(fishId);
    // A resource id of 0 means that the field does not know the fish, and such a catch is not
    // counted.
    const auto fish = resId != 0 ? Config::GetFish(resId) : nullptr;
    if (!fish || fish->fishType != fishType || fishId == lastFishId) return false;
    lastFishId = fishId;
    return true;
}

// False only for a bankrupt player who can draw; for that player the panel stays out as a
// reminder.
bool GameUILottery::AutoHide() const {
    return !(Benefit::isBankrupt && Lottery::inst()->lotteryFishNum >= Lottery::lotteryNeedFish);
}

void GameUILottery::Credit(int64_t gain) {
    Lottery& lottery = *Lottery::inst();
    ++lottery.lotteryFishNum;
    // Takes the pool before the gain goes in, because Init rolls from curJackPot to the pool. A
    // pool of 1,000 and a gain of 250 roll from 1,000 to 1,250; set after the addition, the two
    // would be equal and nothing would roll.
    curJackPot = lottery.lotteryPool;
    lottery.lotteryPool += gain;
    // Comes after the count is raised, so the fish that completes it already decides whether the
    // panel stays out.
    Init(true, AutoHide());
}

void GameUILottery::OnCatch(int reason, int seatId, int, int fishId, CommonItems items, int, bool, int) {
    if (Accepts(reason, seatId, fishId, kBonusFish)) Credit(GainOf(items));
}

void GameUILottery::OnCatchBoss(int reason, int seatId, int, int fishId, CommonItems items, int, int, int64_t, bool,
                                int, int, int) {
    // Only noted here; the fish and its gain count when EVT_BOSS_END names the same fish.
    if (Accepts(reason, seatId, fishId, kBossFish)) bossChipDic[fishId] = GainOf(items);
}

void GameUILottery::OnBossEnd(int fishId, int) {
    const auto booked = bossChipDic.find(fishId);
    // Bosses that were not booked at the catch, such as those of other seats, end here.
    if (booked == bossChipDic.end()) return;
    const int64_t gain = booked->second;
    // Erased before the credit, so that OnDestroy cannot count this fish a second time.
    bossChipDic.erase(booked);
    Credit(gain);
}

void GameUILottery::OnBankrupt(int seatId) {
    if (seatId == Game::seatId && Lottery::inst()->lotteryFishNum >= Lottery::lotteryNeedFish) Init(true, false);
}

void GameUILottery::OnLotteryResult(int, std::shared_ptr<MsgLotteryTask::Reward>, int64_t userId) {
    // Draws by other players are reported too and must not empty this player's pool.
    if (userId != Me::userId) return;
    Lottery& lottery = *Lottery::inst();
    lottery.lotteryPool = 0;
    lottery.lotteryFishNum = 0;
    // Level with the emptied pool, so Init writes the number without a roll and the next gain
    // counts up from 0.
    curJackPot = 0;
    poolChip->text = "0";
    Init(false, true);
}

void GameUILottery::Init(bool showPanel, bool autoHide) {
    const Lottery& lottery = *Lottery::inst();
    // A roll still under way would go on writing its older numbers over the new text.
    StopAllActions(poolChip->GetNode());
    if (curJackPot < lottery.lotteryPool)
        RollNumber(kRollDelay, poolChip, curJackPot, lottery.lotteryPool, kRollSteps);
    else
        poolChip->text = Utils::MoneyFormat(lottery.lotteryPool, 6);
    // With enough fish the draw label and the particles replace the fish bar, so the bar is
    // refreshed only while it shows.
    const bool ready = lottery.lotteryFishNum >= Lottery::lotteryNeedFish;
    textLottery->GetNode()->SetActive(ready);
    group_fish->SetActive(!ready);
    particle->SetActive(ready);
    if (!ready) {
        sliderFish->SetValue(Share(lottery.lotteryFishNum, Lottery::lotteryNeedFish));
        fishNum->text = FishProgress(lottery.lotteryFishNum);
    }
    if (showPanel) ShowPanel(autoHide);
}

void GameUILottery::RollNumber(float delay, const Ref<Text>& label, int64_t from, int64_t to, int steps) {
    steps = std::max(steps, 1);
    // Whole-number steps lose the remainder, so the last step writes the target itself. From 1,000
    // to 1,255 in ten steps of 25 the label reaches 1,225 at the ninth and then 1,255.
    const int64_t step = (to - from) / steps;
    std::vector<ActionPtr> actions{GAction::DelayTime(delay)};
    for (int i = 1; i <= steps; ++i) {
        const int64_t value = i < steps ? from + step * i : to;
        actions.push_back(GAction::DelayTime(kRollStep));
        actions.push_back(GAction::CallFunc({label, [label, value] { label->text = Utils::MoneyFormat(value, 6); }}));
    }
    RunAction(label->GetNode(), GAction::Sequence(actions));
}

// While it is out, the back key folds it, as it closes a window.
void GameUILottery::ShowPanel(bool autoHide) {
    animator->Play("game_ui_lottery_show");
    isShow = true;
    BackKey::RegisterBackKey({this, &GameUILottery::HidePanel});
    if (!autoHide) return;
    // Restarts the 3 s from the latest show, so an earlier countdown cannot fold the panel too
    // soon.
    if (hide_) hide_->Stop();
    hide_ = StartRoutine([](GameUILottery* self) -> Routine {
        co_await Seconds(kAutoHideSeconds);
        self->HidePanel();
    }(this));
}

void GameUILottery::HidePanel() {
    // Folded by hand or by the back key, the panel must not leave its countdown behind to fold a
    // later show early.
    if (hide_) hide_->Stop();
    animator->Play("game_ui_lottery_hide");
    isShow = false;
    BackKey::DelBackKey({this, &GameUILottery::HidePanel});
}

void GameUILottery::OnBtnPanel() {
    if (isShow) return HidePanel();
    ShowPanel(true);
    // Announces the panel by name, so that other listeners can fold theirs; OnFoldOut below lets
    // this name pass.
    EventCenter::Trigger(Events::TABLE_FOLD_OUT, std::string(kFoldOutName));
}

void GameUILottery::OnFoldOut(std::string name) {
    if (isShow && name != kFoldOutName) HidePanel();
}

void GameUILottery::OnBtnLottery() { Asset::LoadPrefab(Scene::FindWithTag("View"), "ui_lottery", "lottery_window"); }

// The window.

void LotteryWindow::Describe(Class<LotteryWindow>& c) {
    c.Base<WindowBase>()
        .Field("poolText", &LotteryWindow::poolText)
        .Field("mainButton", &LotteryWindow::mainButton)
        .Field("mainBtnText", &LotteryWindow::mainBtnText)
        .Field("textHigher", &LotteryWindow::textHigher)
        .Field("groupContinue", &LotteryWindow::groupContinue)
        .Field("groupUnenough", &LotteryWindow::groupUnenough)
        .Field("cardArr", &LotteryWindow::cardArr)
        .Field("toggle1", &LotteryWindow::toggle1)
        .Field("toggle2", &LotteryWindow::toggle2)
        .Field("toggle3", &LotteryWindow::toggle3)
        .Field("toggle4", &LotteryWindow::toggle4)
        .Field("toggle5", &LotteryWindow::toggle5)
        .Field("toggle6", &LotteryWindow::toggle6)
        .Field("toggle7", &LotteryWindow::toggle7)
        .Field("toggleTextArr", &LotteryWindow::toggleTextArr)
        .Field("tabScrollRect", &LotteryWindow::tabScrollRect)
        .Field("curLotteryName", &LotteryWindow::curLotteryName)
        .Field("poolSlide", &LotteryWindow::poolSlide)
        .Field("poolSlideText", &LotteryWindow::poolSlideText)
        .Field("fishSlide", &LotteryWindow::fishSlide)
        .Field("fishSlideText", &LotteryWindow::fishSlideText)
        .Field("lotteryCount", &LotteryWindow::lotteryCount)
        .Field("btnContinue", &LotteryWindow::btnContinue)
        .Field("cardBtnArr", &LotteryWindow::cardBtnArr)
        .Field("animator", &LotteryWindow::animator)
        .RuntimeField("luckyGrade", &LotteryWindow::luckyGrade)
        .RuntimeField("luckyPrize", &LotteryWindow::luckyPrize)
        .RuntimeField("selectCardIndex", &LotteryWindow::selectCardIndex)
        .RuntimeField("countTime", &LotteryWindow::countTime)
        .Method("OnBtnLottery", &LotteryWindow::OnBtnLottery)
        .Method("OnBtnContinue", &LotteryWindow::OnBtnContinue)
        .Method("CheckLotteryGrade", &LotteryWindow::CheckLotteryGrade);
}

// Item ids as text, each with the key of its display name; 103 and 104 share one key.
const std::map<std::string, std::string> LotteryWindow::nameDic = {
    {"101", "string_jinbi"},     {"102", "string_zuanshi"},     {"103", "string_xunzhang"},
    {"104", "string_xunzhang"},  {"3106", "string_jiguang1"},   {"3107", "string_jiguang2"},
    {"3108", "string_jiguang3"}, {"3109", "string_jiguang4"},   {"3104", "string_kuangbao"},
    {"3110", "string_hedan"},    {"3126", "string_chaojihedan"}};

std::string LotteryWindow::GradeName(int grade) const {
    const auto found = lotteryNameStr.find(grade);
    return found == lotteryNameStr.end() ? "" : Config::Str(found->second);
}

void LotteryWindow::OnStart() {
    // Must precede CheckLotteryGrade, which fills the cards with names taken from _nameDic.
    _nameDic = nameDic;
    for (int i = 0; i < std::ssize(toggleTextArr); ++i) toggleTextArr[i]->text = GradeName(i + 1);
    lotteryCount->GetNode()->SetActive(false);
    btnContinue->SetActive(false);
    // Grades count from 1 and the array holds seven tabs, so kTopGrade must not exceed 7.
    const Ref<Toggle> toggles[] = {toggle1, toggle2, toggle3, toggle4, toggle5, toggle6, toggle7};
    for (int grade = 1; grade <= Lottery::kTopGrade; ++grade) {
        // The handlers go on before the first tab is chosen, because switching a tab on is what
        // fills the pane.
        toggles[grade - 1]->onValueChanged.Add({this, [this, grade](bool isOn) { OnToggleValueChange(isOn, grade); }});
    }
    CheckLotteryGrade();
}

void LotteryWindow::OnEnable() {
    EventCenter::Listen(Events::EVT_LOTTERY_RESULT, {this, &LotteryWindow::OnLotteryResult});
    EventCenter::Listen(Events::EVT_LOTTERY_CARD_BTN, {this, &LotteryWindow::OnCardButton});
}

// However the window goes, a prize that has been drawn is credited now, unless it has been already.
void LotteryWindow::OnDisable() {
    // The exchange clears the id before the event goes out, so another disable finds 0 and credits
    // nothing.
    if (evtId != 0) EventCenter::Trigger(Events::EVENT_ADD_PROPERTY, std::exchange(evtId, 0));
    EventCenter::Ignore(Events::EVT_LOTTERY_RESULT, {this, &LotteryWindow::OnLotteryResult});
    EventCenter::Ignore(Events::EVT_LOTTERY_CARD_BTN, {this, &LotteryWindow::OnCardButton});
}

// Moves to the tab of the grade that the pool has reached, at the start and again from the
// button's GoToDraw mode. The reached grade must lie between 1 and 7 to index the tabs.
void LotteryWindow::CheckLotteryGrade() {
    const Ref<Toggle> toggles[] = {toggle1, toggle2, toggle3, toggle4, toggle5, toggle6, toggle7};
    const int reached = Lottery::GetCurLotteryGrade(static_cast<float>(Lottery::inst()->lotteryPool));
    const Ref<Toggle>& tab = toggles[reached - 1];
    // A tab that is already on has no change to report, so its handler is called directly;
    // otherwise the pane would not be filled.
    if (tab->IsOn())
        OnToggleValueChange(true, reached);
    else
        tab->SetOn(true);
}

void LotteryWindow::OnToggleValueChange(bool isOn, int index) {
    if (index < 1 || index > std::ssize(toggleTextArr)) return;
    toggleTextArr[index - 1]->font = Asset::LoadFnt(isOn ? "fnt_btn_yellow" : "fnt_tab_blue", "fnt");
    // The tab being left is reported too, and needs nothing beyond its blue font.
    if (!isOn) return;
    ShowLotteryPane(index);
    // Tabs 1 to 4 scroll the strip to its start, 5 and up to its end.
    const float to = index <= 4 ? 0.0f : 1.0f;
    StartRoutine([](Ref<ScrollView> strip, float to) -> Routine {
        const float from = strip->NormalizedPosition().x;
        for (float t = 0; t < kTabScrollSeconds;) {
            co_await NextFrame();
            // The window may close during the 0.2 s, so the strip is checked again after every
            // wait.
            if (!strip) co_return;
            t += FrameClock::Delta();
            // Capped at 1, so a long frame ends exactly on the target and does not scroll past it.
            strip->SetHorizontalPosition(from + (to - from) * std::min(t / kTabScrollSeconds, 1.0f));
        }
    }(tabScrollRect, to));
}

// Fills the pane for one grade. With too few fish it shows the fish progress whatever the tab.
// Otherwise a tab below the reached grade points back to the reached one, the reached tab offers
// the draw, and a higher tab shows how far the pool still is from it.
void LotteryWindow::ShowLotteryPane(int grade) {
    const Lottery& lottery = *Lottery::inst();
    const int64_t pool = lottery.lotteryPool;
    const int reached = Lottery::GetCurLotteryGrade(static_cast<float>(pool));
    poolText->text = Utils::GetGainNumberString(pool);
    animator->Play("lottery_show_card");
    // Sets the caption together with the mode that OnBtnLottery acts on, so the two cannot
    // disagree.
    const auto setMode = [this](MainMode mode, const char* key) {
        mainBtnTextStr = mode;
        mainButton->SetActive(true);
        mainBtnText->text = Config::Str(key);
    };
    if (lottery.lotteryFishNum < Lottery::lotteryNeedFish) {
        groupUnenough->SetActive(true);
        groupContinue->SetActive(false);
        textHigher->SetActive(false);
        fishSlide->SetValue(Share(lottery.lotteryFishNum, Lottery::lotteryNeedFish));
        fishSlideText->text = FishProgress(lottery.lotteryFishNum);
        setMode(MainMode::ViewFish, "string_chakanjiangjinyu");
    } else {
        groupUnenough->SetActive(false);
        const bool below = grade < reached;
        groupContinue->SetActive(!below);
        textHigher->SetActive(below);
        if (below) {
            setMode(MainMode::GoToDraw, "string_qianwangchoujiang");
        } else {
            const bool atReached = grade == reached;
            atReached ? setMode(MainMode::Draw, "string_dianjichoujiang")
                      : setMode(MainMode::ViewFish, "string_chakanjiangjinyu");
            curLotteryName->text = GradeName(grade);
            // The reached tab measures the pool against the next grade, a higher tab against its
            // own. With grade 3 reached, tab 3 uses the threshold of grade 4 and tab 5 that of
            // grade 5.
            const int threshold = Lottery::GetCurGradeThreshold(atReached ? reached + 1 : grade);
            poolSlideText->text = Format("{0}/{1}", pool, threshold);
            // Once the pool passes the threshold the bar stays full, while the text keeps the real
            // numbers.
            poolSlide->SetValue(std::min(Share(static_cast<double>(pool), threshold), 1.0f));
        }
    }
    const auto row = Lottery::GetConfigByGrade(grade);
    for (int k = 1; k <= kCardCount && k <= std::ssize(cardArr); ++k) {
        // Without a row the cards get empty prizes, which also clears the icons left by the
        // previous tab.
        const Config::Lottery::Prize prize = row ? row->prizes[k - 1] : Config::Lottery::Prize{};
        const Ref<Node>& card = cardArr[k - 1];
        if (const auto label = card->Find("num")->Get<Text>()) label->text = Utils::GetGainNumberString(prize.number);
        if (const auto label = card->Find("name")->Get<Text>()) label->text = PrizeName(prize.itemId);
        if (const auto image = card->Find("icon")->Get<Image>())
            image->sprite = prize.icon.empty() ? nullptr : Asset::LoadSprite("atlas_icon", prize.icon);
    }
}

void LotteryWindow::OnBtnLottery() {
    switch (mainBtnTextStr) {
        case MainMode::ViewFish: Asset::LoadPrefab(GetNode()->Parent(), "ui_game", "fish_book"); break;
        case MainMode::GoToDraw: CheckLotteryGrade(); break;
        case MainMode::Draw: {
            const int64_t pool = Lottery::inst()->lotteryPool;
            const int reached = Lottery::GetCurLotteryGrade(static_cast<float>(pool));
            // No higher grade is left to save for, so the draw goes out without a question.
            if (reached == Lottery::kTopGrade) return NetSender::LotteryTask();
            // Below the top the player is told what the next grade still needs: a threshold of
            // 5,000 and a pool of 4,200 leave 800. The request goes out only on confirmation.
            const int64_t missing = Lottery::GetCurGradeThreshold(reached + 1) - pool;
            MessageBox::Inst()->Show({kNoOwner, [] { NetSender::LotteryTask(); }}, {},
                                     Format(Config::Str("string_choujiangtishi"), GradeName(reached + 1),
                                            Utils::GetGainNumberString(missing)));
            break;
        }
        case MainMode::None: break;
    }
}

void LotteryWindow::OnLotteryResult(int, std::shared_ptr<MsgLotteryTask::Reward> reward, int64_t userId) {
    if (userId != Me::userId || !reward) return;
    // The server counts levels from 0, the configuration grades from 1: level 2 is grade 3.
    luckyGrade = reward->level + 1;
    luckyPrize = reward->prize;
    const Config::Lottery::Prize prize = SlotOf(luckyGrade, luckyPrize);
    // Booked before a card is picked, since the prize is already decided. Its id lets the prize be
    // credited early, when the window goes or the final card flies.
    evtId = HandlerPlayerProperty::inst()->RegisterPropertyEvent(kPrizeCreditSeconds, prize.number, prize.itemId);
    animator->Play("lottery_play2");
    mainButton->SetActive(false);
    for (const Ref<LotteryCard>& card : cardBtnArr) card->GetNode()->SetActive(true);
    // The cards stay locked until the routine below opens them after 1.75 s, once the countdown is
    // on screen.
    LockCards(true);
    // 0 while a card is still to be picked, 1 from the pick on; OnTickEnd, OnCardButton and
    // OnBtnContinue all go by it.
    phase_ = 0;
    StartRoutine([](LotteryWindow* self) -> Routine {
        co_await Seconds(kResultPause);
        self->countTime = kCountSeconds;
        self->lotteryCount->text = Format("{0}", static_cast<int>(self->countTime));
        self->lotteryCount->GetNode()->SetActive(true);
        self->LockCards(false);
        self->StartTicking(1);
    }(this));
}

// The flag reads the other way round from its name: a card with isTouch set ignores presses.
void LotteryWindow::LockCards(bool locked) {
    for (const Ref<LotteryCard>& card : cardBtnArr) card->isTouch = locked;
}

void LotteryWindow::StartTicking(float firstDelay) {
    // Two countdowns running together would both take seconds off countTime.
    StopTicking();
    ticks_ = StartRoutine(Ticks(firstDelay));
}

void LotteryWindow::StopTicking() {
    if (ticks_) ticks_->Stop();
}

// Counts countTime down to 1 and then calls OnTickEnd. From 10 it shows 9 after the first delay,
// then one less each second, and ends a second after showing 1: 9 s after the first delay.
Routine LotteryWindow::Ticks(float firstDelay) {
    co_await Seconds(firstDelay);
    while (true) {
        // OnTickEnd can stop this very routine through StopTicking, so it is the last thing done
        // here.
        if (countTime <= 1) co_return OnTickEnd();
        countTime -= 1;
        lotteryCount->text = Format("{0}", static_cast<int>(countTime));
        co_await Seconds(1);
    }
}

// The same countdown serves twice: before the pick its end chooses a card for the player, after
// the reveal it closes the window.
void LotteryWindow::OnTickEnd() { phase_ == 0 ? AutoPick() : End(); }

void LotteryWindow::OnCardButton(int cardIndex) {
    // The phase lets only one pick through, whether it came from a press or from the countdown.
    if (phase_ != 0 || cardIndex < 1 || cardIndex > std::ssize(cardBtnArr)) return;
    LockCards(true);
    phase_ = 1;
    selectCardIndex = cardIndex;
    // Without this the countdown would run out during the pause and, with the phase now 1, end the
    // window before the reveal.
    StopTicking();
    lotteryCount->GetNode()->SetActive(false);
    const Ref<LotteryCard>& card = cardBtnArr[cardIndex - 1];
    // The picked card shows the prize already drawn, so the choice of card does not change what is
    // won.
    card->SetCardButtonInfo(luckyGrade, luckyPrize);
    card->ShowCardFlip(true);
    StartRoutine(AfterPick(kPickedPause));
}

// Does what a press does, on a random card, and leaves it on view for 3 s instead of 1 before the
// others turn.
void LotteryWindow::AutoPick() {
    LockCards(true);
    phase_ = 1;
    const int position = Random::Range(0, kCardCount);
    // The position counts from 0, as the array does; selectCardIndex counts from 1, as the slot
    // names do.
    selectCardIndex = position + 1;
    const Ref<LotteryCard>& card = cardBtnArr[position];
    card->SetCardButtonInfo(luckyGrade, luckyPrize);
    StopTicking();
    lotteryCount->GetNode()->SetActive(false);
    card->ShowCardFlip(true);
    StartRoutine(AfterPick(kAutoPickedPause));
}

Routine LotteryWindow::AfterPick(float seconds) {
    co_await Seconds(seconds);
    Reveal();
}

// The won prize and the picked card's own slot trade places among the other cards.
void LotteryWindow::Reveal() {
    countTime = kCountSeconds;
    lotteryCount->text = Format("{0}", static_cast<int>(countTime));
    for (int k = 1; k <= std::ssize(cardBtnArr); ++k) {
        if (k == selectCardIndex) continue;
        // If prize5 is won on card 2, card 5 shows prize2 and the remaining cards show their own
        // slots, so no slot appears twice.
        const std::string slot = SlotName(k) == luckyPrize ? SlotName(selectCardIndex) : SlotName(k);
        cardBtnArr[k - 1]->SetCardButtonInfo(luckyGrade, slot);
        cardBtnArr[k - 1]->ShowCardFlip(false);
    }
    lotteryCount->GetNode()->SetActive(true);
    btnContinue->SetActive(true);
    // With the phase at 1 this second countdown leads to End, unless the player continues first.
    StartTicking(kRevealedPause);
}

void LotteryWindow::OnBtnContinue() {
    if (phase_ == 1) End();
}

void LotteryWindow::End() {
    // The button and the countdown both lead here, and a second pass would send off another card.
    if (std::exchange(ended_, true)) return;
    StopTicking();
    lotteryCount->GetNode()->SetActive(false);
    // Loaded under the shared view and not under this window, so the card lives on when the window
    // closes.
    if (const Ref<LotteryCard> card = Asset::LoadPrefab<LotteryCard>(UI::view, "ui_lottery", "lottery_card"))
        card->SetCardData(luckyGrade, luckyPrize);
    CloseWindow();
}

// The cards.

void LotteryCard::Describe(Class<LotteryCard>& c) {
    c.Field("cardIndex", &LotteryCard::cardIndex)
        .Field("ani", &LotteryCard::ani)
        .Field("num", &LotteryCard::num)
        .Field("icon", &LotteryCard::icon)
        .Field("pName", &LotteryCard::pName)
        .OptionalField("cardBtn", &LotteryCard::cardBtn)
        .RuntimeField("isTouch", &LotteryCard::isTouch)
        .Method("OnBtnCard", &LotteryCard::OnBtnCard)
        .Method("ShowCardFlip", &LotteryCard::ShowCardFlip);
}

void LotteryCard::OnBtnCard() {
    if (isTouch) return;
    // The card only reports its index; the window decides whether the pick counts and what the
    // card shows.
    EventCenter::Trigger(Events::EVT_LOTTERY_CARD_BTN, cardIndex);
}

void LotteryCard::ShowSlot(int grade, const std::string& prize) {
    const Config::Lottery::Prize slot = SlotOf(grade, prize);
    num->text = Utils::MoneyFormat(slot.number, 6);
    pName->text = PrizeName(slot.itemId);
    icon->sprite = slot.icon.empty() ? nullptr : Asset::LoadSprite("atlas_icon", slot.icon);
}

void LotteryCard::SetCardButtonInfo(int grade, const std::string& prize) { ShowSlot(grade, prize); }

void LotteryCard::ShowCardFlip(bool isSelect) {
    ani->Play(isSelect ? "lottery_card_flip_select" : "lottery_card_flip_other");
}

// Turns the card into the prize that flies to the local seat and removes itself. The button goes
// first, because this card is no longer there to be picked.
void LotteryCard::SetCardData(int grade, const std::string& prize) {
    if (cardBtn) Destroy(cardBtn);
    ShowSlot(grade, prize);
    ShowCardFlip(true);
    const std::string iconName = SlotOf(grade, prize).icon;
    if (Game::isQvdAudioOpen && (iconName.starts_with("icon_laser") || iconName == "icon_bomb"))
        Audio::PlayEffect("tessaly_draw");
    // The seat is taken relative to the player's own view of the table, as the UI positions are.
    const Vec2 seat = Position::GetSeatPositionUI(Position::GetRelativeSeat(Game::seatId));
    // The card rests for 2 s, fires the credit, shrinks towards the seat for 0.5 s and goes 3 s
    // later, 5.5 s in all. The id is read when its step runs, so it is 0 if the closing window has
    // credited the prize by then.
    RunAction(GetNode(),
              GAction::Sequence(
                  GAction::DelayTime(kFlightDelay),
                  GAction::CallFunc(
                      {kNoOwner, [] { EventCenter::Trigger(Events::EVENT_ADD_PROPERTY, LotteryWindow::evtId); }}),
                  GAction::Spawn(GAction::ScaleTo(kFlightSeconds, 0, 0, 1),
                                 GAction::MoveTo(kFlightSeconds, {seat.x, seat.y, 0})),
                  GAction::DelayTime(kRatingDelay),
                  GAction::CallFunc({kNoOwner,
                                     [] {
                                         // Asked only now, so a rating source set while the card
                                         // was flying still counts.
                                         if (Rating::source != Rating::Source::None)
                                             UIPopup::Load("ui_rating", "rating", false);
                                     }}),
                  GAction::RemoveSelf()));
}

// Registers the three components and sets up the lottery's handlers in the same call.
void RegisterLotteryViews() {
    Register<GameUILottery, LotteryWindow, LotteryCard>();
    InitLotteryHandlers();
}

}  // namespace Fish
