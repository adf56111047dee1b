#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/hook.h"

namespace Fish {

/// What the table handlers have the features above them do. src/plugin/wiring puts each step in place.
struct HandlerContext {
    static HandlerContext inst;

    /// Whether the room list asked for a quick start of its own; the request is forgotten.
    engine::Hook<bool()> takeAutoQuickStart{"HandlerContext.takeAutoQuickStart"};
    /// The local cannon has reached the multiple that opens the forge.
    engine::Hook<void()> showForgeGuide{"HandlerContext.showForgeGuide"};
    /// The newbie draw counts each of the local player's shots: its cost and weapon.
    engine::Hook<void(int64_t gold, int weaponId)> onFireResponse{"HandlerContext.onFireResponse"};
    /// Tells the platform of the local cannon's new multiple.
    engine::Hook<void(int multiple)> reportGunUp{"HandlerContext.reportGunUp"};

    // The table's effects that a message starts. Each does nothing while no table shows its effect layer; points are
    // UI points.
    /// The settle box `boxId` waits for the local seat's payout to claim it.
    engine::Hook<void(int boxId)> addSettleBox{"HandlerContext.addSettleBox"};
    /// A seat's fury mark at its cannon.
    engine::Hook<void(int seatId)> furyEffect{"HandlerContext.furyEffect"};
    engine::Hook<void(int seatId)> unFuryEffect{"HandlerContext.unFuryEffect"};
    /// A seat's laser or nuclear bomb, from its use until it has fired.
    engine::Hook<void(int seatId, int skillId)> startLaser{"HandlerContext.startLaser"};
    engine::Hook<void(int seatId, int skillId)> startNbomb{"HandlerContext.startNbomb"};
    /// The weapons that special fish leave to the seat that caught them.
    engine::Hook<void(int seatId, engine::Vec2 fishPos, int burstTimes, int fishId, int fishResId)> startBomb{
        "HandlerContext.startBomb"};
    engine::Hook<void(int seatId, engine::Vec2 fishPos, int fishId, int fishResId)> startDrill{
        "HandlerContext.startDrill"};
    engine::Hook<void(int seatId, int fishId, int fishResId)> startHammer{"HandlerContext.startHammer"};
    /// The palm pays through the credit `evtId` (-1 for another seat).
    engine::Hook<void(int seatId, int fishId, int rounds, int64_t chip, int evtId)> startPalm{
        "HandlerContext.startPalm"};
    engine::Hook<void(int seatId, engine::Vec2 fishPos, int fishId, std::vector<int> scores, int index, int64_t gain)>
        startDragonPlate{"HandlerContext.startDragonPlate"};
};

}  // namespace Fish
