#include "plugin/dev/setting_test.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/ui/input_field.h"
#include "plugin/config/recording_rows.h"
#include "plugin/config/weapon_rows.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/ui.h"
#include "plugin/net/net_center.h"
#include "plugin/net/requests/envelope.h"

namespace Fish {
namespace {

using Recording = Config::Recording;

constexpr int kRequestsPerBurst = 60;
constexpr int kSampleBossId = 1528;

Json ReplayShareRequest() {
    const auto weapon = Config::GetWeapon(Me::weaponId);
    return NetSender::WrapTableMsg("game", "start_record_share_video")
        .SetParam({{"name", Me::name},
                   {"entityID", Replace(Random::Uuid(), "-", "")},
                   {"bossId", kSampleBossId},
                   {"gainCoins", "123456789"},
                   {"weaponID", Me::weaponId},
                   {"weaponLevel", weapon ? weapon->multiple : 0},
                   {"keepCoin", Me::gold},
                   {"keepDiamond", Me::diamond},
                   {"videoType", 1}})
        .jobj();
}

}  // namespace

void SettingTest::Describe(Class<SettingTest>& c) {
    c.Field("configWindow", &SettingTest::configWindow)
        .Field("bossIdInput", &SettingTest::bossIdInput)
        .Method("OnClickTestBtn", &SettingTest::OnClickTestBtn)
        .Method("OnClickHideBtn", &SettingTest::OnClickHideBtn)
        .Method("OnClickSave", &SettingTest::OnClickSave)
        .Method("OnClickRead", &SettingTest::OnClickRead)
        .Method(
            "ShowConfig", +[](SettingTest& self, bool shown) { self.configWindow->SetActive(shown); })
        .StaticField("IsHideGameUI", &IsHideGameUI);
}

void SettingTest::OnClickHideBtn() {
    IsHideGameUI = true;
    for (const char* path : {"RootUI/player", "RootUI/dock_game", "RootUI/effect_upper_root", "View"})
        if (const Ref<Node> node = UI::canvas->Find(path)) node->SetActive(false);
}

// Every round is read before any is replaced: a mistyped one is named, and all the rounds stay as they were.
void SettingTest::OnClickSave() {
    const std::optional<int> bossId = RecordedBossId();
    if (!bossId) return;
    for (int round = Recording::kFirstRound; round <= Recording::kLastRound; ++round) {
        const std::string text = RoundInput(round)->GetText();
        try {
            Config::ParseRecrodRounds(text);
        } catch (const std::exception& failure) {
            return Log::Error("Nothing is saved: round {0} reads \"{1}\": {2}", round, text, failure.what());
        }
    }
    for (int round = Recording::kFirstRound; round <= Recording::kLastRound; ++round)
        Config::RuntimeSaveRecordingData(*bossId, round, RoundInput(round)->GetText());
}

void SettingTest::OnClickRead() {
    const std::optional<int> bossId = RecordedBossId();
    if (!bossId) return;
    for (int round = Recording::kFirstRound; round <= Recording::kLastRound; ++round)
        RoundInput(round)->SetText(Join(Config::GetRecordRounds(*bossId, round), "|"));
}

std::optional<int> SettingTest::RecordedBossId() const {
    const std::string text = bossIdInput->GetText();
    if (text.empty()) {
        Log::Error("BOSS ID 为空！");
        return std::nullopt;
    }
    const std::optional<int> bossId = TryParseInt(text);
    if (!bossId) {
        Log::Error("The boss id \"{0}\" is not a number.", text);
        return std::nullopt;
    }
    if (Config::HasRecordingFishBoss(*bossId)) return bossId;
    Log::Error("在配置表里没有发现BOSS ID ：{0}", *bossId);
    return std::nullopt;
}

Ref<InputField> SettingTest::RoundInput(int round) const {
    return configWindow->FindDescendant(Format("Round{0}", round))->At("InputField")->Get<InputField>();
}

bool SettingTest::Interval::Advance(float delta) {
    elapsed += delta;
    if (elapsed < seconds) return false;
    elapsed = 0;
    return true;
}

void SettingTest::OnUpdate() {
    if (!beginRobot_) return;
    if (requestTimer_.Advance(FrameClock::Delta()))
        std::generate_n(std::back_inserter(queue_), kRequestsPerBurst, ReplayShareRequest);
    if (queue_.empty() || !sendTimer_.Advance(FrameClock::Delta())) return;
    NetCenter::Send(queue_.front());
    queue_.pop_front();
    Log::Info("发送录屏测试消息 {0}", FrameClock::UnscaledNow());
}

void HideGameUIChecker::OnStart() {
    if (SettingTest::IsHideGameUI) GetNode()->SetActive(false);
}

}  // namespace Fish
