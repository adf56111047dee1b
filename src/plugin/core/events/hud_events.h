#pragma once

#include "plugin/core/events/event_center.h"

namespace Fish {
struct LotteryPrize;
}  // namespace Fish

// Events of the table's heads-up widgets and the docks.
namespace Fish::Events {

// Menu, marquee and docks
inline constexpr Event<> SHOW_GAME_UI_MENU{"show_game_ui_menu"};
inline constexpr Event<> HIDE_GAME_UI_MENU{"hide_game_ui_menu"};
inline constexpr Event<> EVT_DOCK_INITIALIZE{"evt_dock_initialize"};
inline constexpr Event<> REFRESH_GAME_DOCK{"refresh_game_dock"};
inline constexpr Event<> EVT_SHOW_SHARE_DOCK{"evt_show_share_dock"};
/// Which of the table's fold-outs opens ("lottery", "weapons"); the others fold, so that one stands out at a time.
inline constexpr Event<std::string> TABLE_FOLD_OUT{"table_fold_out"};
/// text
inline constexpr Event<std::string> EVT_LED{"red_led"};

// Bonus-fish lottery
/// seatId, reward, userId
inline constexpr Event<int, std::shared_ptr<LotteryPrize>, int64_t> EVT_LOTTERY_RESULT{"lottery_result"};
/// seatId, level, prize
inline constexpr Event<int, int, std::string> EVT_LOTTERY_TIP{"evt_lottery_tip"};
/// cardIndex
inline constexpr Event<int> EVT_LOTTERY_CARD_BTN{"evt_lottery_card_btn"};

// Task titles
/// bundle, title
inline constexpr Event<std::string, std::string> EVT_TASK_TITLE_SHOW{"EVT_TASK_TITLE_SHOW"};
/// bundle, title
inline constexpr Event<std::string, std::string> EVT_TASK_TITLE_HIDE{"EVT_TASK_TITLE_HIDE"};
/// bundle, title
inline constexpr Event<std::string, std::string> EVT_TASK_TITLE_FINISH{"EVT_TASK_TITLE_FINISH"};
/// title
inline constexpr Event<std::string> EVT_TASK_TITLE_CLOSE{"EVT_TASK_TITLE_CLOSE"};
/// title
inline constexpr Event<std::string> EVT_TASK_TITLE_OPEND{"EVT_TASK_TITLE_OPEND"};
inline constexpr Event<> EVT_TASK_TITLE_ALL_HIDE{"EVT_TASK_TITLE_ALL_HIDE"};
inline constexpr Event<> EVT_TASK_TITLE_ALL_RESET{"EVT_TASK_TITLE_ALL_RESET"};

}  // namespace Fish::Events
