#pragma once

#include "engine/base/error.h"
#include "engine/base/json.h"

// The stand-in uses the engine's basic names as its own.
namespace standin {
using namespace engine;
}
