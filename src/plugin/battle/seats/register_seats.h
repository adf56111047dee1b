#pragma once

namespace Fish {

void RegisterSeats();

}  // namespace Fish
