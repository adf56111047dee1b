/*
 * Fills the world boss's introduction, history and result windows and the ranking rows that the
 * last two share. The introduction stores the event's period in the NianMonster model and asks for
 * today's rounds; the history draws the rounds and rankings that the model holds, and its arrows
 * either redraw another round of the same day or request another day. The result window is drawn
 * from the record of the round's end instead, and takes only the reward table, the next round's
 * time and the version from the model. Rows find their rewards by rank in that table, so it has to
 * be loaded before rows are filled for rewards to appear.
 */
#include "plugin/activities/events/world_boss/big_monster_windows.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/wall_clock.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text/rich_text.h"
#include "plugin/activities/events/world_boss/big_monster_view.h"
#include "plugin/activities/events/world_boss/nian_monster.h"
#include "plugin/config/config.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/core/util/utils.h"
#include "plugin/net/requests/monster_requests.h"

namespace Fish {
namespace {

constexpr char kBundle[] = "ui_big_monster";
constexpr char kIconAtlas[] = "atlas_icon";
constexpr int kNameWidth = 14;
constexpr float kTipSeconds = 2;
// The list gives up height to the killing blow's panel: 374 - 284 = 90 in the history, 375 - 265 =
// 110 in the result.
constexpr Vec2 kHistoryWithCatcher{860, 284}, kHistoryWithoutCatcher{860, 374};
constexpr Vec2 kResultWithCatcher{860, 265}, kResultWithoutCatcher{860, 375};

// This is the shared instance, not a copy: the period that the introduction writes here is the one
// the history reads later.
NianMonster& Model() { return *NianMonster::inst(); }

DateTime LocalOf(int64_t unixSeconds) { return WallClock::ToLocal(unixSeconds); }

// Padding keeps the width at eight characters, so 3 January 2025 gives "20250103" and can be
// compared as text with the entries of openDateList.
std::string Day(const DateTime& date) { return Format("{0:D4}{1:D2}{2:D2}", date.year, date.month, date.day); }

// Switches the whole node that holds the component. A null reference is passed over, so callers
// need not test fields that may be left unbound.
template <class T>
void SetActive(const Ref<T>& component, bool active) {
    if (component) component->GetNode()->SetActive(active);
}

// Icon and name are set independently, so either may be missing from the layout.
void SetReward(const Ref<Image>& icon, const Ref<Text>& name, const NianReward& reward) {
    if (icon) icon->sprite = Asset::LoadSprite(kIconAtlas, reward.pic);
    if (name) name->text = reward.desc;
}

/// The killing blow's two rewards: the first two of the table's entry "0", the second hidden when there is one.
void FillCatcherRewards(const Ref<Image>& icon1, const Ref<Text>& name1, const Ref<Image>& icon2,
                        const Ref<Text>& name2) {
    // All four are shown first because an earlier round may have hidden the second pair.
    SetActive(icon1, true), SetActive(name1, true), SetActive(icon2, true), SetActive(name2, true);
    const std::vector<NianReward>& rewards = Model().RewardsOf("0");
    if (rewards.empty()) return;
    SetReward(icon1, name1, rewards[0]);
    // The return matters: it keeps the two lines that hide the second pair from running when there
    // is a second reward.
    if (rewards.size() >= 2) return SetReward(icon2, name2, rewards[1]);
    SetActive(icon2, false), SetActive(name2, false);
}

// Rows belong under the scrolling content when the list has a viewport; otherwise they go straight
// under the list. A null list gives null.
Ref<Node> ContentOf(const Ref<Node>& list) {
    if (!list) return nullptr;
    const Ref<Node> content = list->Find("viewport/content");
    return content ? content : list;
}

// Destroys the nodes before forgetting the rows, since clearing the vector alone would leave them
// on screen. Rows whose reference is already null are skipped.
void ClearRows(std::vector<Ref<BigMonsterRewardCell>>& rows) {
    for (const Ref<BigMonsterRewardCell>& row : rows)
        if (row) Destroy(row->GetNode());
    rows.clear();
}

// The result can be null, so both callers test it before they fill and keep the row.
Ref<BigMonsterRewardCell> AddRow(const Ref<Node>& list) {
    return Asset::LoadPrefab<BigMonsterRewardCell>(ContentOf(list), kBundle, "reward_cell");
}

void Resize(const Ref<Node>& list, Vec2 size) {
    if (list) list->SetSize(size);
}

// The caption and the period read as one line: "Event dates: 12/26 to 1/1".
std::string Caption() { return Config::Str("string_huodongshijian") + ": "; }

}  // namespace

// Both texts must parse, or the result is empty. Month and day are taken in local time: where that
// is UTC, "0" and "86400" pass 1, 1, 1 and 2 to the configured string.
std::string BigMonsterPeriod(const std::string& start, const std::string& end) {
    // The server gives the dates as text; a period that is not named by two numbers is not shown.
    const std::optional<int64_t> startSeconds = TryParseInt64(start), endSeconds = TryParseInt64(end);
    if (!startSeconds || !endSeconds) return {};
    const DateTime from = LocalOf(*startSeconds), to = LocalOf(*endSeconds);
    return Config::StrFormat("string_huodongshijian1", from.month, from.day, to.month, to.day);
}

// The server's time is divided by 1000 because LocalOf and ToLocal work in seconds. The day is the
// local one at that moment.
std::string BigMonsterToday() { return Day(WallClock::ToLocal(Utils::GetServerNowTime() / 1000)); }

// The introduction.

void BigMonsterIntro::Describe(Class<BigMonsterIntro>& c) {
    c.Base<WindowBase>()
        .Field("textTime", &BigMonsterIntro::textTime)
        .RuntimeField("startTime", &BigMonsterIntro::startTime)
        .RuntimeField("endTime", &BigMonsterIntro::endTime)
        .Method("OnBtnHistory", &BigMonsterIntro::OnBtnHistory);
}

void BigMonsterIntro::InitView(const std::string& start, const std::string& end) {
    startTime = start;
    endTime = end;
    // Kept in the model because the history window builds its caption from openTime when it is
    // created.
    Model().openTime = BigMonsterPeriod(start, end);
    if (textTime) textTime->text = Model().openTime;
}

void BigMonsterIntro::OnBtnHistory() {
    // The answer is stored in the model and announced by an event, so this window need not stay
    // open to receive it.
    NetSender::RequestHistoryRankingInfo(BigMonsterToday());
    CloseWindow();
}

// The history.

void BigMonsterRecents::Describe(Class<BigMonsterRecents>& c) {
    c.Base<WindowBase>()
        .Field("textTime", &BigMonsterRecents::textTime)
        .Field("_labTime", &BigMonsterRecents::_labTime)
        .Field("_list", &BigMonsterRecents::_list)
        .Field("_btnPre", &BigMonsterRecents::_btnPre)
        .Field("_btnNext", &BigMonsterRecents::_btnNext)
        .Field("_bigPrizeGroup", &BigMonsterRecents::_bigPrizeGroup)
        .Field("_labVip", &BigMonsterRecents::_labVip)
        .Field("_labName", &BigMonsterRecents::_labName)
        .Field("rewardIcon1", &BigMonsterRecents::rewardIcon1)
        .Field("rewardIcon2", &BigMonsterRecents::rewardIcon2)
        .Field("_rewardName1", &BigMonsterRecents::_rewardName1)
        .Field("_rewardName2", &BigMonsterRecents::_rewardName2)
        .OptionalField("empty", &BigMonsterRecents::empty)
        .OptionalField("noHits", &BigMonsterRecents::noHits)
        .RuntimeField("_btnTag", &BigMonsterRecents::_btnTag)
        .RuntimeField("curVersionIndex", &BigMonsterRecents::curVersionIndex)
        .RuntimeField("_dayIndex", &BigMonsterRecents::_dayIndex)
        .RuntimeField("_maxIndex", &BigMonsterRecents::_maxIndex)
        .Method("OnBtnPre", &BigMonsterRecents::OnBtnPre)
        .Method("OnBtnNext", &BigMonsterRecents::OnBtnNext);
}

void BigMonsterRecents::OnCreate() {
    // Registers the window before anything is drawn, so code outside can reach the open history
    // through current.
    current = Ref<BigMonsterRecents>(this);
    if (_btnPre) _btnPre->onClick.Add({this, &BigMonsterRecents::OnBtnPre});
    if (_btnNext) _btnNext->onClick.Add({this, &BigMonsterRecents::OnBtnNext});
    const NianMonster& model = Model();
    if (textTime) textTime->text = Caption() + model.openTime;
    // Both indexes start at today's place in the list, so the next arrow cannot go past today:
    // with today third of five days, both are 2. When today is not listed both are -1, and neither
    // arrow can change the day.
    const auto today = std::ranges::find(model.openDateList, BigMonsterToday());
    _dayIndex = _maxIndex =
        today == model.openDateList.end() ? -1 : static_cast<int>(today - model.openDateList.begin());
    ShowNoRounds(model.ransKeyList.empty());
    if (model.ransKeyList.empty()) return;
    // The handler sorts the keys in ascending order, so the last one is the day's latest round.
    curVersionIndex = static_cast<int>(model.ransKeyList.size()) - 1;
    UpdateHistoryRank(false);
}

void BigMonsterRecents::OnDestroy() {
    // Clears the reference only if it still points here; a newer history that has already
    // registered itself keeps its place.
    if (current == this) current = nullptr;
}

// A day without rounds shows neither rows nor a killing blow, but says so.
void BigMonsterRecents::ShowNoRounds(bool none) {
    if (empty) empty->SetActive(none);
    // The group is only ever hidden here. Whether a round has a killing blow to show is decided in
    // UpdateHistoryRank.
    if (none) SetActive(_bigPrizeGroup, false);
    // Reset in both cases, so that the notice of one round does not linger; UpdateHistoryRank sets
    // it again for the round it draws.
    if (noHits) noHits->SetActive(false);
}

// Rebuilds everything from the model. When fresh is false the round is the one that the caller put
// in curVersionIndex.
void BigMonsterRecents::UpdateHistoryRank(bool fresh) {
    // The old rows go before the test for an empty day, which would otherwise return with the
    // previous day's rows still on show.
    ClearRows(_eachRankList);
    _allRankList.clear();
    const NianMonster& model = Model();
    ShowNoRounds(model.ransKeyList.empty());
    if (model.ransKeyList.empty()) return;
    const int last = static_cast<int>(model.ransKeyList.size()) - 1;
    // Moving forward enters a day at its first round, and any other way in lands on its last. With
    // four rounds, "next" gives 0 and "pre" gives 3, so the arrows run through the days without a
    // jump.
    if (fresh) curVersionIndex = _btnTag == "next" ? 0 : last;
    // The index may date from a longer list. The return above guarantees that last is at least 0,
    // which clamp needs for its bounds to be in order.
    curVersionIndex = std::clamp(curVersionIndex, 0, last);
    const std::string& key = model.ransKeyList[curVersionIndex];
    const DateTime at = LocalOf(ParseInt64(key));  // Only rounds named by their time are listed.
    if (_labTime) {
        _labTime->text =
            Config::StrFormat("string_nianyueriqi", at.year, Format("{0:D2}", at.month), Format("{0:D2}", at.day),
                              Format("{0:D2}", at.hour), Format("{0:D2}", at.minute));
    }
    // The rankings are looked up by the key's own text, not by the parsed number, so the key must
    // stay exactly as the server sent it.
    const auto found = model.bigMonsterRanks.find(key);
    // A round that nobody hit, or whose ranking has not come, says so rather than stand blank.
    const bool hit =
        found != model.bigMonsterRanks.end() && (found->second.catchUserId != 0 || !found->second.ranks.empty());
    if (noHits) noHits->SetActive(!hit);
    if (found == model.bigMonsterRanks.end()) return;
    const MsgBigMonsterRankInfo::RankInfo& ranking = found->second;
    _allRankList = ranking.ranks;
    // A user id of 0 means that nobody landed the killing blow; the list then takes the taller
    // size and the panel is hidden.
    if (ranking.catchUserId != 0) {
        SetActive(_bigPrizeGroup, true);
        Resize(_list, kHistoryWithCatcher);
        if (_labName)
            _labName->text = EscapeRichText(Utils::CheckUserNameLengthLimit(ranking.catchUserName, kNameWidth));
        if (_labVip) _labVip->text = Config::StrFormat("string_vipX", ranking.catchUserVipLevel);
        FillCatcherRewards(rewardIcon1, _rewardName1, rewardIcon2, _rewardName2);
    } else {
        Resize(_list, kHistoryWithoutCatcher);
        SetActive(_bigPrizeGroup, false);
    }
    // The position in the list is the rank less one, so the order of the ranking must be kept as
    // it came.
    for (size_t i = 0; i < _allRankList.size(); ++i)
        if (const Ref<BigMonsterRewardCell> row = AddRow(_list)) {
            row->SetCellData(_allRankList[i], static_cast<int>(i));
            _eachRankList.push_back(row);
        }
}

void BigMonsterRecents::OnBtnPre() {
    // Set before any return, because UpdateHistoryRank reads the tag later, when the data of a
    // requested day is drawn as fresh.
    _btnTag = "pre";
    if (curVersionIndex > 0) {
        --curVersionIndex;
        return UpdateHistoryRank(false);
    }
    // Covers both the first listed day, 0, and a today that is not in the list, -1; either way
    // there is no earlier day to ask for.
    if (_dayIndex < 1) return MessageTip::Inst()->Show(Config::Str("string_diyiqi"), kTipSeconds);
    curVersionIndex = 0;
    --_dayIndex;
    NetSender::RequestHistoryRankingInfo(Model().openDateList[_dayIndex]);
}

void BigMonsterRecents::OnBtnNext() {
    _btnTag = "next";
    const int count = static_cast<int>(Model().ransKeyList.size());
    // On a day without rounds count - 1 is -1, which the index cannot be below, so the press goes
    // on to the change of day.
    if (curVersionIndex < count - 1) {
        ++curVersionIndex;
        return UpdateHistoryRank(false);
    }
    // The first test stops at today. The second keeps the index inside openDateList, which the
    // handler can replace with a shorter list while the window is open.
    if (_dayIndex < _maxIndex && _dayIndex + 1 < static_cast<int>(Model().openDateList.size())) {
        ++_dayIndex;
        return NetSender::RequestHistoryRankingInfo(Model().openDateList[_dayIndex]);
    }
    MessageTip::Inst()->Show(Config::Str("string_zuihouyiqi"), kTipSeconds);
}

// A row.

void BigMonsterRewardCell::Describe(Class<BigMonsterRewardCell>& c) {
    c.Field("_labVip", &BigMonsterRewardCell::_labVip)
        .Field("_labName", &BigMonsterRewardCell::_labName)
        .Field("_spReward1", &BigMonsterRewardCell::_spReward1)
        .Field("_spReward2", &BigMonsterRewardCell::_spReward2)
        .Field("_spReward3", &BigMonsterRewardCell::_spReward3)
        .Field("_labRewardName1", &BigMonsterRewardCell::_labRewardName1)
        .Field("_labRewardName2", &BigMonsterRewardCell::_labRewardName2)
        .Field("_labRewardName3", &BigMonsterRewardCell::_labRewardName3)
        .Field("_spNum", &BigMonsterRewardCell::_spNum)
        .Field("_labRank", &BigMonsterRewardCell::_labRank)
        .Field("_labDamage", &BigMonsterRewardCell::_labDamage);
}

// The history and the result carry different record types with the same four values used here, so
// both are handed to Fill and look alike. The index counts from 0.
void BigMonsterRewardCell::SetCellData(const MsgBigMonsterRankInfo::RankInfo::RankData& entry, int index) {
    Fill(entry.userName, entry.vip_level, entry.damage, index);
}

void BigMonsterRewardCell::SetScoreData(const MsgBigMonsterEnd::RankInfo::RankStruct& entry, int index) {
    Fill(entry.userName, entry.vip_level, entry.damage, index);
}

void BigMonsterRewardCell::Fill(const std::string& name, int vip, int64_t damage, int index) {
    if (_labName) _labName->text = EscapeRichText(Utils::CheckUserNameLengthLimit(name, kNameWidth));
    if (_labVip) _labVip->text = Config::StrFormat("string_vipX", vip);
    if (_labDamage) _labDamage->text = std::to_string(damage);
    const int rank = index + 1;
    // Ranks count from 1, so the row at index 0 looks up entry "1" of the reward table. Entry "0"
    // is the killing blow's and is never reached from a row.
    SetTopThree(rank);
    const std::array icons{_spReward1, _spReward2, _spReward3};
    const std::array names{_labRewardName1, _labRewardName2, _labRewardName3};
    // Hides all three slots first, so a rank with fewer rewards shows no leftover icons or names.
    for (size_t i = 0; i < icons.size(); ++i) SetActive(icons[i], false), SetActive(names[i], false);
    const std::vector<NianReward>& rewards = Model().RewardsOf(std::to_string(rank));
    // Bounded by both sizes: five rewards fill the three slots and the rest are not shown, while
    // one reward fills the first slot only.
    for (size_t i = 0; i < std::min(rewards.size(), icons.size()); ++i) {
        SetActive(icons[i], true), SetActive(names[i], true);
        SetReward(icons[i], names[i], rewards[i]);
    }
}

void BigMonsterRewardCell::SetTopThree(int rank) {
    // Medal and number exclude each other: rank 2 shows common_medal_2 and hides its number, rank
    // 4 shows "4" and hides the medal.
    const bool medal = rank >= 1 && rank <= 3;
    if (_labRank) {
        _labRank->text = std::to_string(rank);
        _labRank->GetNode()->SetActive(!medal);
    }
    SetActive(_spNum, medal);
    if (medal && _spNum) _spNum->sprite = Asset::LoadSprite("atlas_common", "common_medal_" + std::to_string(rank));
}

// The result.

void BigMonsterReward::Describe(Class<BigMonsterReward>& c) {
    c.Base<WindowBase>()
        .Field("_labTime", &BigMonsterReward::_labTime)
        .Field("_labMyRank", &BigMonsterReward::_labMyRank)
        .Field("_myDamage", &BigMonsterReward::_myDamage)
        .Field("_nextTime", &BigMonsterReward::_nextTime)
        .Field("_list", &BigMonsterReward::_list)
        .Field("nextImg", &BigMonsterReward::nextImg)
        .Field("share", &BigMonsterReward::share)
        .Field("_bigPrize", &BigMonsterReward::_bigPrize)
        .Field("_bigName", &BigMonsterReward::_bigName)
        .Field("_bigVip", &BigMonsterReward::_bigVip)
        .Field("bigReward1", &BigMonsterReward::bigReward1)
        .Field("bigReward2", &BigMonsterReward::bigReward2)
        .OptionalField("bigReward3", &BigMonsterReward::bigReward3)
        .Field("bigSpReward1", &BigMonsterReward::bigSpReward1)
        .Field("bigSpReward2", &BigMonsterReward::bigSpReward2)
        .OptionalField("bigSpReward3", &BigMonsterReward::bigSpReward3)
        .Field("_btnxx", &BigMonsterReward::_btnxx)
        .Field("btnText", &BigMonsterReward::btnText)
        .OptionalField("noHits", &BigMonsterReward::noHits)
        .RuntimeField("_rewardType", &BigMonsterReward::_rewardType)
        .RuntimeField("_myRank", &BigMonsterReward::_myRank)
        .Method("OnBtnClaim", &BigMonsterReward::OnBtnClaim);
}

// The period comes from the round's own dates, since the introduction may never have been opened.
void BigMonsterReward::InitView(const std::shared_ptr<MsgBigMonsterEnd::RankInfo>& rank, int damage,
                                const std::string& start, const std::string& end) {
    if (_labTime) _labTime->text = Caption() + BigMonsterPeriod(start, end);
    ClearRows(_eachRankList);
    // A missing ranking becomes an empty one, so the code below needs no null test: it draws no
    // rows, hides the prize panel and shows the notice that nobody hit.
    const MsgBigMonsterEnd::RankInfo ranking = rank ? *rank : MsgBigMonsterEnd::RankInfo{};
    for (size_t i = 0; i < ranking.rankList.size(); ++i)
        if (const Ref<BigMonsterRewardCell> row = AddRow(_list)) {
            row->SetScoreData(ranking.rankList[i], static_cast<int>(i));
            _eachRankList.push_back(row);
        }
    if (ranking.catchUserId != 0) {
        SetActive(_bigPrize, true);
        Resize(_list, kResultWithCatcher);
        if (_bigName)
            _bigName->text = EscapeRichText(Utils::CheckUserNameLengthLimit(ranking.catchUserName, kNameWidth));
        if (_bigVip) _bigVip->text = Config::StrFormat("string_vipX", ranking.catchUserVipLevel);
        FillCatcherRewards(bigReward1, bigSpReward1, bigReward2, bigSpReward2);
    } else {
        Resize(_list, kResultWithoutCatcher);
        SetActive(_bigPrize, false);
    }
    // A round that nobody hit, as when its time ran out untouched, says so rather than stand blank.
    SetActive(noHits, ranking.rankList.empty() && ranking.catchUserId == 0);
    // Looks for this player by user id. A player who is not in the list leaves _myRank at its
    // initial -1, which the texts below and the claim both test.
    const auto mine = std::ranges::find(ranking.rankList, Me::userId, &MsgBigMonsterEnd::RankInfo::RankStruct::userId);
    if (mine != ranking.rankList.end()) {
        // The position counts from 0 and the rank from 1, so the third entry gives 3.
        _myRank = static_cast<int>(mine - ranking.rankList.begin()) + 1;
        _rewardType = "rank";
    }
    const bool ranked = _myRank != -1;
    if (_myDamage) _myDamage->text = std::to_string(damage);
    if (_labMyRank) _labMyRank->text = ranked ? std::to_string(_myRank) : Config::Str("string_weishangbang");
    SetActive(share, false);
    // Without a rank nextImg takes the place of btnText; exactly one of the two is on.
    SetActive(nextImg, !ranked);
    SetActive(btnText, ranked);
    SetActive(_btnxx, true);
    // EndRound stores nextTime before it raises the event that carries the result, so the time
    // read here belongs to the round just ended.
    if (_nextTime) _nextTime->text = NextRoundTime(Model().nextTime);
}

// Sends the claim only for a player whom InitView found in the ranking.
void BigMonsterReward::OnBtnClaim() {
    // A round whose version never came cannot be named in a claim: the window closes all the same.
    if (_myRank != -1 && TryParseInt(Model().bigNianVersion)) NetSender::RequestMonsterReward(_rewardType);
    CloseWindow();
}

void RegisterBigMonsterWindows() {
    // The row is registered with the windows because AddRow loads it as a component of its prefab.
    Register<BigMonsterIntro, BigMonsterRecents, BigMonsterRewardCell, BigMonsterReward>();
}

}  // namespace Fish
