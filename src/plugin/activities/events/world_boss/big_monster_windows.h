#pragma once

#include <string>
#include <vector>

#include "plugin/core/ui/window_base.h"
#include "plugin/messages/big_monster_records.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Fish {

class BigMonsterRewardCell;

/// The event's dates, and the way to the history of its rounds.
class BigMonsterIntro : public WindowBase {
public:
    static void Describe(Class<BigMonsterIntro>& c);

    void InitView(const std::string& start, const std::string& end);
    void OnBtnHistory();

    std::string startTime, endTime;
    Ref<Text> textTime;
};

/// The rankings of past rounds, a day at a time, with arrows from round to round and day to day.
class BigMonsterRecents : public WindowBase {
public:
    static void Describe(Class<BigMonsterRecents>& c);
    /// The history that is open; null when none is.
    static inline Ref<BigMonsterRecents> current;

    /// Draws the round on show; fresh data moves to the day's first or last round, as the last arrow says.
    void UpdateHistoryRank(bool fresh);
    void OnBtnPre();
    void OnBtnNext();

    Ref<Text> textTime, _labTime;
    Ref<Node> _list;
    Ref<Button> _btnPre, _btnNext;
    std::string _btnTag;
    Ref<Node> _bigPrizeGroup;
    Ref<Text> _labVip, _labName;
    Ref<Image> rewardIcon1, rewardIcon2;
    Ref<Text> _rewardName1, _rewardName2;
    /// Says so when the day on show had no round.
    Ref<Node> empty;
    /// Says so when nobody hit the boss in the round on show.
    Ref<Node> noHits;
    /// The rows on show, destroyed when the list is drawn again.
    std::vector<Ref<BigMonsterRewardCell>> _eachRankList;
    /// The ranking of the round on show, in rank order.
    std::vector<MsgBigMonsterRankInfo::RankInfo::RankData> _allRankList;
    int curVersionIndex = 0;
    int _dayIndex = -1;
    int _maxIndex = -1;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ShowNoRounds(bool none);
};

/// One player's row of a ranking.
class BigMonsterRewardCell : public Component {
public:
    static void Describe(Class<BigMonsterRewardCell>& c);

    void SetCellData(const MsgBigMonsterRankInfo::RankInfo::RankData& entry, int index);
    void SetScoreData(const MsgBigMonsterEnd::RankInfo::RankStruct& entry, int index);
    void SetTopThree(int rank);

    Ref<Text> _labVip, _labName;
    Ref<Image> _spReward1, _spReward2, _spReward3;
    Ref<Text> _labRewardName1, _labRewardName2, _labRewardName3;
    Ref<Image> _spNum;
    Ref<Text> _labRank, _labDamage;

private:
    void Fill(const std::string& name, int vip, int64_t damage, int index);
};

/// The result of a round: its ranking, who landed the killing blow, the player's own place and the claim.
class BigMonsterReward : public WindowBase {
public:
    static void Describe(Class<BigMonsterReward>& c);

    void InitView(const std::shared_ptr<MsgBigMonsterEnd::RankInfo>& rank, int damage, const std::string& start,
                  const std::string& end);
    void OnBtnClaim();

    Ref<Text> _labTime, _labMyRank, _myDamage, _nextTime;
    Ref<Node> _list, nextImg, share, _bigPrize;
    Ref<Text> _bigName, _bigVip;
    Ref<Image> bigReward1, bigReward2, bigReward3;
    Ref<Text> bigSpReward1, bigSpReward2, bigSpReward3;
    Ref<Button> _btnxx;
    Ref<Node> btnText;
    /// Says so when nobody hit the boss in the round.
    Ref<Node> noHits;
    /// The rows on show.
    std::vector<Ref<BigMonsterRewardCell>> _eachRankList;
    std::string _rewardType;
    int _myRank = -1;
};

/// "month/day - month/day" of two Unix times in seconds, as the event's period is shown.
std::string BigMonsterPeriod(const std::string& start, const std::string& end);
/// Today, "yyyyMMdd", on the server's clock.
std::string BigMonsterToday();

void RegisterBigMonsterWindows();

}  // namespace Fish
