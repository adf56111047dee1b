/*
 * Turns raw table rows into records for fish, their frame animations and boss effects, and looks
 * them up by id. Each Read takes the row's key as the id, and the getters search the containers of
 * inst, which Config::Init fills. The smaller getters build on the row getters and pick one field.
 */
#include "plugin/config/fish_rows.h"

#include "plugin/config/tables.h"

namespace Fish {

// Several columns are named differently from their fields: "value" fills fishValue, "coin_effect"
// moneyEffect, "death_effect" dieEffect and "float_score" scoreMultiples.
Config::Fish Config::Fish::Read(const TableRow& row) {
    return {
        .fishResId = row.IntKey(),
        .fishName = row.Text("fish_name"),
        .fishType = row.Int("fish_type"),
        .score = row.Int("score"),
        .fishValue = row.Float("value"),
        .moneyEffect = row.Ints("coin_effect"),
        .dieEffect = row.Ints("death_effect"),
        .scoreMultiples = row.Ints("float_score"),
        .priority = row.Float("priority"),
    };
}

Config::FishFrame Config::FishFrame::Read(const TableRow& row) {
    return {
        .fishResId = row.IntKey(),
        .normalFrames = row.Ints("normal_frames"),
        .normalDelay = row.Float("normal_delay"),
        .fastDelay = row.Float("fast_delay"),
        .catchFrames = row.Ints("catch_frames"),
        .catchDelay = row.Float("catch_delay"),
    };
}

// The columns of this table are spelled exactly like the fields, unlike the underscored ones of
// the fish and frame tables.
Config::ConfigBossEffect Config::ConfigBossEffect::Read(const TableRow& row) {
    return {
        .fishId = row.IntKey(),
        .roundTime = row.Float("roundTime"),
        .extendRoundTime = row.Float("extendRoundTime"),
        .explodeTime = row.Float("explodeTime"),
        .extendExplodeTime = row.Float("extendExplodeTime"),
        .explodeFishDieDelayTime = row.Float("explodeFishDieDelayTime"),
        .extendExplodeFishDieDelayTime = row.Float("extendExplodeFishDieDelayTime"),
        .effectPrefab = row.Text("effectPrefab"),
        .explodePrefab = row.Text("explodePrefab"),
        .carrierPrefab = row.Text("carrierPrefab"),
        .carrierBallPrefab = row.Text("carrierBallPrefab"),
        .extendEffectPrefab = row.Text("extendEffectPrefab"),
        .screenEdgeEffect = row.Text("screenEdgeEffect"),
        .dropItemId = row.Ints("dropItemId"),
    };
}

Config::Row<Config::Fish> Config::GetFish(int fishResId) { return inst.fishes.Find(fishResId); }

// A fish without a row gets 0, which a caller can't tell from a row whose priority is 0. Within
// Config, Fish names the row struct and not the enclosing namespace.
float Config::GetFishPriority(int fishResId) { return FieldOf(GetFish(fishResId), &Fish::priority); }

Config::Row<Config::FishFrame> Config::GetFishFrame(int fishResId) { return inst.fishFrames.Find(fishResId); }

// The optional keeps a fish that has no frame row apart from one whose row lists no frames.
std::optional<std::vector<int>> Config::NormalFrames(int fishResId) {
    return OptionalFieldOf(GetFishFrame(fishResId), &FishFrame::normalFrames);
}

std::optional<std::vector<int>> Config::CatchFrames(int fishResId) {
    return OptionalFieldOf(GetFishFrame(fishResId), &FishFrame::catchFrames);
}

Config::Row<Config::ConfigBossEffect> Config::GetConfigBossEffect(int fishId) {
    return inst.configBossEffectDic.Find(fishId);
}

}  // namespace Fish
