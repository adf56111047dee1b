#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "plugin/config/config.h"
#include "plugin/core/ui/window_base.h"
#include "plugin/messages/items.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace Fish {

/// What kind of counter a reward line feeds, which decides where its icon flies at a table.
enum class ItemType { gold = 0, diamond = 1, medal = 2, item = 3 };

/// One slot of the reward popup: an item's icon and count, and the deferred credit it releases when it goes.
class GameRewardItem : public Component {
public:
    static void Describe(Class<GameRewardItem>& c);

    void SetItemData(const MsgGiftItem& item);

    int64_t count = 0;
    Ref<Image> icon;
    Ref<Text> num;
    ItemType itemType = ItemType::gold;
    /// The deferred credit that this slot releases; -1 when none.
    int evtId = -1;
    Config::Row<Config::Item> itemInfo;
    Ref<Node> lightCheng, lightZi;

private:
    void OnDisable() override;
    Routine Glow(int lightEffect);
};

/// The reward popup: up to ten items a page, a countdown from 5, and a chain of pages for longer lists.
class GameRewardView : public WindowBase {
public:
    /// Orders reward lines by item id.
    struct RewardsItemCompairer {
        int Compare(const MsgGiftItem& x, const MsgGiftItem& y) const { return x._id - y._id; }
    };

    static void Describe(Class<GameRewardView>& c);

    void ShowReward(std::vector<MsgGiftItem> msgGiftItems, std::optional<MsgArtifactAddition> artifactAddition,
                    bool isPlaySound);
    void OnBtnClose();
    /// For a feature that shows its rewards on a page of its own, then takes this behaviour off the page to move the
    /// page itself. Returns the rest of the list; the pages end, or go on with that rest, when the feature tells
    /// `GameReward::OnHandedOverPageGone` that the page has gone, and not when this behaviour goes.
    std::optional<std::vector<MsgGiftItem>> HandOver();

    Ref<Text> timeText;
    Ref<Node> bg;
    Ref<Animator> ani;
    int countTime = 5;
    float recoveryTime = 0.7f;
    std::vector<Ref<GameRewardItem>> itemList;
    std::optional<std::vector<MsgGiftItem>> giftItemTmp;
    Ref<Node> artifactImg;
    Ref<Text> artifactAdd;

private:
    void OnStart() override;
    void OnDestroy() override;
    Routine CountDown();
    void Leave(float delay);
    void FlyToSeat();
    void PlayVoice(int kinds) const;

    RoutineHandle countDown_;
    bool leaving_ = false;
    bool handedOver_ = false;
};

/// Opens the reward popup. Every feature that hands the player items goes through it. One page shows at a time:
/// rewards that come meanwhile wait their turn, in the order they came.
class GameReward {
public:
    static void Describe(Class<GameReward>& c);
    static GameReward& Inst();

    static constexpr int kPerPage = 10;
    /// The most rewards that wait for the page that shows. Past it a reward joins the last one that waits, so that a
    /// server that pays faster than the player can look holds neither the memory nor the player for long.
    static constexpr size_t kMostWaiting = 4;
    /// The most lines that a waiting reward holds: five pages. A line that joins no line of its item past it reaches
    /// the counters at once, unseen.
    static constexpr size_t kMostWaitingLines = 50;

    /// Five slots for fewer than six items, else ten. Nothing opens for an empty list.
    void ShowReward(std::vector<MsgGiftItem> items, std::optional<MsgArtifactAddition> artifactAddition = {},
                    bool isPlaySound = true);
    void ShowRewardHorizontal(std::vector<MsgGiftItem> items, std::optional<MsgArtifactAddition> artifactAddition = {},
                              bool isPlaySound = true);

    /// The rewards that wait for the page that shows.
    size_t WaitingCount() const { return waiting_.size(); }

    /// A page whose view was handed over has gone, with the rest of its list.
    void OnHandedOverPageGone(std::optional<std::vector<MsgGiftItem>> rest);

private:
    friend class GameRewardView;

    struct Reward {
        bool horizontal = false;
        std::vector<MsgGiftItem> items;
        std::optional<MsgArtifactAddition> artifactAddition;
        bool isPlaySound = true;
    };

    void Enqueue(Reward reward);
    /// Adds the lines of `from` to those of `into`, each to a line of its item where there is one.
    void Merge(Reward& into, Reward from);
    /// Opens the first waiting reward that loads.
    void OpenNext();
    void Open(Reward reward);
    /// A page has gone: the rest of its list comes next, then the rewards that waited. One whose view was handed over
    /// leaves its list to `OnHandedOverPageGone`.
    void OnPageGone(const GameRewardView& page, bool handedOver);
    /// The rest of a list opens before the rewards that waited; without one, the pages of the list have ended.
    void GoOnWith(std::optional<std::vector<MsgGiftItem>> rest);

    Ref<GameRewardView> shown_;
    std::deque<Reward> waiting_;
    /// Lines credited unseen since the popup last had room for all; logged when it starts and when it ends.
    int unseen_ = 0;
};

void RegisterReward();

}  // namespace Fish
