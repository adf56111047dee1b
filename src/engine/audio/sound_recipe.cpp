/*
 * Turns a sound document into a flat list of tones with absolute start times, plus the settings of
 * the whole sound. ReadRecipe goes through the layers; AddLayer reads a layer's voice once and
 * copies it for each repeat and note, while AddNotes moves the start time along. Keys and ranges
 * are checked on the way, and the synthesis relies on some of those ranges for its divisions. The
 * length is settled last, since its default depends on where the tones end.
 */
#include "engine/audio/sound_recipe.h"

#include <cmath>

#include "engine/audio/document_fields.h"
#include "engine/base/text.h"

namespace engine {

using namespace document_fields;

namespace {

using Tone = SoundRecipe::Tone;

constexpr float kLongestSound = 120;
constexpr float kHighestPitch = 10000;
constexpr int kMostRepeats = 256;
// The echoes that the default length leaves room for. At the default feedback of 0.3 the fourth is
// down to 0.3^4, about 0.8% of the sound.
constexpr int kAudibleEchoes = 4;
// In the order of SoundRecipe::Wave, because ReadWave casts the index: "saw" at 3 is Wave::Saw.
constexpr std::array<std::string_view, 6> kWaveNames{"sine", "triangle", "square", "saw", "bell", "noise"};

float Duration(const Document* node, float fallback) { return Number(node, fallback, 0, kLongestSound); }

/// "A4" is 440 Hz; "C#5" and "Eb3" work too.
std::optional<float> NoteFrequency(std::string_view name) {
    // A letter's position is its semitone above C, with spaces for the black keys. A is at 9, so
    // A4 is 4 * 12 + 9 = 57; C#5 is 61, four semitones higher, or about 554 Hz.
    constexpr std::string_view kScale = "C D EF G A B";
    constexpr int kSemitonesToA4 = 57;
    if (name.size() < 2 || !IsLetter(name[0]) || !Contains(kScale, name.substr(0, 1))) return std::nullopt;
    int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    // A lone "Eb" ends here: with an accidental the name needs three characters.
    if (name.size() != (accidental ? 3 : 2) || !IsDigit(name.back())) return std::nullopt;
    int semitones = (name.back() - '0') * 12 + static_cast<int>(kScale.find(name[0])) + accidental;
    return 440 * std::exp2(static_cast<float>(semitones - kSemitonesToA4) / 12);
}

float Frequency(const Document& node) {
    auto note = NoteFrequency(node.Text());
    // The lower bound of 1 matters, since the synthesis divides by a sweep's first value.
    return note ? *note : Number(&node, 0, 1, kHighestPitch);
}

SoundRecipe::Sweep ReadSweep(const Document* node, float fallback) {
    if (!node) return {fallback, fallback};
    if (node->kind != Document::Kind::List) return {Frequency(*node), Frequency(*node)};
    if (node->Items().size() != 2) node->Fail("expected a frequency or [from, to]");
    return {Frequency(node->Items()[0]), Frequency(node->Items()[1])};
}

SoundRecipe::Wave ReadWave(const Document* node) {
    if (!node) return SoundRecipe::Wave::Sine;
    auto found = std::ranges::find(kWaveNames, node->Text());
    if (found == kWaveNames.end()) node->Fail("expected one of " + Join(kWaveNames, ", "));
    return static_cast<SoundRecipe::Wave>(found - kWaveNames.begin());
}

/// What all tones of a layer share.
Tone ReadVoice(const Document& layer) {
    Tone tone{.wave = ReadWave(layer.Find("wave")),
              .start = Duration(layer.Find("at"), 0),
              .length = Duration(layer.Find("length"), 0.2f),
              .pitch = ReadSweep(layer.Find("pitch"), 440),
              .lowpass = ReadSweep(layer.Find("lowpass"), 0),
              .volume = Number(layer.Find("volume"), 1, 0, 10),
              .attack = Duration(layer.Find("attack"), 0.004f),
              .decay = Duration(layer.Find("decay"), 0),
              .release = Duration(layer.Find("release"), 0.03f)};
    if (const Document* vibrato = layer.Find("vibrato")) {
        ExpectKeys(*vibrato, {"rate", "semitones"});
        tone.vibratoRate = Number(vibrato->Find("rate"), 6, 0, 1000);
        tone.vibratoSemitones = Number(vibrato->Find("semitones"), 0.3f, 0, 24);
    }
    return tone;
}

/// Plays "C4 E4:2 - C4+G4" from `tone.start` on; returns when the last step ends.
float AddNotes(const Document& notes, Tone tone, float step, bool ownLength, std::vector<Tone>& tones) {
    for (const std::string& word : SplitAny(notes.Text(), " \n|", EmptyPieces::Drop)) {
        std::vector<std::string> parts = Split(word, ':');
        // Text that is no number becomes 0 and is refused below along with zero and negative
        // counts.
        float steps = parts.size() == 1 ? 1 : TryParseFloat(parts.back()).value_or(0);
        if (steps <= 0 || parts.size() > 2) notes.Fail(Format("'{0}' has no valid number of steps", word));
        if (!ownLength) tone.length = steps * step;
        for (const std::string& name : Split(parts[0], '+')) {
            if (name == "-") continue;
            tones.push_back(tone);
            // "x" sounds at the layer's own pitch, which the copy already has.
            if (name == "x") continue;
            auto frequency = NoteFrequency(name);
            if (!frequency) notes.Fail(Format("'{0}' is not a note", name));
            tones.back().pitch = {*frequency, *frequency};
        }
        // Once per word, not per name: the notes of a chord start together, and a rest takes time
        // too.
        tone.start += steps * step;
    }
    return tone.start;
}

/// Returns when the layer's last step ends.
float AddLayer(const Document& layer, float recipeStep, std::vector<Tone>& tones) {
    ExpectKeys(layer, {"wave", "at", "length", "pitch", "lowpass", "volume", "attack", "decay", "release", "vibrato",
                       "notes", "step", "repeat"});
    Tone tone = ReadVoice(layer);
    const Document* notes = layer.Find("notes");
    // Without notes, repeats follow end to end by default: a length of 0.2 from 0.5, three times,
    // starts at 0.5, 0.7 and 0.9.
    float step = Duration(layer.Find("step"), notes ? recipeStep : tone.length);
    for (int left = RoundToInt(Number(layer.Find("repeat"), 1, 1, kMostRepeats)); left > 0; --left) {
        if (notes) {
            tone.start = AddNotes(*notes, tone, step, layer.Find("length") != nullptr, tones);
        } else {
            tones.push_back(tone);
            tone.start += step;
        }
    }
    return tone.start;
}

SoundRecipe ReadRecipe(const Document& root) {
    ExpectKeys(root, {"layers", "volume", "step", "length", "seamless", "echo"});
    SoundRecipe recipe{.volume = Number(root.Find("volume"), 0.5f, 0, 1),
                       .seamless = root.Find("seamless") && root.Find("seamless")->As<bool>()};
    if (const Document* echo = root.Find("echo")) {
        ExpectKeys(*echo, {"delay", "feedback"});
        // The minimum of 0.001 s is 32 samples, which keeps the echo's delay line from being
        // empty.
        recipe.echoDelay = Number(echo->Find("delay"), 0.12f, 0.001f, 2);
        recipe.echoFeedback = Number(echo->Find("feedback"), 0.3f, 0, 0.9f);
    }

    float lastStep = 0, lastSound = 0;
    for (const Document& layer : Required(root, "layers").Items())
        lastStep = std::max(lastStep, AddLayer(layer, Duration(root.Find("step"), 0.1f), recipe.tones));
    for (const Tone& tone : recipe.tones) lastSound = std::max(lastSound, tone.start + tone.length + tone.release);
    if (std::max(lastStep, lastSound) > kLongestSound) root.Fail(Format("longer than {0} seconds", kLongestSound));
    // A seamless sound ends on its last step, and its releases wrap round to the start. Any other
    // lasts until the last release plus four echoes: 1 s with a delay of 0.12 gives 1.48 s.
    // Without an echo the delay is 0 and adds nothing.
    recipe.length =
        Duration(root.Find("length"), recipe.seamless ? lastStep : lastSound + kAudibleEchoes * recipe.echoDelay);
    return recipe;
}

}  // namespace

SoundRecipe SoundRecipe::Parse(const AssetFile& file) { return ReadRecipe(Document::Parse(file)); }

}  // namespace engine
