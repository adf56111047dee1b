#pragma once

#include <string>

#include "plugin/activities/gifts/hatch/hatch.h"
#include "plugin/core/ui/window_base.h"

namespace engine {
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace Fish {

class HatchBookEggTip;

/// The book tab: the activity's tasks and every egg it knows, grey until the player holds one.
class HatchBook : public Component {
public:
    static void Describe(Class<HatchBook>& c);

    Ref<ScrollView> list_task, list_egg;
    Ref<Node> content_task, content_egg, taskPrefab, eggPrefab;
    Ref<HatchBookEggTip> bookTips;

private:
    void OnEnable() override;
    void OnDisable() override;
    void RefreshTasks();
    void RefreshAll();
    void ShowTip(int eggId, Vec3 worldPosition);
};

/// One egg of the book.
class HatchBookItem : public Component {
public:
    static void Describe(Class<HatchBookItem>& c);
    static std::string GetEggIcon(int eggId);

    void SetEggData(int eggId);
    void OnClick();

    int _eggId = 0;
    Ref<Image> egg;
};

/// The name, description and odds of an egg of the book.
class HatchBookEggTip : public Component {
public:
    static void Describe(Class<HatchBookEggTip>& c);
    /// Where the tip's top stands for an egg at that point, in the space of the tip's root.
    static Vec3 PlaceFor(Vec3 point);
    static Vec2 SizeFor(int lines) { return {252, 180 + 30.f * lines}; }

    void Init(int eggId);
    void OnBtnClose();

    Ref<Text> labName, labDes;
    Ref<Node> nodeDes, desItem, bg;
    int itemId = 0;
};

/// A task of the book.
class HatchTaskItem : public Component {
public:
    static void Describe(Class<HatchTaskItem>& c);

    void SetTaskData(const HatchTaskInfo& info);
    void OnBtnReward();

    Ref<Node> completed;
    Ref<Image> eggIcon;
    Ref<Text> labNum, labPro;
    Ref<Image> pro;
    Ref<Text> taskDes;
    Ref<Node> taskMask, revEffect;
    HatchTaskInfo _info;
};

/// How the activity works.
class HatchDes : public WindowBase {
public:
    static void Describe(Class<HatchDes>& c);

    void OnBtnClose();
};

/// Leads a first hatcher from an egg of the list to a pit.
class HatchGuide : public Component {
public:
    static void Describe(Class<HatchGuide>& c);
    /// Where the hand points at the egg of that index in the list of three columns.
    static Vec3 HandFor(int index);

    void Step1();
    void Step2();
    void Step3();
    void OnBtnTips();
    void OnBtnClose();

    Ref<Node> mask, hand, step1, step2, step3;
    bool step1Inited = false;

private:
    void OnStart() override;
    void OnDestroy() override;
    void ShowOnly(const Ref<Node>& step);
};

}  // namespace Fish
