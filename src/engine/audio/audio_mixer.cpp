/*
 * Builds a tree of volume groups from a mixer document and lets parameters change their levels
 * afterwards. Load adds the groups one by one, each pointing at the group it plays into, which may
 * belong to another mixer. A parameter shares the group object with the list, so SetFloat reaches
 * every sound that asks the group for its Gain(), which multiplies along the chain of outputs.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>
#include <set>

#include "engine/assets/assets.h"
#include "engine/audio/document_fields.h"

namespace engine {

using namespace document_fields;

namespace {

constexpr float kLoudestDecibels = 20;

std::shared_ptr<AudioMixerGroup> GroupOf(const AudioMixer& mixer, const Document& name) {
    auto group = mixer.FindGroup(name.Text());
    if (!group) name.Fail(Format("unknown group '{0}'", name.Text()));
    return group;
}

std::shared_ptr<AudioMixer> LoadOutputMixer(const Document& name, const AssetFile& from) {
    // The paths whose output mixer is being loaded at the moment. Meeting one again means a cycle,
    // which would otherwise recurse without end. That failure is raised outside the try, so the
    // entry stays until the outer call that made it erases it.
    static std::set<std::string> loading;
    if (!loading.insert(from.path).second) name.Fail("the mixers play into each other");
    try {
        auto mixer = Assets::LoadNear<AudioMixer>(name.Text(), from.path);
        loading.erase(from.path);
        return mixer;
    } catch (const std::exception& error) {
        loading.erase(from.path);
        name.Fail(error.what());
    }
}

}  // namespace

// Decibels add up where factors multiply: a group at -20 that plays into one at -20 gives 0.1 *
// 0.1 = 0.01. The lowest level is exactly 0, not the 0.0001 that the formula gives for -80.
float AudioMixerGroup::Gain() const {
    if (decibels <= kSilentDecibels) return 0;
    return std::pow(10.f, decibels / 20) * (output ? output->Gain() : 1);
}

std::shared_ptr<AudioMixer> AudioMixer::Load(const AssetFile& file) {
    const Document root = Document::Parse(file);
    ExpectKeys(root, {"output", "groups"});
    auto mixer = std::make_shared<AudioMixer>();
    std::shared_ptr<AudioMixerGroup> mixerOutput;
    if (const Document* output = root.Find("output")) {
        ExpectKeys(*output, {"mixer", "group"});
        mixer->outputMixer_ = LoadOutputMixer(Required(*output, "mixer"), file);
        mixerOutput = GroupOf(*mixer->outputMixer_, Required(*output, "group"));
    }
    for (const Document& entry : Required(root, "groups").Members()) {
        ExpectKeys(entry, {"parameter", "output", "decibels"});
        const Document* parameter = entry.Find("parameter");
        const Document* output = entry.Find("output");
        // The output is looked up before this group is added, so it can only name a group already
        // read. That rules out cycles within one mixer. Without an output of its own, a group
        // plays into the mixer's, or into nothing.
        auto group = mixer->AddGroup(entry.key, parameter ? parameter->Text() : "",
                                     output ? GroupOf(*mixer, *output) : mixerOutput);
        group->decibels = Number(entry.Find("decibels"), 0, AudioMixerGroup::kSilentDecibels, kLoudestDecibels);
    }
    return mixer;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, const std::string& parameter,
                                                      std::shared_ptr<AudioMixerGroup> output) {
    auto group = std::make_shared<AudioMixerGroup>(AudioMixerGroup{std::move(name), 0, std::move(output)});
    if (!parameter.empty()) parameters_[parameter] = group;
    return groups_.emplace_back(group);
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(const std::string& name) const {
    auto found = std::ranges::find(groups_, name, &AudioMixerGroup::name);
    return found == groups_.end() ? nullptr : *found;
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
    auto found = parameters_.find(parameter);
    if (found == parameters_.end()) return false;
    found->second->decibels = std::clamp(decibels, AudioMixerGroup::kSilentDecibels, kLoudestDecibels);
    return true;
}

std::optional<float> AudioMixer::GetFloat(const std::string& parameter) const {
    auto found = parameters_.find(parameter);
    return found == parameters_.end() ? std::nullopt : std::optional(found->second->decibels);
}

}  // namespace engine
