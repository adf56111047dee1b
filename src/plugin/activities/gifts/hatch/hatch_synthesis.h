#pragma once

#include <memory>
#include <vector>

#include "plugin/activities/gifts/hatch/hatch.h"
#include "plugin/core/ui/window_base.h"

namespace engine {
class Animator;
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace Fish {

struct BagItemInfo;
class HatchSynthesBigEgg;

/// The synthesis tab: two eggs of one star become one egg, of a higher star when it succeeds.
class HatchSynthesize : public Component {
public:
    static void Describe(Class<HatchSynthesize>& c);

    void OnBtnSynthes();

    Ref<ScrollView> list_egg;
    Ref<Node> content_egg, eggPrefab, btnStop;
    Ref<Text> needDiamond;
    int costDiamond = 0;
    Ref<HatchSynthesBigEgg> left, right;
    Ref<Node> btnSynthes, synthesizeEffect, normalSynthesEffect, emptyTip, consume;
    bool isSynthes = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void BuildEggs();
    void PutEgg(std::shared_ptr<BagItemInfo> entry);
    void RefreshPrice(std::shared_ptr<BagItemInfo>);
    void OnResult(bool success, int eggId);
    void OnRefused();
    Routine ShowResult(bool success, int eggId);
    void SetButtonUsable(bool usable);
};

/// One of the two slots of the synthesis.
class HatchSynthesBigEgg : public Component {
public:
    static void Describe(Class<HatchSynthesBigEgg>& c);

    void InitEgg();
    void SetEggData(const std::shared_ptr<BagItemInfo>& info);
    void OnClick();

    Ref<Image> eggImg;
    std::vector<Ref<Node>> stars;
    Ref<Node> empty_node;
    bool isEmpty = true;
    std::shared_ptr<BagItemInfo> _itemInfo;
    Ref<Node> dargTipEffect;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDragBegin();
    void OnDragEnd();
};

/// The fold-out that offers a synthesis for each star of which the player holds two eggs.
class HatchQuickSynthesize : public Component {
public:
    static void Describe(Class<HatchQuickSynthesize>& c);

    void OnBtnQuick();
    void OnBtnTarget(int targetStar);

    Ref<Node> btnPrefab, tParent;
    bool isFold = true;

private:
    void RemoveButtons();
    void BuildButtons();
};

/// The result of a synthesis.
class HatchSynthesizeResult : public WindowBase {
public:
    static void Describe(Class<HatchSynthesizeResult>& c);

    void SetData(bool success, int eggId);
    void OnBtnClose();

    Ref<Animator> ani;
    std::vector<Ref<Node>> starList, particleList;
    Ref<Image> egg, title;

private:
    Routine LightStars(int count);
};

}  // namespace Fish
