/*
 * Binds the travelling fish's honours, album, finds and travel results to their records. Each
 * message record reads below "result", and the lists among them are filled from item types with
 * descriptions of their own. AddTravelRecords registers the message records without giving any
 * message names, unlike the task and tournament records.
 */
#include "plugin/messages/travel_records.h"

#include "plugin/messages/record_table.h"

namespace Fish {

using namespace Wire;

void MsgTravelFiahHonours::Describe(Fields<MsgTravelFiahHonours>& f) {
    f.In("result")
        .Field("eventType", &MsgTravelFiahHonours::eventType)
        .Field("name", &MsgTravelFiahHonours::name)
        .Field("artifact", &MsgTravelFiahHonours::artifact)
        .Field("msgText", &MsgTravelFiahHonours::msgText);
}

void MsgTravelFishAlbumsItemData::Describe(Fields<MsgTravelFishAlbumsItemData>& f) {
    f.Field("ctime", &MsgTravelFishAlbumsItemData::ctime).Field("name", &MsgTravelFishAlbumsItemData::name);
}

// Each element of "datas" is read by the item's own description, so a new key of a picture belongs
// there, not here.
void MsgTravelFishAlbums::Describe(Fields<MsgTravelFishAlbums>& f) {
    f.In("result").Field("datas", &MsgTravelFishAlbums::datas);
}

void MsgTravelFishEnvyOthersData::Describe(Fields<MsgTravelFishEnvyOthersData>& f) {
    f.Field("eventType", &MsgTravelFishEnvyOthersData::eventType)
        .Field("star", &MsgTravelFishEnvyOthersData::star)
        .Field("chip", &MsgTravelFishEnvyOthersData::chip)
        .Field("name", &MsgTravelFishEnvyOthersData::name)
        .Field("msgText", &MsgTravelFishEnvyOthersData::msgText)
        .Field("artifact", &MsgTravelFishEnvyOthersData::artifact);
}

void MsgTravelFishEnvyOthers::Describe(Fields<MsgTravelFishEnvyOthers>& f) {
    f.In("result").Field("datas", &MsgTravelFishEnvyOthers::datas);
}

// The keys of "foods" stay text, while its values pass through ParsedInt to become the map's ints.
void MsgTravelFishOne::Describe(Fields<MsgTravelFishOne>& f) {
    f.In("result")
        .Field("code", &MsgTravelFishOne::code)
        .Field("gain", &MsgTravelFishOne::gain)
        .Field("star", &MsgTravelFishOne::star)
        .Field("isUnlockMap", &MsgTravelFishOne::isUnlockMap)
        .Field("isMaxStar", &MsgTravelFishOne::isMaxStar)
        .Field("eventType", &MsgTravelFishOne::eventType)
        .Field("png", &MsgTravelFishOne::png)
        .Field("text", &MsgTravelFishOne::text)
        .Field("foods", &MsgTravelFishOne::foods, ParsedInt);
}

// Holds what can differ between the travels of one batch. The code, the map unlock and the foods
// are read once, on the enclosing message; `isMaxStar` is read for a single travel only.
void MsgTravelFishTenItemData::Describe(Fields<MsgTravelFishTenItemData>& f) {
    f.Field("gain", &MsgTravelFishTenItemData::gain)
        .Field("star", &MsgTravelFishTenItemData::star)
        .Field("eventType", &MsgTravelFishTenItemData::eventType)
        .Field("png", &MsgTravelFishTenItemData::png)
        .Field("text", &MsgTravelFishTenItemData::text);
}

// The outer `gain` and the `gain` of each event are separate values, both taken as sent: nothing
// here adds up the events or compares the sums.
void MsgTravelFishTen::Describe(Fields<MsgTravelFishTen>& f) {
    f.In("result")
        .Field("code", &MsgTravelFishTen::code)
        .Field("gain", &MsgTravelFishTen::gain)
        .Field("isUnlockMap", &MsgTravelFishTen::isUnlockMap)
        .Field("foods", &MsgTravelFishTen::foods, ParsedInt)
        .Field("events", &MsgTravelFishTen::events);
}

// The item types are left out, since they are reached only through the lists of their messages.
void AddTravelRecords(RecordTable& table) {
    table.Add<MsgTravelFiahHonours>();
    table.Add<MsgTravelFishAlbums>();
    table.Add<MsgTravelFishEnvyOthers>();
    table.Add<MsgTravelFishOne>();
    table.Add<MsgTravelFishTen>();
}

}  // namespace Fish
