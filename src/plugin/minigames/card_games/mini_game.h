#pragma once

#include <map>
#include <memory>
#include <vector>

namespace engine {
template <class T>
class Class;
}

namespace Fish {

struct MsgMiniGameInfo;
struct MsgMiniGameStart;

/// The local player's mini-game cards and the card that was started last.
class MiniGame {
public:
    static constexpr int kMermaidCard = 8101;
    static constexpr int kChestCard = 8201;

    static void Describe(engine::Class<MiniGame>& c);
    static const std::shared_ptr<MiniGame>& Inst() {
        static const auto game = std::make_shared<MiniGame>();
        return game;
    }

    /// The server's count of the room's cards; tells the slot.
    void SetMiniGameInfo(const MsgMiniGameInfo& info);
    /// Keeps what the local seat's started card holds.
    void MiniGameStart(const MsgMiniGameStart& start);

    int level = 0;
    /// Counted up by landing cards and down by presses, until the server's next count.
    int cardNum = 0;
    /// Multiplies the chest game's decoy values.
    int multi = 0;
    /// The card of the running mini-game; 0 before any.
    int cardId = 0;
    int roomId = 0;
    std::vector<int> reward1;
    int reward2 = 0;
    /// The cards by room id.
    std::map<int, int> cardDic;
};

void RegisterCardGames();

}  // namespace Fish
