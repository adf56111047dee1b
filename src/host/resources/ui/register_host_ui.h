#pragma once

namespace Host {

/// The hall's window framework, and the host's way to open its windows by name.
void RegisterHostUI();

}  // namespace Host
