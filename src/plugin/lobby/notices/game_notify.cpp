/*
 * Holds a table of notice records by name, filled from two kinds of server message, and answers
 * whether a name deserves a red dot. Each merge ends with one GAME_NOTIFY event, upon which an
 * enabled GameRedDot asks GetNotify again. GetNotify looks in the table first and only then tries
 * the fixed group names, which combine several notices.
 */
#include "plugin/lobby/notices/game_notify.h"

#include "engine/base/stored_settings.h"
#include "plugin/core/events/lobby_events.h"

namespace Fish {

void GameNotify::Describe(Class<GameNotify>& c) {
    c.StaticProperty("Inst", &Inst)
        .Method("GetNotify", &GameNotify::GetNotify)
        .Method("has", &GameNotify::has)
        .Method("GetNotifyCount", &GameNotify::GetNotifyCount)
        .Method("GetNotifyLobbySetting", &GameNotify::GetNotifyLobbySetting)
        .Method("GetNotifyActivity", &GameNotify::GetNotifyActivity)
        .Method("GetNotifyShopGift", &GameNotify::GetNotifyShopGift)
        .Method("GetNotifyAchievement", &GameNotify::GetNotifyAchievement)
        .Method("GetNotifyAnniversaryButton", &GameNotify::GetNotifyAnniversaryButton);
}

const std::shared_ptr<GameNotify>& GameNotify::Inst() {
    static const auto inst = std::make_shared<GameNotify>();
    return inst;
}

void GameNotify::OnMsgGameNotify(const MsgGameNotify& record) { Merge(record.notifyList); }

void GameNotify::OnMsgGameNotifyUpdate(const MsgGameNotifyReport& record) { Merge(record.notifyList); }

void GameNotify::Merge(const std::map<std::string, NotifyBase>& notices) {
    // A record is replaced whole, its report flag included. With "checkin" at 2 and "message" at
    // 1, a reply holding only "checkin" at 0 leaves "message" at 1 and keeps "checkin" listed. The
    // event waits until the loop is done, so listeners see the complete table.
    for (const auto& [name, notice] : notices) _notifyList[name] = notice;
    EventCenter::Trigger(Events::GAME_NOTIFY);
}

bool GameNotify::has(const std::string& name) const {
    const auto found = _notifyList.find(name);
    return found != _notifyList.end() && found->second._count > 0;
}

int GameNotify::GetNotifyCount(const std::string& name) const {
    const auto found = _notifyList.find(name);
    return found == _notifyList.end() ? 0 : found->second._count;
}

// Does not look at the count: a listed notice at 0 can still ask for a report.
bool GameNotify::NeedsReport(const std::string& name) const {
    const auto found = _notifyList.find(name);
    return found != _notifyList.end() && found->second._report;
}

bool GameNotify::AnyOf(std::initializer_list<std::string_view> names) const {
    for (std::string_view name : names) {
        if (has(std::string(name))) return true;
    }
    return false;
}

bool GameNotify::GetNotify(const std::string& name) const {
    // A feature may light its own dot by a stored setting, but only while the server lists the notice.
    if (_notifyList.contains(name)) return has(name) || StoredSettings::GetInt(name, 0) > 0;
    // Reached only by names the table lacks. Should the server list "lobby_menu" itself, its own
    // record and stored setting decide, and "message" and "checkin" are not consulted.
    if (name == "lobby_menu") return GetNotifyLobbySetting();
    if (name == "activity_fish") return GetNotifyActivity();
    if (name == "gift_store") return GetNotifyShopGift();
    if (name == "achievement_system") return GetNotifyAchievement();
    // Unlike the listed names above, this one is lit by its stored setting while the server does
    // not list it.
    if (name == "game_competition") return StoredSettings::GetInt("game_competition", 0) > 0;
    if (name == "btnAnniversary") return GetNotifyAnniversaryButton() > 0 || has("cake_blessing");
    return false;
}

bool GameNotify::GetNotifyLobbySetting() const { return AnyOf({"message", "checkin"}); }

bool GameNotify::GetNotifyActivity() const {
    return AnyOf({"charge", "dailyTask", "grow_up_fund", "free_coin_lottery", "wx_share_3d_activity",
                  "second_anniversary_lottery", "theme_task", "theme_exchange", "rechargeGifts", "magicbox"});
}

// The gift store's products. The product id one digit short, which matched none of them, is left out.
bool GameNotify::GetNotifyShopGift() const {
    return AnyOf({"gift_store_VK28GIFTSTORE12001", "gift_store_VK28GIFTSTORE12101", "gift_store_VK28GIFTSTORE12202",
                  "gift_store_VK28GIFTSTORE12203", "gift_store_VK28GIFTSTORE12204", "gift_store_VK28GIFTSTORE12205",
                  "gift_store_VK28GIFTSTORE12206", "gift_store_VK28GIFTSTORE12207"});
}

bool GameNotify::GetNotifyAchievement() const {
    return AnyOf({"achievement_system_1", "achievement_system_2", "achievement_system_3"});
}

// A sum, not a yes or no: counts of 0, 2 and 1 give 3, and a name that is not listed adds 0.
int GameNotify::GetNotifyAnniversaryButton() const {
    return GetNotifyCount("jump_roll") + GetNotifyCount("monopoly2_game") + GetNotifyCount("zhounian_exchange_shop");
}

}  // namespace Fish
