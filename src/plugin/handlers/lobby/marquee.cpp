/*
 * Turns one marquee message into the lines to show, possibly none. MarqueeLines checks the scopes
 * and then takes one of two routes: a message with an action gets at most one line, which LineOf
 * builds from a display text and the parameters, while a message without one supplies its own
 * texts. A missing parameter or an unfit template travels up from Values and Fill as nullopt and
 * ends as an empty list, so the caller needs no error handling. No state is kept between messages,
 * and the random choice comes in through `pick`.
 */
#include "plugin/handlers/lobby/marquee.h"

#include <optional>

#include "engine/base/text.h"
#include "engine/ui/text/rich_text.h"
#include "plugin/config/config.h"
#include "plugin/config/fish_rows.h"
#include "plugin/core/prelude.h"
#include "plugin/messages/notice_records.h"

namespace Fish {
namespace {

constexpr int kJoinedTextGame = 38;
// Both the least number of phrases that the text must have and the range given to `pick`; phrases
// after the fifth are not chosen.
constexpr int kClosingPhrases = 5;
using Params = engine::OrderedMap<std::string, engine::Json>;
using Parts = std::vector<std::string>;

/// A display text split at its "$$" marks.
Parts TemplateParts(std::string_view key) { return Split(Replace(Config::Str(key), "$$", "|"), '|'); }

/// The values of the parameters, as text that a rich-text label shows as it is; none when one is missing. Player names
/// are among them.
std::optional<Parts> Values(const Params& params, std::initializer_list<const char*> keys) {
    Parts values;
    for (const char* key : keys) {
        // One missing key drops the whole set, so a caller that gets values has one for each key,
        // in the order of `keys`, and may index them by position.
        if (!params.contains(key)) return std::nullopt;
        // Without the escape, a player name that contains markup would change how the label draws
        // the line.
        values.push_back(EscapeRichText(params.at(key).ToString()));
    }
    return values;
}

/// The template's parts with the values between them; none when it has too few parts.
std::optional<std::string> Fill(std::string_view key, const Parts& values) {
    // TemplateParts turns "$$" into "|" before it splits, so a "|" in the text itself also counts
    // as a mark.
    const Parts parts = TemplateParts(key);
    // Two values need three parts: "A$$B$$C" with x and y gives "AxByC". An empty part still
    // counts, so a text may begin or end with a mark. Parts beyond the last one needed are left
    // out.
    if (parts.size() < values.size() + 1) return std::nullopt;
    std::string text = parts[0];
    for (size_t i = 0; i < values.size(); ++i) text += values[i] + parts[i + 1];
    return text;
}

// Lists the gains in the order of the message's members. A gain whose name isn't in the table is
// skipped, so the result may be empty.
std::string GainList(const engine::Json& gain) {
    static const std::map<std::string, std::string, std::less<>> kKeys{
        {"chip", "string_led_jinbi"},          {"dmd", "string_led_zuanshi"},
        {"item:13106", "string_led_jiguang1"}, {"item:13107", "string_led_jiguang2"},
        {"item:13108", "string_led_jiguang3"}, {"item:13109", "string_led_jiguang4"},
        {"item:3553", "string_led_jiguang5"}};
    std::string list;
    for (const auto& [name, value] : gain.Members()) {
        if (const auto found = kKeys.find(name); found != kKeys.end())
            list += Config::StrFormat(found->second, value.ToString());
    }
    // Each entry ends with a separator of two characters.
    const std::u32string letters = DecodeUtf8(list);
    // Counted in code points and not in bytes: a separator outside ASCII takes several bytes in
    // UTF-8, and cutting two bytes could split a character. A list of nine code points keeps
    // seven; an empty list is returned as it is.
    return letters.size() < 2 ? list : EncodeUtf8(std::u32string_view(letters).substr(0, letters.size() - 2));
}

std::optional<std::string> KillBoss(const Params& params, const std::function<int(int)>& pick) {
    // The check also guards the `params.at` calls below, which would throw for an absent key. Only
    // the name is used from `values`, at index 1; "gain" and "fishId" are read again as JSON,
    // since they need more than their text.
    const auto values = Values(params, {"gain", "name", "fishId"});
    if (!values) return std::nullopt;
    // A fish that the tables don't know, or too few closing phrases, make no line.
    const auto fish = Config::GetFish(params.at("fishId").AsInt());
    const Parts closing = Split(Config::Str("string_led1_1"), '|');
    if (!fish || std::ssize(closing) < kClosingPhrases) return std::nullopt;
    // Three values, so "string_led1" needs at least four parts: the player, the fish and then the
    // gains.
    const auto text = Fill("string_led1", {(*values)[1], Config::Str(fish->fishName), GainList(params.at("gain"))});
    if (!text) return std::nullopt;
    // `pick` must return 0 to 4. The size check above makes those indexes valid, while `at` throws
    // for one past the end.
    return *text + closing.at(pick(kClosingPhrases));
}

// The first three actions show a fixed text and need no parameters. The others give nullopt when
// something they need is absent, and so does an action without a branch.
std::optional<std::string> LineOf(const MsgLedData& record, const std::function<int(int)>& pick) {
    const Params& p = record.param_s;
    const std::string& action = record.action;
    if (action == "prepareGrabEvlp") return Config::Str("string_led4");
    if (action == "grabingEvlp") return Config::Str("string_led5");
    if (action == "phonefareBossStart") return Config::Str("string_led11");
    if (action == "shuihuReward") {
        // `ts` isn't part of the line, but a message without it is still refused.
        if (record.text_shuihu.empty() || record.ts.empty()) return std::nullopt;
        return record.text_shuihu;
    }
    if (action == "fortune_king_led") {
        const auto values = Values(p, {"userName", "chip"});
        if (!values) return std::nullopt;
        // This text has numbered places, filled by StrFormat; the texts that go through Fill are
        // cut at "$$" marks instead, so the two kinds of text can't be exchanged.
        return Config::StrFormat("string_led_caishendao", (*values)[0], (*values)[1]);
    }
    if (action == "chineseNewYear") {
        const auto values = Values(p, {"name"});
        return values ? Fill("string_led15", *values) : std::nullopt;
    }
    if (action == "smallNianComing") {
        const auto values = Values(p, {"name", "roomName"});
        return values ? Fill("string_led14", *values) : std::nullopt;
    }
    if (action == "severRestart") {
        const auto values = Values(p, {"startTime", "takeMinutes"});
        return values ? Fill("string_led8", *values) : std::nullopt;
    }
    if (action == "killboss") return KillBoss(p, pick);
    return std::nullopt;
}

}  // namespace

std::vector<std::string> MarqueeLines(const MsgLedData& record, const std::map<std::string, std::string>& scopes,
                                      const std::function<int(int)>& pick) {
    // Only the presence of the two keys counts here. Their values aren't compared with the
    // record's scope, which the next line checks against fixed names.
    if (!scopes.contains("scope") || !scopes.contains("scope2")) return {};
    if (record.scope != "hall28" && record.scope != "hall") return {};
    // An action decides the matter alone: when LineOf gives nothing, the record's own `text`
    // entries are not used in its place.
    if (!record.action.empty()) {
        const auto line = LineOf(record, pick);
        return line ? std::vector<std::string>{*line} : std::vector<std::string>{};
    }
    std::vector<std::string> lines;
    for (const auto& entry : record.text) {
        if (const auto text = entry.find("text"); text != entry.end()) lines.push_back(text->second);
    }
    // This game's entries are pieces of one line: "a" and "b" become the single line "ab", where
    // another game would get two lines. The empty check keeps a message without texts from
    // producing one blank line.
    if (record.gameId == kJoinedTextGame && !lines.empty()) return {Join(lines, "")};
    return lines;
}

}  // namespace Fish
