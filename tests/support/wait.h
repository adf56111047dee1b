#pragma once

#include <functional>
#include <string_view>

/// Waits, in real time, for what another thread is doing. Throws when even a loaded machine would have got there.
void WaitFor(std::string_view what, const std::function<bool()>& done);
