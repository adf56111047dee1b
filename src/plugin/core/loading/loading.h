#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace Fish {

/// The loading overlay: a background, changing tips, and a bar that follows the download of resource groups.
class Loading : public Component {
public:
    static void Describe(Class<Loading>& c);

    /// The first background is for the ways into and out of the login. `nextScene` may be empty.
    void LoadBg(std::string_view currScene, std::string_view nextScene);
    /// Downloads the groups, trying again until it succeeds, and then runs `onSync`: at once if nothing is missing.
    /// Gives the bytes to download.
    int64_t Sync(Callback<> onSync, std::vector<std::string> groups);
    void FinishLoading();
    /// The bar never moves back.
    void OnProgress(float progress);
    /// The end of a download: a success fills the bar and runs the completion action, a failure tries again a moment
    /// later.
    void OnFinish(bool success);
    /// Starts with the tip that the overlay before it showed last.
    void KeepTip() { keepTip_ = true; }

    /// The tip that was shown last.
    static inline std::string tips;

    Ref<Node> bg1, bg2;
    Ref<Slider> slider1, slider2;  ///< The bar and its glow.
    Ref<Text> tips1;               ///< The status.
    Ref<Text> tips2;               ///< The tip.
    Ref<Text> detail, percent;
    Ref<Node> particle, particle2;  ///< They ride at the end of the bar.
    std::vector<std::string> tipsText{"10000倍炮可开启锻造功能~",
                                      "商城里的免费礼包，每天都能领取",
                                      "升级炮台可解锁道具奖励",
                                      "VIP可享有专属炮台",
                                      "金币破产不要慌，开运福利来帮忙",
                                      "鸿运金每天可领取4次",
                                      "10000倍炮捕获黄金鱼，可以掉落锻造水晶"};

private:
    void OnCreate() override;
    void OnStart() override;

    Routine RotateTips();
    void ChangeTips();
    void ShowProgress(float progress);
    int64_t Download();
    Routine Retry();

    std::vector<std::string> groupNames_;
    Callback<> onSync_;
    float realProgress_ = 0;
    int64_t totalSize_ = 0;  // Megabytes.
    bool keepTip_ = false;
};

}  // namespace Fish
