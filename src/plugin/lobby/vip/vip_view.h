#pragma once

#include <map>
#include <string>
#include <vector>

#include "plugin/core/ui/window_base.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class Slider;
class Text;
}  // namespace engine

namespace Fish {

/// One rank of the strip, with the cannon that it grants.
class VipCell : public Component {
public:
    static void Describe(Class<VipCell>& c);

    void SetItemData(int level);
    void OnBtnItem();

    Ref<Text> vipName;
    Ref<Image> gunIcon;
    Ref<Text> gunName;
    int idx = 0;
};

/// A button anywhere that opens the VIP window.
class VipBtn : public Component {
public:
    static void Describe(Class<VipBtn>& c);
    void OnBtnVIP();
};

/// The player's VIP rank and the way to the next, and a page of privileges for each rank.
class VipView : public WindowBase {
public:
    static constexpr int maxVip = 9;
    static constexpr int minVip = 1;

    static void Describe(Class<VipView>& c);
    /// Another copy each time, as every VIP button does.
    static Ref<VipView> Open();

    static const std::map<int, std::string>& vipGunName();
    static const std::map<int, std::string>& vipGunIcon();
    static inline std::map<int, std::vector<std::string>> vipDes;

    void OnClickVipItem(int level);
    /// The close control and the back key: back to the shop's tab when the shop opened the window.
    void OnBtnClose();
    void OnBtnShop();
    void OnBtnBack();
    void OnBtnAdd();
    void OnBtnSub();

    Ref<ScrollView> scrollView;
    Ref<Node> vipInfo, textHigh, vipDetail;
    Ref<Slider> slideVip;
    Ref<Text> textCurVip, textNextVip, textMoreCharge, textVip, textVipExp;
    Ref<Node> hw_node, fish_node;
    Ref<Text> vipName;
    Ref<Image> gunIcon;
    std::vector<Ref<Text>> textDes;
    Ref<Button> btnLeft, btnRight;
    int vipId = 1;
    /// The shop's tab that the window was opened from; empty when another button opened it.
    std::string returnTab;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    void BuildStrip();
    void ShowProgress();
    void ShowLevel();
};

void RegisterVip();

}  // namespace Fish
