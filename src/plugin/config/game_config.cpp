/*
 * Stores the VIP texts and cannon list, each call replacing the old value; the list is sorted
 * ascending first.
 */
#include "plugin/config/game_config.h"

#include <algorithm>

namespace Fish {

GameConfig GameConfig::inst;

void GameConfig::SetGameVipConfig(std::map<int, std::string> config) { vipConfig = std::move(config); }

void GameConfig::SetGameGunConfig(std::vector<int> config) {
    std::ranges::sort(config);
    gunConfig = std::move(config);
}

}  // namespace Fish
