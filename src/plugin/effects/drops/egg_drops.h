#pragma once

#include <map>
#include <memory>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace Fish {

struct CatchSuccessMsg;

/// Holds back the hatching eggs that a boss drops until its show has ended, then flies them to the egg button, which
/// this component's parent is, or to the winner's seat. The button opens the hatching window.
class GameEffectEggDrop : public Component {
public:
    /// However many eggs the server drops, no more than these fly; all are credited and counted.
    static constexpr int kMaxEggs = 20;

    static void Describe(Class<GameEffectEggDrop>& c);

    void OnBtnEgg();

    float intervalTime = 0;
    int boxId = 0;
    std::map<int, std::shared_ptr<CatchSuccessMsg>> dic;  ///< By fish id.
    Ref<Node> guide;
    Ref<Node> dotClient;
    /// The egg button, shown while the activity runs.
    Ref<Node> button;
    bool isMe = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDropBegin(const std::shared_ptr<CatchSuccessMsg>& drop, int boxId);
    void OnBossEnd(int fishId, int fishResId);
    void OnLanded(int eggs);
    void ShowButton();
};

/// Holds back the artifact fragments of the local seat until the boss's show has ended, then flies them to this
/// component's parent.
class GameEffectFragmentDrop : public Component {
public:
    static void Describe(Class<GameEffectFragmentDrop>& c);

    void DestroySelf();

    float intervalTime = 0;
    std::map<int, std::shared_ptr<CatchSuccessMsg>> dic;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDropBegin(const std::shared_ptr<CatchSuccessMsg>& drop, int boxId);
    void OnBossEnd(int fishId, int fishResId);
};

/// The fragments of one fish, which its creator fills in; they fly to the seat when the fish's show ends.
class GameEffectFragment : public Component {
public:
    static void Describe(Class<GameEffectFragment>& c);

    void PlayFinalEffect();
    void DropEffect();
    void OnEventBossBossRound(int bossFishId);
    void InitItem(int index);
    Ref<Node> Copy(int index);
    void DestroySelf();

    int fishId = 0, itemId = 0, seatId = 0, itemCount = 0, evtId = 0;
    Vec2 fishPos;
    Ref<Node> item;
    float intervalTime = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnBossEnd(int fishId, int fishResId);
    void Drop();
};

}  // namespace Fish
