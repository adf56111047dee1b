#pragma once

/// The steps of `Handler::Init`, in the order in which it runs them: listeners of one key are called in the order in
/// which they were added. Each step stands at the end of its family's file, below the handlers that it registers.
/// Register plain functions, which compare equal from one start of the game to the next.
namespace Fish::Handlers {

void InitShop();
void InitActivity();
void InitActivityDailyTask();
void InitActivityFreeCoin();
void InitActivityGrowthBigGift();
void InitActivityHuntShark();
void InitActivityMagic();
void InitGame();
void InitLed();
void InitLobby();
/// The rooms, the configuration and the menu; right after `InitLobby`.
void InitLobbyRooms();
/// The lobby's rewards, red dots and poster; right after `InitLobbyRooms`.
void InitLobbyNotices();
void InitMain();
void InitPlay();
/// The skills' part of the table.
void InitPlaySkill();
void InitPlayBoss();
void InitPlayDrill();
void InitPlayHammer();
void InitPlayDragonPlate();
void InitPlayLanternFish();
void InitPlaySbomb();
void InitBenefit();
void InitMiniGame();
void InitGoldenPig();
void InitArena();
void InitGrowthGift();
void InitBag();
void InitRarevuv();
void InitNewbieReward();
void InitShopGift();
void InitDole();
void InitRating();
void InitArtifact();
void InitGodOfWealth();
void InitNianMonster();
void InitNewBieTask();
void InitPlayRuLaiShenZhang();
void InitWeaponPrivilege();
void InitMonopoly();
void InitAchiecement();
void InitFlapFace();
void InitFmod();
void InitActivityPearlGift();
void InitOnlineGift();
void InitPushGift();
void InitHandlerForceGuide();
void InitShenniu();
void InitActivityLuckyWheel();
void InitHatch();
void InitCompetition();
void InitEquipment();
void InitCannonGift();

}  // namespace Fish::Handlers
