#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "plugin/config/player_rows.h"
#include "plugin/core/prelude.h"

namespace Fish {

struct MsgGameData;

/// The steps of the forced tutorial that the client knows. The server names the next one after each report.
namespace GuideSteps {
inline constexpr int kShowGift = 10010;
inline constexpr int kShowBattery = 10011;
inline constexpr int kMyPos = 20010;
inline constexpr int kClickFire = 30010;
inline constexpr int kWeaponUpgrade = 40010;
inline constexpr int kGoldFishEnter = 50010;
inline constexpr int kGoldFishLock = 50011;
inline constexpr int kHammerEnter = 60010;
inline constexpr int kHammerFreeze = 60011;
inline constexpr int kHammerLock = 60012;
inline constexpr int kBossEnter = 70010;
inline constexpr int kBossLock = 70011;
inline constexpr int kGuideFinish = 80010;
}  // namespace GuideSteps

enum class ShowType { None = 0, Clone = 1, Mask = 2 };
enum class ClickType { None = 0, FullScreen = 1, Button = 2 };
enum class MaskType { None = 0, Circle = 1, Rect = 2 };
enum class DialogDir { Left = 0, Right = 1, Top = 2, Bottom = 3, Mid = 4 };

/// One step of the tutorial as the scene shows it: its row of "ct_guide" and the node that it points at.
struct GuideInfo {
    int guideID = 0;
    Ref<Node> trans;  ///< May be absent.
    std::string guideText;
    std::string roleSprite;
    std::string startEvent;
    std::string clickEvent;
    ShowType showType = ShowType::None;
    ClickType clickType = ClickType::None;
    MaskType maskType = MaskType::None;
    bool isShowBG = false;
    bool isShowText = false;
    int nextID = 0;
    DialogDir dialogDir = DialogDir::Left;
    float delayTime = 0;
    bool showFinger = false;
    Vec2 textBgSize{300, 100};

    static GuideInfo From(const Config::ConfigGuideInfo& row, const Ref<Node>& node);
};

/// The forced tutorial's state: the step that the server has reached, whether it allows skipping, and the steps that
/// the tutorial scene's nodes have registered.
class GuideManager : public Object {
public:
    static void Describe(Class<GuideManager>& c);
    static const std::shared_ptr<GuideManager>& inst();

    /// From the fish game's data; other games' data changes nothing.
    void SetGameData(const MsgGameData& record);
    bool IsSkipForceGuide() const { return guideStepId == 0; }
    /// The server's next step. Steps are shown, and the end offered, only while the tutorial's table runs.
    void SetGuideStep(int stepId);
    void CheckGuideStep(const std::string& caller = {});
    /// Null for an id that the scene has not registered; an unknown step offers the end instead.
    const GuideInfo* GetGuideInfo(int stepId);
    bool IsHaveGuideInfo(int stepId) const { return guideInfoDict.contains(stepId); }
    void AddGuideInfoDict(int stepId, const Config::ConfigGuideInfo& row, const Ref<Node>& node);
    /// Puts the step's controller on the holder; an id without one adds nothing.
    void CreateStepController(const Ref<Node>& holder, int stepId, const GuideInfo& info);
    void ClearDict() { guideInfoDict.clear(); }
    /// The step that follows the current one without the server. False when the current step has no record.
    bool AdvanceLocally();
    /// Tells the server that the current step is done, with the balances on screen.
    void ReportStep() const;
    /// An analytics report of the tutorial, with the current step.
    void Report(int eventId) const;

    int guideStepId = GuideSteps::kShowGift;
    bool isIgnoreCheckHand = false;
    bool isShowSkipButton = false;
    std::map<int, GuideInfo> guideInfoDict;
};

/// Marks a node of the tutorial scene as the one that a step points at. It registers the step when it starts.
class GuideGetInfo : public Component {
public:
    static void Describe(Class<GuideGetInfo>& c);

    void Init() { SetGuideInfo(); }
    void SetGuideInfo();

    int guideID = 0;
    /// The node's own state once it has registered.
    bool setActive = true;

private:
    void OnStart() override { SetGuideInfo(); }
};

/// Opens the end of the tutorial, from which the player goes on into play.
void OpenGuideEnd();

void RegisterGuide();

}  // namespace Fish
