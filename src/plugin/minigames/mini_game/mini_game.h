#pragma once

#include <map>
#include <memory>

namespace Fish {

/// The cards of the table's mini-games.
class MiniGame {
public:
    static const std::shared_ptr<MiniGame>& Inst() {
        static const auto game = std::make_shared<MiniGame>();
        return game;
    }

    int cardNum = 0;
    /// The card of the running mini-game.
    int cardId = 0;
    /// The cards by room id.
    std::map<int, int> cardDic;
    int roomId = 0;
};

}  // namespace Fish
