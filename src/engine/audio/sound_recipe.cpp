#include "engine/audio/sound_recipe.h"

#include <cmath>

#include "engine/audio/yaml_fields.h"
#include "engine/base/text.h"

namespace engine {

using namespace yaml_fields;

namespace {

using Tone = SoundRecipe::Tone;

constexpr float kLongestSound = 120;
constexpr float kHighestPitch = 10000;
constexpr int kMostRepeats = 256;
constexpr int kAudibleEchoes = 4;
constexpr std::array<std::string_view, 6> kWaveNames{"sine", "triangle", "square", "saw", "bell", "noise"};

float Duration(const YAML::Node& node, float fallback) { return Number(node, fallback, 0, kLongestSound); }

/// "A4" is 440 Hz; "C#5" and "Eb3" work too.
std::optional<float> NoteFrequency(std::string_view name) {
    constexpr std::string_view kScale = "C D EF G A B";
    constexpr int kSemitonesToA4 = 57;
    if (name.size() < 2 || !IsLetter(name[0]) || !Contains(kScale, name.substr(0, 1))) return std::nullopt;
    int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    if (name.size() != (accidental ? 3 : 2) || !IsDigit(name.back())) return std::nullopt;
    int semitones = (name.back() - '0') * 12 + static_cast<int>(kScale.find(name[0])) + accidental;
    return 440 * std::exp2(static_cast<float>(semitones - kSemitonesToA4) / 12);
}

float Frequency(const YAML::Node& node) {
    auto note = NoteFrequency(node.Scalar());
    return note ? *note : Number(node, 0, 1, kHighestPitch);
}

SoundRecipe::Sweep ReadSweep(const YAML::Node& node, float fallback) {
    if (!node) return {fallback, fallback};
    if (!node.IsSequence()) return {Frequency(node), Frequency(node)};
    if (node.size() != 2) Fail(node, "expected a frequency or [from, to]");
    return {Frequency(node[0]), Frequency(node[1])};
}

SoundRecipe::Wave ReadWave(const YAML::Node& node) {
    if (!node) return SoundRecipe::Wave::Sine;
    auto found = std::ranges::find(kWaveNames, node.Scalar());
    if (found == kWaveNames.end()) Fail(node, "expected one of " + Join(kWaveNames, ", "));
    return static_cast<SoundRecipe::Wave>(found - kWaveNames.begin());
}

/// What all tones of a layer share.
Tone ReadVoice(const YAML::Node& layer) {
    Tone tone{.wave = ReadWave(layer["wave"]),
              .start = Duration(layer["at"], 0),
              .length = Duration(layer["length"], 0.2f),
              .pitch = ReadSweep(layer["pitch"], 440),
              .lowpass = ReadSweep(layer["lowpass"], 0),
              .volume = Number(layer["volume"], 1, 0, 10),
              .attack = Duration(layer["attack"], 0.004f),
              .decay = Duration(layer["decay"], 0),
              .release = Duration(layer["release"], 0.03f)};
    if (const YAML::Node vibrato = layer["vibrato"]) {
        ExpectKeys(vibrato, {"rate", "semitones"});
        tone.vibratoRate = Number(vibrato["rate"], 6, 0, 1000);
        tone.vibratoSemitones = Number(vibrato["semitones"], 0.3f, 0, 24);
    }
    return tone;
}

/// Plays "C4 E4:2 - C4+G4" from `tone.start` on; returns when the last step ends.
float AddNotes(const YAML::Node& notes, Tone tone, float step, bool ownLength, std::vector<Tone>& tones) {
    for (const std::string& word : SplitAny(notes.Scalar(), " \n|", EmptyPieces::Drop)) {
        std::vector<std::string> parts = Split(word, ':');
        float steps = parts.size() == 1 ? 1 : TryParseFloat(parts.back()).value_or(0);
        if (steps <= 0 || parts.size() > 2) Fail(notes, Format("'{0}' has no valid number of steps", word));
        if (!ownLength) tone.length = steps * step;
        for (const std::string& name : Split(parts[0], '+')) {
            if (name == "-") continue;
            tones.push_back(tone);
            if (name == "x") continue;
            auto frequency = NoteFrequency(name);
            if (!frequency) Fail(notes, Format("'{0}' is not a note", name));
            tones.back().pitch = {*frequency, *frequency};
        }
        tone.start += steps * step;
    }
    return tone.start;
}

/// Returns when the layer's last step ends.
float AddLayer(const YAML::Node& layer, float recipeStep, std::vector<Tone>& tones) {
    ExpectKeys(layer, {"wave", "at", "length", "pitch", "lowpass", "volume", "attack", "decay", "release", "vibrato",
                       "notes", "step", "repeat"});
    Tone tone = ReadVoice(layer);
    const YAML::Node notes = layer["notes"];
    if (notes && !notes.IsScalar()) Fail(notes, "expected notes in one text");
    float step = Duration(layer["step"], notes ? recipeStep : tone.length);
    for (int left = RoundToInt(Number(layer["repeat"], 1, 1, kMostRepeats)); left > 0; --left) {
        if (notes) {
            tone.start = AddNotes(notes, tone, step, layer["length"].IsDefined(), tones);
        } else {
            tones.push_back(tone);
            tone.start += step;
        }
    }
    return tone.start;
}

SoundRecipe ReadRecipe(const YAML::Node& root) {
    ExpectKeys(root, {"layers", "volume", "step", "length", "seamless", "echo"});
    SoundRecipe recipe{.volume = Number(root["volume"], 0.5f, 0, 1),
                       .seamless = root["seamless"] && root["seamless"].as<bool>()};
    if (const YAML::Node echo = root["echo"]) {
        ExpectKeys(echo, {"delay", "feedback"});
        recipe.echoDelay = Number(echo["delay"], 0.12f, 0.001f, 2);
        recipe.echoFeedback = Number(echo["feedback"], 0.3f, 0, 0.9f);
    }
    if (!root["layers"] || !root["layers"].IsSequence()) Fail(root, "expected a list of 'layers'");

    float lastStep = 0, lastSound = 0;
    for (const YAML::Node& layer : root["layers"])
        lastStep = std::max(lastStep, AddLayer(layer, Duration(root["step"], 0.1f), recipe.tones));
    for (const Tone& tone : recipe.tones) lastSound = std::max(lastSound, tone.start + tone.length + tone.release);
    if (std::max(lastStep, lastSound) > kLongestSound) Fail(root, Format("longer than {0} seconds", kLongestSound));
    recipe.length =
        Duration(root["length"], recipe.seamless ? lastStep : lastSound + kAudibleEchoes * recipe.echoDelay);
    return recipe;
}

}  // namespace

SoundRecipe SoundRecipe::Parse(const std::string& text, std::string_view path) {
    return ReadDocument(text, path, ReadRecipe);
}

}  // namespace engine
