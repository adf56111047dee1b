/*
 * Decides which web addresses and which host and port pairs the program may contact. Web addresses
 * are parsed by curl, sorted into a Reach and, unless they lead to this machine, compared with the
 * origins in the settings. Plain connections are compared with the endpoints from the same
 * settings and then with the peers that AdmitServerPeer added while running. Those peers count for
 * MayConnect only and open no web address. Hosts are compared in lower case and with an explicit
 * port.
 */
#include "engine/base/web_gate.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <set>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/settings.h"
#include "engine/base/text.h"

namespace engine {

namespace {

struct FreeUrl {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

/// An address as the web client reads it.
class Parsed {
public:
    explicit Parsed(std::string_view url)
        : ok_(curl_url_set(url_.get(), CURLUPART_URL, Replace(url, " ", "%20").c_str(), 0) == CURLUE_OK) {}

    bool Ok() const { return ok_; }
    std::string Part(CURLUPart part, unsigned flags = 0) const {
        char* text = nullptr;
        curl_url_get(url_.get(), part, &text, flags);
        // Frees curl's string on return, after the result has been copied from it. A part that is
        // missing leaves null and reads as empty.
        std::unique_ptr<char, decltype(&curl_free)> owned(text, &curl_free);
        return text ? text : "";
    }
    // The default port is filled in, so an https address without a port equals the same one with
    // port 443.
    std::string Origin() const {
        return ToLower(Format("{0}://{1}:{2}", Part(CURLUPART_SCHEME), Part(CURLUPART_HOST),
                              Part(CURLUPART_PORT, CURLU_DEFAULT_PORT)));
    }
    // IPv6 hosts lose their brackets here as in EndpointOf; the two must build the same form, or
    // MayConnect finds no match.
    std::string Endpoint() const {
        return ToLower(
            Format("{0}:{1}", TrimView(Part(CURLUPART_HOST), "[]"), Part(CURLUPART_PORT, CURLU_DEFAULT_PORT)));
    }

private:
    std::unique_ptr<CURLU, FreeUrl> url_{curl_url()};
    bool ok_;
};

enum class Reach { Malformed, NotWeb, WithUser, ThisMachine, PlainHttp, Elsewhere };

Reach ReachOf(const Parsed& address) {
    if (!address.Ok()) return Reach::Malformed;
    const std::string scheme = address.Part(CURLUPART_SCHEME);
    if (scheme != "https" && scheme != "http") return Reach::NotWeb;
    const bool thisMachine = IsLoopbackHost(address.Part(CURLUPART_HOST));
    if (scheme == "http" && !thisMachine) return Reach::PlainHttp;
    // Tested before the last line, so a user name is refused for this machine too.
    if (!address.Part(CURLUPART_USER).empty()) return Reach::WithUser;
    return thisMachine ? Reach::ThisMachine : Reach::Elsewhere;
}

std::string Why(Reach reach) {
    switch (reach) {
        case Reach::Malformed: return "Malformed URL";
        case Reach::NotWeb: return "Not a web address";
        case Reach::WithUser: return "A web address with a user name goes nowhere";
        case Reach::PlainHttp: return "Plain HTTP is allowed for this machine only";
        // Elsewhere is the case that ends here: the address is acceptable in form, but its origin
        // was not found.
        default: return "Not a host that the settings name";
    }
}

/// What the settings name: scheme, host and port of each address, and its host and port alone.
struct Named {
    std::set<std::string> origins;
    std::set<std::string> endpoints;
};

// A section may hold addresses, lists of them and sections of them.
void AddOrigins(const Json& hosts, Named& named) {
    for (const Json& host : hosts.Items()) AddOrigins(host, named);
    for (const auto& [name, host] : hosts.Members()) AddOrigins(host, named);
    if (!hosts.IsString()) return;
    const Parsed address(hosts.AsString());
    // An address that would be refused for its form, such as plain HTTP to another machine, adds
    // neither origin nor endpoint.
    if (const Reach reach = ReachOf(address); reach == Reach::ThisMachine || reach == Reach::Elsewhere) {
        named.origins.insert(address.Origin());
        named.endpoints.insert(address.Endpoint());
    }
}

/// Worked out again only when the settings change, which the program does once, at start-up.
template <class Ask>
bool InSettings(Ask ask) {
    // Each caller's lambda is a type of its own and so gets its own copy of these three, filled at
    // its first call.
    static std::mutex mutex;
    static std::optional<uint64_t> revision;
    static Named named;
    std::lock_guard lock(mutex);
    // An empty optional differs from any number, so the first call always loads.
    if (revision != Settings::Revision()) {
        revision = Settings::Revision();
        named = {};
        const Json sections = Settings::Get("web.hosts");
        // "web.hosts" lists the names of further settings, and the addresses are gathered from
        // those.
        for (const Json& section : sections.Items()) AddOrigins(Settings::Get(section.AsString()), named);
    }
    // Runs under the lock, so `ask` must not lead back into the same InSettings.
    return ask(named);
}

bool IsNamedInSettings(const std::string& origin) {
    return InSettings([&](const Named& named) { return named.origins.contains(origin); });
}

std::string EndpointOf(std::string_view host, int port) {
    return ToLower(Format("{0}:{1}", TrimView(host, "[]"), port));
}

std::mutex admittedMutex;
std::set<std::string> admitted;

}  // namespace

bool IsLoopbackHost(std::string_view host) {
    std::string name = ToLower(TrimView(host, "[]"));
    in_addr address{};
    // The top byte decides: all of 127.x.x.x is this machine, not just 127.0.0.1.
    if (inet_pton(AF_INET, name.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return name == "localhost" || name == "::1";
}

std::optional<std::string> WhyUnreachable(std::string_view url) {
    const Parsed address(url);
    const Reach reach = ReachOf(address);
    // This machine needs no entry in the settings. An empty result means that the address may be
    // reached.
    if (reach == Reach::ThisMachine || (reach == Reach::Elsewhere && IsNamedInSettings(address.Origin())))
        return std::nullopt;
    // Logs the origin only, which leaves out user name, path and query.
    if (reach != Reach::Malformed && !address.Part(CURLUPART_HOST).empty())
        Log::Warning("Refused a web address of {0}: {1}", address.Origin(), Why(reach));
    return Why(reach);
}

bool MayReach(std::string_view url) { return !WhyUnreachable(url); }

std::string LoggableUrl(std::string_view url) {
    const Parsed address(url);
    if (!address.Ok()) return "(unreadable)";
    // User name, password, port, query and fragment are left out, as they may hold secrets or add
    // nothing.
    return Format("{0}://{1}{2}", address.Part(CURLUPART_SCHEME), address.Part(CURLUPART_HOST),
                  address.Part(CURLUPART_PATH));
}

bool MayConnect(std::string_view host, int port) {
    if (IsLoopbackHost(host)) return true;
    const std::string endpoint = EndpointOf(host, port);
    if (InSettings([&](const Named& named) { return named.endpoints.contains(endpoint); })) return true;
    {
        // The block lets go of the lock before the warning is written.
        std::lock_guard lock(admittedMutex);
        if (admitted.contains(endpoint)) return true;
    }
    Log::Warning("Refused a connection to {0}: Neither a host that the settings name nor a server of the game",
                 endpoint);
    return false;
}

void AdmitServerPeer(std::string_view host, int port) {
    // MayConnect accepts loopback hosts before it looks at the set, so they need no entry.
    if (host.empty() || IsLoopbackHost(host)) return;
    std::lock_guard lock(admittedMutex);
    admitted.insert(EndpointOf(host, port));
}

}  // namespace engine
