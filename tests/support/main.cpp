#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <string>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log_level.h"
#include "engine/base/open_url.h"
#include "engine/base/random.h"
#include "engine/base/settings.h"
#include "engine/base/stored_settings.h"
#include "engine/base/text.h"
#include "engine/base/wall_clock.h"
#include "engine/ui/text.h"
#include "tests/support/expected_errors.h"

using namespace engine;

namespace {

std::map<std::string, std::string> Environment() {
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text = *entry;
        const size_t equals = text.find('=');
        if (equals != std::string_view::npos) variables.emplace(text.substr(0, equals), text.substr(equals + 1));
    }
    return variables;
}

/// A loopback port that this process holds bound and never listens on, so that every connection to it is refused at
/// once. Whether a stand-in or anything else happens to listen on the usual ports of this machine changes nothing.
int RefusingPort() {
    static const int port = [] {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (socket < 0 || bind(socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw Error("cannot hold a loopback port");
        return int{ntohs(address.sin_port)};
    }();
    return port;
}

/// Gives each test an empty data folder and the project's settings, and holds it to the errors that it declared. The
/// settings' web hosts on the stand-in's usual port lead to a port that refuses: a test that wants answers starts a
/// stand-in of its own, on ports of its own.
/// What the engine lets a test inject or change for the whole process (clocks, zone, chance, environment, working
/// folder, the translator of the texts) is as the program found it when each test starts, so that tests can share a
/// process.
class TestSandbox : public testing::EmptyTestEventListener {
public:
    TestSandbox() : environment_(Environment()), workingFolder_(std::filesystem::current_path()) {}

private:
    void OnTestStart(const testing::TestInfo&) override {
        folder_ = std::filesystem::temp_directory_path() / "fishhall-test-XXXXXX";
        if (!mkdtemp(folder_.data())) throw Error("cannot create {0}", folder_);
        Files::SetDataDir(Files::Path(folder_) / "data");
        Settings::Load(Settings::DefaultFile());
        const std::string usual = Format("127.0.0.1:{0}", Settings::GetInt("standin.ports.http"));
        const Files::Path settings = Files::Path(folder_) / "settings.yaml";
        Files::Write(settings,
                     Replace(Files::Read(Settings::DefaultFile()), usual, Format("127.0.0.1:{0}", RefusingPort())));
        Settings::Load(settings);
        RecordOpenedUrls();
        BeginWatchingLog();
    }

    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& complaint : EndWatchingLog()) ADD_FAILURE() << complaint;
        Files::Remove(folder_);
        Restore();
    }

    void Restore() {
        WallClock::Thaw();
        RealTime::Thaw();
        Random::SetSource({});
        Text::SetTranslator(nullptr);
        for (const auto& [name, value] : Environment())
            if (!environment_.contains(name)) unsetenv(name.c_str());
        for (const auto& [name, value] : environment_) setenv(name.c_str(), value.c_str(), true);
        std::filesystem::current_path(workingFolder_);
    }

    std::string folder_;
    const std::map<std::string, std::string> environment_;
    const std::filesystem::path workingFolder_;
};

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    ProtectedStore::AvoidKeyRing();

    testing::InitGoogleMock(&argc, argv);
    QuietLogUnlessAsked();
    testing::UnitTest::GetInstance()->listeners().Append(new TestSandbox);
    return RUN_ALL_TESTS();
}
