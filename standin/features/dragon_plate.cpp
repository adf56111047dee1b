// The dragon plate fish: its catch draws one prize of a wheel of eleven for the seat that caught it.

#include "standin/features/table/table.h"

namespace standin {
namespace {

constexpr int kDragonPlate = 1410;
/// The prizes, in multiples of the fish's own gold; the last is the jackpot.
constexpr int kPrizeFactors[] = {1, 2, 3, 4, 5, 6, 8, 10, 15, 20, 50};
constexpr int kPrizeCount = std::size(kPrizeFactors);

void GrantDragonPlate(const Catch& caught) {
    Seat& seat = caught.seat;
    AnnounceCatch(caught);
    std::vector<Json> scores;
    for (const int factor : kPrizeFactors) scores.push_back(Json::Array({caught.gold * factor}));
    const int index = seat.table.server.dice.Range(0, kPrizeCount);
    const int64_t gain = caught.gold * kPrizeFactors[index];
    seat.table.Broadcast("dragonplate_get", {{"userId", seat.account.userId},
                                             {"seatId", seat.id},
                                             {"fishId", caught.fish.id},
                                             {"score_list", Json::Array(std::move(scores))},
                                             {"choice_index", index},
                                             {"gain", gain}});
    Pay(seat, gain);
}

const Feature dragonPlate("dragon_plate",
                          [](Server& server) { Tables::Of(server).announcers[kDragonPlate] = GrantDragonPlate; });

}  // namespace
}  // namespace standin
