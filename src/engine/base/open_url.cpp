/*
 * Hands web and store addresses to the desktop by starting xdg-open, or notes them in a list while
 * recording is on. OpenUrl checks the scheme, then asks MayReach about web addresses, and after
 * that takes the lock to choose between noting and starting. One mutex guards both the notes and
 * the list of started processes.
 */
#include "engine/base/open_url.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/base/web_gate.h"

namespace engine {

namespace {

std::mutex mutex;
// Empty optional: addresses are really opened. An engaged one, even with no entries yet, means
// they are noted instead.
std::optional<std::vector<std::string>> recorded;
std::vector<pid_t> openers;

bool HasScheme(std::string_view url, std::initializer_list<std::string_view> schemes) {
    // The cast keeps the bytes of UTF-8 characters, negative where char is signed, from counting
    // as control characters.
    auto isUnprintable = [](char c) { return static_cast<uint8_t>(c) <= ' ' || c == '\x7F'; };
    auto beginsUrl = [&](std::string_view scheme) {
        return url.size() > scheme.size() && EqualsIgnoreCase(url.substr(0, scheme.size()), scheme);
    };
    return std::ranges::none_of(url, isUnprintable) && std::ranges::any_of(schemes, beginsUrl);
}

// The rest of the address may hold a token, so only this is logged.
std::string_view SchemeOf(std::string_view url) {
    const size_t end = url.find(':');
    const std::string_view scheme = url.substr(0, end);
    auto inScheme = [](char c) { return std::isalnum(static_cast<uint8_t>(c)) || c == '+' || c == '-' || c == '.'; };
    if (end == std::string_view::npos || scheme.empty() || !std::ranges::all_of(scheme, inScheme)) return "(none)";
    return scheme;
}

// The opener may live as long as the browser, so it is not waited for; those that have ended are collected here.
bool StartOpener(std::string url) {
    // With WNOHANG, waitpid gives 0 while the process runs. Its id (ended, now reaped) or -1
    // (nothing to wait for) both drop the entry, so ended openers don't pile up as zombies.
    std::erase_if(openers, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });
    std::string program = "xdg-open";
    char* arguments[] = {program.data(), url.data(), nullptr};
    pid_t opener = 0;
    // No shell is involved: the address is one argument, and an & or ; in it reaches xdg-open
    // unchanged.
    if (posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
    openers.push_back(opener);
    return true;
}

}  // namespace

bool IsWebAddress(std::string_view url) { return HasScheme(url, {"http://", "https://"}); }
bool IsStoreAddress(std::string_view url) { return HasScheme(url, {"market://", "itms-apps://"}); }

bool OpenUrl(std::string_view url) {
    if (!IsWebAddress(url) && !IsStoreAddress(url)) {
        Log::Warning("Not opening an address of the scheme '{0}': it is neither a web nor a store address",
                     SchemeOf(url));
        return false;
    }
    if (IsWebAddress(url) && !MayReach(url)) return false;  // The gate has said why.
    std::lock_guard lock(mutex);
    // The checks above apply while recording too, so a refused address is not noted.
    if (recorded) {
        recorded->emplace_back(url);
        return true;
    }
    bool started = StartOpener(std::string(url));
    // The caller tells the player.
    if (!started)
        Log::Info("Cannot open {0}: xdg-open does not start", IsWebAddress(url) ? LoggableUrl(url) : SchemeOf(url));
    return started;
}

void RecordOpenedUrls(bool record) {
    std::lock_guard lock(mutex);
    if (record)
        recorded.emplace();
    else
        recorded.reset();
}

std::vector<std::string> OpenedUrls() {
    std::lock_guard lock(mutex);
    return recorded.value_or(std::vector<std::string>());
}

}  // namespace engine
