/*
 * Turns the server's list of keys into the lobby's column of buttons and carries out their
 * presses. InitList pairs menuLists with the buttons by position, and SetMenu gives each its look
 * from kEntries. OnClickButton uses the same position to find the key again, so InitList should
 * run whenever menuLists changes. ShowMenu needs the count that InitList leaves in menuCount.
 */
#include "plugin/lobby/menu/lobby_menu.h"

#include "engine/anim/animator.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/config/config.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/analytics/bi_events.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/lobby_context.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/lobby/notices/game_red_dot.h"
#include "plugin/net/requests/mail_requests.h"
#include "plugin/net/requests/sign_in_requests.h"

namespace Fish {
namespace {

/// A key of the menu and how its button looks.
struct MenuEntry {
    // An empty redDot means that the button has no notice dot; caption is a display-text key.
    std::string_view key, atlas, sprite, redDot, caption;
};

constexpr MenuEntry kEntries[] = {
    {"btn_checkin", "atlas_lobby", "lobby_btn_checkin", "checkin", "string_sign_button"},
    {"btn_notice", "atlas_lobby", "lobby_btn_notice", "", "string_title_notice"},
    {"btn_mail", "atlas_lobby", "lobby_btn_mailbox", "message", "string_mail"},
    {"btn_huanqu", "atlas_lobby", "lobby_btn_huanqu", "", "string_medal_shop"},
    {"btn_code", "atlas_lobby_none_ios", "lobby_btn_code", "", "string_code_exchange"},
    {"btn_music", "atlas_lobby", "lobby_btn_music", "", "string_setting"},
    {"btn_help", "atlas_lobby", "lobby_btn_help", "", "string_help"},
};

// Null for a key that the table doesn't know; callers must check.
const MenuEntry* EntryOf(std::string_view key) {
    for (const MenuEntry& entry : kEntries) {
        if (entry.key == key) return &entry;
    }
    return nullptr;
}

constexpr Vec3 kRedDotPosition{20, 20, 0};

}  // namespace

void LobbyMenu::Describe(Class<LobbyMenu>& c) {
    c.Field("board", &LobbyMenu::board)
        .Field("ani", &LobbyMenu::ani)
        .Field("menus", &LobbyMenu::menus)
        .RuntimeField("menuCount", &LobbyMenu::menuCount)
        .StaticField("menuLists", &menuLists)
        .Method("InitList", &LobbyMenu::InitList)
        .Method("ShowMenu", &LobbyMenu::ShowMenu)
        .Method("OnClickButton", &LobbyMenu::OnClickButton)
        .Static("ShowHelp", &ShowHelp);
}

// Keys beyond the last button are not shown; buttons beyond the last key are hidden.
void LobbyMenu::InitList() {
    // Without keys the buttons and menuCount stay as they were.
    if (menuLists.empty()) return;
    menuCount = 0;
    for (size_t i = 0; i < menus.size(); ++i) {
        const bool used = i < menuLists.size();
        menus[i]->SetActive(used);
        if (!used) continue;
        SetMenu(menus[i], menuLists[i]);
        ++menuCount;
    }
}

void LobbyMenu::SetMenu(const Ref<Node>& button, const std::string& key) {
    const MenuEntry* entry = EntryOf(key);
    // A button with an unknown key keeps its present look. InitList still shows and counts it, but
    // a press on it does nothing.
    if (!entry) return;
    if (const auto sprite = Asset::LoadSprite(entry->atlas, entry->sprite)) button->Get<Image>()->sprite = sprite;
    if (const Ref<Node> caption = button->Find("caption")) caption->Get<Text>()->text = Config::Str(entry->caption);
    // The dot's node is named after its redDot below, so a second InitList finds it here and adds
    // no duplicate.
    if (entry->redDot.empty() || button->Find(entry->redDot)) return;
    const Ref<GameRedDot> dot = Asset::LoadPrefab<GameRedDot>(button, "ui_common", "notice");
    if (!dot) return;
    dot->GetNode()->SetName(std::string(entry->redDot));
    dot->GetNode()->SetLocalPosition(kRedDotPosition);
    dot->SetDotName(std::string(entry->redDot));
}

void LobbyMenu::SetNotice(const Ref<GameRedDot>& redDot, const std::string& key) {
    if (const MenuEntry* entry = EntryOf(key); entry && !entry->redDot.empty()) {
        redDot->SetDotName(std::string(entry->redDot));
    }
}

void LobbyMenu::OnClickButton(int index) {
    if (index < 0 || index >= std::ssize(menuLists)) return;  // A press on a button that no key set up.
    const std::string& key = menuLists[index];
    if (key == "btn_checkin") {
        NetSender::SignInInfo();
    } else if (key == "btn_notice") {
        UIPopup::Load("ui_lobby", "notice");
    } else if (key == "btn_mail") {
        // Opens no window itself: the list reply makes Mail trigger the event for the mailbox
        // popup.
        NetSender::RequestMailInfo();
    } else if (key == "btn_huanqu") {
        UIPopup::Load("ui_huanqu_shop", "huanqu_shop");
        BI::ReportBi(BIEvents::CLICK_LOBBY_UI_MEDAL);
    } else if (key == "btn_code") {
        UIPopup::Load("ui_lobby", "code_view");
    } else if (key == "btn_music") {
        UIPopup::Load("ui_common", "setting");
    } else if (key == "btn_help") {
        ShowHelp();
    }
}

void LobbyMenu::ShowMenu(bool show) {
    if (menuLists.empty()) return;
    // Activated before the animator gets its value. Hiding only sets that value and leaves the
    // node active.
    if (show) GetNode()->SetActive(true);
    // The animator gets the number of buttons in use, so 5 keys on 7 buttons give 5, and 0 stands
    // for the hidden menu.
    ani->SetInteger("aniType", show ? menuCount : 0);
}

// A positive super_vip gives "1" at any level. At -1 the level decides: 3 gives "1", 2 gives "0".
// With super_vip 0 the flag is "0" whatever the level.
std::string LobbyMenu::HelpConversationFlag() {
    return Me::super_vip > 0 || (Me::super_vip == -1 && Me::vipLevel > 2) ? "1" : "0";
}

// Calls whatever step the context holds at that moment; until the application sets one, the
// default does nothing.
void LobbyMenu::ShowHelp() { LobbyContext::Inst()->showElva(HelpConversationFlag(), Me::vipLevel); }

}  // namespace Fish
