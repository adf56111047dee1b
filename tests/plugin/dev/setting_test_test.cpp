/*
 * Drives the developer panel through its buttons and fields: reading and saving a boss's recorded
 * rounds, hiding the interface and sending a burst of requests. Rounds travel from Config into the
 * input fields on Read and back on Save, so the tests compare the two sides. ExpectError comes
 * before the press that causes the error.
 */
#include "plugin/dev/setting_test.h"

#include "engine/base/text.h"
#include "engine/ui/input_field.h"
#include "plugin/config/recording_rows.h"
#include "plugin/core/events/app_events.h"
#include "tests/support/expected_errors.h"
#include "tests/support/fish/fish_stage.h"
#include "tests/support/restoring.h"

namespace Fish {
namespace {

class DeveloperPanel : public FishStage {
protected:
    /// The interface that a test hid shows again after it.
    const Restoring<bool> hidden{SettingTest::IsHideGameUI};
};

TEST_F(DeveloperPanel, EditsABosssRounds) {
    Build("use: ui_base/setting_test");
    Press("CfgBtn");
    ExpectError("BOSS ID 为空");
    Press("Read");
    Fill("BossID", "7");
    ExpectError("BOSS ID ：7");
    Press("Read");

    Fill("BossID", "1506");
    Press("Read");
    EXPECT_EQ(Find<InputField>("Round3/InputField")->GetText(), Join(Config::GetRecordRounds(1506, 3), "|"));
    Fill("Round5/InputField", "1_2_3|4_5_6");
    Press("Save");
    Screenshot("setting_test");
    EXPECT_EQ(Join(Config::GetRecordRounds(1506, 5), "|"), "1_2_3|4_5_6");
    Press("Close");
    EXPECT_FALSE(IsShown("ConfigWindow"));
}

// A mistyped input is reported, and Save keeps every round as it was rather than some of them.
TEST_F(DeveloperPanel, AMistypedInputChangesNothing) {
    Build("use: ui_base/setting_test");
    Press("CfgBtn");
    Fill("BossID", "1506");
    const std::string round4 = Join(Config::GetRecordRounds(1506, 4), "|");
    Fill("Round4/InputField", "1_2_3");
    // Round 4 is well formed, but round 5 has two numbers where a group takes three. Save has to
    // check every field before it writes any, or round 4 would already have changed.
    Fill("Round5/InputField", "1_2");
    ExpectError("round 5");
    Press("Save");
    EXPECT_EQ(Join(Config::GetRecordRounds(1506, 4), "|"), round4);
    EXPECT_EQ(Find<InputField>("Round5/InputField")->GetText(), "1_2") << "what was typed stays to be mended";

    // Too large for a 32-bit integer: the error quotes the input, and the fields keep what was
    // typed.
    Fill("BossID", "99999999999");
    ExpectError("99999999999");
    Press("Read");
    EXPECT_EQ(Find<InputField>("Round4/InputField")->GetText(), "1_2_3");
}

TEST_F(DeveloperPanel, HidesTheInterfaceAndSendsBursts) {
    int requests = 0;
    const Object ear;  // Ends the listener with the test, whose locals it writes to.
    EventCenter::Listen(Events::SOCKET_NOT_CONNECTED, {&ear, [&] { ++requests; }});
    Build("use: ui_base/setting_test");
    const Ref<Node> view = Build("{}"), earlier = Build("HideGameUIChecker: {}");
    view->SetName("View");
    Press("HideBtn");
    // Built after the interface was hidden, this checker turns its node off, while the one built
    // earlier stays active.
    const Ref<Node> later = Build("HideGameUIChecker: {}");
    Press("TestBtn");
    EXPECT_FALSE(view->IsActiveSelf());
    EXPECT_TRUE(earlier->IsActiveSelf());
    EXPECT_FALSE(later->IsActiveSelf());

    // The burst does not start at once: nothing is sent in the first 29 s, and all 60 requests are
    // out by 41 s.
    Wait(29);
    EXPECT_EQ(requests, 0);
    Wait(12);
    EXPECT_EQ(requests, 60);
}

}  // namespace
}  // namespace Fish
