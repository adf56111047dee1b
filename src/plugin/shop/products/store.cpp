/*
 * Copies two flags out of game data that belongs to the running game and maps one inner id to its
 * product id; data with another gameId leaves both flags as they were.
 */
#include "plugin/shop/products/store.h"

#include "plugin/core/global.h"
#include "plugin/messages/game_data_records.h"

namespace Fish {
namespace {

constexpr int kOneYuanGiftInnerId = 10808;
constexpr const char* kOneYuanGift = "VK28T000102";

}  // namespace

const std::shared_ptr<Store>& Store::inst() {
    static const auto store = std::make_shared<Store>();
    return store;
}

void Store::SetGameData(const MsgGameData& gameData) {
    if (gameData.gameId != Global::gameId) return;
    isPenny = gameData.gdata.penny;
    // Any count other than exactly 1 reads as not bought.
    bought1Gift = gameData.gdata.VK28T000102_bought == 1;
}

std::optional<std::string> Store::GetConchProdId(int innerId) {
    if (innerId == kOneYuanGiftInnerId) return kOneYuanGift;
    return std::nullopt;
}

}  // namespace Fish
