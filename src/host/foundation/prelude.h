#pragma once

namespace engine {}

// The code of the hall uses the engine's names as its own.
namespace Host {
using namespace engine;
}
