#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "plugin/core/prelude.h"

namespace engine {
template <class T>
class Class;
}

namespace Fish {

struct MsgGameData;
struct MsgWingDress;

/// What the local player has of one wing.
struct WingInfo {
    static constexpr int kNoSkill = 0, kSkillOff = 1, kSkillOn = 2;

    static void Describe(Class<WingInfo>& c);

    int wingId = 0;
    int64_t expireTime = 0;  ///< Unix seconds of the local clock.
    int state = kNoSkill;
};

/// The local player's wings. Ids are plain (3901, ...) here; the server and the templates add 10000. 0 is no wing.
class Wing {
public:
    static constexpr int kProlongWing = 3901, kSpeedUpWing = 3902, kAutoLockWing = 3903, kFuryUpWing = 3904;
    static constexpr int maxWingId = 3999;

    static void Describe(Class<Wing>& c);
    static const std::shared_ptr<Wing>& Inst();

    void SetAvailableWingIds(std::vector<int> wingIds) { availableWingIds_ = std::move(wingIds); }
    /// The wings that the game offers, in display order.
    const std::vector<int>& GetAllWingIds() const { return availableWingIds_; }
    /// Makes one record for each offered wing.
    void InitWingsInfo(const std::map<int, int64_t>& expireTimes, const std::map<int, int>& states);
    void SetWingState(int wingId, int state);
    /// Announces any player's success; only the local player's changes what is dressed.
    void SetWingDress(const MsgWingDress& msg);
    void SetDressWingId(const MsgGameData& msg);
    void SetDressedWingId(int wingId) { dressedWingId_ = wingId; }
    int dressedWingId() const { return dressedWingId_; }

    // These give null, false or 0 for a wing without a record.
    std::shared_ptr<WingInfo> GetWing(int wingId) const;
    bool InEffect(int wingId) const { return GetLeftTime(wingId) > 0; }
    /// In seconds; below 0 once it has expired.
    int64_t GetLeftTime(int wingId) const;
    int GetWingState(int wingId) const;

    // The skills, which work while their wing is switched on and not expired, dressed or not.
    bool prolong() const { return IsSkillOn(kProlongWing); }
    bool immune() const { return IsSkillOn(kProlongWing); }
    bool speedUp() const { return IsSkillOn(kSpeedUpWing); }
    bool autoLock() const { return IsSkillOn(kAutoLockWing); }
    bool furyUp() const { return IsSkillOn(kFuryUpWing); }

    Vec3 GetWingScale(int wingId) const;

private:
    bool IsSkillOn(int wingId) const { return GetWingState(wingId) == WingInfo::kSkillOn && InEffect(wingId); }

    std::vector<int> availableWingIds_;
    std::map<int, std::shared_ptr<WingInfo>> wings_;
    int dressedWingId_ = 0;
};

}  // namespace Fish
