#pragma once

#include "plugin/hud/docks/dock.h"

namespace Fish {

/// The table's side buttons. The column beside the table menu steps aside while the menu is out.
class DockManagerGame : public DockManager {
public:
    static void Describe(Class<DockManagerGame>& c);

    void Init() override;
    void Release() override;

private:
    void OnEventShowMenu();
    void OnEventHideMenu();
    void SetMenuColumn(bool active);
};

/// The lobby's side buttons. Those on the left make way for the left menu.
class DockManagerLobby : public DockManager {
public:
    static void Describe(Class<DockManagerLobby>& c);

    void Init() override;
    void Release() override;

private:
    void OnEventLobbyLeftMenu(bool menuOpen);
};

}  // namespace Fish
