#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "plugin/core/events/payloads.h"
#include "plugin/core/prelude.h"
#include "plugin/messages/big_monster_records.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace Fish {

class BigMonsterHp;
class BigMonsterTitle;

/// The world boss at the table: the title that counts down, the health bar and the tips, made when the round needs
/// them; and the windows that the boss's messages open.
class BigMonsterView : public Component {
public:
    static void Describe(Class<BigMonsterView>& c);

    bool isInit = false;
    Ref<BigMonsterTitle> title;
    Ref<BigMonsterHp> hp;

    void OnInfoReady();
    void OnReady();
    void OnBossStart();
    void OnHp();
    void OnDelTitle();
    void OnDelHp();
    void OnNearEnd();
    void OnTips(int state, std::shared_ptr<MsgBigMonsterEnd::RankInfo> rank, int damage, std::string start,
                std::string end);
    void OnIntro(std::string start, std::string end);
    void OnHistory();
    void OnScore(std::shared_ptr<MsgBigMonsterEnd::RankInfo> rank, int damage, std::string start, std::string end);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    /// Takes up the round that was under way when the table was entered.
    bool TryInit();
    void ShowTitle(const std::string& action);
};

/// The boss's health in three stages, each a bar of its own colour, with a white bar that drains behind the one of
/// the stage under way.
class BigMonsterHp : public Component {
public:
    static void Describe(Class<BigMonsterHp>& c);

    /// Lays the stages out for the health left; a loss also drains the white bar from the last level.
    void LayOut(int64_t last, int64_t left, int64_t loss, bool drain);
    void OnSyncHp(int64_t left);
    void OnUpdateHp(int fishId, int64_t userId, int64_t loss, int64_t left, ItemAmounts rewards);
    /// 1 to 3; 0 before the first layout.
    int Stage() const { return stage_; }

    Ref<Image> _barGreen, _barYellow, _barRed, _barWhiteGreen, _barWhiteYellow, _barWhiteRed, _barCurrent;
    Ref<Text> _fntHpStage;
    int64_t _totalHp = 0, _curHp = 0, _lastHp = 0, _loseHp = 0, _curStageHp = 0, _stageMaxHp = 0;
    std::vector<int64_t> _stageHpList;
    int aniIndex = 0;
    int _interval = 10;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Drain(int generation);

    int stage_ = 0;
    int64_t drainValue_ = 0, drainStep_ = 0;
    int drainGeneration_ = 0;
};

/// The round's caption and the seconds left in its phase.
class BigMonsterTitle : public Component {
public:
    static void Describe(Class<BigMonsterTitle>& c);

    void UpdateTitle(const std::string& action, int seconds);
    void Tick();

    Ref<Text> _leftTime, _labText;
    std::string _action;
    int _leftSeconds = 0;
    int64_t endTick = 0;
    bool playMotion = false;

private:
    void Show();
};

/// A short notice of the round: near its end, the boss coming, the boss gone or killed.
class BigMonsterTip : public Component {
public:
    static constexpr float kShowSeconds = 6;

    static void Describe(Class<BigMonsterTip>& c);

    void ShowBigMonsterTips(int state, std::shared_ptr<MsgBigMonsterEnd::RankInfo> rank, int damage,
                            const std::string& start, const std::string& end);

    Ref<Animator> ani;
    Ref<Text> labTime;
    Ref<Node> tip1, tip2, oneMinute, bossComing, bossDead;
};

/// "HH:mm" of a Unix time in seconds, as text, in local time.
std::string NextRoundTime(const std::string& unixSeconds);

void RegisterBigMonsterViews();

}  // namespace Fish
