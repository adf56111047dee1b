#pragma once

#include <map>
#include <string>
#include <vector>

#include "plugin/core/prelude.h"
#include "plugin/messages/artifact_records.h"

namespace engine {
template <class T>
class Class;
}

namespace Fish {

/// What the server has told of the player's artifacts. Static only; the reply handlers replace it.
class ArtifactData {
public:
    static constexpr int kRewardArtifact = 3555;  ///< More gold on rewards.
    static constexpr int kBuyArtifact = 3556;     ///< More gold on gold purchases.

    static void Describe(Class<ArtifactData>& c);

    /// By artifact item id, one display-text key a level; entry 0 is not shown.
    static inline std::map<int, std::vector<std::string>> config;
    /// In the server's order: item i is slot i of the window's carousel.
    static inline std::vector<MsgGetArtifactInfo::Item> items;
    /// By artifact item id, the display-text key of its description.
    static inline std::map<int, std::string> desc;
    static inline int reward_addition = 0;
    static inline int buy_addition = 0;
};

}  // namespace Fish
