#pragma once

#include "plugin/effects/drops/game_effect_drop.h"
#include "plugin/effects/game_effect.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "tests/journeys/fish_journey.h"

namespace Fish {

/// The effect layer over a table where nothing happens by itself. The local player has seat 1 and a stake of 10, and
/// seat 3 a stake of 300; the other seats are empty.
class EffectsJourney : public FishJourney {
protected:
    static constexpr int kMine = 1, kTheirs = 3;
    static constexpr int kWeaponX10 = 2101, kWeaponX300 = 2114, kWeaponX10000 = 2136;

    void Boot() override;

    /// Lets the first fish of a track swim in, and gives its id.
    int LetIn(const std::string& track);
    /// Announces a catch as the message handlers do.
    static void Catch(int seatId, int fishId, const CommonItems& items, int boxId = 0);
    /// Waits, and gives the most by which the displayed gold rose meanwhile.
    int64_t GoldGainedIn(float seconds);
    /// The boxes that the server has been asked for, in order.
    std::vector<int> Claims();
    /// Whether every effect has removed itself.
    bool IsLayerClear() const;

    Ref<GameEffect> effects;
    Ref<GameEffectDrop> drops;
    Ref<HandlerPlayerProperty> shown;

private:
    int ShownChildren() const;

    int nextFishId_ = 1000;
    int fixtures_ = 0;  // The layer's own children.
};

}  // namespace Fish
