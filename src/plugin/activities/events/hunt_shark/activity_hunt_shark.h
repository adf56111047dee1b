#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/scene/registry.h"
#include "plugin/core/prelude.h"
#include "plugin/messages/new_year_records.h"

namespace Fish {

struct MsgChg;

/// Hunt the shark: the player's torpedoes, the shark's hit points and the two rankings, as the server last told them.
/// It lives for the whole run.
class ActivityHuntShark {
public:
    /// A row of the single-damage ranking: its place (6 stands for 6 to 10) and that place's reward.
    struct HurtItem {
        int rank = 0;
        std::string itemIcon;
        int itemCount = 0;
        std::string userName;
        int score = 0;
    };

    static constexpr int kTorpedo = 3122;
    static constexpr int kFreeTorpedo = 3725;

    static void Describe(Class<ActivityHuntShark>& c);
    static const std::shared_ptr<ActivityHuntShark>& inst();

    /// Counts the torpedoes again when a change of the bag touches them.
    void ChangeData(const MsgChg& record);

    int torpedo = 0;
    int fullHp = 0, currHp = 0;
    bool isReceived = false;
    int can_get_bfirecracker = 0;
    std::map<std::string, int> vipPrivilege;
    engine::OrderedMap<std::string, int> fishDrop;
    std::string date;
    int hitCount = 1;
    int myRank = -1, myScore = 0;
    std::vector<MsgSeckillingRank::RankDataClass> heros;
    std::vector<MsgSeckillingRank::RankRewardClass> heroItems;
    int month = 0, day = 0;
    int maxHurt = 0, rank = 0;
    std::vector<HurtItem> hurtItems, yesterday;
};

/// The request for the event's state, in the form that the occasion asks for.
void RequestHuntSharkState(bool tableForm, bool tableCommand);

void RegisterHuntShark();

}  // namespace Fish
