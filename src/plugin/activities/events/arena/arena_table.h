#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/running_routine.h"
#include "engine/scene/value.h"
#include "plugin/battle/table/players.h"
#include "plugin/core/events/payloads.h"
#include "plugin/core/prelude.h"
#include "plugin/messages/arena_records.h"
#include "plugin/messages/items.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace Fish {

/// The cup of the score display and of a timed task: it flashes at a gain and flies off with a task's bonus.
class ArenaTrophy : public Component {
public:
    static constexpr int kFlash = 1, kFlyOff = 2;

    static void Describe(Class<ArenaTrophy>& c);
    void ShowTrophyAnimation(int aniType);
    void SetTextString(int n);

    Ref<engine::Animator> ani;
    Ref<engine::Text> textReward;
};

/// The match's title over the table.
class ArenaGame : public Component {
public:
    static void Describe(Class<ArenaGame>& c);

    Ref<engine::Animator> ani;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnEvtShow();
};

/// The local player's score and bullets with the day's two score goals. It keeps the class-wide numbers of `Arena`
/// that the fire gate reads.
class ArenaScore : public Component {
public:
    static constexpr float kMarkerTravel = -330;
    static constexpr float kSecondMarkerGap = 100;

    static void Describe(Class<ArenaScore>& c);

    void InitRewardPanel1();
    void InitRewardPanel2();
    void ShowTrophyReward(int rewardCount, const std::string& type);
    void BounceNode();
    void TrophyFlash();

    Ref<engine::Text> textScore, textBullet;
    Ref<engine::Image> bulletBg;
    Ref<Node> reward1, reward2;
    Ref<engine::Text> rewardScore1, rewardScore2, rewardNum1, rewardNum2;
    int score1 = 0, score2 = 0;
    int rewards1 = 0, rewards2 = 0;
    bool stage1 = true, stage2 = true;
    Ref<ArenaTrophy> trophy;
    float totalBullet = 2000;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    /// How the goals' prizes are written.
    virtual std::string RewardCount(int count) const = 0;

    void ShowBullets(bool gauge = true);

private:
    void OnEventSyncScore(int seatId, int value);
    void OnEventSyncBullet(int seatId, int value);
    void OnEventPlayerFire(int64_t userId);
    void OnMatchTask(const engine::ValueList& arguments);
    void ShowScore();
};

/// The score display of a player at seat 1 or 3, with comma-grouped prizes; it also shows the end of the bullets.
class ArenaScoreLeft : public ArenaScore {
public:
    static void Describe(Class<ArenaScoreLeft>& c);

private:
    void OnEnable() override;
    void OnDisable() override;
    std::string RewardCount(int count) const override;
    void OnEvtArenaEnd();
};

/// The score display of a player at seat 2 or 4.
class ArenaScoreRight : public ArenaScore {
public:
    static void Describe(Class<ArenaScoreRight>& c);

private:
    std::string RewardCount(int count) const override;
};

/// Another seat's score and bullets, in place of its gold.
class ArenaPlayerProperties : public Component {
public:
    static void Describe(Class<ArenaPlayerProperties>& c);
    void Init(PlayerPtr player);

    Ref<engine::Text> Text_Score, Text_Bullet;
    PlayerPtr playerInfo;
    int relativeSeat = 0;
    Vec2 panelPos;
    int curBullet = 0, curScore = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnScreenSizeChanged();
    void OnSyncScore(int seatId, int value);
    void OnSyncBullet(int seatId, int value);
    void OnSubBullet(int seatId);
    void Show();
};

/// A timed task: the fish to catch, the time left and the cup it is worth.
class ArenaTaskPanel : public Component {
public:
    static void Describe(Class<ArenaTaskPanel>& c);
    /// Minutes and seconds, "00:59".
    static std::string FormatTime(int seconds);

    void InitData(const MsgArenaTlmtTask& task);
    void ShowTreasureTaskInfo(int taskId);
    void CountDown();
    void CatchFishAnm(int index);
    void TrophyFly(const MsgArenaTlmtTask& task);
    void OnAnimationCup();
    void ShowTreasureCallBack();

    int taskLong = 0;
    int leftTime = 0;
    Ref<engine::Text> textTime;
    Ref<engine::Image> pro;
    std::vector<Ref<engine::Image>> images;
    Ref<ArenaTrophy> trophy;
    int gainScore = 0;
    std::vector<int> targets;
    Ref<engine::Animator> ani;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnEventCatchSuccess(int reason, int seatId, int bulletId, int fishId, CommonItems items, int weaponId,
                             bool recovery, int boxId);
    void StopCountDown();
    void Hide();

    RoutineHandle countDown_;
};

/// "Get ready": a task is coming.
class ArenaTaskReady : public Component {
public:
    static void Describe(Class<ArenaTaskReady>& c);

private:
    void OnStart() override;
};

/// A task starts, worth `score`.
class ArenaTaskStart : public Component {
public:
    static void Describe(Class<ArenaTaskStart>& c);

    int score = 0;
    Ref<engine::Text> textScore;

private:
    void OnStart() override;
};

class ArenaTaskWin : public Component {
public:
    static void Describe(Class<ArenaTaskWin>& c);
};

class ArenaTaskFail : public Component {
public:
    static void Describe(Class<ArenaTaskFail>& c);

private:
    void OnStart() override;
};

/// The match ends in a few minutes.
class ArenaNearlyEnd : public Component {
public:
    static void Describe(Class<ArenaNearlyEnd>& c);
    void SetData(int minutes);

    Ref<engine::Text> textMinute;
};

/// The bullets are used up: the match is over.
class ArenaBulletUseUp : public Component {
public:
    static void Describe(Class<ArenaBulletUseUp>& c);

private:
    void OnStart() override;
};

/// The arena's part of the table: its title, the local player's display, the timed tasks and the end.
class ArenaView : public Component {
public:
    static void Describe(Class<ArenaView>& c);

    Ref<ArenaGame> titleView;
    Ref<ArenaTaskPanel> taskView;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMatchTask(std::shared_ptr<MsgArenaTlmtTask> task);
    void OnEvtArenaEndNotify(int minutes);
    void OnEvtArenaEnd(std::shared_ptr<MsgArenaMatchResult> result);
};

/// Puts a rival's arena panel under its seat.
void LoadArenaProperties(const Ref<Node>& seat, const PlayerPtr& rival);

}  // namespace Fish
