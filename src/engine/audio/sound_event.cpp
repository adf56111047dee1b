/*
 * Maps event paths to clips and plays them as sounds. Parse turns a bank file and the clips in its
 * folder into a list of events, Load puts the bank into the shared map, and FindEvent searches the
 * banks there. An instance then plays the section that its parameter picks. It keeps volume, pause
 * and section itself, so they can be set before Start and hold for each later one.
 */
#include "engine/audio/sound_event.h"

#include <map>

#include "engine/assets/assets.h"
#include "engine/assets/document.h"
#include "engine/audio/sound.h"
#include "engine/base/log.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<const SoundBank>, std::less<>> loadedBanks;

void ReadSections(const Document& entry, const std::string& folder, SoundEvent& event) {
    const Document* parameter = entry.Find("parameter");
    const Document* sections = entry.Find("sections");
    if (!parameter || !sections || sections->Items().empty()) entry.Fail("expected a parameter and its sections");
    event.parameter = parameter->Text();
    for (const Document& section : sections->Items()) {
        event.sections.push_back(folder + '/' + section.Text());
        // A wrong name is reported while the bank is parsed, at the line that holds it, and not
        // when the event is first played.
        if (!Assets::Find<AudioClip>(event.sections.back())) section.Fail("there is no such clip in the bank's folder");
    }
}

}  // namespace

void SoundEvent::LoadSampleData() const {
    // Samples() is called for its effect: the clip makes its samples and keeps them.
    for (const std::string& address : sections) Assets::Load<AudioClip>(address)->Samples();
}

std::shared_ptr<SoundBank> SoundBank::Parse(const AssetFile& file) {
    const Document document = Document::Parse(file);
    // The defaults are read in a pass of their own, before an event copies them, so they apply
    // wherever they stand in the file.
    SoundEvent common;
    for (const Document& member : document.Members()) {
        if (member.key == "loop")
            common.loop = member.As<bool>();
        else if (member.key == "fadeOut")
            common.fadeOut = member.As<float>();
        else if (member.key != "events")
            member.Fail("expected loop, fadeOut or events");
    }

    auto bank = std::make_shared<SoundBank>();
    bank->name = file.Name();
    // The reference points into the vector and holds only until the next event is added, so each
    // caller uses it up at once. In the bank "ui" the name "click" gives the path
    // "event:/ui/click".
    const auto add = [&](std::string_view name) -> SoundEvent& {
        bank->events.push_back(common);
        bank->events.back().path = Format("{0}{1}/{2}", SoundEvent::kPrefix, bank->name, name);
        return bank->events.back();
    };
    if (const Document* events = document.Find("events"))
        for (const Document& entry : events->Members()) ReadSections(entry, file.address, add(entry.key));
    // Each listed clip is also an event of its own, named by its address without the folder. The
    // events from the document were added before, so FindEvent meets them first if a name occurs
    // twice.
    for (const std::string& path : Assets::List(file.address))
        add(AddressOf(path).substr(file.address.size() + 1)).sections = {AddressOf(path)};
    return bank;
}

void SoundBank::Load(std::shared_ptr<const SoundBank> bank) { loadedBanks[bank->name] = bank; }

void SoundBank::Unload(std::string_view name) { loadedBanks.erase(std::string(name)); }

std::shared_ptr<const SoundEvent> SoundBank::FindEvent(std::string_view path) {
    for (const auto& [name, bank] : loadedBanks)
        for (const SoundEvent& event : bank->events)
            if (event.path == path) return {bank, &event};
    Log::Warning("No loaded sound bank has the event {0}", path);
    return nullptr;
}

void SoundEventInstance::Start() {
    // The earlier sound may still be fading out while the new one begins, since the instance has
    // let go of it.
    Stop(true);
    const auto clip = Assets::Find<AudioClip>(event_->sections[section_]);
    if (clip) sound_ = Sound::Play(clip, {.volume = volume_, .loop = event_->loop, .paused = paused_});
}

void SoundEventInstance::Stop(bool allowFadeOut) {
    if (sound_) std::exchange(sound_, nullptr)->Stop(allowFadeOut && !paused_ ? event_->fadeOut : 0);
}

bool SoundEventInstance::IsStopped() const { return !sound_ || sound_->HasEnded(); }

void SoundEventInstance::SetPaused(bool paused) {
    paused_ = paused;
    if (sound_) sound_->options.paused = paused;
}

void SoundEventInstance::SetVolume(float volume) {
    volume_ = volume;
    if (sound_) sound_->options.volume = volume;
}

void SoundEventInstance::SetParameter(std::string_view name, float value) {
    if (name != event_->parameter || std::isnan(value)) return;
    // Cuts off the fraction and limits the index to the sections: with three of them 1.9 picks 1,
    // 7 picks 2 and -1 picks 0. Not-a-number was turned away above because clamp would let it
    // through to the cast.
    const auto section = static_cast<size_t>(std::clamp<float>(value, 0, event_->sections.size() - 1));
    // Only a change of section restarts the sound, so a value set every frame does not. While
    // stopped, the section is just remembered for the next Start.
    if (std::exchange(section_, section) != section && !IsStopped()) Start();
}

}  // namespace engine
