#pragma once

/// The steps of `Handler::Init`, in the order in which it runs them: listeners of one key are called in the order in
/// which they were added. Each step stands at the end of its family's file, below the handlers that it registers.
/// Register plain functions, which compare equal from one start of the game to the next. The steps of the features
/// above this folder are run by the wiring right after `Handler::Init` (mini-game, arena, rarevuv, hatch) or by their
/// model when it is first made (board game, world boss, hunt shark); the other features register their keys beside
/// their models, where those start.
namespace Fish::Handlers {

void InitActivityHuntShark();
void InitGame();
void InitLed();
void InitLobby();
/// The rooms, the configuration and the menu; right after `InitLobby`.
void InitLobbyRooms();
/// The lobby's rewards, red dots and poster; right after `InitLobbyRooms`.
void InitLobbyNotices();
void InitPlay();
/// The skills' part of the table.
void InitPlaySkill();
void InitPlayBoss();
void InitPlayDrill();
void InitPlayHammer();
void InitPlayDragonPlate();
void InitPlayLanternFish();
void InitPlaySbomb();
void InitMiniGame();
void InitArena();
void InitBag();
void InitRarevuv();
void InitArtifact();
void InitGodOfWealth();
void InitNianMonster();
void InitPlayRuLaiShenZhang();
void InitWeaponPrivilege();
void InitMonopoly();
void InitFlapFace();
void InitFmod();
void InitShenniu();
void InitHatch();
void InitEquipment();
void InitCannonGift();

}  // namespace Fish::Handlers
