/*
 * Declares the side buttons as small Dock subclasses, each giving the base a bundle, a prefab, a
 * place on the screen, an order and a flag for being visible from the start. A dock that starts
 * hidden waits for its lifecycle hooks or an event handler to call Show(). Shared rules sit in
 * three bases in between: DockOutsideArena tests the room, DockFreeGuide waits for an unlock, and
 * DockActivity follows a key in the list of open activities. A class here that overrides OnEnable
 * also overrides OnDisable, and the two have to stay matched when either changes.
 */
#pragma once

#include <string>

#include "plugin/hud/docks/dock.h"

// The built-in side buttons. Each decides only whether its button is wanted and where; the button's template does
// the rest.
namespace Fish {

// The table's.

class DockGameUIMenu : public Dock {
public:
    DockGameUIMenu() : Dock("ui_game_ui", "game_ui_menu", Position::LeftEdge, 0, true) {}

private:
    void OnStart() override;
};

class DockGameUIShop : public Dock {
public:
    DockGameUIShop() : Dock("ui_game_ui", "shop", Position::Right, 8, true) {}

private:
    void OnStart() override;
};

class DockGameUIAuto : public Dock {
public:
    // DockManagerGame::Init adds neither this kind nor the lock, fury, summon and freeze ones, so
    // a change here shows up where a template carries the dock.
    DockGameUIAuto() : Dock("ui_game_ui", "skill_auto", Position::Left, 8, true) {}

private:
    void OnStart() override;
};

class DockGameUILock : public Dock {
public:
    DockGameUILock() : Dock("ui_game_ui", "skill_lock", Position::Bottom, 0, true) {}

private:
    void OnStart() override;
};

class DockGameUIFury : public Dock {
public:
    DockGameUIFury() : Dock("ui_game_ui", "skill_fury", Position::Left, 0, true) {}
    // Overriding one overload hides the base's others from name lookup, so without the using
    // declaration below a plain Show() on this type would not compile.
    void Show(const Ref<Node>& parent) override;
    using Dock::Show;

private:
    void OnStart() override;
};

/// Shown everywhere but in the arena.
class DockOutsideArena : public Dock {
public:
    using Dock::Dock;

private:
    // Private, yet it still runs for the subclasses below, because virtual dispatch does not look
    // at access. They declare no OnStart of their own, so one edit here changes summon, chat and
    // freeze together.
    void OnStart() override;
};

class DockGameUISummon : public DockOutsideArena {
public:
    DockGameUISummon() : DockOutsideArena("ui_game_ui", "skill_summon", Position::Left, 7, false) {}
};

class DockGameUIChat : public DockOutsideArena {
public:
    DockGameUIChat() : DockOutsideArena("ui_game_ui", "game_ui_emoji", Position::Left, 9, false) {}
};

class DockGameUIFreeze : public DockOutsideArena {
public:
    DockGameUIFreeze() : DockOutsideArena("ui_game_ui", "skill_freeze", Position::Bottom, 9, false) {}
};

class DockGameUIWeaponUpgrade : public Dock {
public:
    DockGameUIWeaponUpgrade() : Dock("ui_game_ui", "game_ui_weapon_upgrade", Position::RightEdge, 7, false) {}

private:
    void OnStart() override;
    void OnDestroy() override;
};

class DockGameUIForge : public Dock {
public:
    // Starts hidden, and OnForgeTip shows it without a further test, so whatever raises the tip
    // has already decided that the button is wanted.
    DockGameUIForge() : Dock("ui_game_ui", "game_ui_forge", Position::RightEdge, 8, false) {}

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnForgeTip() { Show(); }
};

class DockShare : public Dock {
public:
    // 99 is the highest order in this header; the next highest is 10.
    DockShare() : Dock("ui_dock", "btnShare", Position::LeftNext, 99, false) {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnShare() { Show(); }
};

/// A button of a newbie table that the free guide unlocks by the number of shots.
class DockFreeGuide : public Dock {
public:
    using Dock::Dock;
    /// Whether the module may appear at all.
    virtual bool IsValid() const { return true; }
    /// The class name, which is the free guide's module name.
    virtual std::string ModuleName() const = 0;

protected:
    void OnStart() override;
    // A subclass that overrides OnEnable or OnDisable replaces this version, so it has to call it
    // explicitly to keep the guide's own handling.
    void OnEnable() override;
    void OnDisable() override;
    // What unlocking does by default is show the button at once. DockFreeMoneyGift overrides it,
    // so code that unlocks a module must go through this method and not call Show() directly.
    virtual void OnUnlocked() { Show(); }
    // Not virtual, and protected so that subclasses can run the same rule from their own hooks.
    void ApplyStartRule();

private:
    void OnShowFreeGuide(std::string moduleName);
};

class DockFreeAchievement : public DockFreeGuide {
public:
    // Uses the same template and side as DockGameUIAchievement, with order 10 in place of 9.
    // DockManagerGame::Init adds one or the other by Game::isNewbiePlayer, so a table does not get
    // both from it.
    DockFreeAchievement() : DockFreeGuide("ui_achievement", "btnAchievement", Position::Right, 10, false) {}
    bool IsValid() const override;
    // Written out by hand, so renaming the class does not change it; the two have to be kept in
    // step.
    std::string ModuleName() const override { return "DockFreeAchievement"; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnShowButton() { Show(); }
};

class DockFreeAutoFire : public DockFreeGuide {
public:
    // Same template, side and order as DockGameUIAuto, but hidden until the guide unlocks it,
    // where that one is visible from the start.
    DockFreeAutoFire() : DockFreeGuide("ui_game_ui", "skill_auto", Position::Left, 8, false) {}
    std::string ModuleName() const override { return "DockFreeAutoFire"; }
};

class DockFreeMoneyGift : public DockFreeGuide {
public:
    DockFreeMoneyGift() : DockFreeGuide("ui_dock", "btnFreeMoneyGift", Position::Top, 1, false) {}
    bool IsValid() const override;
    std::string ModuleName() const override { return "DockFreeMoneyGift"; }

private:
    // Takes the place of the base's immediate Show(), so an unlock reaches the screen through this
    // override alone.
    void OnUnlocked() override;
    Routine ShowLater();
};

class DockFreeNewbieTask : public DockFreeGuide {
public:
    DockFreeNewbieTask() : DockFreeGuide("ui_dock", "btnFreeNewbieTask", Position::LeftNext, 0, false) {}
    bool IsValid() const override;
    std::string ModuleName() const override { return "DockFreeNewbieTask"; }

private:
    void OnEnable() override;
    void OnDisable() override;
};

class DockFreePearlGift : public DockFreeGuide {
public:
    // DockGameUILottery::ChooseTemplate can load this same prefab for the "peal_present" type, so
    // a change to the template reaches both docks.
    DockFreePearlGift() : DockFreeGuide("ui_lobby", "btnPearlGift", Position::RightEdge, 8, false) {}
    bool IsValid() const override;
    std::string ModuleName() const override { return "DockFreePearlGift"; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLotteryTypes();
};

class DockFreeSeason : public DockFreeGuide {
public:
    DockFreeSeason() : DockFreeGuide("ui_dock", "btnSeason", Position::LeftNext, 7, false) {}
    bool IsValid() const override;
    std::string ModuleName() const override { return "DockFreeSeason"; }
};

class DockOnlineGift : public DockFreeGuide {
public:
    // Derives from the free guide's base, yet DockManagerGame::Init adds it outside the newbie
    // branch, so it must also work at tables of players who are not newbies.
    DockOnlineGift() : DockFreeGuide("ui_dock", "btnOnlineGift", Position::RightNext, 9, false) {}
    bool IsValid() const override;
    std::string ModuleName() const override { return "DockOnlineGift"; }

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A button that the server's list of open activities brings. `hides` also takes it away when the key goes.
class DockActivity : public Dock {
public:
    // The base is given false for visible, so an activity button starts hidden whatever the two
    // flags say, and has to be brought up by its key.
    DockActivity(std::string bundle, std::string prefab, Position pos, int order, std::string key, bool listens,
                 bool hides)
        : Dock(std::move(bundle), std::move(prefab), pos, order, false),
          key_(std::move(key)),
          listens_(listens),
          hides_(hides) {}

protected:
    void OnStart() override;
    void OnDestroy() override;
    void OnActivities();

private:
    std::string key_;
    bool listens_, hides_;
};

class DockGrowthFund : public DockActivity {
public:
    DockGrowthFund() : DockActivity("ui_lobby", "btnGrowth", Position::Left, 9, "grow_up_fund", true, true) {}
};

class DockHuntShark : public DockActivity {
public:
    // DockLuckyStrike has the same side and the same order, 4, and the lobby adds both, so the
    // order number alone does not set them apart.
    DockHuntShark() : DockActivity("ui_lobby", "btnShark", Position::Right, 4, "chinese_new_year", true, true) {}
};

class DockLuckyStrike : public DockActivity {
public:
    DockLuckyStrike()
        : DockActivity("ui_lobby", "btnLuckyStrike", Position::Right, 4, "second_anniversary_lottery", true, true) {}
};

class DockTheme : public DockActivity {
public:
    // The one activity dock here with both flags off, so unlike its siblings it is not taken away
    // when its key goes.
    DockTheme() : DockActivity("ui_lobby", "btnTheme", Position::Left, 9, "theme_task", false, false) {}
};

/// The new-year monster: at a table beside the column, in the lobby on the right.
class DockMonster : public Dock {
public:
    // The place given here is the lobby's. A table needs another one, so it cannot be settled in
    // the constructor.
    DockMonster() : Dock("ui_lobby", "btnMonster", Position::Right, 9, false) {}

private:
    void OnStart() override;
    void OnDestroy() override;
    void ShowTest();
    void OnActivities();
};

class DockGameUIAchievement : public Dock {
public:
    DockGameUIAchievement() : Dock("ui_achievement", "btnAchievement", Position::Right, 9, false) {}

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnShowAchievement() { Show(); }
};

// The lobby's.

class DockLobbyAchievement : public Dock {
public:
    DockLobbyAchievement() : Dock("ui_achievement", "btnAchievementLobby", Position::Bottom, 9, false) {}

private:
    void OnStart() override;
};

/// Visible from the start, wherever a dock template carries them.
class DockMember : public Dock {
public:
    DockMember() : Dock("ui_shop", "member_btn", Position::Top, 9, true) {}
};

class DockVip : public Dock {
public:
    DockVip() : Dock("ui_lobby", "vip_btn", Position::Left, 9, true) {}
};

class DockHelp : public Dock {
public:
    DockHelp() : Dock("ui_lobby", "btnHelp", Position::Top, 7, false) {}

private:
    // Tests nothing, because the choice is made earlier: DockManagerLobby::Init adds this dock
    // only while Global::disableCSButton is false.
    void OnStart() override { Show(); }
};

class DockArena : public Dock {
public:
    DockArena() : Dock("ui_arena", "arena_btn", Position::Left, 0, false) {}

private:
    void OnStart() override;
};

/// Real-name verification and phone binding, in the lobby and at a table.
class DockCert : public Dock {
public:
    DockCert() : Dock("ui_certification", "btnCertification", Position::Left, 1, false) {}

private:
    // Both managers add this dock, so the start step cannot take either the lobby or a table for
    // granted.
    void OnStart() override;
    void OnDestroy() override;
    void OnCertificationReward();
    void OnBindPhoneReward();
    void OnCertificationUpdate();
};

}  // namespace Fish
