#pragma once

#include "engine/base/math.h"
#include "engine/scene/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "plugin/activities/events/rarevuv/game_rarevuv_data.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace Fish {

/// The corsair widget at the side of the table: the compass count, the way to the map, the limit tip, and the
/// flights of the compasses that caught fish drop.
class RarevuvUI : public Component {
public:
    static constexpr float kCreditSeconds = 30;
    static constexpr float kTipSeconds = 3;

    static void Describe(Class<RarevuvUI>& c);

    void OnClick();
    static void ShowStartPanel();
    void SetOnPositionEffect();

    Ref<Text> countText;
    Ref<Node> shangxianGo;
    Ref<Node> effectGo;
    GameRarevuvData* data = &GameRarevuvData::inst();

    /// The widget that started last, and the arrival effect of its flights.
    static inline Ref<RarevuvUI> inst;
    static inline Callback<> corsairdrop;
    static void rarevuvDrop();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnEventNotifyInfo();
    void OnEventItemChange();
    Routine HideShangxianGo();
};

/// One drop: compass icons that pop out of the fish and fly into the widget, and the credit of them all when they
/// have landed.
class RarevuvItem : public Component {
public:
    /// However many the server drops, at most this many icons fly; the credit holds them all.
    static constexpr int kMostFlights = 10;
    static constexpr float kSpeed = 600;
    static constexpr Vec2 kLandingOffset{-30, 0};

    static void Describe(Class<RarevuvItem>& c);

    /// Starts the drop of the model's fish toward `node`, with the deferred credit `evtId`.
    void Init(int evtId, const Ref<Node>& node);
    /// Starts the icons without the landing.
    void InitEffect();
    /// The icons that fly for a drop of `count`.
    static int FlightsFor(int count);

    float intervalTime = 0;
    int itemCount = 6;
    int fishId = 0;
    Ref<Node> itemGo;
    Vec2 destPos{0, 0};
    Vec2 fishPos{0, 0};
    float flyTime = 0;
    GameRarevuvData* data = &GameRarevuvData::inst();
    int evtId = 0;

private:
    void OnDestroy() override;
    void OnEventBossEnd(int bossFishId, int fishResId);
    void InitItem(int index);
    void Start();
    void OnEffectFinished();
    void StopWaiting();

    bool waitsForBoss_ = false;
};

/// The first offer of the corsair map after a drop, with a box to offer it again.
class RarevuvStartPanel : public Component {
public:
    static void Describe(Class<RarevuvStartPanel>& c);

    void OnClickClose();
    void OnClickEnter();

    Ref<Toggle> toggle;
    Ref<Text> counterText;

private:
    void OnStart() override;
};

}  // namespace Fish
