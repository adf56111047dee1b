#pragma once

namespace Fish {

void RegisterWings();

}  // namespace Fish
