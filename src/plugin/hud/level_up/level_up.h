#pragma once

#include <deque>
#include <map>

#include "engine/scene/component.h"
#include "plugin/core/events/payloads.h"
#include "plugin/core/prelude.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace Fish {

/// The popup of a new level: the level, and its reward of diamonds, lock and freeze skills, which fly to the seat when
/// claimed. Unclaimed, the reward is credited by itself after 10 s.
class LevelUp : public Component {
public:
    static void Describe(Class<LevelUp>& c);

    void Init(int level, int gold, int diamonds, const ItemCounts& items);
    void OnBtnGet();

    int gainDiamond = 0;
    std::map<int, int> gainItems;
    int evtId1 = 0, evtId2 = 0, evtId3 = 0;
    float recoveryTime = 1;
    Ref<Animator> anim;
    Ref<Text> textLevel, count1, count2, count3;
    Ref<Image> icon1, icon2, icon3;

private:
    /// A press is taken once; the popup is on its way out after it.
    bool claimed_ = false;
};

/// Opens one level-up popup at a time, in the order in which the level-ups came.
class LevelUpView : public Component {
public:
    struct LevelUpData {
        int level = 0;
        int chip = 0;
        int dmd = 0;
        ItemCounts items;
    };

    static void Describe(Class<LevelUpView>& c);

    std::deque<LevelUpData> _list;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLevelUp(int level, int gold, int diamonds, ItemCounts items);
    void OnHideLevelUp();
    void Open();
};

void RegisterLevelUp();

}  // namespace Fish
