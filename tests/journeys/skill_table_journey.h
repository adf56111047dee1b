#pragma once

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "plugin/battle/field/fish/fish_node.h"
#include "plugin/battle/field/fish/fish_view.h"
#include "plugin/battle/field/game_view.h"
#include "plugin/battle/table/bullet_manager.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/play.h"
#include "plugin/battle/table/players.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/position.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/messages/bag_records.h"
#include "plugin/net/net_center.h"
#include "plugin/net/requests/shot_requests.h"
#include "plugin/shop/bag/bag.h"
#include "standin/data.h"
#include "tests/journeys/table_journey.h"

namespace Fish {

/// A table of the stand-in where every hit catches, no fish come by themselves and the local player holds the
/// sample account's props. The test puts the fish in.
class SkillTableJourney : public TableJourney {
protected:
    static constexpr int kOtherSeat = 2;
    static constexpr int64_t kNeighbour = 10002;

    SkillTableJourney() {
        Rules().catchChance = 1;
        Rules().endlessGroups = false;
        Rules().preferredSeat = 1;
    }

    /// Sits down with the account's money and props on show, as the lobby would have them.
    void Arrive() {
        SitDown();
        const standin::Account account = standIn->accounts.Sample();
        Me::gold = account.gold;
        Me::diamond = account.diamonds;
        MsgItemList bag;
        bag.tabs.emplace_back();
        for (const int itemId : {3101, 3102, 3103, 3104, 3106, 3107, 3108, 3109, 3110, 3126})
            bag.tabs[0].items.push_back(
                {.id = itemId, .kindId = itemId + 10000, .count = static_cast<int>(account.Count(itemId))});
        Bag::SetBagInfo(bag);
        shown = HandlerPlayerProperty::inst();
        shown->SyncUserData();
        Step(2);
    }

    /// Starts a track at the stand-in's table and waits until its first fish swims on screen.
    int Spawn(const std::string& track) {
        const int fishId = standin::Tables::Of(*standIn.Lock()).open.at(0)->Spawn(track);
        WaitUntil("the fish swims on screen", [&] {
            const Ref<FishView> fish = GameView::inst->GetFishByFishId(fishId);
            return fish && Position::CheckInScreenView(Position::UI2View(GameView::inst->GetFishPosUI(fishId)));
        });
        return fishId;
    }

    static Vec2 ScreenPointOfFish(int fishId) {
        const Vec3 point =
            Camera::Main()->WorldToScreen(GameView::inst->GetFishByFishId(fishId)->GetNode()->WorldPosition());
        return {point.x, point.y};
    }

    static Vec2 ScreenPointOfUI(Vec2 uiPoint) { return Position::UI2Screen(uiPoint); }

    /// Reports the local bullets' hits as the cannon's fire component does.
    void ReportHits() {
        EventCenter::Listen(Events::INNER_BULLET_HIT_FISH,
                            {&listener, [](int seatId, int bulletId, int fishId, Vec2 dir) {
                                 if (seatId != Game::seatId) return;
                                 Game::bulletManager->RemoveFired(seatId, bulletId);
                                 NetSender::CatchVerify(bulletId, Game::players->me()->curWeapon.weaponId, fishId,
                                                        dir.x, dir.y);
                             }});
    }

    /// What a touch at the fish queues for the local cannon.
    static void ShootAt(int fishId) {
        Game::play->lastFirePtUI = GameView::inst->GetFishPosUI(fishId);
        Game::bulletManager->Cache(Game::seatId, 0, false, Game::players->me()->curWeapon, 0, {});
    }

    /// Tells the table, as the server does, of another seat's doings.
    void TellTable(const std::string& key, engine::Json result) {
        standIn->fish.Push(key, std::move(result));
        Step(2);
    }

    /// Tells the table, as the server does, that another player has sat down at `kOtherSeat`.
    void SeatNeighbour() {
        const Json player{{"uid", kNeighbour}, {"sid", kOtherSeat},       {"nm", "Neighbour"}, {"uLv", 3},
                          {"gLv", 2101},       {"gLvNow", 2101},          {"chip", 100000},    {"dmd", 0},
                          {"vipLv", 0},        {"newBattery", {{"1", 1}}}};
        TellTable("sit", {{"info", standin::Merged(standin::Data("table/player"), player)}});
        WaitUntil("the neighbour sits down", [] { return Game::players->Get(kOtherSeat) != nullptr; });
    }

    int ServerCount(int itemId) { return standIn->accounts.Sample().Count(itemId); }

    /// The displayed gold comes to be the server's once the payouts have landed.
    void ExpectGoldSettles(float seconds = 20) {
        WaitUntil(
            "the shown gold is the server's", [&] { return shown->gold == ServerGold(); }, seconds);
    }

    std::vector<Json> Take(const std::string& key) {
        const std::vector<Json> all = standIn->fish.Received(key);
        return {all.begin() + std::exchange(seen_[key], std::ssize(all)), all.end()};
    }

    Ref<HandlerPlayerProperty> shown;
    Object listener;

private:
    std::map<std::string, ptrdiff_t> seen_;
};

}  // namespace Fish
