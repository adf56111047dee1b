#include "app/register_classes.h"

#include "host/foundation/register_foundation.h"
#include "plugin/wiring/fish_game.h"

namespace app {

// One line for each layer. The fish game's features are listed in plugin/wiring.
void RegisterClasses() {
    Host::RegisterFoundation();
    Fish::RegisterFishGame();
}

}  // namespace app
