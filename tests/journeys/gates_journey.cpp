#include "engine/base/format.h"
#include "engine/base/settings.h"
#include "plugin/activities/gifts/dole/dole_data.h"
#include "plugin/battle/field/game_view.h"
#include "plugin/battle/table/game.h"
#include "plugin/core/global.h"
#include "plugin/hud/relief/benefit.h"
#include "standin/features/event_calendar.h"
#include "standin/features/pinball.h"
#include "tests/journeys/table_journey.h"
#include "tests/journeys/two_players.h"

namespace Fish {
namespace {

constexpr const char* kGates = "standin.gates";

/// Every event open but one, and the sample account behind the gates that the setting of the stand-in sets up.
class GatesJourney : public TableJourney {
protected:
    explicit GatesJourney(engine::Json gates) {
        engine::Settings::Set(kGates, {{std::to_string(standin::kSampleUserId), std::move(gates)}});
        auto servers = standIn.Lock();
        standin::EventCalendar::HoldAll(*servers, true);
        // But the free pinball, whose window would open first in the lobby and is no gate's.
        standin::EventCalendar::Set(*servers, standin::Pinball::kFreeEvent, false);
    }
    ~GatesJourney() override { engine::Settings::Set(kGates, engine::Json()); }

    /// From the lobby to a table of that room by its card.
    void EnterRoom(std::string_view card) {
        Press(card);
        WaitUntil(
            "the table stands", [] { return Game::playing && GameView::inst && !IsShown("Canvas/loading"); }, 60);
    }
};

/// A cannon of x8000 and the gold of the fifth room: the board game in the lobby, the corsair map at its table.
class HighGatesJourney : public GatesJourney {
protected:
    HighGatesJourney() : GatesJourney({{"cannon", 2134}, {"gold", 2'000'000}}) {}
};

JOURNEY(HighGatesJourney, GatedBoardAndCorsair) {
    LogInToQuietLobby();
    EXPECT_EQ(standIn->accounts.Sample().weaponId, 2134) << "the gate raised the cannon";
    Press(WaitFor("btnMonopolyLobby"));
    WaitFor("monopoly/anchor/root/board/view/content/board_root/item/pointer_14");
    Wait(1);
    Screenshot("gates_board");
    Press("monopoly/anchor/close");
    WaitUntilGone("monopoly");

    EnterRoom("rooms/viewport/list/room4");
    EXPECT_EQ(Game::roomId / 10000, 28005);
    Press(WaitFor("game_ui_rarevuv/button"));
    WaitFor("main/sea/boat/move");
    Wait(1.2f);
    Screenshot("gates_corsair");
}

/// Gold for two shots of the first room: the second leaves the player bankrupt. A player who is past the newcomer's
/// tables.
class BankruptGateJourney : public GatesJourney {
protected:
    BankruptGateJourney() : GatesJourney({{"gold", 25}, {"newbie", false}}) {}
};

// While the pearl gift runs, a bankruptcy opens its relic gift; closing it shows the discount wheel's offer.
JOURNEY(BankruptGateJourney, GatedBankruptcyOffers) {
    LogInToQuietLobby();
    EXPECT_EQ(standIn->accounts.Sample().gold, 25);
    EnterRoom("rooms/viewport/list/room1");
    EXPECT_FALSE(Game::isNewbiePlayer);
    FireUntil(*this, "bankrupt", [] { return IsShown("activity_pearlgift_bankrupt"); });
    WaitFor("activity_pearlgift_bankrupt/gift1/btn_buy");
    Wait(1);
    Screenshot("gates_relic_gift");
    Back();
    WaitFor("dole_main/anchor/window_body/left/buy", 20);
    Wait(1);
    Screenshot("gates_discount_wheel");
    for (const char* side : {"left", "right"}) {
        const std::string pack = Format("dole_main/anchor/window_body/{0}/", side);
        EXPECT_FALSE(LettersOf(Find(pack + "extra_caption")).Overlaps(LettersOf(Find(pack + "extra"))))
            << "\"Up to\" and its gold on the " << side;
    }
}

/// The same gold for a newcomer, whom the first room seats as a newbie player.
class NewbieBankruptGateJourney : public GatesJourney {
protected:
    NewbieBankruptGateJourney() : GatesJourney({{"gold", 25}, {"newbie", true}}) {}
};

// A newcomer's table makes no bankruptcy offers: the relic gift is not asked for, and the server offers no discount
// wheel, neither at the table nor in the lobby after it.
JOURNEY(NewbieBankruptGateJourney, NewbieTableOffersNoBankruptcyGift) {
    LogInToQuietLobby();
    EnterRoom("rooms/viewport/list/room1");
    ASSERT_TRUE(Game::isNewbiePlayer);
    // A newcomer's table first shows the online gift, which pays only when its time has come.
    Press(WaitFor("online_gift/anchor/close"));
    WaitUntilGone("online_gift");
    FireUntil(*this, "bankrupt", [] { return Benefit::isBankrupt; });
    WaitUntil("the discount wheel's answer has come", [] { return DoleData::inst()->info != nullptr; });
    Wait(3);
    Screenshot("gates_newbie_bankrupt");
    EXPECT_FALSE(IsShown("activity_pearlgift_bankrupt"));
    EXPECT_FALSE(IsShown("dole_main"));
    EXPECT_FALSE(IsShown("dole_btn"));
    EXPECT_FALSE(IsShown("btnPearlBankrupt"));
    EXPECT_THAT(standIn->fish.Received("table_call2/peal_present_discount_gift_info"), testing::IsEmpty());

    Press("game_ui_menu/open");
    Press(WaitFor("game_ui_menu/frame/leave"));
    WaitForText("go back to the lobby");
    Press("message_box/ok");
    WaitFor("lobby/quick");
    Wait(3);
    EXPECT_FALSE(IsShown("dole_main")) << "the wheel opens by itself in the lobby";
}

}  // namespace
}  // namespace Fish
