#pragma once

#include <memory>

namespace Fish {

struct MsgTableInfo;

/// The world boss, as far as the table knows it.
class NianMonster {
public:
    static const std::shared_ptr<NianMonster>& inst() {
        static const auto monster = std::make_shared<NianMonster>();
        return monster;
    }

    void SetTableInfo(const MsgTableInfo& record);

    /// Above 0 while a world boss holds the table.
    int bigNianStat = -1;
};

/// Takes the world boss's state from each table's information.
void RegisterNianMonster();

}  // namespace Fish
