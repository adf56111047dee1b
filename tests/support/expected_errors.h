#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"

// A test fails when an error is logged that it did not declare here first. Declarations last until the test ends.

/// The test must log at least one error that contains `fragment`.
void ExpectError(std::string fragment);
/// The test may log errors that contain `fragment`.
void AllowError(std::string fragment);

/// The lines of that level logged so far in this test.
std::vector<std::string> LoggedLines(engine::LogLevel level);
/// Whether a line of any level contained `fragment`.
bool WasLogged(std::string_view fragment);

/// For main(): forgets the last test's lines and declarations.
void BeginWatchingLog();
/// For main(): what was logged without being declared, or expected without being logged.
std::vector<std::string> EndWatchingLog();
