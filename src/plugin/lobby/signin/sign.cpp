/*
 * Keeps the state of the monthly sign-in and fills it from three server messages. The game data
 * says whether today is open, the update builds the calendar and opens its window, and the
 * check-in reply marks a day as taken. All of the state is static, and the SignIn window draws
 * straight from it, so each handler finishes its changes before it opens the window or triggers
 * the refresh event.
 */
#include "plugin/lobby/signin/sign.h"

#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/scene/registry.h"
#include "plugin/config/item_id.h"
#include "plugin/core/events/lobby_events.h"
#include "plugin/core/global.h"
#include "plugin/core/message_keys.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/lobby/reward/game_reward.h"
#include "plugin/messages/game_data_records.h"
#include "plugin/messages/sign_in_records.h"
#include "plugin/net/net_center.h"

namespace Fish {
namespace {

// Game data with this id describes the lobby itself rather than a game table.
constexpr int kHallGameId = 9999;
constexpr float kCurrencyScale = 0.8f;
constexpr float kItemScale = 0.5f;
// Timed items count hours.
constexpr int kFirstTimedItem = 3901, kLastTimedItem = 3999;
constexpr int kHoursPerDay = 24;

// Keyed by the kind as the server writes it, not by the item id that ReadKind derives from it. A
// kind without an entry is no error: its icon name stays empty and the card shows no picture.
const std::map<std::string, std::string, std::less<>>& KindIcons() {
    static const std::map<std::string, std::string, std::less<>> icons{
        {"user:chip", "icon_gold"},    {"user:diamond", "icon_diamond"}, {"user:medal", "icon_medal"},
        {"user:coupon", "icon_medal"}, {"13101", "icon_lock"},           {"13102", "icon_frozen"},
        {"13103", "icon_summon"},      {"13135", "icon_summon"},         {"13104", "icon_fury_none"},
        {"13106", "icon_laser_1"},     {"13107", "icon_laser_2"},        {"13108", "icon_laser_3"},
        {"13109", "icon_laser_4"},     {"13110", "icon_bomb"},           {"13111", "icon_crystal"},
        {"13112", "icon_crystal"},     {"13113", "icon_crystal"},        {"13114", "icon_crystal"},
        {"13115", "icon_crystal_raw"}, {"13901", "icon_wing_01"},        {"13902", "icon_wing_02"},
        {"13903", "icon_wing_03"},     {"13904", "icon_wing_04"},
    };
    return icons;
}

// Rejects lists that are too short to index for each day. Longer ones pass, and their surplus is
// ignored.
void CheckDays(size_t size, const char* name) {
    if (size < static_cast<size_t>(Sign::kDays)) {
        throw Error(Format("the sign-in calendar has {0} entries in \"{1}\", not {2}", size, name, Sign::kDays));
    }
}

void OnMsgSigninUpdate(const MsgSiginUpdate& message) { Sign::SetSignData(message); }

void OnMsgSigninCheckIn(const MsgSigninCheckin& message) {
    // A refused sign-in changes nothing here, so the day stays open in the calendar.
    if (message.code == 0) Sign::SetChectInData(message);
}

void OnMsgGameData(const MsgGameData& message) { Sign::InitGameData(message); }

}  // namespace

void Sign::Describe(Class<Sign>& c) {
    c.StaticProperty("inst", &inst)
        .StaticField("days", &days)
        .StaticField("canSign", &canSign)
        .StaticField("festivalCheckIn", &festivalCheckIn)
        .StaticField("showStartVideo", &showStartVideo)
        .StaticField("showVideoName", &showVideoName)
        .StaticField("isFromBtn", &isFromBtn)
        .Static("InitGameData", &InitGameData)
        .Static("SetSignData", &SetSignData)
        .Static("SetChectInData", &SetChectInData);
}

const std::shared_ptr<Sign>& Sign::inst() {
    static const auto sign = std::make_shared<Sign>();
    return sign;
}

void Sign::InitGameData(const MsgGameData& message) {
    // The same message type serves several games: the lobby's sets the sign-in and start video
    // fields, the fish game's just the festival flag, and other ids are ignored.
    if (message.gameId == kHallGameId) {
        canSign = message.gdata.checkIn == 0;
        showStartVideo = message.gdata.show_ad_video;
        showVideoName = message.gdata.show_video_name;
    } else if (message.gameId == Global::fishGameId) {
        festivalCheckIn = message.gdata.isNewYearCheckInOpen;
    }
}

SignInItemDate Sign::ReadKind(const std::string& kind) {
    SignInItemDate slot;
    if (kind == "user:chip") {
        slot.itemId = ItemId::kGold;
    } else if (kind == "user:diamond") {
        slot.itemId = ItemId::kDiamond;
    } else if (kind == "user:medal" || kind == "user:coupon") {
        slot.itemId = ItemId::kCoupon;
    } else {
        const std::optional<int> number = TryParseInt(kind);
        if (!number) throw Error(Format("the sign-in reward \"{0}\" is no item", kind));
        // Numbers above the offset are brought down to the client's own item ids; a number equal
        // to it or below is taken as it stands.
        slot.itemId = *number > ItemId::kServerOffset ? *number - ItemId::kServerOffset : *number;
    }
    // Decides by the prefix, so the named currencies get the larger scale of 0.8 and numbered
    // items 0.5.
    const bool currency = kind.starts_with("user:");
    slot.scale = currency ? kCurrencyScale : kItemScale;
    const auto icon = KindIcons().find(kind);
    if (icon != KindIcons().end()) slot.icon = icon->second;
    return slot;
}

// Everything is read before anything changes, so a faulty reply leaves the calendar as it was.
void Sign::SetSignData(const MsgSiginUpdate& message) {
    CheckDays(message.items.size(), "items");
    CheckDays(message.count.size(), "count");
    CheckDays(message.especial.size(), "especial");
    std::vector<SignInItemDate> slots;
    for (int i = 0; i < kDays; ++i) {
        SignInItemDate slot = ReadKind(message.items[i]);
        slot.count = message.count[i];
        // Turns hours into whole days for the card: 72 becomes 3, and 36 becomes 1 because the
        // division drops the rest.
        if (slot.itemId >= kFirstTimedItem && slot.itemId <= kLastTimedItem) slot.count /= kHoursPerDay;
        // The multiples are keyed by the day's number as text, counted from 1, so the slot at
        // index 4 looks for "5".
        const auto multiple = message.doubles.find(ToText(i + 1));
        slot.double_value = multiple == message.doubles.end() ? 0 : multiple->second;
        slot.special = message.especial[i];
        // With 3 days taken, indices 0 to 2 are received and index 3 is the next to sign.
        slot.received = i < message.days;
        slots.push_back(std::move(slot));
    }
    days = message.days;
    canSign = message.isCheckined == 0;
    data = std::move(slots);
    // Opened last, since the window draws the days, the flag and the slots as soon as it starts.
    UIPopup::Load("ui_lobby", "sign_in", false);
}

void Sign::SetChectInData(const MsgSigninCheckin& message) {
    // Before the increment, days is the index of the day just signed: at 3 the fourth slot is
    // marked and days becomes 4. The bounds cover a reply that comes before a calendar was loaded
    // or when it is already full.
    if (days >= 0 && days < static_cast<int>(data.size())) data[days].received = true;
    ++days;
    canSign = false;
    if (!message.items.empty()) GameReward::Inst().ShowReward(message.items, message.artifactAddition, false);
    // Tells an open SignIn window to redraw, so it must follow the changes above.
    EventCenter::Trigger(Events::EVT_REFRESH_SIGNIN);
}

// Connects the three messages; RegisterSignIn calls this next to the registration of the types.
void InitSignHandlers() {
    NetCenter::Listen(Messages::month_checkin_fish_update_new, OnMsgSigninUpdate);
    NetCenter::Listen(Messages::month_checkin_fish_checkin_new, OnMsgSigninCheckIn);
    NetCenter::Listen(Messages::game_data, OnMsgGameData);
}

}  // namespace Fish
