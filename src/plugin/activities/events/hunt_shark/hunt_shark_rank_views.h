#pragma once

#include <string>
#include <vector>

#include "plugin/activities/events/hunt_shark/activity_hunt_shark.h"
#include "plugin/core/ui/window_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Fish {

class ActivityRank;
class ActivityTipsPointer;

/// The hero ranking: the player's own place and score, the best hunters, and the ranking's rewards.
class HuntSharkRankHero : public Component {
public:
    static void Describe(Class<HuntSharkRankHero>& c);

    void OnEvtHeroRank();
    /// The text under a reward's icon.
    static std::string GetItemCount(const std::string& name, int count);

    Ref<Text> date;
    Ref<ActivityRank> myRank;
    Ref<Text> myScore;
    Ref<Image> head;
    Ref<Text> myName, myVip;
    Ref<Node> scrooView;
    std::vector<Ref<ActivityTipsPointer>> pointers;
    std::vector<Ref<Image>> icons;
    std::vector<Ref<Text>> descs;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// A hunter's row of the hero ranking.
class HuntSharkRankHeroItem : public Component {
public:
    static void Describe(Class<HuntSharkRankHeroItem>& c);
    void Init(const MsgSeckillingRank::RankDataClass& row);

    Ref<ActivityRank> rank;
    Ref<Text> score;
    Ref<Image> head;
    Ref<Text> name, vip;
};

/// A row of the single-damage ranking: today's, or yesterday's in its popup.
class HuntSharkRankHurtItem : public Component {
public:
    static void Describe(Class<HuntSharkRankHurtItem>& c);
    void Init(const ActivityHuntShark::HurtItem& item) { Fill(item, false); }

    Ref<Image> bg, medal;
    Ref<Text> rank;
    Ref<Image> icon;
    Ref<Text> count, userName, score;

protected:
    void Fill(const ActivityHuntShark::HurtItem& item, bool yesterday);
};

class HuntSharkYesterdayItem : public HuntSharkRankHurtItem {
public:
    static void Describe(Class<HuntSharkYesterdayItem>& c);
    void Init(const ActivityHuntShark::HurtItem& item) { Fill(item, true); }
};

/// The single-damage ranking of today, with the player's best hit and its place.
class HuntSharkRankHurt : public Component {
public:
    static void Describe(Class<HuntSharkRankHurt>& c);

    void OnEvtHurtRank();
    void OnBtnYesterday();

    Ref<Text> month, day, maxHurt, rank;
    Ref<Node> scrooView;
    /// Says so when nobody has hit the shark today.
    Ref<Node> empty;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// Yesterday's single-damage ranking.
class HuntSharkYesterday : public WindowBase {
public:
    static void Describe(Class<HuntSharkYesterday>& c);
    Ref<Node> scrooView;
    /// Says so when nobody hit the shark yesterday.
    Ref<Node> empty;

private:
    void OnCreate() override;
};

/// The rows of a list from its first row: the others go, the first shows the first entry and copies the rest. The
/// first row hides when there are none.
void FillRows(const Ref<Node>& list, size_t count, const std::function<void(const Ref<Node>& row, size_t i)>& fill);

void RegisterHuntSharkRankViews();

}  // namespace Fish
