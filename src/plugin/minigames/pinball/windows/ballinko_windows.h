#pragma once

#include <string>

#include "plugin/core/ui/window_base.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace Fish {

class BallinkoPro;
class BallinkoBallView;

/// Opens the pinball window that the show event names; the lobby and the table carry it.
class BallinkoView : public Component {
public:
    static void Describe(Class<BallinkoView>& c);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnShow(std::string type);
};

/// The free game's window around its board.
class BallinkoMain : public WindowBase {
public:
    static void Describe(Class<BallinkoMain>& c);
    enum class BallinkoType { Free = 0, Paid = 1 };

    Ref<Animator> ani;
    Ref<Node> ballinkoTip;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnShowReward();
    void OnShowPaidEffect();
    void OnShowPro();
    void OnBought();
    void OnClose();
    void OpenTip();
    void KeepGold();
};

/// The paid game's window: its free board until a game is bought, then its paid board.
class BallinkoProMain : public WindowBase {
public:
    static void Describe(Class<BallinkoProMain>& c);
    enum class BallinkoType { Free = 0, Paid = 1 };

    Ref<Animator> ani;
    Ref<BallinkoPro> normal, pro;
    Ref<Node> ballinkoTip;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnShowReward();
    void OnPaidMode();
    void OnShowNoFree();
    void OnShowPaidEffect();
    void OnClose();
    void OpenTip();
    void KeepGold();
};

/// What the last ball of a game brought: the gold total and the items of the reward balls, credited as it opens.
class BallinkoProReward : public Component {
public:
    static void Describe(Class<BallinkoProReward>& c);

    void OnBtnOK();

    Ref<Text> text;
    Ref<Node> re1, re2, re3;
    Ref<Image> reward1, reward2, reward3;
    Ref<Text> num1, num2, num3;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void CreditGold();
};

/// The offer of a paid game for coupons, with the reward balls as they stand.
class BallinkoProUnlock : public Component {
public:
    static void Describe(Class<BallinkoProUnlock>& c);

    void OnBtnOK();
    void OnBtnCancel();

    Ref<Image> reward1, reward2;
    Ref<Text> price;
    Ref<BallinkoBallView> ballinkoBall1, ballinkoBall2, ballinkoBall3;
    Ref<Image> tip1, tip2, tip3;

private:
    void OnCreate() override;
    void Order();
    void Leave();
};

/// A plain panel of the free game's gold.
class BallinkoReward : public Component {
public:
    static void Describe(Class<BallinkoReward>& c);

    void OnBtnReceive();

    Ref<Text> textChip;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Fish
