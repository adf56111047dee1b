#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"
#include "plugin/core/ui/window_base.h"
#include "plugin/messages/arena_records.h"

namespace engine {
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace Fish {

/// The lobby's arena button: asks for the day's standing, whose answer opens the arena window.
class ArenaBtn : public Component {
public:
    static void Describe(Class<ArenaBtn>& c);
    void OnBtnArena();
};

/// The arena's lobby window: the player's score and rank of the day, the week's champion, the score each prize tier
/// needs, and the challenge button.
class ArenaMain : public WindowBase {
public:
    static constexpr int kArenaRoom = 28010;
    static constexpr const char* kNeedsCannonText = "报名参加大奖赛，您需要先解锁1000倍炮台哦~";
    static constexpr const char* kNeedsGoldText = "非常抱歉，您需要持有至少100000金币才能报名参加大奖赛哦~";

    static void Describe(Class<ArenaMain>& c);
    /// 1 when the local player may sign up; otherwise 0, after saying why.
    static int GetChallengeState();
    /// Signs up and enters the match room: checked unless a match is under way, confirmed when it costs diamonds.
    static void Challenge(int state, int fee);
    /// The game scene asks the server to seat the player in the match.
    static void MatchEnter();

    void OnBtnQuickStart();
    void OnBtnFishKing();
    void OnBtnRanking();
    void OnBtnReward();
    void OnBtnTask();
    void OnBtnRule();
    void OnBtnRight();
    void OnBtnLeft();

    Ref<engine::Text> textScore, textRank, textTitle, weekChanpionName, weekChanpionScore;
    Ref<engine::ScrollView> scrollView;
    Ref<engine::Text> btnText;
    Ref<Node> btnImage;
    Ref<engine::Text> textFee, textChanllge;

private:
    void OnStart() override;
    void OnDestroy() override;
};

/// A prize tier's row: its medal or places, who holds it or the score it needs, and its prize.
class ArenaTierCell : public Component {
public:
    static void Describe(Class<ArenaTierCell>& c);

    Ref<engine::Image> top3;
    Ref<engine::Text> textRank, cellName, textScore, textNum;
    Ref<engine::Image> icon, rewardIcon;

protected:
    void Fill(int tier, const std::vector<MsgArenaInfo::RkLst>& standings);
};

/// A tier row of today's standings, in the arena window.
class ArenaYestCell : public ArenaTierCell {
public:
    static void Describe(Class<ArenaYestCell>& c);
    void SetData(int tier);

    /// The tier's last place, 0 for the first three.
    int tag = 0;
};

/// A tier row of yesterday's standings.
class ArenaMainCell : public ArenaTierCell {
public:
    static void Describe(Class<ArenaMainCell>& c);
    void SetData(int tier, const MsgArenaYstd& yesterday);
};

/// The rules, on three tabs.
class ArenaRule : public WindowBase {
public:
    static void Describe(Class<ArenaRule>& c);

    void OnClickBtn1() { Select(1); }
    void OnClickBtn2() { Select(2); }
    void OnClickBtn3() { Select(3); }

    Ref<engine::Image> btn1, btn2, btn3;
    Ref<engine::Text> textBtn1, textBtn2, textBtn3;
    Ref<Node> text1, text2, text3;

private:
    void OnStart() override { Select(1); }
    void Select(int tab);
};

/// What the timed tasks of a match are; the template says it.
class ArenaTask : public WindowBase {
public:
    static void Describe(Class<ArenaTask>& c);
};

/// A week's champion.
class ArenaRankingCell : public Component {
public:
    static void Describe(Class<ArenaRankingCell>& c);
    void SetData(const MsgArenaFamous::Lst& entry);

    Ref<engine::Text> textDate, cellName, textScore;
};

/// The weekly champions.
class ArenaKing : public WindowBase {
public:
    static void Describe(Class<ArenaKing>& c);
    void SetData(const MsgArenaFamous& famous);
    void OnBtnRight();
    void OnBtnLeft();

    Ref<engine::ScrollView> scrollView;
};

/// Yesterday's result and standings.
class ArenaYest : public WindowBase {
public:
    static void Describe(Class<ArenaYest>& c);
    void SetData(const MsgArenaYstd& yesterday);

    Ref<engine::Text> textScore, textRank, weekChanpionName, weekChanpionScore;
    Ref<engine::ScrollView> scrollView;
};

/// A row of the reward list: a prize to claim, or an arena to challenge.
class ArenaRewardCell : public Component {
public:
    static void Describe(Class<ArenaRewardCell>& c);
    static int GetChallengeState() { return ArenaMain::GetChallengeState(); }

    void SetData(int row);
    void OnClickBtn();

    Ref<engine::Text> rewardName, rewardTime, rewardRank, reward, btnText;
    int index = 0;
    std::string rewardType;
};

/// The prizes won and still to claim, then the arenas open to challenge.
class ArenaReward : public WindowBase {
public:
    static void Describe(Class<ArenaReward>& c);
    void SetData();

    Ref<engine::ScrollView> scrollView;
    /// The line that says there is nothing to collect or challenge.
    Ref<Node> empty;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnRewardInfo();
};

/// The end of a match: score, bonuses, rank and prize. Closing it goes back to the lobby.
class ArenaEnd : public WindowBase {
public:
    static void Describe(Class<ArenaEnd>& c);
    void InitData(const MsgArenaMatchResult& result);
    void OnBtnClose();

    Ref<engine::Text> score, maxScore, vipAdd, weaponAdd, artAdd, rank, totalScore, rewardNum;
    Ref<engine::Image> rewardIcon;
};

}  // namespace Fish
