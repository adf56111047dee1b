#pragma once

#include <string>
#include <string_view>

namespace Host {

/// A value as it goes into a query that the services read raw: letters, digits, "-._~" and Base64's "+/=" stay as
/// they are, and everything that could end or change the request is percent-encoded.
std::string QueryValue(std::string_view value);

}  // namespace Host
