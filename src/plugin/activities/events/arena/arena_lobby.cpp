/*
 * Fills the arena's lobby windows from server data and turns the player's presses into requests.
 * ArenaMain with its rows and the reward list read the shared Arena model, which has to be filled
 * before they draw, while ArenaKing, ArenaYest and ArenaEnd are handed their message. Scrolled
 * lists are redrawn by destroying the old rows and loading one prefab per entry.
 * ArenaMain::Challenge is the common way into a match for the main window and the reward rows:
 * thresholds first, then the question about the fee, then the room.
 */
#include "plugin/activities/events/arena/arena_lobby.h"

#include <charconv>

#include "engine/anim/tween.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/base/wall_clock.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "plugin/battle/table/arena.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/activity_rows.h"
#include "plugin/config/config.h"
#include "plugin/config/item_rows.h"
#include "plugin/config/player_rows.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/loading/scene_loading.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/net/requests/arena_requests.h"
#include "plugin/weapons/fire/logic.h"

namespace Fish {
namespace {

constexpr const char* kLobbyBundle = "ui_arena_lobby";
// Values of the state in the server's match info. They choose the look of the main button, and
// kSignedUp also skips the threshold check in Challenge.
constexpr int kSignedUp = 2, kFeeToPay = 1, kFree = 0;
constexpr float kScrollSeconds = 0.5f;
constexpr int kYesterdayRows = 6;
// Wide enough for the six rows: 6 * 160 = 960. Change it together with the row count and the step
// below.
constexpr Vec2 kYesterdayContentEnd{960, 0};
constexpr float kYesterdayFirstX = 85, kYesterdayStep = 160;
/// Claimable prizes name their items "item:1" and the item id.
constexpr std::string_view kRewardItemPrefix = "item:1";

/// How a prize tier looks: places 1 to 3 have a medal, the others a label and the last place they reach.
struct Tier {
    // An empty medal name is what makes Fill show the label instead.
    const char* medal;
    const char* label;
    Color name;
    const char* card;
    // Used in the text that names the score needed for a group, and handed out as
    // ArenaYestCell::tag. It is 0 for the medal places, which show a player's name instead.
    int bound;
};
// Indexed by tier from 0, while the prize table is asked by position from 1: tier 3 is places 4 to
// 10 and has prize 4.
constexpr Tier kTiers[] = {
    {"common_medal_1", "", Color::Bytes(184, 86, 37), "arena_lobby_card_yellow", 0},
    {"common_medal_2", "", Color::Bytes(173, 28, 222), "arena_lobby_card_purple", 0},
    {"common_medal_3", "", Color::Bytes(23, 143, 1), "arena_lobby_card_green", 0},
    {"", "4-10", Color::Bytes(11, 122, 214), "arena_lobby_card_blue", 10},
    {"", "11-50", Color::Bytes(11, 122, 214), "arena_lobby_card_blue", 50},
    {"", "51-100", Color::Bytes(11, 122, 214), "arena_lobby_card_blue", 100},
};

// Accepts an unset reference, which lets windows leave out their optional texts.
void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) text->text = value;
}

void Show(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

// Serves components by switching their node. For a Ref<Node> the plain overload above is
// preferred.
template <class T>
void Show(const Ref<T>& component, bool shown) {
    if (component) component->GetNode()->SetActive(shown);
}

// Without a prize row or a known item it returns before touching anything, so icon and count keep
// what the template shows.
void ShowPrize(const Config::Row<Config::ConfigCompetitionReward>& row, const Ref<Text>& count,
               const Ref<Image>& icon) {
    if (!row) return;
    const auto item = Config::GetItem(row->reward_type);
    if (!item) return;
    if (icon) icon->sprite = Asset::LoadSprite("atlas_icon", item->bigIcon);
    SetText(count, Format("x{0}", row->reward_number));
}

// Moves from the present position to 0, the left end, or 1, the right end.
void ScrollTo(const Ref<ScrollView>& view, float to) {
    if (!view) return;
    Tween::Number(view, view->NormalizedPosition().x, to, kScrollSeconds, [view](float x) {
        // Tested again at each step: the tween outlives this call by half a second, and the view
        // may be gone by then.
        if (view) view->SetHorizontalPosition(x);
    });
}

// Clears the old rows, so that filling a window a second time does not append to the first list.
void Rebuild(const Ref<ScrollView>& view) {
    if (view && view->content) DestroyChildren(view->content);
}

std::string UtcMonthDay(int64_t seconds) {
    const DateTime day = DateTime::FromSeconds(seconds);
    return Format("{0}/{1}", day.month, day.day);
}

/// The item of a prize's name, when it is one of the item table's.
std::optional<int> RewardItem(const std::string& name) {
    if (!name.starts_with(kRewardItemPrefix)) return std::nullopt;
    // Views into the caller's string without copying; it is used only within this call.
    const std::string_view digits = std::string_view(name).substr(kRewardItemPrefix.size());
    int itemId = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), itemId);
    // The whole rest must be a number that fits an int. "item:12001" gives 2001, while "item:1"
    // alone, "item:12x" and a number too large give none.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
    return itemId;
}

void EnterArena() { Logic::EnterRoom(ArenaMain::kArenaRoom, false); }

}  // namespace

// The lobby's button.

void ArenaBtn::Describe(Class<ArenaBtn>& c) { c.Method("OnBtnArena", &ArenaBtn::OnBtnArena); }

void ArenaBtn::OnBtnArena() {
    // Without a listed room the press does nothing. Otherwise the window opens only when the
    // answer arrives, in OnMsgArenaMatchInfo.
    if (Arena::inst().RoomId()) NetSender::MatchInfo();
}

// The lobby window and its challenge.

void ArenaMain::Describe(Class<ArenaMain>& c) {
    c.Base<WindowBase>()
        .Field("textScore", &ArenaMain::textScore)
        .Field("textRank", &ArenaMain::textRank)
        .Field("textTitle", &ArenaMain::textTitle)
        .Field("weekChanpionName", &ArenaMain::weekChanpionName)
        .Field("weekChanpionScore", &ArenaMain::weekChanpionScore)
        .Field("scrollView", &ArenaMain::scrollView)
        .Field("btnText", &ArenaMain::btnText)
        .Field("btnImage", &ArenaMain::btnImage)
        .Field("textFee", &ArenaMain::textFee)
        .Field("textChanllge", &ArenaMain::textChanllge)
        .Static("GetChallengeState", &ArenaMain::GetChallengeState)
        .Static("MatchEnter", &ArenaMain::MatchEnter)
        .Method("OnBtnQuickStart", &ArenaMain::OnBtnQuickStart)
        .Method("OnBtnFishKing", &ArenaMain::OnBtnFishKing)
        .Method("OnBtnRanking", &ArenaMain::OnBtnRanking)
        .Method("OnBtnReward", &ArenaMain::OnBtnReward)
        .Method("OnBtnTask", &ArenaMain::OnBtnTask)
        .Method("OnBtnRule", &ArenaMain::OnBtnRule)
        .Method("OnBtnRight", &ArenaMain::OnBtnRight)
        .Method("OnBtnLeft", &ArenaMain::OnBtnLeft);
}

// The texts name the usual thresholds; the table's values decide.
int ArenaMain::GetChallengeState() {
    const Arena& arena = Arena::inst();
    // A missing list or scene row gives 0 without a word to the player; only the cannon and gold
    // checks below show a message.
    if (arena.matchList.empty()) return 0;
    const auto scene = Config::GetScene(arena.matchList.front().sceneName);
    if (!scene) return 0;
    // Checked before the gold, so a player who lacks both hears of the cannon only. Values equal
    // to the minimum pass both checks.
    if (Me::weaponId < scene->Min_Bet) {
        MessageBox::Inst()->Show(Config::Str(kNeedsCannonText));
        return 0;
    }
    if (HandlerPlayerProperty::inst()->gold >= scene->Min_Gold) return 1;
    MessageBox::Inst()->Show(Config::Str(kNeedsGoldText));
    return 0;
}

// State 2 with fee 0 enters at once. State 1 with fee 30 must pass the thresholds, then gets the
// question with 30 in it, and EnterArena runs only from that box's callback.
void ArenaMain::Challenge(int state, int fee) {
    if (state != kSignedUp && GetChallengeState() == 0) return;
    if (fee < 1) return EnterArena();
    MessageBox::Inst()->Show({kNoOwner, EnterArena}, {}, Format(Config::Str("是否花费{0}钻石,继续挑战？"), fee));
}

// Sends the quick start with neither the threshold check nor the fee question of Challenge; a
// listed room is all it asks for.
void ArenaMain::MatchEnter() {
    if (!Arena::inst().RoomId()) {
        Log::Warning("No arena match is listed to enter");
        return;
    }
    NetSender::ArenaQuickStart();
}

void ArenaMain::OnStart() {
    // The local pointer keeps this message alive even if a newer one replaces it in the model.
    const std::shared_ptr<MsgArenaInfo> info = Arena::inst().arenaInfo;
    if (!info) return;
    // A score or rank of 0 means none yet and is shown as dashes.
    SetText(textScore, info->score == 0 ? Config::Str("积分:--") : Format(Config::Str("积分:{0}"), info->score));
    SetText(textRank, info->rank == 0 ? Config::Str("排名:--") : Format(Config::Str("排名:{0}"), info->rank));
    // The title's day comes from the server's time, turned into local time, and not from the
    // device's own date.
    const DateTime day = WallClock::ToLocal(info->svTime);
    SetText(textTitle, Format(Config::Str("{0}月{1}日竞技比赛排名"), day.month, day.day));
    // A missing "nm" entry means there is no champion yet. When it is there, "s" is expected
    // beside it.
    const auto name = info->weekCp.find("nm");
    SetText(weekChanpionName, name != info->weekCp.end() ? name->second.AsString() : "--");
    SetText(weekChanpionScore, name != info->weekCp.end() ? info->weekCp.at("s").ToString() : "--");
    switch (info->state) {
        case kSignedUp:
            SetText(btnText, Config::Str("返回比赛"));
            Show(btnText, true);
            Show(btnImage, false);
            Show(textFee, false);
            Show(textChanllge, false);
            break;
        case kFeeToPay:
            // The fee text is filled but not switched on here, so it has to be active in the
            // template.
            SetText(textFee, ToText(info->fee));
            Show(btnImage, true);
            Show(btnText, false);
            Show(textChanllge, true);
            break;
        case kFree:
            SetText(btnText, Config::Str("免费挑战"));
            Show(btnText, true);
            Show(btnImage, false);
            Show(textFee, false);
            Show(textChanllge, false);
            break;
        // An unknown state leaves the button as the template has it.
        default: break;
    }
    Rebuild(scrollView);
    // Makes one row fewer than the prize table counts: a count of 7 gives tiers 0 to 5.
    for (int tier = 0; tier <= Config::GetArenaRewardCount() - 2; ++tier) {
        if (const Ref<ArenaYestCell> row =
                Asset::LoadPrefab<ArenaYestCell>(scrollView->content, kLobbyBundle, "arena_yest_cell"))
            row->SetData(tier);
    }
    Audio::PlayMusic("bg_lobby_match");
}

// Undoes the music change made at the end of OnStart.
void ArenaMain::OnDestroy() { Audio::PlayMusic("bg_lobby"); }

void ArenaMain::OnBtnQuickStart() {
    // Uses the state and fee of the last match info received; without one the press does nothing.
    const std::shared_ptr<MsgArenaInfo> info = Arena::inst().arenaInfo;
    if (info) Challenge(info->state, info->fee);
}

void ArenaMain::OnBtnFishKing() {
    if (Arena::inst().RoomId()) NetSender::ArenaFishFamous();
}

void ArenaMain::OnBtnRanking() {
    if (Arena::inst().RoomId()) NetSender::ArenaFishRanking();
}

void ArenaMain::OnBtnReward() {
    if (Arena::inst().RoomId()) NetSender::ArenaRewardList();
}

void ArenaMain::OnBtnTask() { UIPopup::Load(kLobbyBundle, "arena_task", false); }

void ArenaMain::OnBtnRule() { UIPopup::Load(kLobbyBundle, "arena_rule", false); }

void ArenaMain::OnBtnRight() { ScrollTo(scrollView, 1); }

void ArenaMain::OnBtnLeft() { ScrollTo(scrollView, 0); }

// Tier rows.

void ArenaTierCell::Describe(Class<ArenaTierCell>& c) {
    c.Field("top3", &ArenaTierCell::top3)
        .Field("textRank", &ArenaTierCell::textRank)
        .Field("cellName", &ArenaTierCell::cellName)
        .Field("textScore", &ArenaTierCell::textScore)
        .Field("textNum", &ArenaTierCell::textNum)
        .Field("icon", &ArenaTierCell::icon)
        .Field("rewardIcon", &ArenaTierCell::rewardIcon);
}

// Draws one prize tier: its look and prize depend on the tier alone, its name and score on the
// standings. Today's and yesterday's rows share it and differ only in the standings they pass.
void ArenaTierCell::Fill(int tier, const std::vector<MsgArenaInfo::RkLst>& standings) {
    // Tiers past the sixth, which a longer prize table gives, look like the last.
    const Tier& look = kTiers[std::clamp(tier, 0, static_cast<int>(std::size(kTiers)) - 1)];
    const bool medal = *look.medal != '\0';
    Show(top3, medal);
    Show(textRank, !medal);
    if (medal) top3->sprite = Asset::LoadSprite("atlas_common", look.medal);
    SetText(textRank, look.label);
    if (cellName) cellName->color = look.name;
    if (icon) icon->sprite = Asset::LoadSprite("atlas_arena_lobby", look.card);
    // Takes the tier as given, not the clamped one, so a tier past the sixth repeats the last look
    // but shows its own prize.
    ShowPrize(Config::GetArenaReward(tier + 1), textNum, rewardIcon);
    // Standings may be shorter than the prize table. Such a tier keeps its look and prize and
    // shows dashes for name and score.
    if (tier < 0 || tier >= std::ssize(standings)) {
        SetText(cellName, "--");
        SetText(textScore, "--");
        return;
    }
    const MsgArenaInfo::RkLst& place = standings[tier];
    // Goes by the place the server sent, not by the tier: places 1 to 3 show the player's name,
    // later ones the score needed, such as that for the first 10.
    SetText(cellName, place.rk < 4 ? place.nm : Format(Config::Str("前{0}名所需积分"), look.bound));
    SetText(textScore, ToText(place.s));
}

void ArenaYestCell::Describe(Class<ArenaYestCell>& c) {
    c.Base<ArenaTierCell>().RuntimeField("tag", &ArenaYestCell::tag);
}

void ArenaYestCell::SetData(int tier) {
    // 0 for the first three tiers, then 10, 50 and 100; tiers past the sixth also get 100.
    tag = kTiers[std::clamp(tier, 0, static_cast<int>(std::size(kTiers)) - 1)].bound;
    const std::shared_ptr<MsgArenaInfo> info = Arena::inst().arenaInfo;
    // Without match info the standings are empty, so the row shows dashes beside its prize.
    Fill(tier, info ? info->rkLst : std::vector<MsgArenaInfo::RkLst>{});
}

void ArenaMainCell::Describe(Class<ArenaMainCell>& c) { c.Base<ArenaTierCell>(); }

void ArenaMainCell::SetData(int tier, const MsgArenaYstd& yesterday) { Fill(tier, yesterday.rkLst); }

// Rules and tasks.

void ArenaRule::Describe(Class<ArenaRule>& c) {
    c.Base<WindowBase>()
        .Field("btn1", &ArenaRule::btn1)
        .Field("btn2", &ArenaRule::btn2)
        .Field("btn3", &ArenaRule::btn3)
        .Field("textBtn1", &ArenaRule::textBtn1)
        .Field("textBtn2", &ArenaRule::textBtn2)
        .Field("textBtn3", &ArenaRule::textBtn3)
        .Field("text1", &ArenaRule::text1)
        .Field("text2", &ArenaRule::text2)
        .Field("text3", &ArenaRule::text3)
        .Method("OnClickBtn1", &ArenaRule::OnClickBtn1)
        .Method("OnClickBtn2", &ArenaRule::OnClickBtn2)
        .Method("OnClickBtn3", &ArenaRule::OnClickBtn3);
}

// Tabs count from 1, the arrays from 0. The loop sets all three tabs each time, so the earlier
// choice needs no memory; a number outside 1 to 3 would hide every page.
void ArenaRule::Select(int tab) {
    const Ref<Image> buttons[] = {btn1, btn2, btn3};
    const Ref<Text> labels[] = {textBtn1, textBtn2, textBtn3};
    const Ref<Node> pages[] = {text1, text2, text3};
    for (int k = 1; k <= 3; ++k) {
        const bool chosen = k == tab;
        Show(pages[k - 1], chosen);
        labels[k - 1]->font = Asset::LoadFnt(chosen ? "fnt_btn_yellow" : "fnt_tab_blue", "fnt");
        buttons[k - 1]->sprite =
            Asset::LoadSprite("atlas_common", chosen ? "common_btn_top_yellow" : "common_btn_top_blue");
    }
}

void ArenaTask::Describe(Class<ArenaTask>& c) { c.Base<WindowBase>(); }

// The champions.

void ArenaRankingCell::Describe(Class<ArenaRankingCell>& c) {
    c.Field("textDate", &ArenaRankingCell::textDate)
        .Field("cellName", &ArenaRankingCell::cellName)
        .Field("textScore", &ArenaRankingCell::textScore);
}

void ArenaRankingCell::SetData(const MsgArenaFamous::Lst& entry) {
    // 2020-05-11 and 2020-05-17 are the week 05.11-05.17; a date of another form is shown as it stands.
    const auto shortDate = [](const std::string& date) {
        const std::vector<std::string> parts = Split(date, '-');
        return parts.size() == 3 ? parts[1] + "." + parts[2] : date;
    };
    SetText(textDate, shortDate(entry.wks) + "-" + shortDate(entry.wke));
    SetText(cellName, entry.nm.empty() ? " --" : entry.nm);
    SetText(textScore, ToText(entry.s));
}

void ArenaKing::Describe(Class<ArenaKing>& c) {
    c.Base<WindowBase>()
        .Field("scrollView", &ArenaKing::scrollView)
        .Method("OnBtnRight", &ArenaKing::OnBtnRight)
        .Method("OnBtnLeft", &ArenaKing::OnBtnLeft);
}

void ArenaKing::SetData(const MsgArenaFamous& famous) {
    Rebuild(scrollView);
    for (const MsgArenaFamous::Lst& entry : famous.lst) {
        if (const Ref<ArenaRankingCell> row =
                Asset::LoadPrefab<ArenaRankingCell>(scrollView->content, kLobbyBundle, "arena_king_item"))
            row->SetData(entry);
    }
}

void ArenaKing::OnBtnRight() { ScrollTo(scrollView, 1); }

void ArenaKing::OnBtnLeft() { ScrollTo(scrollView, 0); }

// Yesterday.

void ArenaYest::Describe(Class<ArenaYest>& c) {
    c.Base<WindowBase>()
        .OptionalField("textScore", &ArenaYest::textScore)
        .OptionalField("textRank", &ArenaYest::textRank)
        .OptionalField("weekChanpionName", &ArenaYest::weekChanpionName)
        .OptionalField("weekChanpionScore", &ArenaYest::weekChanpionScore)
        .Field("scrollView", &ArenaYest::scrollView);
}

void ArenaYest::SetData(const MsgArenaYstd& yesterday) {
    SetText(textScore,
            yesterday.score == 0 ? Config::Str("积分:--") : Format(Config::Str("积分:{0}"), yesterday.score));
    SetText(textRank, yesterday.rank == 0 ? Config::Str("排名:--") : Format(Config::Str("排名:{0}"), yesterday.rank));
    // An empty name marks the lack of a champion here, where ArenaMain goes by a missing entry.
    const std::string name = yesterday.weekCp.at("nm").AsString();
    SetText(weekChanpionName, name.empty() ? "--" : name);
    SetText(weekChanpionScore, name.empty() ? "--" : yesterday.weekCp.at("s").ToString());
    Rebuild(scrollView);
    const Ref<Node>& content = scrollView->content;
    // Keeps the lower offset and moves only the upper one, giving the content its fixed extent for
    // the rows placed by hand below.
    content->SetOffsets(content->OffsetMin(), kYesterdayContentEnd);
    // The number of rows is fixed: tiers the message has no standing for are still drawn, with
    // dashes.
    for (int tier = 0; tier < kYesterdayRows; ++tier) {
        const Ref<ArenaMainCell> row = Asset::LoadPrefab<ArenaMainCell>(content, kLobbyBundle, "arena_main_cell");
        if (!row) continue;
        // Tier 0 sits at x 85, tier 5 at 85 + 160 * 5 = 885. As the place follows from the tier, a
        // row that failed to load leaves a gap and does not shift the others.
        row->GetNode()->SetLocalPosition({kYesterdayFirstX + kYesterdayStep * tier, 0, 1});
        row->SetData(tier, yesterday);
    }
}

// The reward list.

void ArenaRewardCell::Describe(Class<ArenaRewardCell>& c) {
    c.Field("rewardName", &ArenaRewardCell::rewardName)
        .Field("rewardTime", &ArenaRewardCell::rewardTime)
        .Field("rewardRank", &ArenaRewardCell::rewardRank)
        .Field("reward", &ArenaRewardCell::reward)
        .Field("btnText", &ArenaRewardCell::btnText)
        .RuntimeField("index", &ArenaRewardCell::index)
        .RuntimeField("rewardType", &ArenaRewardCell::rewardType)
        .Method("OnClickBtn", &ArenaRewardCell::OnClickBtn);
}

// Rows run through the claimable prizes first and then through the arenas still open to challenge.
// With 3 prizes, row 2 is lst[2] and row 4 is gotoArena[1].
void ArenaRewardCell::SetData(int row) {
    const std::shared_ptr<MsgArenaRewardList> list = Arena::inst().matchRewardInfo;
    if (!list) return;
    const auto timeText = [](int stime, int etime) {
        // A time below 1 means not set. Only the start day appears in the text; the end is merely
        // required to be set.
        return stime < 1 || etime < 1 ? std::string("--") : UtcMonthDay(stime) + " 9:00-24:00";
    };
    SetText(rewardName, Config::Str("我是捕鱼王"));
    const int claimable = static_cast<int>(list->lst.size());
    if (row < claimable) {
        // The index and rewardType are kept for OnClickBtn, which needs both to find the entry
        // again.
        index = row;
        rewardType = "arenaReward";
        const MsgArenaRewardList::Lst& prize = list->lst[row];
        SetText(rewardTime, timeText(prize.stime, prize.etime));
        // The champion's row replaces the opening hours with the full end date, names the prize by
        // its title instead of its items, and leaves the button's text as the template has it.
        if (prize.rank == 1) {
            SetText(rewardRank, "1");
            SetText(reward, Config::Str("冠军奖"));
            if (prize.stime >= 1 && prize.etime >= 1) {
                const DateTime end = DateTime::FromSeconds(prize.etime);
                SetText(rewardTime, Format("{0}/{1}/{2}", end.month, end.day, end.year));
            }
            return;
        }
        SetText(rewardRank, ToText(prize.rank));
        // There is one text for the prize, so a later item replaces an earlier one. Names that
        // RewardItem cannot read, or whose item is unknown, are passed over.
        for (const auto& [name, count] : prize.rwx) {
            const std::optional<int> itemId = RewardItem(name);
            const auto item = itemId ? Config::GetItem(*itemId) : nullptr;
            if (item) SetText(reward, Format(Config::Str("{0}个{1}"), count, Config::Str(item->itemName)));
        }
        SetText(btnText, Config::Str("领取奖励"));
        return;
    }
    // From here the index counts within gotoArena, not within the whole list.
    index = row - claimable;
    rewardType = "gotoArena";
    const MsgArenaRewardList::GotoArena& arena = list->gotoArena.at(index);
    SetText(rewardTime, timeText(arena.stime, arena.etime));
    SetText(rewardRank, "--");
    SetText(reward, "--");
    SetText(btnText, Config::Str("挑战"));
}

// Looks the entry up again in the current list. The index still fits because ArenaReward rebuilds
// its rows when a new list arrives.
void ArenaRewardCell::OnClickBtn() {
    const std::shared_ptr<MsgArenaRewardList> list = Arena::inst().matchRewardInfo;
    if (!list || !Arena::inst().RoomId()) return;
    if (rewardType == "arenaReward") {
        const MsgArenaRewardList::Lst& prize = list->lst.at(index);
        return NetSender::GetArenaReward(prize.stime, prize.times, prize.instId, prize.type);
    }
    const MsgArenaRewardList::GotoArena& arena = list->gotoArena.at(index);
    if (arena.state != kSignedUp && GetChallengeState() == 0) return;
    // The thresholds were dealt with on the line above, so kSignedUp is passed whatever the real
    // state, to keep Challenge from checking and showing its message again. Only the question
    // about the fee remains.
    ArenaMain::Challenge(kSignedUp, arena.fee);
}

void ArenaReward::Describe(Class<ArenaReward>& c) {
    c.Base<WindowBase>().Field("scrollView", &ArenaReward::scrollView).OptionalField("empty", &ArenaReward::empty);
}

void ArenaReward::OnEnable() {
    EventCenter::Listen(Events::EVT_RECV_ARENA_REWARD_INFO, {this, &ArenaReward::OnRewardInfo});
}

void ArenaReward::OnDisable() {
    // Besides dropping the data, this tells OnMsgArenaMatchRewardList that no window is open. If
    // the list stayed, the next one would only trigger an event that nobody here hears, and no
    // window would open.
    Arena::inst().matchRewardInfo = nullptr;
    EventCenter::Ignore(Events::EVT_RECV_ARENA_REWARD_INFO, {this, &ArenaReward::OnRewardInfo});
}

// Needs no argument: the handler has already put the new list into the model.
void ArenaReward::OnRewardInfo() { SetData(); }

void ArenaReward::SetData() {
    Rebuild(scrollView);
    const std::shared_ptr<MsgArenaRewardList> list = Arena::inst().matchRewardInfo;
    // No list counts as 0 rows, which shows the empty mark just as a list without entries does.
    const int rows = list ? static_cast<int>(list->lst.size() + list->gotoArena.size()) : 0;
    if (empty) empty->SetActive(rows == 0);
    for (int row = 0; row < rows; ++row) {
        if (const Ref<ArenaRewardCell> cell =
                Asset::LoadPrefab<ArenaRewardCell>(scrollView->content, kLobbyBundle, "arena_reward_cell"))
            cell->SetData(row);
    }
}

// The result.

void ArenaEnd::Describe(Class<ArenaEnd>& c) {
    c.Base<WindowBase>()
        .Field("score", &ArenaEnd::score)
        .Field("maxScore", &ArenaEnd::maxScore)
        .Field("vipAdd", &ArenaEnd::vipAdd)
        .Field("weaponAdd", &ArenaEnd::weaponAdd)
        .Field("artAdd", &ArenaEnd::artAdd)
        .Field("rank", &ArenaEnd::rank)
        .Field("totalScore", &ArenaEnd::totalScore)
        .Field("rewardNum", &ArenaEnd::rewardNum)
        .Field("rewardIcon", &ArenaEnd::rewardIcon)
        .Method("OnBtnClose", &ArenaEnd::OnBtnClose);
}

void ArenaEnd::InitData(const MsgArenaMatchResult& result) {
    SetText(score, ToText(result.score));
    SetText(vipAdd, Format("{0}%", result.vipAdd));
    SetText(weaponAdd, Format("{0}%", result.weaponAdd));
    SetText(artAdd, Format("{0}%", result.artifactAdd));
    SetText(totalScore, ToText(result.totalScore));
    SetText(maxScore, ToText(result.topScore));
    SetText(rank, ToText(result.rank));
    // Without a place there is no prize to look up; the texts above are already set.
    if (result.rank < 1) return;
    // Places past 100 win no prize; the slot stays as the template has it.
    int position = 0;
    // Turns a place into a position in the prize table, with the same groups as kTiers: 2 gives 2,
    // 7 gives 4, 50 gives 5, 100 gives 6, and 101 stays at 0.
    if (result.rank <= 3)
        position = result.rank;
    else if (result.rank <= 10)
        position = 4;
    else if (result.rank <= 50)
        position = 5;
    else if (result.rank <= 100)
        position = 6;
    if (position > 0) ShowPrize(Config::GetArenaReward(position), rewardNum, rewardIcon);
}

// Goes to the lobby by itself, releasing the match first; it sends the server no request to leave.
void ArenaEnd::OnBtnClose() {
    Game::Release();
    SceneLoading::LoadScene("lobby", "lobby");
}

}  // namespace Fish
