/*
 * Listens for table information messages and copies each one's bigNianStat into the one shared
 * instance, where the latest message overwrites the value before it.
 */
#include "plugin/activities/nian/nian_monster.h"

#include "plugin/core/message_keys.h"
#include "plugin/messages/table_records.h"
#include "plugin/net/net_center.h"

namespace Fish {
namespace {

void OnTableInfo(const MsgTableInfo& record) { NianMonster::inst()->SetTableInfo(record); }

}  // namespace

void NianMonster::SetTableInfo(const MsgTableInfo& record) { bigNianStat = record.bigNianStat; }

void RegisterNianMonster() { NetCenter::Listen(Messages::table_info, OnTableInfo); }

}  // namespace Fish
