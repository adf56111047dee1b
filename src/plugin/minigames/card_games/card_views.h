#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace Fish {

/// The "cardAniType" values that the card templates play.
enum CardAnimation { kCardInSlot = 1, kCardDrop = 2, kCardRotate = 3, kCardMermaidOpens = 4, kCardChestOpens = 5 };

/// A card that a catch dropped: it comes up where the fish died, turns, and flies to the slot or to the winner's
/// cannon.
class MiniGameCardDrop : public Component {
public:
    static void Describe(Class<MiniGameCardDrop>& c);

    void ShowCardDrop(Vec2 fishPos, int seat);
    void ShowCardRotate();

    Ref<engine::Animator> cardAni;
    int seatId = 0;
};

/// The card in the table's slot. A press starts a game; the server's start opens the card and then the game's window.
class MiniGameCard : public Component {
public:
    static void Describe(Class<MiniGameCard>& c);

    void OnBtnCard();
    void SetCardAnimate(int type);
    void OnAniEnd();

    Ref<engine::Animator> cardAni;
    /// What moves when the card opens.
    Ref<Node> root;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStartMiniGame(int seat, int cardId);
};

/// The table's side of the card games: it shows dropped cards, opens the game windows and marks the seats that play.
class MiniGameView : public Component {
public:
    static void Describe(Class<MiniGameView>& c);

    /// The last mermaid window that it opened.
    Ref<Node> mermaidGame;
    /// A card that waits for its boss's death scene to end.
    int fishId = 0;
    int dstSeatId = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStartMiniGame(int seat, int cardId);
    void OnStartMermaid();
    void OnStartChest();
    void OnDropCard(int seat, Vec2 fishPos, int droppedFishId, bool showNow);
    void OnBossEnd(int endedFishId, int);
    void DropCard(Vec2 fishPos, int seat);
};

/// Floats over another seat while that player plays a card game.
class MiniGameLogo : public Component {
public:
    static void Describe(Class<MiniGameLogo>& c);

    void Init(int seat);

    int seatId = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGameEnd(int totalWin, int seat);
    void OnPlayerLeave(int64_t userId, int seat);
};

/// A fountain of ten coins that hop from a point and fly to another. The owner sets the points and the parent of the
/// copies before it starts.
class MiniGameGoldFly : public Component {
public:
    static constexpr int kCoins = 10;

    static void Describe(Class<MiniGameGoldFly>& c);
    /// A short hop to one side below `from`, then a rise; `s` picks the side.
    static std::array<Vec2, 5> _RandPts(Vec2 from, float s);

    Ref<Node> coin;
    Vec2 ptFrom;
    Vec2 desPos;
    Ref<Node> tPrarent;

private:
    void OnStart() override;
};

/// Counts a label from `from` to `dest` in `steps` steps of (dest - from) / steps, one every `interval` after `delay`,
/// the destination last. Each value is shown with `Utils::MoneyFormat` at `minLength` digits.
void RollNumber(const Ref<engine::Text>& text, float delay, int64_t from, int64_t dest, int steps, float interval,
                int minLength);
/// `coin` and copies of it under `parent`, each put first among its siblings, `count` in all: hidden, at `from`.
std::vector<Ref<Node>> SpreadCoins(const Ref<Node>& coin, const Ref<Node>& parent, int count, Vec2 from);
/// A uniform value in [-1, 1].
float RandomSide();
/// A uniform value in [-range, range].
float Jitter(float range);

void RegisterCardViews();

}  // namespace Fish
