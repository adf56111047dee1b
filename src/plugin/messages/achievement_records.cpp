/*
 * Turns the achievement messages into records, combining what the server sends with texts from the
 * configuration tables. Achievements come in two forms, as arrays read by position and as an
 * object read by key, and both end up as the same detail type. An achievement without a table row
 * is dropped from a list, but ends the reading early when it is the legend or the replacement for
 * a claimed one. The Describe chains run in order, so later steps rely on members filled by
 * earlier ones.
 */
#include "plugin/messages/achievement_records.h"

#include "engine/base/text.h"
#include "plugin/config/task_rows.h"
#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"

namespace Fish {

using namespace Wire;

namespace {

using Detail = MsgAchievementInfo::AchieveSub::AchieveDetail;

constexpr int kDateLength = 10;  // "2020-01-31", without the time of day.

// The three texts come from the table row and not from the message, which is why AchieveDetail
// marks them Unread. Both ways of building a detail call this after the other members are set;
// note that the row's target becomes longDesc.
void TakeTexts(Detail& detail, const Config::ConfigAchievement& row) {
    detail.title = row.title;
    detail.desc = row.desc;
    detail.longDesc = row.target;
}

/// An achievement in its array form; nothing when the tables don't know it.
std::optional<Detail> ListedDetail(const Json& values) {
    // The first element is used twice: as text for the table lookup here, and as a number for the
    // id below.
    const auto row = Config::GetAchievement(TextOf(Element(values, 0)));
    if (!row) return std::nullopt;
    // Members are matched to array positions by index alone, so a shifted element would land in
    // the wrong member without any error. Positions 2 and 7 are not used. The initializers must
    // keep the order in which AchieveDetail declares its members.
    Detail detail{.achievement_id = ParsedLong(Element(values, 0)),
                  .achievement_point = ParsedInt(Element(values, 1)),
                  .process = ParsedLong(Element(values, 3)),
                  .total = ParsedLong(Element(values, 4)),
                  .icon = TextOf(Element(values, 5)),
                  .state = ParsedInt(Element(values, 6)),
                  .completions_date = TextOf(Element(values, 8)),
                  .count = ParsedInt(Element(values, 9)),
                  .itemId = ParsedInt(Element(values, 10)),
                  .subId = ParsedInt(Element(values, 11))};
    TakeTexts(detail, *row);
    return detail;
}

// A missing legend and an empty one count the same: there is none.
bool HasLegend(const Json& ret) { return Has(ret, "legend") && !Elements(ret, "legend").empty(); }

// An empty result has two causes, no legend sent or a legend that the tables don't know. The
// StopIf in MsgAchievementInfo asks HasLegend again to tell them apart.
std::optional<Detail> Legend(const Json& ret) { return HasLegend(ret) ? ListedDetail(ret["legend"]) : std::nullopt; }

// The reward id stands once beside the list and is copied into every category. It has to run after
// achieveMains is read; with no categories there is nothing to fill.
void ShareMainReward(MsgAchievementInfo& record, const Json& ret) {
    if (!record.achieveMains) return;
    for (auto& main : *record.achieveMains) ReadOrKeep(ret["main_reward_id"], main.main_reward_id);
}

void ReadAchievements(MsgAchievementInfo& record, const Json& ret) {
    // Both containers are created before the check for the list, so a message without achievements
    // leaves them present but empty. They stay unset only when reading stopped at the legend.
    auto& all = record.mainAchieveDetails.emplace();
    auto& bySub = record.detailsDict.emplace();
    if (!Has(ret, "achievement_list")) return;
    for (const Json& values : Elements(ret, "achievement_list")) {
        std::optional<Detail> detail = ListedDetail(values);
        if (!detail) continue;
        // Cuts off the time of day: "2020-01-31 08:15:00" becomes "2020-01-31".
        detail->completions_date = Substring(detail->completions_date, 0, kDateLength);
        all.push_back(*detail);
        // The two containers hold separate copies, so a change to a detail in one does not show in
        // the other. A sub category gets its key with its first known achievement; use find for
        // one that may have none.
        bySub[detail->subId].push_back(*detail);
    }
}

// Reads the object form, by key, of the achievement that follows a claimed one. The table is asked
// first, and an unknown id gives nothing, which makes MsgAchievementReward stop.
std::optional<Detail> Replacement(const Json& result) {
    const Json& in = At(result, "replace_show");
    const auto row = Config::GetAchievement(MsgBase::String(in, "achievement_id"));
    if (!row) return std::nullopt;
    auto detail = ReadAs<Detail>(in);
    TakeTexts(detail, *row);
    std::string& date = detail.completions_date;
    // Only a text longer than ten characters yields a date: "2020-01-31 08:15:00" is cut to
    // "2020-01-31", while "0" becomes empty.
    date = TextLength(date) > kDateLength ? Substring(date, 0, kDateLength) : std::string();
    return detail;
}

}  // namespace

// ShareMainReward fills main_reward_id later, from a key outside the category's own object.
void MsgAchievementInfo::AchieveMain::Describe(Fields<AchieveMain>& f) {
    f.Translated("name", &AchieveMain::name)
        .Field("main_id", &AchieveMain::main_id)
        .Field("process", &AchieveMain::process)
        .Field("total", &AchieveMain::total)
        .Field("achievement_icon", &AchieveMain::achievement_icon)
        .Unread("main_reward_id", &AchieveMain::main_reward_id)
        .Unread("reward", &AchieveMain::reward);
}

// Applies to the object form only; the arrays go through ListedDetail instead. A new member
// therefore has to be added in both places. Two keys differ from their members: client_kindId
// fills itemId and sub_id fills subId.
void AchieveDetail::Describe(Fields<AchieveDetail>& f) {
    f.Field("achievement_id", &AchieveDetail::achievement_id)
        .Field("achievement_point", &AchieveDetail::achievement_point)
        .Field("process", &AchieveDetail::process)
        .Field("total", &AchieveDetail::total)
        .Field("icon", &AchieveDetail::icon)
        .Field("state", &AchieveDetail::state)
        .Field("completions_date", &AchieveDetail::completions_date)
        .Field("count", &AchieveDetail::count)
        .Field("itemId", &AchieveDetail::itemId, "client_kindId")
        .Field("subId", &AchieveDetail::subId, "sub_id")
        .Unread("title", &AchieveDetail::title)
        .Unread("desc", &AchieveDetail::desc)
        .Unread("longDesc", &AchieveDetail::longDesc);
}

void MsgAchievementInfo::AchieveSub::Describe(Fields<AchieveSub>& f) {
    f.Translated("name", &AchieveSub::name)
        .Field("sub_id", &AchieveSub::sub_id)
        .Field("main_id", &AchieveSub::main_id)
        .Unread("achieveDetails", &AchieveSub::achieveDetails);
}

// The legend is computed before the lists so that StopIf can end the chain there. With a legend
// sent but unknown, everything below stays unset; with none sent, reading goes on. ShareMainReward
// must stay behind achieveMains, whose entries it changes.
void MsgAchievementInfo::Describe(Fields<MsgAchievementInfo>& f) {
    f.In("result")
        .Field("gameId", &MsgAchievementInfo::gameId)
        .In("result.ret")
        .Field("main_id", &MsgAchievementInfo::main_id)
        .Field("sub_id", &MsgAchievementInfo::sub_id, "active_sub_id")
        .Field("active_achievement_id", &MsgAchievementInfo::active_achievement_id)
        .Computed("legend", &MsgAchievementInfo::legend, Legend)
        .StopIf([](const MsgAchievementInfo& record, const Json& ret) { return HasLegend(ret) && !record.legend; })
        .NonEmpty("achieveMains", &MsgAchievementInfo::achieveMains, "main_list")
        .Then(ShareMainReward)
        .NonEmpty("achieveSubs", &MsgAchievementInfo::achieveSubs, "sub_list")
        .Unread("mainAchieveDetails", &MsgAchievementInfo::mainAchieveDetails)
        .Unread("detailsDict", &MsgAchievementInfo::detailsDict)
        .Then(ReadAchievements);
}

// Has two exits. A code other than 0 stops before the replacement is looked at, and a replacement
// without a table row stops before curAchievementId and rewards. A code of 0 thus does not
// guarantee rewards, so check the optionals before use.
void MsgAchievementReward::Describe(Fields<MsgAchievementReward>& f) {
    f.In("result")
        .Field("gameId", &MsgAchievementReward::gameId)
        .Field("code", &MsgAchievementReward::code)
        .Field("addAchievementPoint", &MsgAchievementReward::addAchievementPoint, "achievemtnt_point")
        .Unread("replaceRewardId", &MsgAchievementReward::replaceRewardId)
        .StopUnlessZero(&MsgAchievementReward::code)
        .Computed("achieveDetail", &MsgAchievementReward::achieveDetail, Replacement)
        .StopIf([](const MsgAchievementReward& record, const Json&) { return !record.achieveDetail; })
        .Field("curAchievementId", &MsgAchievementReward::curAchievementId, "replace_show.old_achievement_id")
        .NonEmpty("rewards", &MsgAchievementReward::rewards, GiftLine<RewardId::CurrencyOrNumber>);
}

// Makes no table lookup: the title comes from the message and is translated, so an achievement
// that the tables lack is still read in full.
void MsgAchievementUnlock::Describe(Fields<MsgAchievementUnlock>& f) {
    f.In("result")
        .Field("gameId", &MsgAchievementUnlock::gameId)
        .In("result.ret")
        .Field("main_id", &MsgAchievementUnlock::main_id)
        .Field("sub_id", &MsgAchievementUnlock::sub_id)
        .Field("active_achievement_id", &MsgAchievementUnlock::active_achievement_id)
        .Field("achievement_point", &MsgAchievementUnlock::achievement_point)
        .Translated("title", &MsgAchievementUnlock::title)
        .Field("icon", &MsgAchievementUnlock::icon);
}

void AddAchievementRecords(RecordTable& table) {
    table.Add<MsgAchievementInfo>({"game_get_achievement_info_new"});
    table.Add<MsgAchievementReward>({"game_get_achievement_reward"});
    table.Add<MsgAchievementUnlock>({"game_get_achievement_detail"});
    table.Add<MsgAchievementOpen>({"game_achievement_open"});
}

}  // namespace Fish
