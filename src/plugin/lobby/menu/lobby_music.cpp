/*
 * Keeps a list of music names whose front entry is the one to play. Special tunes come and go
 * through two events, heard only between OnEnable and OnDisable; their handlers edit the list, and
 * Play compares its front with the name last started.
 */
#include "plugin/lobby/menu/lobby_music.h"

#include "engine/scene/registry.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/app_events.h"
#include "plugin/lobby/menu/setting.h"

namespace Fish {

void LobbyMusic::Describe(Class<LobbyMusic>& c) {
    c.RuntimeField("musics", &LobbyMusic::musics).RuntimeField("currMusic", &LobbyMusic::currMusic);
}

void LobbyMusic::OnStart() {
    Setting::Init();
    // Goes to the back, so a special tune that was put in earlier stays in front.
    musics.emplace_back("bg_lobby");
    Play();
}

void LobbyMusic::OnEnable() {
    EventCenter::Listen(Events::SPECIAL_GAME_MUSIC_BGN, {this, &LobbyMusic::OnSpecialBegin});
    EventCenter::Listen(Events::SPECIAL_GAME_MUSIC_END.name, {this, &LobbyMusic::OnSpecialEnd});
}

void LobbyMusic::OnDisable() {
    EventCenter::Ignore(Events::SPECIAL_GAME_MUSIC_BGN, {this, &LobbyMusic::OnSpecialBegin});
    EventCenter::Ignore(Events::SPECIAL_GAME_MUSIC_END.name, {this, &LobbyMusic::OnSpecialEnd});
}

void LobbyMusic::Play() {
    // Ending a tune further down leaves the front as it was, and the music runs on without a
    // restart.
    if (musics.empty() || musics.front() == currMusic) return;
    currMusic = musics.front();
    Audio::PlayMusic(currMusic);
}

void LobbyMusic::OnSpecialBegin(std::string name) {
    musics.insert(musics.begin(), std::move(name));
    Play();
}

void LobbyMusic::OnSpecialEnd(const ValueList& args) {
    if (args.empty()) return;
    const std::string name = args.at(0).AsText();
    if (const auto found = std::ranges::find(musics, name); found != musics.end()) musics.erase(found);
    if (args.size() <= 1) Play();
}

}  // namespace Fish
