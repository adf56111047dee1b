#pragma once

#include <map>
#include <string>
#include <vector>

namespace Fish {

/// The configuration that the server sends after login.
class GameConfig {
public:
    static GameConfig inst;

    void SetGameVipConfig(std::map<int, std::string> config);
    void SetGameGunConfig(std::vector<int> config);

    /// By VIP level, the key of a display text that lists its privileges, separated by '|'.
    std::map<int, std::string> vipConfig;
    /// The cannons to show; ascending as the server sent them.
    std::vector<int> gunConfig;
};

}  // namespace Fish
