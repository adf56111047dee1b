/*
 * Rounds the server's millisecond clock down: 1999 ms gives 1.
 */
#include "plugin/battle/table/table_clock.h"

#include "plugin/core/util/utils.h"

namespace Fish {

double ServerNowSeconds() { return std::floor(static_cast<double>(Utils::GetServerNowTime()) / 1000); }

}  // namespace Fish
