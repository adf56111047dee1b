#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// An "http://" or "https://" address without blanks or control characters.
bool IsWebAddress(std::string_view url);
/// The same for the schemes of the app stores.
bool IsStoreAddress(std::string_view url);

/// Hands a web or store address to the desktop; a web address only where `MayReach` lets it go. Anything else is
/// refused with a warning. True when it was handed over.
bool OpenUrl(std::string_view url);

/// From now on OpenUrl only notes its addresses in OpenedUrls; with false, it opens them again.
void RecordOpenedUrls(bool record = true);
std::vector<std::string> OpenedUrls();

}  // namespace engine
