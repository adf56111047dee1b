#include "app/register_classes.h"

namespace app {

// One line for each feature.
void RegisterClasses() {}

}  // namespace app
