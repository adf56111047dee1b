#include "plugin/config/task_rows.h"

#include "plugin/config/tables.h"

namespace Fish {

Config::DailyQuest Config::DailyQuest::Read(const TableRow& row) {
    return {
        .quest_id = row.IntKey(),
        .quest_description = row.Text("quest_description"),
        .quest_activevalue = row.Int("quest_activevalue"),
        .quest_goal = row.Int("quest_goal"),
        .quest_available = row.Int("quest_available"),
        .quest_icon = row.Text("quest_icon"),
    };
}

Config::DailyQuestReward Config::DailyQuestReward::Read(const TableRow& row) {
    return {
        .reward_lvl = row.IntKey(),
        .active_value = row.Int("active_value"),
        .reward1_type = row.Int("reward1_type"),
        .reward1_number = row.Int("reward1_number"),
        .reward1_icon = row.Text("reward1_icon"),
        .reward2_type = row.Int("reward2_type"),
        .reward2_number = row.Int("reward2_number"),
        .reward2_icon = row.Text("reward2_icon"),
    };
}

Config::DailyQuestLucky Config::DailyQuestLucky::Read(const TableRow& row) {
    return {
        .position_id = row.IntKey(),
        .item_id = row.Int("item_id"),
        .number = row.Int("number"),
        .probability = row.Int("probability"),
        .icon_scale = row.Float("icon_scale"),
        .icon = row.Text("icon"),
    };
}

Config::NewbieTaskConfig Config::NewbieTaskConfig::Read(const TableRow& row) {
    return {
        .quest_id = row.IntKey(),
        .target = row.Text("target"),
        .number = row.Int("number"),
        .reward = row.Int("reward"),
        .reward_number = row.Int("reward_number"),
        .reward_icon = row.Text("reward_icon"),
    };
}

Config::ConfigMatchTask Config::ConfigMatchTask::Read(const TableRow& row) {
    return {
        .quest_id = row.IntKey(),
        .quest_lvl = row.Int("quest_lvl"),
        .quest_scene = row.Int("quest_scene"),
        .quest_time = row.Int("quest_time"),
        .target1 = row.Int("target1"),
        .number1 = row.Int("number1"),
        .target1_icon = row.Text("target1_icon"),
        .target2 = row.Int("target2"),
        .number2 = row.Int("number2"),
        .target2_icon = row.Text("target2_icon"),
        .target3 = row.Int("target3"),
        .number3 = row.Int("number3"),
        .target3_icon = row.Text("target3_icon"),
        .reward = row.Int("reward"),
    };
}

Config::EventTask Config::EventTask::Read(const TableRow& row) {
    return {
        .task_id = row.IntKey(),
        .task_description = row.Text("task_description"),
        .task_viplimit = row.Int("task_viplimit"),
        .task_goal = row.Int("task_goal"),
        .task_weaponlvl = row.Int("task_weaponlvl"),
        .reward = row.Int("reward"),
        .reward_number = row.Int("reward_number"),
        .reward_icon = row.Text("reward_icon"),
    };
}

Config::RebateTask Config::RebateTask::Read(const TableRow& row) {
    return {
        .id = row.IntKey(),
        .accumulative_amount = row.Int("accumulative_amount"),
        .reward1_type = row.Text("reward1_type"),
        .reward2_type = row.Text("reward2_type"),
        .reward3_type = row.Text("reward3_type"),
        .reward1_number = row.Int("reward1_number"),
        .reward2_number = row.Int("reward2_number"),
        .reward3_number = row.Int("reward3_number"),
        .reward1_icon = row.Text("reward1_icon"),
        .reward2_icon = row.Text("reward2_icon"),
        .reward3_icon = row.Text("reward3_icon"),
        .tips1 = row.Text("tips1"),
        .tips2 = row.Text("tips2"),
        .tips3 = row.Text("tips3"),
    };
}

Config::ConfigAchievement Config::ConfigAchievement::Read(const TableRow& row) {
    return {
        .id = row.Key(),
        .sub_title = row.Text("sub_title"),
        .title = row.Text("title"),
        .desc = row.Text("desc"),
        .target = row.Text("target"),
    };
}

Config::Row<Config::DailyQuest> Config::GetDailyQuest(int questId) { return inst.DailyQuests.Find(questId); }

Config::Row<Config::DailyQuestReward> Config::GetDailyQuestReward(int rewardLevel) {
    return inst.DailyQuestRewards.Find(rewardLevel);
}

Config::Row<Config::DailyQuestLucky> Config::GetDailyQuestLucky(int positionId) {
    return inst.DailyQuestLuckys.Find(positionId);
}

Config::Row<Config::NewbieTaskConfig> Config::GetNewbieTask(int id) { return inst.newbieTaskConfig.Find(id); }

Config::Row<Config::ConfigMatchTask> Config::GetMatchTask(int id) { return inst.matchTask.Find(id); }

Config::Row<Config::DuanWuTask> Config::GetDuanWuTask(int taskId) { return inst.DuanWuTasks.Find(taskId); }

Config::Row<Config::RebateTask> Config::GetRebateTask(int taskId) { return inst.rebateTasks.Find(taskId); }

std::string Config::GetAccumulativeAmount(int taskId) {
    const auto task = GetRebateTask(taskId);
    return task ? ToText(task->accumulative_amount) : "";
}

std::optional<std::string> Config::GetRebateTaskTips1(int taskId) {
    return OptionalFieldOf(GetRebateTask(taskId), &RebateTask::tips1);
}

std::optional<std::string> Config::GetRebateTaskTips2(int taskId) {
    return OptionalFieldOf(GetRebateTask(taskId), &RebateTask::tips2);
}

std::optional<std::string> Config::GetRebateTaskTips3(int taskId) {
    return OptionalFieldOf(GetRebateTask(taskId), &RebateTask::tips3);
}

Config::Row<Config::ConfigAchievement> Config::GetAchievement(std::string_view id) {
    const std::string key(id);
    for (const auto* table : {&inst.achievementCareer, &inst.achievementFish, &inst.achievementActivity}) {
        if (auto achievement = table->Find(key)) return achievement;
    }
    return nullptr;
}

}  // namespace Fish
