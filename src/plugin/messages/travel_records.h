#pragma once

#include <map>
#include <string>
#include <vector>

#include "plugin/messages/msg_base.h"

namespace Fish {

/// An honour of the travelling fish.
struct MsgTravelFiahHonours : MsgBase {
    int eventType = 0;
    std::string name;
    std::string artifact;
    std::string msgText;

    static void Describe(Fields<MsgTravelFiahHonours>& f);
};

/// A picture of the album.
struct MsgTravelFishAlbumsItemData {
    int64_t ctime = 0;
    std::string name;

    static void Describe(Fields<MsgTravelFishAlbumsItemData>& f);
};

/// The travelling fish's album.
struct MsgTravelFishAlbums : MsgBase {
    std::vector<MsgTravelFishAlbumsItemData> datas;

    static void Describe(Fields<MsgTravelFishAlbums>& f);
};

/// What another player's fish has found.
struct MsgTravelFishEnvyOthersData {
    int eventType = 0;
    int star = 0;
    int chip = 0;
    std::string name;
    std::string msgText;
    std::string artifact;

    static void Describe(Fields<MsgTravelFishEnvyOthersData>& f);
};

/// The finds of other players.
struct MsgTravelFishEnvyOthers : MsgBase {
    std::vector<MsgTravelFishEnvyOthersData> datas;

    static void Describe(Fields<MsgTravelFishEnvyOthers>& f);
};

/// One travel.
struct MsgTravelFishOne : MsgBase {
    int code = 0;
    int gain = 0;
    int star = 0;
    int isUnlockMap = 0;
    int isMaxStar = 0;
    int eventType = 0;
    std::string png;
    std::string text;
    std::map<std::string, int> foods;

    static void Describe(Fields<MsgTravelFishOne>& f);
};

/// One of ten travels.
struct MsgTravelFishTenItemData {
    int gain = 0;
    int star = 0;
    int eventType = 0;
    std::string png;
    std::string text;

    static void Describe(Fields<MsgTravelFishTenItemData>& f);
};

/// Ten travels at once.
struct MsgTravelFishTen : MsgBase {
    int code = 0;
    int gain = 0;
    int isUnlockMap = 0;
    std::map<std::string, int> foods;
    std::vector<MsgTravelFishTenItemData> events;

    static void Describe(Fields<MsgTravelFishTen>& f);
};

}  // namespace Fish
