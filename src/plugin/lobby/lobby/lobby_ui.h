#pragma once

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Fish {

class GameRedDot;
class LobbyMenu;

/// The lobby's screen: the player's head, name, VIP level and balances, the left menu and the buttons around them.
/// It asks the server for the lobby's data when it starts, and starts the series of greeting windows.
class LobbyUI : public Component {
public:
    static void Describe(Class<LobbyUI>& c);

    void OnBtnQuickStart();
    void OnBtnBack();
    void OnBtnHead();
    void OnBtnPack();
    void OnBtnMedal();
    void OnBtnMemberWeek();
    void OnBtnShare();
    void OnBtnGun();
    void OnBtnGold();
    void OnBtnLuckyWheel();
    void OnBtnConch();
    void OnBtnMenu();
    void OnBtnAuthentication();
    /// Shows the lucky wheel's title exactly while its activity runs.
    void OnEventLuckyWheelStateChange();
    /// Leaves the fish game for the hall.
    static void GotoLogin();

    Ref<Image> head;
    Ref<Text> textName, textVIP, textGold, textConch;
    Ref<LobbyMenu> menu;
    Ref<Node> menuButton;
    bool isShowMenu = false;
    Ref<Node> luckyWheelTitle;
    Ref<Image> forgeTip;
    Ref<GameRedDot> noticeMail, noticeCheckIn, noticeMenu, noticeActivity;
    /// A start video has been prepared.
    static inline bool hasPrepareVideo = false;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnFocus(bool focused) override;
    void OnUpdate() override;

    void ShowGold();
    void ShowConch();
    void ShowName();
    void ShowVip();
    void ShowHead();
    void OpenMail();
    void OnMenuList();
    void StartPopups();
    void OnLogout();
    void PlaceMenu();
    void CloseMenu();

    /// A press while the menu is open, other than on its own button: the menu folds once the press is let go.
    bool foldMenu_ = false;
};

}  // namespace Fish
