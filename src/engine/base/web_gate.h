#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// "localhost", 127.x.x.x or ::1.
bool IsLoopbackHost(std::string_view host);

/// Why no web request may go to that address and no browser may open it, or nothing when one may. An address may be
/// of this machine, or have the scheme, host and port of an address that one of the settings sections listed in
/// "web.hosts" names. Plain HTTP is for this machine only, and an address with a user name goes nowhere, since a
/// browser may read its host otherwise. The host is read as the web client reads it, and no name is looked up. A
/// refusal of an address that has a host is logged, naming the host.
std::optional<std::string> WhyUnreachable(std::string_view url);
bool MayReach(std::string_view url);

/// The scheme, host and path of a web address, which a log may show: the rest (a user, the query, the fragment) may
/// hold a token. "(unreadable)" for what is no address.
std::string LoggableUrl(std::string_view url);

/// Whether a socket may connect to that host and port: one of this machine, one that an address in the "web.hosts"
/// sections names (with its port, or that of its scheme), or one that a server of the game handed out. A refusal is
/// logged, naming the host and the port.
bool MayConnect(std::string_view host, int port);
/// Records the host and port of a game server that a server's own answer names. Only the code that receives that
/// answer from the web client calls it, never with text that a script gave.
void AdmitServerPeer(std::string_view host, int port);

}  // namespace engine
