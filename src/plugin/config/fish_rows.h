#pragma once

#include "plugin/config/config.h"

namespace Fish {

/// One kind of fish: what it pays and how it dies.
struct Config::Fish {
    int fishResId = 0;
    std::string fishName;  ///< display-text key
    int fishType = 0;
    int score = 0;
    float fishValue = 0;
    std::vector<int> moneyEffect;
    std::vector<int> dieEffect;
    std::vector<int> scoreMultiples;  ///< the first is the basic score
    float priority = 0;               ///< decides which fish is drawn and locked first

    static Fish Read(const TableRow& row);
};

/// The frame animation of a fish, swimming and caught.
struct Config::FishFrame {
    int fishResId = 0;
    std::vector<int> normalFrames;
    float normalDelay = 0;
    float fastDelay = 0;
    std::vector<int> catchFrames;
    float catchDelay = 0;

    static FishFrame Read(const TableRow& row);
};

/// Timings (seconds), effect templates and drops of a boss.
struct Config::ConfigBossEffect {
    int fishId = 0;
    float roundTime = 0;
    float extendRoundTime = 0;
    float explodeTime = 0;
    float extendExplodeTime = 0;
    float explodeFishDieDelayTime = 0;
    float extendExplodeFishDieDelayTime = 0;
    std::string effectPrefab;
    std::string explodePrefab;
    std::string carrierPrefab;
    std::string carrierBallPrefab;
    std::string extendEffectPrefab;
    std::string screenEdgeEffect;
    std::vector<int> dropItemId;

    static ConfigBossEffect Read(const TableRow& row);
};

}  // namespace Fish
