#pragma once

#include "engine/scene/value.h"
#include "plugin/hud/docks/dock.h"

// The side buttons of features that keep models of their own: gifts, reliefs, activities and mini-games.
namespace Fish {

class Dock3DayGift : public Dock {
public:
    Dock3DayGift() : Dock("ui_lobby", "3day_gift_btn", Position::Left, 0, false) {}

private:
    void OnStart() override;
    void OnDestroy() override;
    void Refresh();
};

class DockFestivalCheckIn : public Dock {
public:
    DockFestivalCheckIn() : Dock("ui_lobby", "festival_checkIn_btn", Position::Left, 10, false) {}

private:
    void OnStart() override;
};

class DockGrowthGift : public Dock {
public:
    DockGrowthGift() : Dock("ui_growth_gift", "growth_gift_btn", Position::Left, 9, false) {}

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnInfo();
};

/// The relief gold, while the bankrupt player has some left to take.
class DockBenefit : public Dock {
public:
    DockBenefit() : Dock("ui_lobby", "benefit_lobby", Position::BottomBig, 8, false) {}

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnShowAlms();
    void OnAlmsTaken(int64_t userId, int gold);
};

/// The bankruptcy discount wheel, until its offer ends.
class DockDole : public Dock {
public:
    DockDole() : Dock("ui_dole", "dole_btn", Position::Left, 0, false) {}

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnDoleUpdate();
    bool Offered() const;
};

class DockMagicBox : public Dock {
public:
    DockMagicBox() : Dock("ui_lobby", "btnMagicBox", Position::Right, 6, false) {}

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnInfo();
};

/// The pearl gift: in the lobby, until its countdown runs out.
class DockPearlGift : public Dock {
public:
    DockPearlGift() : Dock("ui_lobby", "btnPearlGift", Position::Left, 10, false) {}

    bool isLobbyScene = false;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowTest();
    void OnLobbyTime();
    void OnTick(Value);
    /// Counts a second down; false once the button has gone.
    bool Tick();
};

/// The pearl gift's bankruptcy offer at the table, and the discount wheel that waits for the offer's window.
class DockPearlBankrupt : public Dock {
public:
    DockPearlBankrupt() : Dock("ui_lobby", "btnPearlBankrupt", Position::Right, 11, false) {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGiftInfo();
    void OnBankrupt(int seatId);
    void ShowRoleMain();

    bool hasListen = false;
    /// A bankruptcy asked for the offer, whose window opens when it comes.
    bool needOpenBankruptGiftBox = false;
};

class DockArtifact : public Dock {
public:
    DockArtifact() : Dock("ui_artifact", "btn", Position::Bottom, 9, false) {}

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnActivities();
    void OnBag();
};

class DockMonopolyLobby : public Dock {
public:
    DockMonopolyLobby() : Dock("ui_lobby", "btnMonopolyLobby", Position::Left, 10, false) {}

private:
    void OnStart() override { ShowTest(); }
    void OnEnable() override;
    void OnDisable() override;
    void ShowTest();
    void OnOver();
};

/// The first-charge offers.
class DockCharge : public Dock {
public:
    DockCharge() : Dock("ui_lobby", "btnCharge", Position::Top, 8, false) {}

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnPennyCharged();
    static bool GiftsLeft();
};

class DockGameUIMiniGame : public Dock {
public:
    DockGameUIMiniGame() : Dock("ui_mini_game", "mini_game_card", Position::Right, 10, false) {}
    /// The card rests in the slot each time the slot shows.
    using Dock::Show;
    void Show(const Ref<Node>& parent) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnMiniGameData(bool refresh);
    void OnShowAchievement() { pos = Position::RightNext; }
};

/// The table's activity slot: the bonus-fish lottery unless the server opens another activity here.
class DockGameUILottery : public Dock {
public:
    DockGameUILottery() : Dock("ui_lottery", "game_ui_lottery", Position::RightEdge, 9, false) {}

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnOver();
    void OnLotteryTypes();
    void ChooseTemplate();

    bool listensToMonopoly_ = false;
};

/// The table's dock of the board game: it shows once the server tells of the dice at this table.
class DockMonopoly : public Dock {
public:
    DockMonopoly() : Dock("ui_monopoly", "monopoly_dock", Position::LeftNext, 10, false) {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnInfo();
    void OnOver() { Hide(); }
};

}  // namespace Fish
