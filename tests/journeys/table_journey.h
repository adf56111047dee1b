#pragma once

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
    /// Waits until the shown gold and diamonds are the server's, once the flights have landed.
    void ExpectBalances();

    static constexpr int kRoom = 28001;
};
