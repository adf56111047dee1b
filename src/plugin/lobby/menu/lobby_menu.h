#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace Fish {

class GameRedDot;

/// The lobby's fold-out column of buttons, whose set and order the server decides.
class LobbyMenu : public Component {
public:
    static void Describe(Class<LobbyMenu>& c);

    /// The keys of the server's last "menu_list".
    static inline std::vector<std::string> menuLists;

    /// Sets up the buttons from `menuLists`.
    void InitList();
    void ShowMenu(bool show);
    /// The button at that position was pressed.
    void OnClickButton(int index);
    void SetMenu(const Ref<Node>& button, const std::string& key);
    static void SetNotice(const Ref<GameRedDot>& redDot, const std::string& key);
    static void ShowHelp();
    /// The conversation flag of the support view for the player.
    static std::string HelpConversationFlag();

    Ref<Image> board;
    Ref<Animator> ani;
    std::vector<Ref<Node>> menus;
    int menuCount = 0;
};

}  // namespace Fish
