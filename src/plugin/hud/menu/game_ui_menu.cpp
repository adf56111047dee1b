/*
 * Drives five small pieces of the table's interface: the folding side menu, the shop button, the
 * frame rate watch, the fish book and a display of balances. The menu does most of the work.
 * Opening it switches on a touch listener, takes the back key and announces itself to the rest of
 * the table, and Fold undoes these in one place whichever way the menu is closed. The other pieces
 * share no state with it and talk to the program through popups, stored settings and events.
 */
#include "plugin/hud/menu/game_ui_menu.h"

#include "engine/anim/tween.h"
#include "engine/base/stored_settings.h"
#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/config.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/analytics/bi_events.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/events/hud_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/fps.h"
#include "plugin/core/hall.h"
#include "plugin/core/input/back_key.h"
#include "plugin/core/input/touch_engine.h"
#include "plugin/core/lobby_context.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/core/widgets/control_widgets.h"
#include "plugin/net/requests/table_requests.h"

namespace Fish {
namespace {

constexpr float kSlideSeconds = 0.1f;
constexpr int kFirstArenaRoomId = 280100000;
constexpr int kDefaultQuality = 1;
constexpr int kShopFromTable = 120072;
// Lower offsets of the fish book's spacial node. Its upper offset is kept, so during the
// anniversary the lower edge lies 246 units further down.
constexpr Vec2 kAnniversaryOffset{0, -726}, kUsualOffset{0, -480};
// Goes out with TABLE_FOLD_OUT, and OnFoldOut compares against it. The menu hears its own
// announcement, and without the name it would fold in the moment it opens.
constexpr char kFoldOutName[] = "menu";

}  // namespace

void GameUIMenu::Describe(Class<GameUIMenu>& c) {
    c.Field("btnShowMenu", &GameUIMenu::btnShowMenu)
        .Field("frame", &GameUIMenu::frame)
        .OptionalField("panelHideX", &GameUIMenu::panelHideX)
        .OptionalField("panelShowX", &GameUIMenu::panelShowX)
        .RuntimeField("menuVisible", &GameUIMenu::menuVisible)
        .Method("OnBtnShowMenu", &GameUIMenu::OnBtnShowMenu)
        .Method("OnBtnChangeWeapon", &GameUIMenu::OnBtnChangeWeapon)
        .Method("OnBtnFishBook", &GameUIMenu::OnBtnFishBook)
        .Method("OnBtnSetting", &GameUIMenu::OnBtnSetting)
        .Method("OnBtnLeave", &GameUIMenu::OnBtnLeave);
}

void GameUIMenu::OnStart() {
    menuVisible = false;
    listener_ = std::make_shared<TouchListener>();
    // Disabled until the menu opens, so touches of the table do not come here while there is
    // nothing to fold.
    listener_->enable = false;
    listener_->onTouchBegin.Add(this, &GameUIMenu::OnTouchBegin);
    TouchEngine::Add(listener_);
    EventCenter::Listen(Events::TABLE_FOLD_OUT, {this, &GameUIMenu::OnFoldOut});
    // In the arena the seats on the left have the menu on the right.
    if (Game::roomId >= kFirstArenaRoomId && (Game::seatId == 1 || Game::seatId == 3)) {
        // Mirrors the button and swaps the direction of the slide: here the panel hides at 0 and
        // shows at -290, where the defaults hide it at -290 and show it at 0.
        btnShowMenu->SetLocalScale({-1, 1, 1});
        frame->SetLocalPosition({0, 0, 0});
        panelHideX = 0;
        panelShowX = -290;
    }
}

void GameUIMenu::OnDestroy() {
    // The listener is made in OnStart, so there is none if the menu is destroyed before it
    // started.
    if (listener_) TouchEngine::Remove(listener_);
    EventCenter::Ignore(Events::TABLE_FOLD_OUT, {this, &GameUIMenu::OnFoldOut});
    BackKey::DelBackKey({this, &GameUIMenu::Fold});
}

// The button stays beside the open panel and folds it again, as the back key does.
void GameUIMenu::OnBtnShowMenu() {
    if (menuVisible) return Fold();
    frame->SetActive(true);
    Tween::LocalMoveX(frame, panelShowX, kSlideSeconds).Ease(EaseType::Linear);
    // Set before the events go out, because their listeners, OnFoldOut among them, may run while
    // this method is still at work.
    menuVisible = true;
    listener_->enable = true;
    BackKey::RegisterBackKey({this, &GameUIMenu::Fold});
    EventCenter::Trigger(Events::TABLE_FOLD_OUT, std::string(kFoldOutName));
    EventCenter::Trigger(Events::SHOW_GAME_UI_MENU);
}

bool GameUIMenu::OnTouchBegin(Vec2) {
    if (menuVisible) Fold();
    return false;
}

void GameUIMenu::OnFoldOut(std::string name) {
    // Another name means that something else has folded out at the table, and the menu makes room
    // for it.
    if (name != kFoldOutName) Fold();
}

void GameUIMenu::Fold() {
    // Button, touch, back key and fold-out event all end here, so a call on a folded menu must do
    // nothing, not even trigger the hide event.
    if (!menuVisible) return;
    // The callback holds the node and not this component, since the slide may end after the menu
    // is gone. It tests the node for the same reason.
    const Ref<Node> panel = frame;
    Tween::LocalMoveX(frame, panelHideX, kSlideSeconds).Ease(EaseType::Linear).OnComplete({kNoOwner, [panel] {
                                                                                               if (panel)
                                                                                                   panel->SetActive(
                                                                                                       false);
                                                                                           }});
    menuVisible = false;
    listener_->enable = false;
    BackKey::DelBackKey({this, &GameUIMenu::Fold});
    EventCenter::Trigger(Events::HIDE_GAME_UI_MENU);
}

void GameUIMenu::OnBtnChangeWeapon() {
    // Without the new cannon the lobby's gun popup opens and nothing is reported. With it, the
    // equipment view opens on "forge" if there are crystals enough and on "cannon" otherwise, and
    // the opening is reported.
    if (!Hall::is_new_cannon) {
        UIPopup::Load("ui_lobby", "gun", true);
        return;
    }
    EventCenter::Trigger(Events::EVT_SHOW_EQUIPMENT, std::string(Config::crystalEnough() ? "forge" : "cannon"));
    Config::BiCanUP(BIEvents::CANNONUP_OPEN_MAIN_VIEW, "proj_reason", 1);
}

void GameUIMenu::OnBtnFishBook() { UIPopup::Load("ui_game", "fish_book", false); }
void GameUIMenu::OnBtnSetting() { UIPopup::Load("ui_common", "setting"); }

void GameUIMenu::OnBtnLeave() {
    // The request to leave is sent from the box's callback, so pressing the button alone changes
    // nothing.
    MessageBox::Inst()->Show({kNoOwner, [] { NetSender::LeaveGame(); }}, {}, Config::Str("string_likaifangjian"));
}

void GameUIShop::Describe(Class<GameUIShop>& c) { c.Method("OnBtnShop", &GameUIShop::OnBtnShop); }

void GameUIShop::OnBtnShop() {
    LobbyContext::Inst()->showShop("gift", true);
    BI::ReportBi(kShopFromTable);
}

void GameQuality::Describe(Class<GameQuality>& c) { c.Method("CheckFPS", &GameQuality::CheckFPS); }

void GameQuality::OnStart() { StartRoutine(Watch()); }

Routine GameQuality::Watch() {
    while (true) {
        // The wait comes before the check, so the frame rate of the first seconds after loading is
        // not judged.
        co_await Seconds(kCheckSeconds);
        CheckFPS();
    }
}

// Goes down one level a call at most. With nothing stored the level counts as 1: the first slow
// check stores 0, announces it and shows the box, and the next one finds 0 and returns without a
// word. A rate of exactly 25 is not low.
void GameQuality::CheckFPS() {
    if (FPS::fps2 >= kLowFrameRate) return;
    const int level = StoredSettings::GetInt("quality_level", kDefaultQuality);
    if (level < 1) return;
    // Stored before the event, so that a listener which reads the setting back finds the new
    // level.
    StoredSettings::SetInt("quality_level", level - 1);
    EventCenter::Trigger(Events::SET_GRAPHIC_QUALITY, level - 1);
    MessageBox::Inst()->Show({kNoOwner, [] { UIPopup::Load("ui_common", "setting"); }},
                             Config::Str("string_zidongjiangdiyouxihuazhi"));
}

void GameFishBook::Describe(Class<GameFishBook>& c) {
    c.Base<WindowBase>()
        .Field("group", &GameFishBook::group)
        .Field("elements", &GameFishBook::elements)
        .Field("spacial", &GameFishBook::spacial)
        .Field("cackFish", &GameFishBook::cackFish);
}

void GameFishBook::OnStart() {
    if (const auto fonts = group->Get<UIToggleGroupFnt>()) fonts->Refresh();
    // Tabs and pages are paired by index, and the shorter list sets the end. Each page first takes
    // the state its toggle has now, because the callback reports later changes only.
    for (int i = 0; i < group->ChildCount() && i < std::ssize(elements); ++i) {
        const Ref<Node> page = elements[i];
        const Ref<Toggle> toggle = group->Child(i)->Get<Toggle>();
        page->SetActive(toggle->IsOn());
        toggle->onValueChanged.Add({this, [page](bool on) { page->SetActive(on); }});
    }
    // Comes after the callbacks are attached, so that turning the first tab on also shows its
    // page.
    if (group->ChildCount() > 0) group->Child(0)->Get<Toggle>()->SetOn(true);
    const bool anniversary = Hall::HasActivity("anniversary_celebration2021");
    spacial->SetOffsets(anniversary ? kAnniversaryOffset : kUsualOffset, spacial->OffsetMax());
    cackFish->SetActive(anniversary);
}

void GameUITestChip::Describe(Class<GameUITestChip>& c) {
    c.Field("textChip", &GameUITestChip::textChip).Field("textDiamond", &GameUITestChip::textDiamond);
}

// Both events lead to the same method, which writes both balances anew. The direct call catches up
// with changes that came while the display was disabled.
void GameUITestChip::OnEnable() {
    EventCenter::Listen(Events::EVT_TEST_GOLD_INFO_CHG, {this, &GameUITestChip::ShowBalances});
    EventCenter::Listen(Events::EVT_TEST_DIAMOND_INFO_CHG, {this, &GameUITestChip::ShowBalances});
    ShowBalances();
}

void GameUITestChip::OnDisable() {
    EventCenter::Ignore(Events::EVT_TEST_GOLD_INFO_CHG, {this, &GameUITestChip::ShowBalances});
    EventCenter::Ignore(Events::EVT_TEST_DIAMOND_INFO_CHG, {this, &GameUITestChip::ShowBalances});
}

void GameUITestChip::ShowBalances() {
    textChip->text = Config::Str("金币:") + Utils::GetGainNumberString(Me::gold);
    textDiamond->text = Config::Str("钻石:") + Utils::GetGainNumberString(Me::diamond);
}

}  // namespace Fish

namespace Fish {
void RegisterTableMenu() { Register<GameUIMenu, GameUIShop, GameQuality, GameFishBook, GameUITestChip>(); }
}  // namespace Fish
