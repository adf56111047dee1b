#pragma once

#include <string>
#include <vector>

#include "plugin/core/ui/window_base.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace Fish {

struct BagItemInfo;

/// One cell of the bag's grid.
class BagItem : public Component {
public:
    static void Describe(Class<BagItem>& c);

    void SetItemData(const BagItemInfo& entry);
    void OnBtnItem();
    /// Lights the cell when the chosen item is its own.
    void ClickBagItem(int itemId);

    Ref<Image> _frame, _icon, _selectLight, _buy_tip;
    Ref<Text> _num;
    int _itemId = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The bag: a grid of what the player holds, the chosen item's picture and text, and up to two buttons for what can
/// be done with it.
class UserBag : public WindowBase {
public:
    static void Describe(Class<UserBag>& c);
    static Ref<UserBag> Open();

    /// The fury skill's level for this player: 1, one more from VIP 5, one more while the fury wing is on.
    static int FuryLevel();

    void InitScrollView();
    void ClickBagItem(int itemId);
    void OnBtnLeft();
    void OnBtnRight();
    void OnBtnClick(const std::string& action);
    /// Gives the button the look and the label of the action; an unknown action leaves it as it is.
    static void SetButtonText(const Ref<Button>& button, const Ref<Text>& label, const std::string& action);
    void OnBagItemBuy(int code);
    void OnBagItemChange();
    void ResolveCrystal();
    void ComboArtifact();

    std::vector<Ref<BagItem>> itemList;
    Ref<ScrollView> scrollRect;
    Ref<Text> _itemName, _itemDes;
    Ref<Image> _itemFrame, _itemIcon;
    Ref<Button> _btnLeft, _btnRight;
    Ref<Text> _labBtnLeft, _labBtnRight;
    int _curSelectItemId = 0;
    int _curSelectItemNum = 0;
    std::string _action1, _action2;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The entry's server id, or 0 after asking for the list again: an entry that a change made has none yet.
    int ServerIdOrRefresh() const;
    void BreakUp();
    void CheckBrokenUp();

    int breakingUpItem_ = 0;   // The fragment sent to be broken up, until the server lowers its count.
    int breakingUpCount_ = 0;  // Its count when it was sent.
};

void RegisterBag();

}  // namespace Fish
