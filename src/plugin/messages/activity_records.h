#pragma once

#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/ordered_map.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// An activity.
struct MsgActivityItemData {
    engine::Json info;  ///< Its own data, unread; absent when none is sent.
    std::string Id;
    std::string name;
    std::string icon;
    int isOpen = 0;
    int isNew = 0;

    static void Describe(Fields<MsgActivityItemData>& f);
};

/// "activity_fish_update": the activities.
struct MsgActivityUpdate : MsgBase {
    std::vector<MsgActivityItemData> info;

    static void Describe(Fields<MsgActivityUpdate>& f);
};

/// "activity_fish_reward": an activity's reward.
struct MsgActivityReward : MsgBase {
    int code = 0;
    std::string activityId;
    engine::OrderedMap<int, int> rewards;  ///< Count by item id; only for the activity "charge".

    static void Describe(Fields<MsgActivityReward>& f);
};

/// "new_activity_update": the activities that have newly opened.
struct MsgNewActivityUpdate : MsgBase {
    std::string action;
    int gameId = 0;
    std::vector<std::string> openNewAct;

    static void Describe(Fields<MsgNewActivityUpdate>& f);
};

/// "cmp_rank_competition_drop_info": a fish drops an item of the ranking competition.
struct MsgCompetitionDrop : MsgBase {
    int Count = 0;
    int FishId = 0;
    std::string Name;

    static void Describe(Fields<MsgCompetitionDrop>& f);
};

}  // namespace Fish
