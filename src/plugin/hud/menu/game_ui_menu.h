#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"
#include "plugin/core/ui/window_base.h"

namespace engine {
class Text;
}

namespace Fish {

class TouchListener;

/// The table's side menu: change cannon, fish book, settings and leave. Any touch of the table folds it, and still
/// reaches the table.
class GameUIMenu : public Component {
public:
    static void Describe(Class<GameUIMenu>& c);

    void OnBtnShowMenu();
    void OnBtnChangeWeapon();
    void OnBtnFishBook();
    void OnBtnSetting();
    void OnBtnLeave();

    Ref<Node> btnShowMenu;
    Ref<Node> frame;
    bool menuVisible = false;
    float panelHideX = -290;
    float panelShowX = 0;

private:
    void OnStart() override;
    void OnDestroy() override;
    bool OnTouchBegin(Vec2 point);
    /// Slides the panel back.
    void Fold();
    void OnFoldOut(std::string name);

    std::shared_ptr<TouchListener> listener_;
};

/// The table's shop button: the shop on its gift tab.
class GameUIShop : public Component {
public:
    static void Describe(Class<GameUIShop>& c);
    void OnBtnShop();
};

/// Lowers the graphics quality a step at a time while the frame rate stays low.
class GameQuality : public Component {
public:
    static constexpr float kCheckSeconds = 18;
    static constexpr float kLowFrameRate = 25;

    static void Describe(Class<GameQuality>& c);
    void CheckFPS();

private:
    void OnStart() override;
    Routine Watch();
};

/// The fish book: one page a tab.
class GameFishBook : public WindowBase {
public:
    static void Describe(Class<GameFishBook>& c);

    Ref<Node> group;
    std::vector<Ref<Node>> elements;
    Ref<Node> spacial;
    Ref<Node> cackFish;

private:
    void OnStart() override;
};

/// A test display of the player's gold and diamonds.
class GameUITestChip : public Component {
public:
    static void Describe(Class<GameUITestChip>& c);

    Ref<Text> textChip, textDiamond;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowBalances();
};

}  // namespace Fish

namespace Fish {
void RegisterTableMenu();
}
