#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/assets/scenes.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/scene/hook.h"
#include "plugin/activities/common/activity_btn.h"
#include "plugin/battle/table/game.h"
#include "plugin/net/net_monitor.h"
#include "tests/journeys/fish_journey.h"

namespace Fish {
namespace {

/// The hooks that the program leaves unset once it runs, each with the feature that it waits for. Every other hook
/// must be set by the time the player has sat at a table and opened an activity.
const std::map<std::string, std::string> kWaiting{
    {"StartupContext.markPerformanceLevel", "a performance-monitor SDK"},
    {"StartupContext.tagPerformanceVersion", "a performance-monitor SDK"},
};

/// Each hook that the program's code declares, with the file it is declared in: a member written
/// `member{"Owner.member", ...}`, whose name ends in the member's own (`HostContext.native.openAI` for `openAI`), as
/// the hooks' constructors take it. Every context is an object of the program, so all of them must be listed once it
/// runs, whether or not the road reaches what calls them.
std::map<std::string, std::string> DeclaredHooks() {
    const auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    const engine::Files::Path src = engine::Files::ProjectDir() / "src";
    std::map<std::string, std::string> declared;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const engine::Files::Path& file = entry.path();
        if (file.extension() != ".h" && file.extension() != ".cpp") continue;
        const std::string text = engine::Files::Read(file);
        for (size_t brace = text.find('{'); brace != std::string::npos; brace = text.find('{', brace + 1)) {
            const size_t open = text.find_first_not_of(" \n", brace + 1);
            if (open == std::string::npos || text[open] != '"') continue;
            const size_t close = text.find('"', open + 1);
            const std::string name = text.substr(open + 1, close - open - 1);
            size_t memberEnd = text.find_last_not_of(" ", brace - 1) + 1, memberStart = memberEnd;
            while (memberStart > 0 && isWord(text[memberStart - 1])) --memberStart;
            const std::string member = text.substr(memberStart, memberEnd - memberStart);
            const size_t lineStart = text.rfind('\n', memberStart) + 1;
            const bool inComment = text.compare(text.find_first_not_of(" ", lineStart), 2, "//") == 0;
            const bool isHookName = !member.empty() && name.ends_with("." + member) &&
                                    std::isupper(static_cast<unsigned char>(name[0])) &&
                                    std::ranges::all_of(name, [&](char c) { return isWord(c) || c == '.'; });
            if (isHookName && !inComment) declared.emplace(name, std::filesystem::relative(file, src).string());
        }
    }
    return declared;
}

/// The program from its first scene, as a new player starts it, to a table and back to the lobby's activities.
class WiringJourney : public FishJourney {
protected:
    WiringJourney() { content = Application::Content::Package; }
};

}  // namespace

// Each seam between the layers is connected by the program itself, not only by the tests that need it.
JOURNEY(WiringJourney, EveryHookIsSetOnceTheGameRuns) {
    QuietenTheSampleAccount();
    StartClient();
    Press(WaitFor("LoginView/guest", 30));
    Press(WaitFor("MainUI/games/fish", 30));
    // A player without experience is taken from the lobby straight to a table.
    WaitUntil(
        "the table stands",
        [] { return Scenes::Current() == "game" && Game::playing && NetMonitor::Inst()->CheckState(); }, 60);
    Wait(1);
    Press("game_ui_menu/open");
    Press("game_ui_menu/frame/leave");
    Press("message_box/ok");
    WaitFor("lobby/top/back", 60);
    WaitUntilTheLobbyIsQuiet();

    WaitUntil("the activity pages are on the device", [] { return !Find<ActivityBtn>("activity_entry")->syncing; });
    Press("activity_entry");
    Press(WaitFor("activity/anchor/close", 20));
    WaitUntilGone("activity");

    const std::vector<std::string> listed = engine::HookBase::Names();
    const std::set<std::string> made(listed.begin(), listed.end());
    const std::map<std::string, std::string> declared = DeclaredHooks();
    ASSERT_TRUE(declared.contains("LobbyContext.showShop")) << "the scan of src/ finds the hooks";
    for (const auto& [name, file] : declared)
        EXPECT_TRUE(made.contains(name)) << name << ", declared in " << file
                                         << ", belongs to no context that the program has made: make its context "
                                            "an object of the program, not one made on first use";

    std::map<std::string, std::string> unset;
    for (const engine::HookBase::UnsetHook& hook : engine::HookBase::Unset())
        unset.emplace(hook.name, hook.waitingFor.empty() ? "nobody" : hook.waitingFor);
    // A hook that its feature now sets leaves this list, with its WaitFor in the wiring.
    EXPECT_EQ(unset, kWaiting);
}

}  // namespace Fish
