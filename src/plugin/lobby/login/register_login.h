#pragma once

namespace Fish {

/// The login screen, its panels and the legal pages.
void RegisterLogin();

}  // namespace Fish
