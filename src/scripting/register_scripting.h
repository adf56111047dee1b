#pragma once

namespace Scripting {

/// Registers the script bridges of the hall and the fish game, and puts them where host and game look for them.
void RegisterScripting();
/// Puts the script state out of use at the program's end: a client started after it begins with none.
void ShutdownScripting();

}  // namespace Scripting
