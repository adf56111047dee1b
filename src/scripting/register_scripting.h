#pragma once

namespace Scripting {

/// Registers the script bridges of the hall and the fish game, and puts them where host and game look for them.
void RegisterScripting();

}  // namespace Scripting
