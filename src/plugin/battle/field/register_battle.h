#pragma once

namespace Fish {

/// Registers the table's state, the battle views, the fish and the bullets.
void RegisterBattle();

}  // namespace Fish
