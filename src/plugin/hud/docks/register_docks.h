/*
 * Declares the one call that registers the dock component types.
 */
#pragma once

namespace Fish {

void RegisterDocks();

}
