#pragma once

namespace engine {}

// The code of the fish game uses the engine's names as its own.
namespace Fish {
using namespace engine;
}
