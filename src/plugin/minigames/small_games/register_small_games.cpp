/*
 * Registers the classes of the stacking, jumping and pushing games in one function; a new class
 * here has to join one of its lists.
 */
#include "engine/scene/registry.h"
#include "plugin/minigames/small_games/jump/jump_main.h"
#include "plugin/minigames/small_games/push/push_push_move.h"
#include "plugin/minigames/small_games/stack_up/stack_up.h"

namespace Fish {

void RegisterSmallGames() {
    Register<StackUp, StackUpModel, StackUpScoreItem, StackUpPlayView, StackUpCollider, StackUpMain, StackUpRuleView,
             StackUpView, StackUpBuyView>();
    Register<JumpMain, PushPushMove>();
}

}  // namespace Fish
