#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/open_url.h"
#include "engine/base/settings.h"
#include "engine/base/stored_settings.h"
#include "tests/support/expected_errors.h"

using namespace engine;

namespace {

/// Gives each test an empty data folder and the project's settings, and holds it to the errors that it declared.
class TestSandbox : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        folder_ = std::filesystem::temp_directory_path() / "fishhall-test-XXXXXX";
        if (!mkdtemp(folder_.data())) throw Error("cannot create {0}", folder_);
        Files::SetDataDir(Files::Path(folder_) / "data");
        Settings::Load(Settings::DefaultFile());
        RecordOpenedUrls();
        BeginWatchingLog();
    }

    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& complaint : EndWatchingLog()) ADD_FAILURE() << complaint;
        Files::Remove(folder_);
    }

    std::string folder_;
};

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    ProtectedStore::AvoidKeyRing();

    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new TestSandbox);
    return RUN_ALL_TESTS();
}
