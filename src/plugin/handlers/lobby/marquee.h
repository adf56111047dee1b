#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Fish {

struct MsgLedData;

/// The lines that a marquee message puts on the marquee. None for a message outside the lobby's scopes, or one that
/// lacks a parameter that its text needs. `pick(n)` chooses one of n closing phrases.
std::vector<std::string> MarqueeLines(const MsgLedData& record, const std::map<std::string, std::string>& scopes,
                                      const std::function<int(int)>& pick);

}  // namespace Fish
