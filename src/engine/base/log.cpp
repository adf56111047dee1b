#include "engine/base/log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

#include "engine/base/error.h"
#include "engine/base/log_level.h"
#include "engine/base/text.h"

namespace engine {

namespace {

constexpr std::string_view kMask = "***";
constexpr std::array<const char*, 4> kLevelNames{"debug", "info", "warning", "error"};

// Compared in lower case and without underscores or hyphens.
constexpr std::string_view kSecretEndings[] = {
    "password",   "passwd",     "pwd",           "token",    "secret",    "authcode",    "smscode",
    "vcode",      "verifycode", "authorization", "idcard",   "idnumber",  "appkey",      "signkey",
    "sessionkey", "usersig",    "authorcode",    "idcardno", "citizenid", "citizenname", "truename"};

constexpr const char* kLevelVariable = "FISHHALL_LOG";

/// The level that the environment asks for.
std::optional<LogLevel> AskedLevel() {
    const char* asked = std::getenv(kLevelVariable);
    for (size_t i = 0; asked && i < kLevelNames.size(); ++i)
        if (std::string_view(asked) == kLevelNames[i]) return static_cast<LogLevel>(i);
    return std::nullopt;
}

struct LogState {
    std::recursive_mutex mutex;
    LogLevel terminalLevel = LogLevel::Info;
    std::map<int, Log::Listener> listeners;
    int nextId = 1;
    bool delivering = false;
};

// Never destroyed, so that static destructors can still log.
LogState& State() {
    static auto* state = new LogState;
    return *state;
}

bool IsNameCharacter(char c) { return IsLetter(c) || IsDigit(c) || c == '_' || c == '-'; }

bool NamesSecret(std::string_view name) {
    std::string plain = ToLower(name);
    std::erase_if(plain, [](char c) { return c == '_' || c == '-'; });
    return std::ranges::any_of(kSecretEndings, [&](std::string_view ending) { return plain.ends_with(ending); });
}

/// The name in front of the ':' or '=' at `separator`.
std::string_view NameBefore(std::string_view text, size_t separator) {
    size_t end = text.substr(0, separator).find_last_not_of("\\\"' ") + 1;
    size_t begin = end;
    while (begin > 0 && IsNameCharacter(text[begin - 1])) --begin;
    return text.substr(begin, end - begin);
}

/// Where the value at or after `from` begins and ends, without its quotes.
std::pair<size_t, size_t> FindValue(std::string_view text, size_t from) {
    auto found = [&](size_t position) { return std::min(position, text.size()); };
    size_t begin = found(text.find_first_not_of(' ', from));
    size_t quote = found(text.find_first_not_of('\\', begin));
    if (quote == text.size() || (text[quote] != '"' && text[quote] != '\''))
        return {begin, found(text.find_first_of("&,;}\"\r\n", begin))};

    // Quoting inside quotes doubles the backslashes, so the opening quote tells how the closing one looks.
    size_t escapes = quote - begin, run = 0;
    for (size_t at = quote + 1; at < text.size(); ++at) {
        if (text[at] == text[quote] && run % (2 * escapes + 2) == escapes) return {quote + 1, at - escapes};
        run = text[at] == '\\' ? run + 1 : 0;
    }
    return {quote + 1, text.size()};
}

void Deliver(LogState& state, LogLevel level, const std::string& message) {
    state.delivering = true;
    for (const auto& entry : std::map(state.listeners))
        if (state.listeners.contains(entry.first)) Guarded("log listener", [&] { entry.second(level, message); });
    state.delivering = false;
}

}  // namespace

bool NamesCredential(std::string_view name) { return NamesSecret(name); }

std::string MaskCredentials(std::string_view text) {
    std::string masked;
    size_t copied = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        if ((text[at] != ':' && text[at] != '=') || !NamesSecret(NameBefore(text, at))) continue;
        auto [begin, end] = FindValue(text, at + 1);
        if (begin == end) continue;
        masked.append(text.substr(copied, begin - copied)).append(kMask);
        at = copied = end;
    }
    return masked.append(text.substr(copied));
}

void Log::Write(LogLevel level, std::string_view pattern, std::span<const FormatArg> args) {
    std::string message = MaskCredentials(FormatMessage(pattern, args));
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (level >= state.terminalLevel)
        std::fprintf(stderr, "%s: %s\n", kLevelNames.at(static_cast<size_t>(level)), message.c_str());
    if (!state.delivering) Deliver(state, level, message);
}

void Log::SetTerminalLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().terminalLevel = level;
}

void QuietLogUnlessAsked() { Log::SetTerminalLevel(AskedLevel().value_or(LogLevel::Warning)); }

int Log::AddListener(Listener listener) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.listeners.emplace(state.nextId, std::move(listener));
    return state.nextId++;
}

void Log::RemoveListener(int id) {
    std::lock_guard lock(State().mutex);
    State().listeners.erase(id);
}

}  // namespace engine
