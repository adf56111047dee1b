#pragma once

#include <string>
#include <utility>

#include "plugin/core/ui/window_base.h"

namespace engine {
class Button;
class Image;
class InputField;
class Text;
}  // namespace engine

namespace Fish {

/// A count that steps between a least and a most, wrapping at both ends. Holding a button moves it by 1, 2, 3 and
/// so on.
struct CountStepper {
    int &count, &least, &most, &step;

    /// The most the count may reach: never below the least, so that nothing wraps to 0 or below.
    int Top() const { return most < least ? least : most; }
    void Add();
    void Sub();
    void RepeatAdd();
    void RepeatSub();
    void Release() { step = 0; }
    void Keep();
};

/// The hold-to-repeat part of the three quantity dialogs: the first repeat 0.1 s after the press, then every 0.2 s.
class QuantityDialog : public WindowBase {
public:
    static void Describe(Class<QuantityDialog>& c);

    void OnBtnAdd();
    void OnBtnSub();
    void OnBtnPress();
    void OnBtnPressCancel();
    void OnBtnPressUp();
    void OnBtnSubPress();
    void OnBtnSubPressCancel();
    void OnBtnSubPressUp();

protected:
    /// The dialog's own count, limits and step.
    virtual CountStepper Counts() = 0;
    /// Shows the count and whatever follows from it.
    virtual void ShowCount() = 0;
    /// One step of a held add or subtract: each dialog names its own.
    virtual void RepeatedAdd() = 0;
    virtual void RepeatedSub() = 0;
    /// The count one held step further up or down, shown.
    void StepUp();
    void StepDown();

private:
    Routine Repeat(void (QuantityDialog::*step)());
    void StopRepeat();

    RoutineHandle repeat_;
};

/// Buys more of an item for diamonds.
class BagBuyItem : public QuantityDialog {
public:
    static void Describe(Class<BagBuyItem>& c);

    void SetData(int itemId);
    void OnBtnOK();
    void OnBtnCancel();
    void AutoBuyAdd() { StepUp(); }
    void AutoSendSub() { StepDown(); }

    Ref<Text> _diamondNum, _buyNum;
    int _srvItemId = 0;
    int _buyItemPrice = 0;
    int buyStep = 0, minBuyCount = 1, maxBuyCount = 1, buyCount = 1;

private:
    CountStepper Counts() override { return {buyCount, minBuyCount, maxBuyCount, buyStep}; }
    void RepeatedAdd() override { AutoBuyAdd(); }
    void RepeatedSub() override { AutoSendSub(); }

    void ShowCount() override;
};

/// Sells an item for gold.
class BagSellItem : public QuantityDialog {
public:
    static void Describe(Class<BagSellItem>& c);

    void SetData(int itemId);
    void OnBtnOK();
    void OnBtnCancel();
    void AutosellAdd() { StepUp(); }
    void AutoSendSub() { StepDown(); }

    Ref<Text> _chipNum, _sellNum;
    Ref<Node> sellObject;
    int _srvItemId = 0;
    int64_t _sellItemPrice = 0;
    int sellStep = 0, minsellCount = 1, maxsellCount = 1, sellCount = 1;

private:
    CountStepper Counts() override { return {sellCount, minsellCount, maxsellCount, sellStep}; }
    void RepeatedAdd() override { AutosellAdd(); }
    void RepeatedSub() override { AutoSendSub(); }
    void ShowCount() override;
};

/// Gives an item to another player, once the server has said who the typed id belongs to.
class BagSendItem : public QuantityDialog {
public:
    static void Describe(Class<BagSendItem>& c);

    void SetData(int itemId);
    void OnBtnOK();
    void OnBtnCancel();
    void OnUserIdTextChanged(const std::string& text);
    void OnValueChanged(const std::string& text);
    void OnEvtVerifyUserId(int reason, int userId, std::string userName);
    void OnEventPresentCallBack();
    void AutoSendAdd() { StepUp(); }
    void AutoSendSub() { StepDown(); }

    Ref<Image> icon;
    Ref<Text> itemName, sendName, sendId, nameTip, nobody, textMinSend;
    Ref<InputField> userId, itemNum;
    Ref<Button> btnConfirm;
    int toUserId = 0;
    int maxCount = 0, sendCount = 1, itemId = 0, minSendCount = 1, sendStep = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    CountStepper Counts() override { return {sendCount, minSendCount, maxCount, sendStep}; }
    void RepeatedAdd() override { AutoSendAdd(); }
    void RepeatedSub() override { AutoSendSub(); }
    void ShowCount() override;
    void ShowConfirm(bool shown);

    int checkedUserId_ = 0;  // The id that the server has confirmed, while it is the one typed.
};

/// Exchanges a phone-credit card for credit on a phone number.
class BagUseCard : public WindowBase {
public:
    static void Describe(Class<BagUseCard>& c);

    void SetData(int itemId);
    void OnTextChanged(const std::string& text);
    void OnBtnOK();
    void OnBtnCancel();

    Ref<InputField> phoneNum;
    std::string numStr;
    int itemId = 0;  ///< The server's id of the card's stack.

private:
    void OnCreate() override;
};

void RegisterItemDialogs();

}  // namespace Fish
