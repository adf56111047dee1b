#pragma once

// The card mini-games of the tables; see card_games.cpp.
namespace standin {

/// How the tables hand out mini-game cards. Tests change it before the player sits down.
struct CardGameRules {
    /// The chance that a player's catch drops a card.
    double dropChance = 0.03;
};

}  // namespace standin
