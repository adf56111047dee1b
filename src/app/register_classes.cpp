#include "app/register_classes.h"

#include "plugin/wiring/fish_game.h"

namespace app {

// One line for each layer. The fish game's features are listed in plugin/wiring.
void RegisterClasses() { Fish::RegisterFishGame(); }

}  // namespace app
