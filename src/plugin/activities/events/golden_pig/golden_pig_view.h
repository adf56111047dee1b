#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"
#include "plugin/core/ui/window_base.h"
#include "plugin/hud/titles/game_task_title.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace Fish {

class UIRollPool;

/// The table's part of the golden pig: the arrival, the title, the introduction, and the reward wheel of the seat
/// that caught it with the lucky panel of a local win.
class GoldenPigView : public Component {
public:
    static constexpr char kBundle[] = "ui_golden_pig";
    static constexpr char kTitle[] = "pig_title";

    static void Describe(Class<GoldenPigView>& c);

    void ShowPanel();
    void OnEventGoldenPigStart();
    void OnEventShowGoldenPigIntro();
    void OnEventShowGoldenPigDie(int fishId);
    void OnEventShowGoldenPigSlot(int seat);
    void OnEventShowGoldenPigSlotEnd();
    void ShowLucky();

    /// Where the pig died, in the canvas.
    Vec2 fishPos;
    /// The seat of the last wheel.
    int seatId = 0;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    Routine ShowPanelLater();
    Routine ShowLuckyLater();
};

/// The arrival animation, with the jackpot of the room.
class GoldenPigComing : public Component {
public:
    static void Describe(Class<GoldenPigComing>& c);

    Ref<Text> textPool;

private:
    void OnCreate() override;
};

/// The rules of the event, over the table.
class GoldenPigIntro : public WindowBase {
public:
    static void Describe(Class<GoldenPigIntro>& c);
};

/// The title of the event at the table: the jackpot of the room, rolling.
class GoldenPigPanel : public GameTaskBaseTitle {
public:
    static void Describe(Class<GoldenPigPanel>& c);

    void OnEventGoldenLotteryPool();
    void OnEventGoldenHideTitle();
    void OnBtnShowIntro();

    Ref<Text> textPool;
    Ref<Animator> ani;
    int64_t numberList = 0;
    Ref<UIRollPool> fntPool;
    int roomId = 0;
    int index = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine DelayHideTitle();
};

/// One tier's jackpot, in another window. It stays hidden while the jackpots are off or empty.
class GoldenPigPool : public Component {
public:
    static void Describe(Class<GoldenPigPool>& c);

    Ref<UIRollPool> textPool;
    int roomIdx = 0;

private:
    void OnCreate() override;
    Routine DelayForShowPool();
};

void RegisterGoldenPigViews();

}  // namespace Fish
