/*
 * Builds the program's wiring at start-up and takes its network down at the end. The layers
 * underneath never call a feature directly: they hold callable slots in shared context objects,
 * and the functions here fill those slots with functions and lambdas that reach up into the
 * features. RegisterFishGame first registers the component classes, then resets state kept in
 * statics, then fills the slots. Most lambdas look up their singleton when they are called, not
 * when they are wired, so they follow the current table, room and effects. Where the object they
 * need may be absent, they test it and do nothing or give a neutral value.
 */
#include "plugin/wiring/fish_game.h"

#include <algorithm>

#include "engine/scene/registry.h"
#include "plugin/activities/common/activity_btn.h"
#include "plugin/activities/events/arena/arena.h"
#include "plugin/activities/events/arena/arena_table.h"
#include "plugin/activities/events/board/monopoly.h"
#include "plugin/activities/events/competition/competition.h"
#include "plugin/activities/events/golden_pig/golden_pig.h"
#include "plugin/activities/events/hunt_shark/activity_hunt_shark.h"
#include "plugin/activities/events/rarevuv/game_rarevuv_data.h"
#include "plugin/activities/events/world_boss/nian_monster.h"
#include "plugin/activities/gifts/dole/views/dole.h"
#include "plugin/activities/gifts/free_coin/free_coin.h"
#include "plugin/activities/gifts/hatch/hatch.h"
#include "plugin/activities/gifts/lucky_wheel/activity_lucky_wheel_model.h"
#include "plugin/activities/gifts/lucky_wheel/lucky_wheel_views.h"
#include "plugin/activities/gifts/magic_box/activity_magic_box.h"
#include "plugin/activities/gifts/pearl/pearl_gift_btn.h"
#include "plugin/activities/gifts/running_light/loop_flash.h"
#include "plugin/battle/field/guide/guide_skills.h"
#include "plugin/battle/field/register_battle.h"
#include "plugin/battle/paths/fish_type.h"
#include "plugin/battle/paths/path.h"
#include "plugin/battle/paths/track.h"
#include "plugin/battle/seats/register_seats.h"
#include "plugin/battle/seats/seat_context.h"
#include "plugin/battle/table/arena.h"
#include "plugin/battle/table/battle_context.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/play.h"
#include "plugin/battle/table/player_info.h"
#include "plugin/battle/table/players.h"
#include "plugin/battle/table/room_list.h"
#include "plugin/battle/table/weapon.h"
#include "plugin/battle/table/wing.h"
#include "plugin/config/config.h"
#include "plugin/config/player_stock.h"
#include "plugin/config/register_config.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/event_center.h"
#include "plugin/core/game_context.h"
#include "plugin/core/global.h"
#include "plugin/core/loading/loading.h"
#include "plugin/core/loading/scene_loading.h"
#include "plugin/core/lobby_context.h"
#include "plugin/core/register_core.h"
#include "plugin/core/res/download_view.h"
#include "plugin/core/res/res.h"
#include "plugin/dev/setting_test.h"
#include "plugin/effects/boss/game_effect_dragon_plate.h"
#include "plugin/effects/boss/register_boss_effects.h"
#include "plugin/effects/drops/item_flights.h"
#include "plugin/effects/effect_context.h"
#include "plugin/effects/game_effect.h"
#include "plugin/effects/payout/game_effect_settle_box.h"
#include "plugin/effects/register_effects.h"
#include "plugin/effects/skills/game_effect_bomb.h"
#include "plugin/effects/skills/game_effect_drill.h"
#include "plugin/effects/skills/game_effect_hammer.h"
#include "plugin/effects/skills/game_effect_laser.h"
#include "plugin/effects/skills/game_effect_nbomb.h"
#include "plugin/effects/skills/game_effect_ru_lai_shen_zhang.h"
#include "plugin/effects/skills/register_skill_effects.h"
#include "plugin/effects/small/register_small_effects.h"
#include "plugin/effects/swimmers/swimmers.h"
#include "plugin/handlers/handler.h"
#include "plugin/handlers/handler_context.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/handlers/setup_steps.h"
#include "plugin/hud/chat/game_ui_emoji.h"
#include "plugin/hud/docks/register_docks.h"
#include "plugin/hud/forge/game_ui_forge.h"
#include "plugin/hud/level_up/level_up.h"
#include "plugin/hud/lottery/draw/lottery_views.h"
#include "plugin/hud/lottery/lottery.h"
#include "plugin/hud/marquee/led_view.h"
#include "plugin/hud/menu/game_ui_menu.h"
#include "plugin/hud/relief/benefit.h"
#include "plugin/hud/titles/game_task_title.h"
#include "plugin/lobby/certificate/certification.h"
#include "plugin/lobby/lobby/lobby_ui.h"
#include "plugin/lobby/lobby/register_lobby.h"
#include "plugin/lobby/login/register_login.h"
#include "plugin/lobby/mail/mail_view.h"
#include "plugin/lobby/popups/lobby_pop_notice.h"
#include "plugin/lobby/profile/user_info.h"
#include "plugin/lobby/reward/game_reward.h"
#include "plugin/lobby/rooms/unlock_fish_room_box.h"
#include "plugin/lobby/share/rating.h"
#include "plugin/lobby/signin/sign.h"
#include "plugin/lobby/signin/sign_in.h"
#include "plugin/lobby/vip/vip_view.h"
#include "plugin/messages/msg_base.h"
#include "plugin/messages/shop_data.h"
#include "plugin/messages/table_records.h"
#include "plugin/minigames/card_games/mini_game.h"
#include "plugin/minigames/pinball/model/ballinko.h"
#include "plugin/minigames/small_games/stack_up/stack_up.h"
#include "plugin/net/monitor_context.h"
#include "plugin/net/net_center.h"
#include "plugin/net/register_net.h"
#include "plugin/net/request_context.h"
#include "plugin/net/requests/envelope.h"
#include "plugin/net/requests/event_requests.h"
#include "plugin/net/requests/hatch_requests.h"
#include "plugin/sdk/sdk_interface.h"
#include "plugin/shop/bag/bag.h"
#include "plugin/shop/bag/views/user_bag.h"
#include "plugin/shop/gun_box/cannon_gift.h"
#include "plugin/shop/gun_box/cannon_gift_window.h"
#include "plugin/shop/newcomer/newer_shop.h"
#include "plugin/shop/newcomer/newer_shop_gift.h"
#include "plugin/shop/products/charge.h"
#include "plugin/shop/purchase/purchase_handlers.h"
#include "plugin/shop/purchase/store_ex.h"
#include "plugin/shop/windows/first_charge.h"
#include "plugin/shop/windows/shop.h"
#include "plugin/tutorial/achievements/views/achievement_views.h"
#include "plugin/tutorial/free_guide/free_guide_mgr.h"
#include "plugin/tutorial/gifts/three_day_gift_model.h"
#include "plugin/tutorial/gifts/views/gift_views.h"
#include "plugin/tutorial/guide/guide_manager.h"
#include "plugin/tutorial/newbie/newbie_models.h"
#include "plugin/tutorial/newbie/views/newbie_views.h"
#include "plugin/tutorial/quests/daily_task.h"
#include "plugin/weapons/cannons/register_cannons.h"
#include "plugin/weapons/equipment/register_equipment.h"
#include "plugin/weapons/fire/logic.h"
#include "plugin/weapons/fire/register_fire.h"
#include "plugin/weapons/idle/register_idle.h"
#include "plugin/weapons/skills/offline_skills.h"
#include "plugin/weapons/skills/register_skills.h"
#include "plugin/weapons/skills/ui_skill.h"
#include "plugin/weapons/wings/register_wings.h"
#include "plugin/weapons/wings/wing_tip.h"
#include "plugin/wiring/scenes/scene_boot.h"
#include "plugin/wiring/scenes/scene_exit.h"
#include "plugin/wiring/scenes/scene_game.h"
#include "plugin/wiring/scenes/scene_guide.h"
#include "plugin/wiring/scenes/scene_hooks.h"
#include "plugin/wiring/scenes/scene_lobby.h"
#include "plugin/wiring/scenes/scene_trial.h"

namespace Fish {
namespace {

// One line for each feature.
void RegisterFeatures() {
    RegisterCore();
    // Some classes are named to the variadic Register template directly, while the other lines
    // call a feature's own function, which names its classes beside their code. Either form may be
    // used for a new feature.
    Register<Res, DownloadView>();
    RegisterConfig();
    RegisterMessages();
    Register<Handler>();
    RegisterBattle();
    RegisterSeats();
    RegisterCannons();
    RegisterWings();
    RegisterEquipment();
    Register<Loading, SceneLoading, SceneGame, SceneGuide, SceneLobby, SceneLogin, SceneExit>();
    Register<SceneBoot, ScenePreload, SceneTrial>();
    RegisterEffects();
    RegisterSkillEffects();
    RegisterBossEffects();
    RegisterSmallEffects();
    RegisterFire();
    RegisterIdle();
    RegisterSkills();
    RegisterSwimmers();
    Register<HandlerPlayerProperty, Bag, Charge>();
    RegisterNet();
    Register<SettingTest, HideGameUIChecker>();
    RegisterLogin();
    RegisterCertification();
    RegisterLobby();
    RegisterDocks();
    RegisterTableMenu();
    RegisterRelief();
    RegisterChat();
    RegisterMarquee();
    RegisterLevelUp();
    RegisterLotteryViews();
    RegisterForge();
    RegisterTaskTitles();
    RegisterFreeGuide();
    RegisterGuide();
    RegisterNewbieViews();
    RegisterGiftViews();
    RegisterAchievementViews();
    RegisterDailyTask();
    RegisterReward();
    RegisterMail();
    RegisterActivityCommon();
    RegisterNianMonster();
    RegisterHuntShark();
    RegisterCompetition();
    RegisterBag();
    RegisterGunBox();
    RegisterNewcomer();
    RegisterSignIn();
    RegisterVip();
    RegisterProfile();
    RegisterShare();
    RegisterPurchase();
    RegisterShop();
    RegisterGoldenPig();
    RegisterDole();
    RegisterFreeCoin();
    RegisterRunningLights();
    RegisterCardGames();
    RegisterPinball();
    RegisterBoardGame();
    RegisterRarevuv();
    RegisterArena();
    RegisterSmallGames();
    RegisterHatch();
    RegisterLuckyWheel();
    RegisterMagicBox();
    RegisterPearlGift();
}

// Until the plug-in manager takes the player back to the hall, the lobby's way out is the login.
void LeaveForLogin() { SceneLoading::LoadScene("login", ""); }

// Loads the general configuration before the fish types, paths and tracks. ReloadConfig goes
// through the same four in the same order, so a new table of data needs a line in both functions.
void LoadConfig() {
    Config::Init();
    FishType::Init();
    Path::Init();
    Track::Init();
}

// Runs on data already loaded by LoadConfig, calling Reload instead of Init on each part. Both
// functions go into slots of the core context, which decides when either one runs.
void ReloadConfig() {
    Config::Reload();
    FishType::Reload();
    Path::Reload();
    Track::Reload();
}

// Sends two separate requests and waits for neither. The function returns nothing, so a caller
// can't tell from it whether either was answered.
void RequestNewDay() {
    NetSender::UpdateLotteryTypes();
    NetSender::SendFishMsg("game", "new_activity");
}

// The handlers of the features that stand above the handlers' folder come after its own.
void StartNetwork() {
    // Handler::Init has to stay first, as the comment above asks. A feature that lives above the
    // handlers' folder adds its own Init line below, since the handlers underneath don't know of
    // it.
    Handler::Init();
    Handlers::InitMiniGame();
    Handlers::InitArena();
    Handlers::InitRarevuv();
    Handlers::InitHatch();
}

// Lets the drop effects use the hatch without including it. Each lambda asks for the Hatch
// instance anew on every call, so nothing of the hatch is held in the context.
void ConnectHatch(EffectContext& effects) {
    effects.eggDropTemplate = [](int itemId) { return Hatch::Instance()->GetEggDropEff(itemId); };
    // Adds to the running total and returns the new total, not the amount added. With a total of 2
    // and a count of 3 it stores and returns 5, and a count of 0 only reads the total.
    effects.countEggDrops = [](int count) { return Hatch::Instance()->eggDropCount += count; };
    effects.openHatch = [] {
        // The flag is raised before the request goes out, so whatever handles the answer already
        // finds it set. Asking first would leave room for an answer that meets the old value.
        Hatch::Instance()->isShowWindow = true;
        NetSender::GetHatchTotalInfo();
    };
}

// Functions whose signature fits the slot are assigned as they are. A lambda is used where a
// variable has to be read or a result converted.
void ConnectCore(GameContext& core) {
    core.loadConfig = LoadConfig;
    core.reloadConfig = ReloadConfig;
    core.startNetwork = StartNetwork;
    core.pumpNetwork = NetCenter::Update;
    core.requestNewDay = RequestNewDay;
    // Reads the variable on each call. Storing its value here instead would freeze the room id at
    // what it was during start-up.
    core.enterRoomId = [] { return Logic::enterRoomId; };
    // An unknown room gives nullopt and not 0, so the caller can tell a room missing from the list
    // from one whose minimum weapon happens to be 0.
    core.roomMinWeapon = [](int roomId) -> std::optional<int> {
        const auto room = RoomList::inst()->GetRoomInfo(roomId);
        return room ? std::optional(room->minWeapon) : std::nullopt;
    };
}

// Does nothing while no GameEffect exists, for example when a lock ends after the table's effects
// have gone. The lambdas for the other effects keep the same rule, so callers need no test of
// their own.
void EndLockMark(int seatId) {
    if (GameEffect::inst) GameEffect::inst->UnLockEffect(seatId);
}

// The requests read the table's state through these slots. Both answers fall back to a neutral
// value away from a table: false without a play, and 0 without players or without a local player
// among them.
void ConnectSkills(RequestContext& requests) {
    requests.isSkillFury = [] { return Game::play && Game::play->isSkillFury; };
    requests.laserSkillId = [] {
        // Two steps can fail here: the players may be absent, and me() may return null even when
        // they exist. The second test covers both, because the first one yields nullptr.
        const auto me = Game::players ? Game::players->me() : nullptr;
        return me ? me->laserSkillId : 0;
    };
}

// Connects the table to the weapons, lottery, wings and newbie tasks. The seats' slot at the end
// is filled through SeatContext::inst, not through the parameter, so this function writes to two
// contexts.
void ConnectTable(BattleContext& battle) {
    // Searches the cannon list from the start on each call, so a cannon added to the list later is
    // known without any wiring being repeated.
    battle.isKnownCannon = [](int cannonId) {
        return std::ranges::find(Weapon::allGunList, cannonId) != Weapon::allGunList.end();
    };
    battle.updateLottery = [](const MsgTableInfo& tableInfo) { Lottery::inst()->UpdateDataFromTableInfo(tableInfo); };
    // Looks the id up in the wings' current list. An empty list makes every wing count as not
    // visible.
    battle.isVisibleWing = [](int wingId) {
        const std::vector<int>& visible = Wing::Inst()->GetAllWingIds();
        return std::ranges::find(visible, wingId) != visible.end();
    };
    battle.releaseNewbieTasks = [] { NewbieTaskModel::inst()->Release(); };
    SeatContext::inst.loadArenaProperties = LoadArenaProperties;
}

// Shares its name with the function for the handlers further down, and the context's type picks
// between them. This one serves the table: locks, freezing, summoning, unlocked icons, guide
// skills and wings.
void ConnectEffects(BattleContext& battle) {
    battle.unLockEffect = EndLockMark;
    battle.lockEffect = [](int seatId) {
        if (GameEffect::inst) GameEffect::inst->LockEffect(seatId);
    };
    battle.freezeEffect = [] {
        if (GameEffect::inst) GameEffect::inst->FreezeEffect();
    };
    battle.unFreezeEffect = [] {
        if (GameEffect::inst) GameEffect::inst->UnFreezeEffect();
    };
    battle.summonEffect = [](Vec2 fromPos, Vec3 destPos) {
        if (GameEffect::inst) GameEffect::inst->Summon(fromPos, destPos);
    };
    // Plays an icon's flight to a button. The effect is loaded under the button, then given its
    // bundles, prefabs and both ends of the path, and only then played, because Play has to find
    // them filled in. If the prefab can't be loaded, the flight is left out and the button stays
    // as it is.
    battle.flyUnlockedIcon = [](const Ref<Node>& button, std::string srcPrefab, std::string dstPrefab) {
        const auto collect = Asset::LoadPrefab<GameEffectItemCollect>(button, "ui_effect", "item_collect");
        if (!collect) return;
        collect->SrcBundle = collect->DstBundle = "effect";
        // The names arrive by value, so they can be moved into the effect without another copy.
        // Neither parameter may be read after this.
        collect->SrcPrefab = std::move(srcPrefab);
        collect->DstPrefab = std::move(dstPrefab);
        // The start comes from the effect itself and the end from the button's world position at
        // this moment. A button that moves later doesn't change the stored end point.
        collect->SrcPoint = collect->GetBeginPosition().xy();
        collect->DstPoint = button->WorldPosition().xy();
        collect->Play();
    };
    // The two guide skills are tested separately, since one may exist without the other. A joint
    // test would leave the remaining one usable.
    battle.forbidGuideSkills = [] {
        if (GuideSingleModeLock::inst) GuideSingleModeLock::inst->ForbidUse();
        if (GuideSingleModeFreeze::inst) GuideSingleModeFreeze::inst->ForbidUse();
    };
    battle.isWingSpeedUp = [] { return Wing::Inst()->speedUp(); };
    // Only queues the caption. WingTip puts it on screen from its own update, after the captions
    // ahead of it and once no level-up window or table banner stands in the way.
    battle.showWingSpeedUpTip = [] { WingTip::Show(WingTip::Types::speedUp); };
}

// Adds a named effect of the given type to the table's effects, or returns null when there are
// none. The callers start the effect with Init only if they got one, so a skill announced away
// from a table passes without a visual.
template <class Effect>
Ref<Effect> AddEffect(std::string name) {
    return GameEffect::inst ? GameEffect::inst->AddEffect<Effect>(std::move(name)) : nullptr;
}

// Connects the server messages' handlers to the effects they start. Each starter first adds the
// effect under a name and then hands the message's values to its Init, so an effect that was not
// created never receives any.
void ConnectEffects(HandlerContext& handlers) {
    handlers.addSettleBox = GameEffectSettleBox::AddSettleBox;
    handlers.furyEffect = [](int seatId) {
        if (GameEffect::inst) GameEffect::inst->FuryEffect(seatId);
    };
    handlers.unFuryEffect = [](int seatId) {
        if (GameEffect::inst) GameEffect::inst->UnFuryEffect(seatId);
    };
    handlers.startLaser = [](int seatId, int skillId) {
        // The seat is part of the name, so seats get different names: seat 2 gives
        // "GameEffect_Laser_2". The effect below with the same pattern follows this rule, while
        // the remaining starters use one fixed name for every seat.
        if (const auto laser = AddEffect<GameEffectLaser>("GameEffect_Laser_" + std::to_string(seatId)))
            laser->Init(seatId, skillId);
    };
    handlers.startNbomb = [](int seatId, int skillId) {
        if (const auto bomb = AddEffect<GameEffectNbomb>("GameEffect_Nbomb_" + std::to_string(seatId)))
            bomb->Init(seatId, skillId);
    };
    handlers.startBomb = [](int seatId, Vec2 fishPos, int burstTimes, int fishId, int fishResId) {
        // The name is the same whoever sets the bomb off. The seat reaches the effect only through
        // Init.
        if (const auto bomb = AddEffect<GameEffectBomb>("1402_sbomb_effect"))
            bomb->Init(seatId, fishPos, burstTimes, fishId, fishResId);
    };
    handlers.startDrill = [](int seatId, Vec2 fishPos, int fishId, int fishResId) {
        if (const auto drill = AddEffect<GameEffectDrill>("1401_drill_effect"))
            drill->Init(seatId, fishPos, fishId, fishResId);
    };
    handlers.startHammer = [](int seatId, int fishId, int fishResId) {
        if (const auto hammer = AddEffect<GameEffectHammer>("1402_hammer_effect"))
            hammer->Init(seatId, fishId, fishResId);
    };
    handlers.startPalm = [](int seatId, int fishId, int rounds, int64_t chip, int evtId) {
        if (const auto palm = AddEffect<GameEffectRuLaiShenZhang>("1409_rulaishengzhang_effect"))
            palm->Init(seatId, fishId, rounds, chip, evtId);
    };
    // The scores come by value and are moved on into Init, so the list is not copied again. When
    // no effect could be added, the list is simply dropped with the call.
    handlers.startDragonPlate = [](int seatId, Vec2 fishPos, int fishId, std::vector<int> scores, int index,
                                   int64_t gain) {
        if (const auto plate = AddEffect<GameEffectFishDragonPlate>("1410_dragonplate"))
            plate->Init(seatId, fishPos, fishId, std::move(scores), index, gain);
    };
}

// Gives the configuration layer the player's holdings without making it depend on the bag or the
// handlers. Counts in the bag and displayed counts come from different sources, so the two slots
// are not interchangeable.
void ConnectStock(PlayerStock& stock) {
    stock.bagCount = Bag::GetItemCount;
    stock.displayedCount = [](int itemId) { return HandlerPlayerProperty::inst()->GetItemCount(itemId); };
    stock.displayedDiamonds = [] { return HandlerPlayerProperty::inst()->diamond; };
    // The game data moves the top when the new forge opens.
    stock.minWeaponId = [] { return PlayerInfo::WeaponInfo::minWeaponId; };
    // Read on each call, like the minimum above. A copy taken during start-up would miss the
    // change once the top has moved.
    stock.maxWeaponId = [] { return PlayerInfo::WeaponInfo::maxWeaponId; };
}

// Unlike most lambdas here, these capture the guide manager itself. The capture copies the handle
// behind the reference, so it stays usable after this function returns, and the lambdas keep to
// the manager that existed at wiring. The step id is still read through it on each call.
void ConnectGuide() {
    const auto& guide = GuideManager::inst();
    SceneHooks::inst.isSkipForceGuide = [guide] { return guide->IsSkipForceGuide(); };
    BattleContext::inst.guideStepId = [guide] { return guide->guideStepId; };
    // Clears the lobby's static flag, so it works even when no lobby scene is loaded at the time.
    MonitorContext::inst.resumeForcedGuide = [] { SceneLobby::autoPlayed = false; };
    MonitorContext::inst.isSkipForceGuide = [guide] { return guide->IsSkipForceGuide(); };
}

}  // namespace

// Belongs at the start of the program, before a scene runs: components need their classes
// registered, and code underneath may call a slot as soon as it runs. The static resets come
// before the wiring, so nothing left in them is met by a connected feature.
void RegisterFishGame() {
    RegisterFeatures();
    // What the tables keep from one of their scenes to the next starts afresh with the program.
    SkillFireSingleMode::Restart();
    // Each class kept here holds static state that outlives its scene objects, so destroying a
    // scene doesn't reset it. A class that gains such state needs a Restart line in this group.
    SkillLockSingleMode::Restart();
    GuideSingleModeLock::Restart();
    GuideSingleModeFreeze::Restart();
    SceneLoading::Restart();
    WingTip::Restart();
    Arena::Restart();
    ConnectCore(GameContext::inst);
    ConnectTable(BattleContext::inst);
    // The argument's type chooses the overload: this call fills the table's effect slots and the
    // next one fills the handlers'.
    ConnectEffects(BattleContext::inst);
    ConnectEffects(HandlerContext::inst);
    ConnectStock(PlayerStock::inst);
    ConnectSkills(RequestContext::inst);
    MonitorContext::inst.releaseTable = Game::Release;
    MonitorContext::inst.loadScene = SceneLoading::LoadScene;
    ConnectGuide();
    ConnectHatch(EffectContext::inst);
    HandlerContext::inst.showForgeGuide = [] { Weapon::Inst()->isShowForgeGuide = true; };
    // The interface to the platform may be absent, in which case the report is skipped. It is
    // tested on each call, so one that is set after the wiring is still used.
    HandlerContext::inst.reportGunUp = [](int multiple) {
        if (Global::sdkInterface) Global::sdkInterface->ReportGunUp(multiple);
    };
    EffectContext::inst.showGuideMask = FreeGuideMgr::ShowGuideMask;
    // Each answer to a shot is passed on to the newbie reward, which is looked up at that time.
    // The handlers thus need no knowledge of the tutorial.
    HandlerContext::inst.onFireResponse = [](int64_t gold, int weaponId) {
        NewbieReward::inst()->OnFireResponse(gold, weaponId);
    };
    InitGiftHandlers();
    LobbyContext::Inst()->exitPlugin = LeaveForLogin;
    LobbyContext::Inst()->enterRoom = Logic::EnterRoom;
    LobbyContext::Inst()->showUnlockedRoom = UnlockFishRoomBox::Show;
    LobbyContext::Inst()->showNextPopup = LobbyPopNotice::ShowNotice;
    LobbyContext::Inst()->showShop = Shop::ShowWindow;
    LobbyContext::Inst()->showShopWithScrollGift = Shop::ShowWindowWithScrollGift;
    // The shop's slots in this group are static members of the classes themselves, not members of
    // a context, so they are shared by every instance.
    NewerShopStateManager::openFirstCharge = [] { FirstChargeNewer::Open(true, "gift"); };
    // Hands the tab over once: the value is returned and set back to 0 in one step. If it is 2,
    // the first call gives 2 and the next gives 0, so a later opening doesn't repeat an old
    // choice. Calling this just to look at the value uses it up.
    NewerShop::takeOpeningTab = [] { return std::exchange(Shop::newerShopTab, 0); };
    BtnCharge::startNewerChain = NewerShopStateManager::RunChain;
    // Also a one-time answer. The first call after the flag is raised gives true and lowers it, so
    // one request for a quick start can't trigger two.
    HandlerContext::inst.takeAutoQuickStart = [] { return std::exchange(RoomList::inst()->autoQuickStart, false); };
    SceneHooks::inst.releaseLobbyNotice = LobbyPopNotice::Release;
    // Clears both stores of shop data together: the cannon gift's static product list and the
    // shared shop data. Clearing only one would leave products from the earlier data beside the
    // new.
    SceneHooks::inst.clearShopData = [] {
        CannonGift::products.clear();
        ShopData::inst.Release();
    };
    RequestContext::inst.bigMonsterVersion = [] { return NianMonster::inst()->bigNianVersion; };
    RequestContext::inst.miniGameCardId = [] { return MiniGame::Inst()->cardId; };
    RequestContext::inst.arenaRoomId = [] { return Arena::inst().RoomId(); };
    // The arena's information may not be there yet, and the type is then given as an empty string.
    // The result is a copy, so it stays valid when the information is replaced.
    RequestContext::inst.arenaType = [] {
        const auto& info = Arena::inst().arenaInfo;
        return info ? info->type : std::string();
    };
    RequestContext::inst.resetStoreTopUp = [] { StoreEx::inst().Reset(); };
    SceneHooks::inst.luckyWheelStep = [] { return ActivityLuckyWheelModel::activityStep; };
    // Reading the flag also lowers it, so a newly unlocked room is reported to one caller only.
    RequestContext::inst.takeRoomUnlockFlag = [] { return std::exchange(UnlockFishRoomBox::isUnlockNewRoom, false); };
}

void ShutDownFishGame() {
    // This has to come before the posted events are dropped. With the order reversed, a socket
    // thread still running could post another event after the queue was emptied, and it would stay
    // there.
    NetCenter::Shutdown();
    // The socket's threads have stopped: nothing posts any more.
    EventCenter::DropPosted();
}

}  // namespace Fish
