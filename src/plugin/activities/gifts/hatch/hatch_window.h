#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/ui/pointer.h"
#include "plugin/activities/gifts/hatch/hatch.h"
#include "plugin/core/ui/window_base.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace Fish {

struct BagItemInfo;

/// Builds a list from the content node's first child, which stays as the first row: the other rows are destroyed,
/// the template filled for the first entry and a copy made for each further one. Without entries the template hides.
template <class Fill>
void BuildCells(const Ref<Node>& content, int count, Fill fill) {
    if (!content || content->ChildCount() == 0) return;
    const Ref<Node> cell = content->Child(0);
    for (int i = content->ChildCount() - 1; i > 0; --i) DestroyImmediate(content->Child(i));
    cell->SetActive(false);
    for (int i = 0; i < count; ++i) {
        const Ref<Node> row = i == 0 ? cell : cell->Clone(content);
        row->SetActive(true);
        fill(row, i);
    }
}

/// The hatching window: its tabs, the activity's dates and the player's diamonds and conch.
class HatchMain : public WindowBase {
public:
    static void Describe(Class<HatchMain>& c);

    void OnSelect(bool on, const Ref<Node>& toggle);
    void OnBtnClose();
    void OnBtnDesc();
    void OnBtnShop();
    /// The book lies over the tabs while it is open.
    void OnBtnBook(bool open);

    Ref<Node> toggleGroup, hatchTab, systhesizeTab, bookTab;
    Ref<Text> labTime, labDiamond, labConch;
    std::string shopTab = "diamond";

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowBalances();
};

class HatchPositionItem;

/// The hatch tab: the eggs the player holds and the pits.
class HatchTab : public Component {
public:
    static void Describe(Class<HatchTab>& c);

    void RefreshEggs();
    void RefreshPits();
    /// By the arrow's name: "down" scrolls to the bottom, any other to the top.
    void OnBtnArrow(const std::string& arrow);

    Ref<ScrollView> list_positions, list_egg;
    Ref<Node> content_positions, content_egg, positionPrefab, eggPrefab;
    std::vector<Ref<HatchPositionItem>> hatchPositionItems;
    Ref<Node> arrUp, arrDown, egg_mask, emptyTip;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnUnlocked();
    void OnHatchStart();
    void OnReward(int position, GiftItems rewards, int eggId);
    void OnScroll(Vec2 position);
};

/// One pit: locked, empty, hatching with its countdown, or mature.
class HatchPositionItem : public Component {
public:
    static void Describe(Class<HatchPositionItem>& c);

    void SetData(const HatchPit& pit);
    void OnBtnClick();
    void OnBtnAcc();
    const std::optional<HatchPit>& Pit() const { return _hatch; }

    Ref<Node> emptyPit;
    Ref<Image> btnImg, eggName, egg;
    Ref<Node> lockImg;
    Ref<Image> proBar;
    Ref<Text> labTime;
    std::vector<Ref<Node>> star;
    Ref<Node> openEffect, btnAcc;
    Ref<Button> btnOpen;
    std::optional<HatchPit> _hatch;
    int64_t hatchEndTime = 0;
    std::optional<MatureInfo> matureInfo;

private:
    void OnCreate() override;
    void Tick();
    Routine Countdown();
    void ShowMature();
    void StartUnlock();

    RoutineHandle countdown_;
    Tween shake_;
};

/// Asks before diamonds are spent on finishing an egg, or conch on one more pit.
class HatchBuyTip : public WindowBase {
public:
    static void Describe(Class<HatchBuyTip>& c);

    void Init(int price, const std::string& type, int position);
    void InitUnlock(int price, const std::string& type, int position);
    void OnBtnOk();
    void OnBtnCancel();

    Ref<Node> diamond, conch;
    Ref<Text> labDiamond, labConch;
    std::string _type;
    int _hatchPos = 0;
    int needCost = 0;
};

/// One egg of the lists.
class HatchEggItem : public Component {
public:
    static void Describe(Class<HatchEggItem>& c);

    void SetData(int itemId);
    void SetData(const std::shared_ptr<BagItemInfo>& info);
    void OnClick();
    int Star() const { return star; }

    Ref<Text> labNum;
    Ref<Image> level, egg;
    int star = 0;
    std::shared_ptr<BagItemInfo> _info;
    int _itemId = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetUsable(bool usable);
    int Chosen() const;
    void OnPut(std::shared_ptr<BagItemInfo> entry);
    void OnTakeOut(std::shared_ptr<BagItemInfo> entry);
};

/// The details of an egg: its odds, its hatching time, and the button that puts it in.
class HatchEggItemView : public WindowBase {
public:
    static void Describe(Class<HatchEggItemView>& c);

    void Init(const std::shared_ptr<BagItemInfo>& info, int itemId);
    void OnBtnOk();
    void OnBtnClose();

    std::shared_ptr<BagItemInfo> _info;
    Ref<Text> labNum;
    Ref<Image> level, egg, btnImg;
    Ref<Node> nodeDes, desItem;
    Ref<Text> desLaber, nameLaber, matureLaber, itemDes;
    Ref<Node> btnOk, bg;
    int _itemId = 0;

    /// The background's height for so many lines of odds.
    static float HeightFor(int lines);

private:
    void OnStart() override;
    void OnDestroy() override;
};

/// Drags an egg out of its list onto a pit or a slot of the synthesis.
class HatchItemDrag : public Component, public DragHandler {
public:
    static void Describe(Class<HatchItemDrag>& c);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Ref<HatchEggItem> eggItem;
    /// The list that the cell lies in, unless the template names another.
    Ref<ScrollView> scrollView;
    Ref<Node> eggCopy;

private:
    void OnStart() override;
};

/// A list of the eggs in the bag; a choice closes it.
class HatchSelectEgg : public WindowBase {
public:
    static void Describe(Class<HatchSelectEgg>& c);

    void OnBtnClose();

    Ref<Node> content_egg, eggPrefab;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnChosen(std::shared_ptr<BagItemInfo>);
};

/// Keeps its node turned towards the main camera, about the upright axis only.
class HatchForwardCarema : public Component {
public:
    static void Describe(Class<HatchForwardCarema>& c);

    Ref<Node> _mainCamera;

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace Fish
