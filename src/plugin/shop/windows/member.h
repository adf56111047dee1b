#pragma once

#include <string>

#include "plugin/core/ui/window_base.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace Fish {

/// The month card: buy it, or renew it, for 300 coupons.
class MemberMonth : public WindowBase {
public:
    static constexpr int kPrice = 300;

    static void Describe(Class<MemberMonth>& c);
    static Ref<MemberMonth> Open();

    void OnBtnBuy();
    void DoOrderTransaction();
    /// The week card, beside the month card.
    void OnBtnWeek();

    Ref<Node> artifactAddition;
    Ref<Text> btnText, textDes;
    std::string memberStr;
    Ref<Animator> ani;
    Ref<Node> obj1, obj2;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBought();
    void OnGoldAddition(int ratio);
};

/// A button that opens the month card's window.
class MemberMonthBtn : public Component {
public:
    static void Describe(Class<MemberMonthBtn>& c);
    void OnBtnMemberMonth();
};

/// The month card's reward of the day, from the lobby's series of popups.
class MemberMonthReward : public WindowBase {
public:
    static void Describe(Class<MemberMonthReward>& c);

    void OnBtnReceive();
    void DelayShowNext();

    Ref<Text> textDes;

private:
    void OnStart() override;
};

/// The week card's window; all of it is its template.
class MemberWeek : public WindowBase {
public:
    static void Describe(Class<MemberWeek>& c) { c.Base<WindowBase>(); }
};

}  // namespace Fish
