/*
 * Answers how a kind of fish moves, from the lists that Init reads out of the "fishes" text.
 * Before Init has run no fish is listed, and GetMoveType gives NotTurnAndRotate.
 */
#include "plugin/battle/paths/fish_type.h"

#include <unordered_set>

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "plugin/battle/paths/path_assets.h"
#include "plugin/core/prelude.h"

namespace Fish {
namespace {

std::vector<std::unordered_set<int>> fishResIds;

}  // namespace

void FishType::Init() {
    std::vector<std::unordered_set<int>> lists;
    for (const auto& group : Split(RequireConfigText("fishes"), ']')) {
        // Skips the line end after the last list. An empty list still counts: "[1,2][][7]" splits
        // into "[1,2", "[" and "[7", so 7 stays in the third list, as MoveType needs.
        if (IsBlank(group)) continue;
        auto& list = lists.emplace_back();
        for (const auto& token : SplitAny(group, "\r\n\t[, ", EmptyPieces::Drop)) {
            const auto id = TryParseInt(token);
            if (!id) throw Error("fishes, list {0}: \"{1}\" is not a fish id", lists.size(), token);
            list.insert(*id);
        }
    }
    fishResIds = std::move(lists);
}

FishType::MoveType FishType::GetMoveType(int fishResId) {
    for (MoveType type : {MoveType::TurnAndRotate, MoveType::TurnNotRotate, MoveType::NotTurnNotRotate}) {
        if (IsListed(type, fishResId)) return type;
    }
    return MoveType::NotTurnAndRotate;
}

bool FishType::IsListed(MoveType type, int fishResId) {
    const auto list = static_cast<size_t>(type);
    return list < fishResIds.size() && fishResIds[list].contains(fishResId);
}

}  // namespace Fish
