#pragma once

namespace Fish {

void RegisterIdle();

}  // namespace Fish
