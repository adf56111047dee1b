#pragma once

namespace Fish {

/// Which kinds of fish turn with their path.
class FishType {
public:
    /// The values are the positions of the lists in the "fishes" asset.
    enum class MoveType {
        TurnAndRotate,  ///< Follows the path's heading.
        TurnNotRotate,  ///< Stays level and faces left or right.
        NotTurnNotRotate,
        NotTurnAndRotate,
    };

    /// Throws, and keeps what it had, when the asset is missing or malformed.
    static void Init();
    static void Reload() { Init(); }

    /// By the first list that has the fish; `NotTurnAndRotate` when none has.
    static MoveType GetMoveType(int fishResId);

    static bool IsNormalFish(int fishResId) { return IsListed(MoveType::TurnAndRotate, fishResId); }
    static bool IsFishNotRotate(int fishResId) { return IsListed(MoveType::TurnNotRotate, fishResId); }
    static bool IsFishNotTurnNotRotate(int fishResId) { return IsListed(MoveType::NotTurnNotRotate, fishResId); }
    static bool IsFishNotTurnAndRotate(int fishResId) { return IsListed(MoveType::NotTurnAndRotate, fishResId); }

private:
    static bool IsListed(MoveType type, int fishResId);
};

}  // namespace Fish
