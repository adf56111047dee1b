#pragma once

namespace engine {

/// Registers the widgets and the font loader, and gives input and layout their places in the frame.
void RegisterUi();

}  // namespace engine
