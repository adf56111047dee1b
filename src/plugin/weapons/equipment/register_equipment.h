#pragma once

namespace Fish {

void RegisterEquipment();

}  // namespace Fish
