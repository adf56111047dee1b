/*
 * Tells the scene registry about the battle's classes and the names by which their members can be
 * reached. The table's plain types are paired with functions here that list their members, while
 * classes such as RobotModel and the guide's buttons bring a static Describe of their own.
 * RegisterBattle hands both kinds over in one call. The quoted names are plain text, so renaming a
 * C++ member leaves its registered name as it was.
 */
#include "plugin/battle/field/register_battle.h"

#include "engine/scene/registry.h"
#include "plugin/battle/field/bullets/bullet_beam.h"
#include "plugin/battle/field/fish/fish_anchor.h"
#include "plugin/battle/field/fish/fish_collider.h"
#include "plugin/battle/field/fish/fish_controller.h"
#include "plugin/battle/field/fish/fish_node.h"
#include "plugin/battle/field/fish/special_fish_views.h"
#include "plugin/battle/field/game_view.h"
#include "plugin/battle/field/game_view_single_mode.h"
#include "plugin/battle/field/guide/guide_skills.h"
#include "plugin/battle/field/robots/robot_model.h"
#include "plugin/battle/table/fish_manager.h"
#include "plugin/battle/table/game_single_mode.h"
#include "plugin/battle/table/play.h"
#include "plugin/battle/table/players.h"

// The table's plain state is described here, so that its widely included headers need not know the registry.
namespace Fish {
namespace {

// These members are static, so no Game object is needed to reach them. "players" and "play" go
// through lambdas, which read the static when they are called and so give whatever it holds at
// that moment. The unary plus turns a captureless lambda into a plain function pointer; one with a
// capture would not compile here.
void DescribeGame(Class<Game>& c) {
    c.StaticField("playing", &Game::playing)
        .StaticField("roomId", &Game::roomId)
        .StaticField("tableId", &Game::tableId)
        .StaticField("seatId", &Game::seatId)
        .StaticField("isNewbiePlayer", &Game::isNewbiePlayer)
        .StaticField("fireCount", &Game::fireCount)
        .StaticField("isSingleMode", &Game::isSingleMode)
        .StaticField("isQvdAudioOpen", &Game::isQvdAudioOpen)
        .StaticField("isBossEvent", &Game::isBossEvent)
        .StaticProperty(
            "players", +[] { return Game::players; })
        .StaticProperty(
            "play", +[] { return Game::play; })
        .Static("Release", &Game::Release);
}

void DescribePlay(Class<Play>& c) {
    c.ReadOnlyField("lastFirePtUI", &Play::lastFirePtUI)
        .ReadOnlyField("isSkillFrozen", &Play::isSkillFrozen)
        .ReadOnlyField("isSkillAuto", &Play::isSkillAuto)
        .ReadOnlyField("isSkillLock", &Play::isSkillLock)
        .ReadOnlyField("isSkillFury", &Play::isSkillFury)
        .ReadOnlyField("isSkillLaser", &Play::isSkillLaser)
        .ReadOnlyField("isSkillDrill", &Play::isSkillDrill)
        .ReadOnlyField("frozenBgnTime", &Play::frozenBgnTime);
}

void DescribePlayers(Class<Players>& c) { c.Method("Get", &Players::Get).ReadOnlyProperty("me", &Players::me); }

// RobotModel sets isRobot and Robot sets lockFishId directly in C++; through the registry both are
// read-only. The members of curWeapon and maxWeapon are named by DescribeWeapon.
void DescribePlayer(Class<PlayerInfo>& c) {
    c.ReadOnlyField("userId", &PlayerInfo::userId)
        .ReadOnlyField("name", &PlayerInfo::name)
        .ReadOnlyField("gold", &PlayerInfo::gold)
        .ReadOnlyField("diamond", &PlayerInfo::diamond)
        .ReadOnlyField("seatId", &PlayerInfo::seatId)
        .ReadOnlyField("level", &PlayerInfo::level)
        .ReadOnlyField("vipLv", &PlayerInfo::vipLv)
        .ReadOnlyField("cannonId", &PlayerInfo::cannonId)
        .ReadOnlyField("curWeapon", &PlayerInfo::curWeapon)
        .ReadOnlyField("maxWeapon", &PlayerInfo::maxWeapon)
        .ReadOnlyField("lockFishId", &PlayerInfo::lockFishId)
        .ReadOnlyField("isFury", &PlayerInfo::isFury)
        .ReadOnlyField("isRobot", &PlayerInfo::isRobot);
}

// The robots' fire check rests on these values too: a shot needs at least costGold, and interval
// goes through WholeMillis to become the wait between two shots.
void DescribeWeapon(Class<PlayerInfo::WeaponInfo>& c) {
    using Weapon = PlayerInfo::WeaponInfo;
    c.ReadOnlyField("weaponId", &Weapon::weaponId)
        .ReadOnlyField("multiple", &Weapon::multiple)
        .ReadOnlyField("costGold", &Weapon::costGold)
        .ReadOnlyField("interval", &Weapon::interval);
}

void DescribeWave(Class<FishWave>& c) {
    c.ReadOnlyField("fishResId", &FishWave::fishResId)
        .ReadOnlyField("fishId", &FishWave::fishId)
        .ReadOnlyField("pathId", &FishWave::pathId)
        .ReadOnlyField("enterTime", &FishWave::enterTime)
        .ReadOnlyField("frozenTime", &FishWave::frozenTime)
        .ReadOnlyField("isLastWave", &FishWave::isLastWave);
}

}  // namespace

void RegisterBattle() {
    RegisterWith<Game>(DescribeGame);
    RegisterWith<Play>(DescribePlay);
    RegisterWith<Players>(DescribePlayers);
    RegisterWith<PlayerInfo>(DescribePlayer);
    RegisterWith<PlayerInfo::WeaponInfo>(DescribeWeapon);
    RegisterWith<FishWave>(DescribeWave);

    Register<GameView, GameViewSingleMode, PlayerGuideSingleMode, RobotModel>();
    // The two buttons share DescribeButton but not their state: GuideSkillButton is a template, so
    // each has its own bCD, cdTimer and inst, and each is registered as a class of its own.
    Register<GuideSingleModeLock, GuideSingleModeFreeze, GuideSingleModeManager>();
    Register<FishNode, FishController, FishAdapter, FishAnchor, FishAnchorGroup, FishView, FishGoldExplodeNode>();
    Register<FishColliderBox, FishColliderCircle, FishColliderOrthographic, FishColliderPerspective>();
    RegisterSpecialFishViews();
    Register<BulletNodeNormal, BulletNodeLink, BulletNode109, BulletNet, BulletRandomRotate>();
}

}  // namespace Fish
