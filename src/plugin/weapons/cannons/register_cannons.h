#pragma once

namespace Fish {

void RegisterCannons();

}  // namespace Fish
