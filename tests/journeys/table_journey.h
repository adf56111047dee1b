#pragma once

#include <initializer_list>
#include <string>

#include "standin/features/table/table.h"
#include "tests/journeys/fish_journey.h"

/// A journey at one of the stand-in's tables. Change `Rules()` in your constructor or before `SitDown`: by default
/// fish groups come without end and no robot sits down.
///
///     JOURNEY(TableJourney, Catch) {
///         Rules().catchChance = 1;
///         SitDown();
///         ...
class TableJourney : public FishJourney {
protected:
    TableJourney();

    /// What the table of the stand-in does. Don't step a frame while you hold the reference.
    standin::Tables& Rules() { return standin::Tables::Of(*standIn.Lock()); }

    /// Logs in as the sample account, goes to the table through the loading scene, and waits until it stands.
    void SitDown(int roomId = kRoom);
    /// The gold that the server holds for the sample account.
    int64_t ServerGold();
    /// Puts these items in the bag with the server's counts, as the lobby's item list would.
    void ShowInBag(std::initializer_list<int> itemIds);
    /// A player at another table catches a golden shark: the marquee runs across the top.
    void PushBigCatchElsewhere(const std::string& name, int64_t gold);

    static constexpr int kRoom = 28001;
};
