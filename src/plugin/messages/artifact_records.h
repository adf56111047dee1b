#pragma once

#include <map>
#include <string>
#include <vector>

#include "plugin/messages/msg_base.h"

namespace Fish {

/// "game_get_artifact_info": the player's artifacts.
struct MsgGetArtifactInfo : MsgBase {
    /// An artifact.
    struct Item {
        int itemId = 0;
        std::string itemIcon;
        std::string itemName;
        int level = 0;
        int state = 0;
        int currCount = 0;
        int needCount = 0;
        int addition = 0;

        static void Describe(Fields<Item>& f);
    };

    std::vector<Item> items;

    static void Describe(Fields<MsgGetArtifactInfo>& f);
};

/// "game_get_artifact_upgrade_conf": the artifacts' display-text keys, by item id.
struct MsgArtifactConfig : MsgBase {
    std::map<int, std::vector<std::string>> dict;  ///< One for each level.
    std::map<int, std::string> desc;

    static void Describe(Fields<MsgArtifactConfig>& f);
};

/// "game_use_artifact": the answer to using or upgrading an artifact.
struct MsgArtifactUse : MsgBase {
    int code = 0;

    static void Describe(Fields<MsgArtifactUse>& f);
};

}  // namespace Fish
