#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "plugin/activities/common/activity_tips.h"
#include "plugin/core/events/payloads.h"
#include "plugin/core/prelude.h"
#include "plugin/core/ui/common_tips.h"
#include "plugin/core/ui/window_base.h"
#include "plugin/tutorial/achievements/achievement.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace Fish {

class GameRedDot;
class AchievementMain;

/// In the lobby's and the table's UI: opens and closes the achievement window, and at a table holds the unlock toasts.
class AchievementView : public Component {
public:
    static void Describe(Class<AchievementView>& c);

    Ref<Node> window;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnShowMain();
    void OnHideMain();
    void OnShowOpen();
};

/// The banner shown when the feature opens; it shrinks into the corner where the entry button stands.
class AchievementStart : public Component {
public:
    static void Describe(Class<AchievementStart>& c);

    Ref<Node> go, bg, saoguang, title;

private:
    void OnStart() override;
};

/// The entry button of the docks, with its red dot.
class AchievementBtn : public Component {
public:
    static void Describe(Class<AchievementBtn>& c);
    void OnBtnAchievement();

    Ref<GameRedDot> redDot;

private:
    void OnStart() override;
};

/// One toast: an achievement reached at the table.
class AchievementUnlockItem : public Component {
public:
    static void Describe(Class<AchievementUnlockItem>& c);

    void ShowUnlockView(int index, const MsgAchievementUnlock& record);
    void OnBtnClose();
    void OnBtnLink();

    Ref<Text> point, desc;
    Ref<Image> icon;
    int mainId = 0, subId = 0, slot = 0;
};

/// The two toast slots of a table, filled in waves of one or two.
class AchievementUnlock : public Component {
public:
    static void Describe(Class<AchievementUnlock>& c);

    void ShowPending();

    Ref<AchievementUnlockItem> unlock1, unlock2;
    bool unlockStatus[2] = {false, false};
    std::deque<std::shared_ptr<MsgAchievementUnlock>> pendingItems;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnShow(std::shared_ptr<MsgAchievementUnlock> record);
    void OnHide(int index);
    /// `wave` is how many toasts show together.
    void ShowNow(const std::shared_ptr<MsgAchievementUnlock>& record, int wave);
    std::pair<float, float> Covered(int toastCount) const;
    Ref<Node> Docks() const;
    void ChooseRow(int toastCount);
    void KeepClearOfNewcomers();

    Vec2 homes_[2];  ///< The toasts' places under the marquee's strip.
    bool homesKept_ = false;
    /// What the toasts covered when their row was chosen, or when they last looked since.
    std::pair<float, float> coveredAtChoice_;
    float sinceLook_ = 0;
    mutable Ref<Node> docks_;
};

/// A row of the main column.
class AchievementMainItem : public Component {
public:
    static void Describe(Class<AchievementMainItem>& c);

    void SetData(int index);
    void SetSelected(bool selected);
    void OnClickItem();

    int index = 0;
    Ref<Text> textName;
    Ref<Image> arrImg, bgImg;
    Ref<GameRedDot> dot;
    int mainId = 0;
    bool isSelected = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnOtherClicked(int mainId, bool selected);
    void Paint(bool selected);
};

/// The column of main categories; its content's first child is the row template.
class AchievementMainScrollView : public Component {
public:
    static constexpr float cellHeight = 73;
    static void Describe(Class<AchievementMainScrollView>& c);

    Ref<Node> Copy(int index);
    void InsertItem(int index, float subHeight);
    void ResetList();
    void Clear();

    Ref<Node> content;
    Ref<Node> orignal;
    std::vector<Ref<Node>> rectTransforms;
    std::map<int, Ref<AchievementMainItem>> mainItemDic;

private:
    void OnCreate() override;
    float TopOf() const;
};

/// A row of the sub-category list.
class AchievementSubItem : public Component {
public:
    static void Describe(Class<AchievementSubItem>& c);

    void SetData(const MsgAchievementInfo::AchieveSub& sub);
    bool CheckRedDot() const;
    void OnClickItem();

    Ref<Text> textName;
    int subId = 0, mainId = 0;
    Ref<Image> bgImg;
    Ref<Node> redDot;
    bool isRedDot = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSubClicked(int subId, int mainId);
    void OnShowMain();
};

/// The sub-categories, opened below the selected main row.
class AchievementSubView : public Component {
public:
    static constexpr float cellHieght = 54;
    static void Describe(Class<AchievementSubView>& c);

    float InitList();
    Ref<Node> Copy(int index);
    void Clear();

    Ref<Node> orignal;
    std::map<int, Ref<AchievementSubItem>> achievementSubItems;
};

/// One achievement, with the detail panel that it unfolds and its claim button.
class AchievementDetail : public Component {
public:
    static void Describe(Class<AchievementDetail>& c);

    void SetData(const Achievement::AchieveDetail& detail, int index);
    void OnClickDetail();
    void OnBtnReward();

    Ref<Node> detailNode;
    int detailId = 0;
    int64_t achievement_id = 0;
    bool isSelected = false;
    Ref<Node> btnEff, rewardPos, RedDot;
    Ref<ActivityTipsPointer> tips;
    Ref<Button> btn;
    Ref<Image> bgImg, rewardImg, processImg, receivedImg;
    Ref<Text> achievePoint, textBtn, textReward, textAchieveName, textAchieveDetail, textAchieveProcess, textDetailDesc,
        textDetailState;
    Ref<Image> detailrReceivedImg;
    Ref<Text> detailAchievePoint, detailTextReward;
    Ref<Image> detailRewardImg;
    bool isReward = false;
    int count = 0;
    std::string iconName;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnOtherDetail(int index, int64_t achievementId);
    void OnRewardGot();
    void ClearGuard() { isReward = false; }
    void Fold();
};

/// The achievement rows, which it lays out, unfolds and culls to those near the view.
class AchievementDetailScrollView : public Component {
public:
    static constexpr float cellHeight = 98;
    static constexpr float detailHeight = 156;
    static constexpr int visibleCellCount = 5;

    static void Describe(Class<AchievementDetailScrollView>& c);

    Ref<Node> Copy(int index);
    void InsertItem(int index);
    void ResetList();
    void RefreshList(int index);
    void Clear();
    void UpdateItemVisible(const Ref<Node>& content);
    void SetCellVisible(const Ref<Node>& row) const;

    Ref<Node> content;
    Ref<Node> orignal;
    std::vector<Ref<Node>> rectTransforms;
    std::vector<Ref<Node>> gameObjects;
    int contentOffsetY = 0;

private:
    void PlaceAt(int i);
};

/// The reward icon that pops and flies off on a claim.
class AchievementReward : public Component {
public:
    static void Describe(Class<AchievementReward>& c);
    void SetRewardData(const std::string& iconName, int count);

    Ref<Text> textCount;
    Ref<Image> icon;
};

/// The tip panel of the window, opened by the icons' activity tips.
class AchievementTips : public TipsPanel {
public:
    static void Describe(Class<AchievementTips>& c);

private:
    void OnEnable() override;
    void OnShow(Vec3 position, const std::string& titleText, const std::string& text, bool hideOnRelease);
};

/// The rules of the achievements.
class AchievementRules : public WindowBase {
public:
    static void Describe(Class<AchievementRules>& c);
};

/// The achievement window: the main column with the open sub-categories, the rows, and the point progress.
class AchievementMain : public WindowBase {
public:
    static constexpr int kBatchFrom = 40;
    static constexpr int kBatchRows = 11;

    static void Describe(Class<AchievementMain>& c);

    void ShowMainView();
    void OnBtnClose();
    void OnBtnRules();
    void ClickSubView();
    void UpdateOffsetsScroll(Vec2 offset);
    void SetMainProgress();
    void InitSubView();
    void InitDetail();
    void InitSubDetail();
    void CheckRedDot();

    Ref<AchievementMainScrollView> mainScroll;
    Ref<AchievementSubView> subView;
    Ref<ScrollView> mainScrollRect;
    Ref<Text> achievePro;
    Ref<Node> bigReward1, bigReward2, bigReward3, artifact1, artifact2, artifact3, artifact;
    Ref<ActivityTipsPointer> mainRewardTips;
    Ref<AchievementReward> achievementReward;
    Ref<Node> obEffect, proObj, particleAddPoint, particlePoint;
    Ref<Image> proMask;
    std::vector<Achievement::AchieveDetail> achieveDetails;
    Ref<AchievementDetailScrollView> detailScrollView;
    Ref<ScrollView> detailScrollRect;
    float subListHeight = 0;
    int mainIndex = 0;
    Vec3 desPos;
    float rotateSpeed = 18;
    bool isGetReward = false;
    bool batching = false;
    int rewardIndex = 0;
    Vec2 rewardPos, particleStartPos;
    /// Rows made by the batch so far.
    int batchMade = 0;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnUpdate() override;

    void OnMainClicked(int mainId, bool selected);
    void OnSubClicked(int subId, int mainId);
    void OnDetailClicked(int index, int64_t achievementId);
    void OnRewardClicked(Vec3 reward, Vec3 point, std::string icon, int64_t count, int index);
    void OnRewardGot(GiftItems rewards, std::shared_ptr<Achievement::AchieveDetail> replacement, int64_t oldId,
                     int points);
    void ProgressUpdate();
    void EndPointsEffect();
    void ClearClaimGuard() { isGetReward = false; }
    void BindRow(int i);
    Routine BuildInBatches();
    void ShowBigReward();

    int pointsAdded_ = 0;
    int claimedVersion_ = -1;
    RoutineHandle batch_;
};

void RegisterAchievementViews();

}  // namespace Fish
