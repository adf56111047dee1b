/*
 * Loads the quest, festival, rebate, newbie and achievement tables, each from the data table named
 * beside it.
 */
#include "plugin/config/table_fill.h"
#include "plugin/config/tables.h"
#include "plugin/config/task_rows.h"

namespace Fish {

// These are defaulted here, after task_rows.h, because destroying or moving the tables' contents
// needs the complete row types.
TaskTables::TaskTables() = default;
TaskTables& TaskTables::operator=(TaskTables&&) = default;
TaskTables::~TaskTables() = default;

void TaskTables::Load() {
    Fill(matchTask, "ct_match_task");
    Fill(DuanWuTasks, "ct_duanwu_task");
    Fill(DailyQuests, "ct_daily_quest");
    Fill(DailyQuestLuckys, "ct_dailyquest_lucky");
    Fill(DailyQuestRewards, "ct_dailyquest_reward");
    Fill(rebateTasks, "ct_rebate_task");
    Fill(DictMerryChristmasTask, "ct_egg_task");
    Fill(newbieTaskConfig, "ct_newbie_task");
    Fill(achievementCareer, "ct_achievement_career");
    Fill(achievementFish, "ct_achievement_fish");
    Fill(achievementActivity, "ct_achievement_activity");
}

}  // namespace Fish
