#pragma once

#include "plugin/core/events/event_center.h"

namespace Fish {
struct MsgBallinkoReward;
}  // namespace Fish

// Events of the mini-games.
namespace Fish::Events {

// Card games at the table
/// show
inline constexpr Event<bool> GET_MINI_GAME_DATA{"get_mini_game_data"};
/// seatId, UI point, fishId, show now
inline constexpr Event<int, Vec2, int, bool> DROP_MINI_CARD{"drop_mini_card"};
/// seatId, cardId
inline constexpr Event<int, int> START_MINI_GAME{"start_mini_game"};
/// isEnd, seatId, loc, win, totalWin, reward
inline constexpr Event<int, int, int, int, int, int> MINI_GAME_DRAW{"mini_game_draw"};
/// reward, win, totalWin
inline constexpr Event<int, int, int> MINI_SPIN_OVER{"mini_spin_over"};
/// coin index
inline constexpr Event<int> MINI_BREAK_HEART{"mini_break_heart"};
/// totalWin, seatId
inline constexpr Event<int, int> MINI_GAME_END{"mini_game_end"};
inline constexpr Event<> HIDE_MINI_GAME_BTN{"hide_mini_game_btn"};
inline constexpr Event<> START_MERMAIN_GAME{"start_mermain_game"};
inline constexpr Event<> START_OPEN_CHEST{"start_open_chest"};
inline constexpr Event<> MINI_GAME_REFRESH{"mini_game_refresh"};

// Pinball
/// "Pro" or "notPro"
inline constexpr Event<std::string> EVT_BALLINKO_SHOW{"evt_ballinko_show"};
/// ball
inline constexpr Event<std::shared_ptr<MsgBallinkoReward>> EVT_BALLINKO_START{"evt_ballinko_start"};
inline constexpr Event<> EVT_BALLINKO_CLOSE{"evt_ballinko_close"};
inline constexpr Event<> EVT_BALLINKO_PRO_START{"evt_ballinko_pro_start"};
inline constexpr Event<> EVT_BALLINKO_SHOW_PRO{"evt_ballinko_show_pro"};
inline constexpr Event<> EVT_BALLINKO_SHOW_NOFREE{"evt_ballinko_show_nofree"};
inline constexpr Event<> EVT_BALLINKO_SHOW_PAID_EFFECT{"evt_ballinko_show_paid_effect"};
inline constexpr Event<> EVT_BALLINKO_BUY_RESULT{"evt_ballinko_buy_result"};
inline constexpr Event<> EVT_BALLINKO_SHOW_REAWRD{"evt_ballinko_show_reward"};

// Stacking, jumping and pushing
inline constexpr Event<> EVT_DDL_PUT_DOWN{"evt_ddl_put_down"};
inline constexpr Event<> EVT_DDL_SUCCESS{"evt_ddl_success"};
inline constexpr Event<> EVT_DDL_FAIL{"evt_ddl_fail"};
inline constexpr Event<> EVT_DDL_SET_SCORE{"evt_ddl_set_score"};
inline constexpr Event<> EVT_JUMP_JUMP_START{"evt_jump_jump_start"};
inline constexpr Event<> EVT_JUMP_JUMP_OVER{"evt_jump_jump_over"};
inline constexpr Event<> EVT_PUSH_PUSH_MOVE_BGN{"evt_push_push_move_begin"};
inline constexpr Event<> EVT_PUSH_PUSH_TOUCH_MOUNTAIN{"evt_push_push_touch_mountain"};
/// slot, touched
inline constexpr Event<int, int> EVT_PUSH_PUSH_MOVE_RESULT{"evt_push_push_move_result"};
/// slot, isTouchMountain
inline constexpr Event<int, int> EVT_PUSH_PUSH_MOVE_END{"evt_push_push_move_end"};

}  // namespace Fish::Events
