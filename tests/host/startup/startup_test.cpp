/*
 * Drives the start-up from the entry object to the hall on a test stage and checks what it asks of
 * its surroundings. The fixture fills the hooks of the shared contexts with callbacks that append
 * names to one list, and tracking events go to a second. Tests raise notifications or change the
 * state, let stage time pass, then compare the lists and the nodes on the stage. Files written to
 * the data directory must be in place before the entry is built, because building it already reads
 * them.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/assets/scenes.h"
#include "engine/base/files.h"
#include "engine/base/open_url.h"
#include "engine/base/stored_settings.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "host/foundation/configs.h"
#include "host/foundation/core/event_mgr.h"
#include "host/foundation/core/notification.h"
#include "host/foundation/core/q_debug.h"
#include "host/foundation/register_foundation.h"
#include "host/foundation/util/util.h"
#include "host/resources/bundles/asset_bundle_manager.h"
#include "host/resources/update/addr_controller.h"
#include "host/resources/update/download_events.h"
#include "host/startup/game_manager.h"
#include "host/startup/host_objects.h"
#include "host/startup/main.h"
#include "host/startup/sdk/hall/login_manager.h"
#include "host/startup/sdk/hall/native_events.h"
#include "host/startup/sdk/sdk_context.h"
#include "host/startup/start_loading_ui.h"
#include "host/startup/startup_context.h"
#include "tests/host/startup/registered_classes.h"
#include "tests/support/expected_errors.h"
#include "tests/support/stage.h"

using namespace Host;
using testing::Contains, testing::ElementsAre, testing::IsEmpty;

namespace {

/// The start-up on a stage, with this fixture in the place of the windows, the scripts and the native side. Each
/// call into them is noted by name.
class HostStartup : public StageTest, public Object {
protected:
    // Declared ahead of the other members, so it is constructed before them and before the
    // constructor's body uses any hook.
    const RegisteredClasses registered;
    HostStartup() {
        StartupContext& context = StartupContext::inst;
        // These hooks take no arguments, so one callback shape serves them all. The hook's address
        // tells Note which name to write.
        for (auto* entry : {&context.initWindows, &context.destroyWindows, &context.stopBgAudio, &context.initAudio,
                            &context.initGameInterface, &context.startLoadingLua, &context.startNativeBridge})
            *entry = Note(entry);
        // The window is a bare node without a parent, handed to `loaded` within the same call.
        // Code that waits for a window therefore goes on at once, and the node does not count
        // among the camera's children.
        context.openWindow = {this, [this](const std::string& name, const Value&, const Callback<Ref<Node>>& loaded) {
                                  calls.push_back("open " + name);
                                  loaded(Node::Create(name));
                              }};
        context.closeWindow = {this, [this](const std::string& name) { calls.push_back("close " + name); }};
        context.loginFail = {this, [this](const std::string& text) { calls.push_back("loginFail " + text); }};
        context.startLua = {this, [this](const Ref<Component>&, const std::string&) { calls.push_back("startLua"); }};
        // Just the tracking events are kept, by their key; other commands to the hall leave no
        // trace in either list.
        SdkContext::inst.hallCommand = {this, [this](const Json& command) {
                                            if (command.GetString("cmd") == "GaSdkTrak")
                                                reported.push_back(command.GetString("eventKey"));
                                        }};
        Notification::Instance()->RegisterEvent("LOAINGEND", {this, [this] { calls.push_back("LOAINGEND"); }}, this);
    }

    // The destructor's body runs before the members are destroyed, so a callback that fires during
    // the shutdown still finds both lists alive.
    ~HostStartup() override { ShutdownFoundation(); }

    // Finds the name by the hook's address. `at` throws for an address that is not in the table,
    // so a hook added to the constructor's loop needs an entry here as well.
    Callback<> Note(const Hook<void()>* entry) {
        static const std::map<const Hook<void()>*, std::string> names{
            {&StartupContext::inst.initWindows, "initWindows"},
            {&StartupContext::inst.destroyWindows, "destroyWindows"},
            {&StartupContext::inst.stopBgAudio, "stopBgAudio"},
            {&StartupContext::inst.initAudio, "initAudio"},
            {&StartupContext::inst.initGameInterface, "initGameInterface"},
            {&StartupContext::inst.startLoadingLua, "startLoadingLua"},
            {&StartupContext::inst.startNativeBridge, "startNativeBridge"}};
        // The name is copied into the callback, which thus needs neither the table nor the hook
        // later.
        return {this, [this, name = names.at(entry)] { calls.push_back(name); }};
    }

    static Ref<Main> MakeEntry();
    /// Whether the entry's loading screen shows its box.
    static bool IsShown(const Ref<Main>& entry) {
        // The loading screen may not exist yet, so the pointer is tested before its box is asked.
        return entry->loadingUIGObj && entry->loadingUIGObj->ui_PopWindow->IsActiveSelf();
    }
    // Hands over the list and leaves it empty, so an expectation sees just the calls made since
    // the previous one.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
    static void ChangeState(int state) { EventMgr::Instance()->SendEvent(GMEventType::GAMESTATECHANGE, state); }
    static void Raise(const std::string& event, const std::string& text = {}) {
        Notification::Instance()->TriggerEvent(event, text);
    }

    std::vector<std::string> calls, reported;
};

TEST_F(HostStartup, TheStatesRunFromLoadingToTheHall) {
    GameManager::Instance()->StartUp();
    EXPECT_THAT(TakeCalls(), ElementsAre("initGameInterface", "startLoadingLua"));

    // The fixture listens for this notification itself, which is why it appears among the calls
    // although it is no hook.
    ChangeState(GameManager::kLoadingEnd);
    EXPECT_THAT(TakeCalls(), ElementsAre("LOAINGEND"));

    // Entered twice, the login state listens once.
    ChangeState(GameManager::kLogin);
    ChangeState(GameManager::kLogin);
    // The window opens at both entries. That the listener is single shows in the next step, where
    // one failure gives one "open LoginView" and not two.
    EXPECT_THAT(TakeCalls(), ElementsAre("open LoginView", "open LoginView"));

    Raise(NativeEvents::kLoginFailed, R"({"token": "t"})");
    EXPECT_THAT(TakeCalls(), ElementsAre("open LoginView", "close NetLoading"));
    EXPECT_THAT(reported, Contains("BILOG_EVENT_LOGIN_FAL"));
    // Unlike the failure above, this one passes its text on to the login window and does not close
    // NetLoading.
    Raise(NativeEvents::kWebLoginFailed, "Couldn't connect");
    EXPECT_THAT(TakeCalls(), ElementsAre("open LoginView", "loginFail Couldn't connect"));

    QDebug::IsOutputConsole = true;
    ExpectError("Try to change to unregisted state [5]");
    // No state is registered under 5, so the machine logs the error and stays where it was.
    ChangeState(5);
    EXPECT_TRUE(GameManager::Instance()->StateMachine()->IsInState(GameManager::kLogin));

    Raise("user_info");
    // Taken before any stage time passes: the old windows and the music go at once, while the new
    // windows come after the scene has changed.
    EXPECT_THAT(TakeCalls(), ElementsAre("destroyWindows", "stopBgAudio"));
    Run(0.1f);
    EXPECT_EQ(Scenes::Current(), "Hall");
    EXPECT_THAT(TakeCalls(), ElementsAre("initWindows", "open MainUI"));

    Raise("user_info");
    Run(0.1f);
    EXPECT_THAT(TakeCalls(), IsEmpty()) << "the login state's listener has gone";
}

// A damaged downloaded version record would end every start at the dead end: it goes, with a line in the log, and
// the packaged record serves.
TEST_F(HostStartup, ADamagedDownloadedVersionRecordGivesWayToThePackagedOne) {
    // Read before the damaged record is written, so the last check compares with a text that the
    // damage cannot have touched.
    const std::optional<std::string> packaged = Files::TryRead(Configs::SaveUpdateLocalABVersion());
    ASSERT_TRUE(packaged);
    const Files::Path downloaded = Files::DataDir() / Configs::osDir / Configs::UpdateLocalABVersion;
    // The text breaks off after the key, so it cannot be parsed at all.
    Files::Write(downloaded, R"({"version": )");
    EXPECT_NO_THROW(GameManager::Instance()->StartUp());
    Run(0.2f);
    EXPECT_TRUE(WasLogged("is no version record: it is discarded"));
    EXPECT_FALSE(Files::Exists(downloaded));
    EXPECT_EQ(GameManager::Instance()->UdVersion, *packaged);
}

TEST_F(HostStartup, TheStoredUpdateVersionKeepsItsTrailingBlank) {
    GameManager::_SetPrefsUpdateVersion(R"({"version": "5.12"})");
    EXPECT_EQ(GameManager::GetPrefsUpdateVersion(), "5.12");
    // The key without the blank finds nothing: the value lies under a different key, and tidying
    // that key would lose what is stored under it.
    EXPECT_EQ(StoredSettings::GetString("_PlayerPrefsUpdateVersion_Key"), "");
    // A record without a version overwrites the stored one: the earlier "5.12" does not survive.
    GameManager::_SetPrefsUpdateVersion("{}");
    EXPECT_EQ(GameManager::GetPrefsUpdateVersion(), "");
}

/// The entry object as the first scene has it, with the settings at their defaults.
Ref<Main> HostStartup::MakeEntry() {
    // The settings are global and keep what the previous entry read, so they are reset first. This
    // must come before Build, during which the entry already applies the overrides file.
    Configs::IsOutputConsole = false;
    Configs::isUpdate = true;
    Configs::SetLoginUrl("https://account.example/");
    // Both nodes hang under one root, so destroying the entry's parent takes the camera along.
    Ref<Node> root =
        Build("{children: {UICamera: {position: [0, 0, -10], Camera: {}}, Main: {Main: {ui_camera: UICamera}}}}");
    return root->At("Main")->Get<Main>();
}

TEST_F(HostStartup, TheDebugOverridesReadEachValueAsText) {
    struct Case {
        std::string overrides;
        bool console, update;
        std::string url;
    };
    // The padding alone is as long as the limit, so the whole file exceeds it. Had the file been
    // read, "isdebug" would switch the console on; the expected false proves that it was not.
    const std::string tooLarge = R"({"isdebug": 1, "padding": ")" + std::string(Util::kMostJsonFileBytes, ' ') + "\"}";
    // The first rows pin down the comparison by text. The number 0 and the string "0" both read as
    // "0" and switch the update off, while false reads as another text and leaves it on. In the
    // same way 1 switches the console on and "true" does not.
    const Case cases[] = {
        {R"({"isdebug": 1})", true, true, "https://account.example/"},
        {R"({"isdebug": "true"})", false, true, "https://account.example/"},
        {R"({"isUpdate": 0})", false, false, "https://account.example/"},
        {R"({"isUpdate": "0"})", false, false, "https://account.example/"},
        {R"({"isUpdate": false})", false, true, "https://account.example/"},
        {R"({"url": "https://pre-account.fishhall.example/"})", false, true, "https://pre-account.fishhall.example/"},
        // The override too is held to this machine and the hosts that the settings name.
        {R"({"url": "https://debug.example/"})", false, true, "https://account.example/"},
        {R"({"url": "http://127.0.0.1:9/"})", false, true, "http://127.0.0.1:9/"},
        {R"({"url": "http://debug.example/"})", false, true, "https://account.example/"},
        {R"(not json)", false, true, "https://account.example/"},
        // A user name that looks like this machine does not make the host this machine.
        {R"({"url": "http://127.0.0.1:1@example.invalid/"})", false, true, "https://account.example/"},
        {R"({"url": "http://localhost:1@example.invalid/"})", false, true, "https://account.example/"},
        {R"({"url": "http://[::1]:9/"})", false, true, "http://[::1]:9/"},
        {tooLarge, false, true, "https://account.example/"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.overrides);
        // Written before the entry is built; a file written afterwards would come too late for
        // this case.
        Files::Write(Configs::getLoginPath(), test.overrides);
        Ref<Main> entry = MakeEntry();
        EXPECT_EQ(Configs::IsOutputConsole, test.console);
        EXPECT_EQ(Configs::isUpdate, test.update);
        EXPECT_EQ(Configs::loginUrl(), test.url);
        // Takes the whole tree away and lets a frame pass, so that entries do not pile up from
        // case to case.
        Destroy(entry->GetNode()->Parent());
        Run(kFrame);
    }
    EXPECT_THAT(calls, Contains("startNativeBridge"));
}

// A damaged, too deep or too large file is logged and read as no file, and the loading screen stands as ever.
TEST_F(HostStartup, TheLoadingScreenShowsWhateverTheOverridesFileHolds) {
    // In order: JSON that breaks off, arrays nested 30,000 deep, a string that takes the file past
    // the size limit, and valid JSON whose top level is an array and not an object.
    const std::string cases[] = {R"({"url": )", std::string(30'000, '[') + std::string(30'000, ']'),
                                 R"({"url": ")" + std::string(Util::kMostJsonFileBytes, 'x') + "\"}", "[1]"};
    Ref<Main> entry = MakeEntry();
    for (const std::string& overrides : cases) {
        // Some cases are very long, so the trace shows just their first 20 characters.
        SCOPED_TRACE(overrides.substr(0, 20));
        Files::Write(Configs::getLoginPath(), overrides);
        Ref<StartLoadingUI> screen = StartLoadingUI::Create(entry->ui_camera);
        ASSERT_TRUE(screen);
        // With no address to show, the label holds a single blank and not an empty text.
        EXPECT_EQ(screen->url_text->text, " ");
        EXPECT_TRUE(WasLogged("url.json is") && WasLogged("it is ignored"));
        Destroy(screen->GetNode());
        Run(kFrame);
    }
    Files::Write(Configs::getLoginPath(), R"({"url": "https://debug.example/"})");
    // The label shows the address as the file has it. The same address is refused as the login
    // address in the test of the overrides, so the label does not prove which one is in use.
    EXPECT_EQ(StartLoadingUI::Create(entry->ui_camera)->url_text->text, "loginUrl：https://debug.example/");
}

TEST_F(HostStartup, TheLoadingScreenFollowsTheUpdateAndRetriesWhatFailed) {
    std::vector<std::string> heard;
    // These are the two events that a retry sends, one for a failed discovery and one for a full
    // disk. Hearing them shows which step was started again, and how often.
    for (const char* event : {DownLoadEvent::EnterHello, DownLoadEvent::EventDownEnd})
        Notification::Instance()->RegisterEvent(event, {this, [&heard, event] { heard.push_back(event); }}, this);
    Ref<StartLoadingUI> screen = StartLoadingUI::Create(camera->GetNode());
    Run(kFrame);
    // Measured after a frame has passed; the bar's expected width below is a share of this.
    const float width = screen->progressbg->Size().x;

    // The text is split at the bars: the first field is the percentage and the third the speed,
    // while the middle one does not appear on the label. 37 thus gives "37%" and a bar of 0.37
    // times the full width.
    Raise(DownLoadEvent::EventDownProgress, "37|downLoad|1.2MB/s");
    EXPECT_EQ(screen->text_progress->text, "37%   1.2MB/s");
    EXPECT_FLOAT_EQ(screen->img_progress->GetNode()->Size().x, 0.37f * width);
    Raise(DownLoadEvent::EventDownState, DownLoadEvent::kUnpacking);
    EXPECT_EQ(screen->Loading_text->text, "Unpacking the game's files...");
    Shoot("startup_loading_progress");

    // A state the screen has no box for is still remembered in downState, but nothing pops up.
    Raise(DownLoadEvent::EventDownUIEvent, "elsewhere");
    EXPECT_FALSE(screen->ui_PopWindow->IsActiveSelf());
    EXPECT_EQ(screen->downState, "elsewhere");

    // A failed discovery: the retry runs it again.
    Raise(DownLoadEvent::EventDownUIEvent, "hello");
    Run(0.6f);
    EXPECT_EQ(screen->lab_text->text, "Network problem. Try again?");
    Shoot("startup_loading_retry");
    AllowError("HelloErrorCallBackBackUrlsIsNull");  // The discovery has no servers here.
    // Pressed again while the box closes, it retries once.
    screen->ui_PopWindow->At("ui_node_btns/ui_btn_2")->Get<Button>()->onClick.Emit();
    Run(kFrame);
    // The second press falls one frame after the first, while the button is still there; the
    // single entry in `heard` shows that it did nothing.
    screen->ui_PopWindow->At("ui_node_btns/ui_btn_2")->Get<Button>()->onClick.Emit();
    Run(0.4f);
    EXPECT_THAT(heard, ElementsAre(DownLoadEvent::EnterHello));
    EXPECT_EQ(screen->Loading_text->text, "Checking the game's files... (this uses no data)");

    // However often the disk is full, one press is one retry.
    heard.clear();
    // If each showing added another listener to the button, the one press below would send the
    // event three times.
    for (int shown = 0; shown < 3; ++shown) Raise(DownLoadEvent::ShowFreeDiskSpace);
    screen->ui_FreeDiskSpace->At("ui_node_btns/ui_btn_finsh")->Get<Button>()->onClick.Emit();
    Run(0.4f);
    EXPECT_THAT(heard, ElementsAre(DownLoadEvent::EventDownEnd));
    // The retry puts the loading display back on the screen.
    EXPECT_TRUE(screen->ui_loading->IsActiveSelf());

    Raise("LOAINGEND");
    EXPECT_FALSE(screen->ui_loading->IsActiveSelf());

    // Comes before the presses, so that both links are in the record.
    RecordOpenedUrls();
    for (const char* link : {"TermsBtn", "PrivacyBtn"})
        screen->GetNode()->FindDescendant(link)->Get<Button>()->onClick.Emit();
    EXPECT_THAT(OpenedUrls(), ElementsAre(CommonStringCfg::ServiceUrl(), CommonStringCfg::PolicyUrl()));
}

}  // namespace

namespace {

TEST_F(HostStartup, WithoutItsBundlesTheStartStopsAtADialogThatSaysWhy) {
    // Building the entry reads this file, and an address or a switch in it would change the course
    // of this test.
    Files::Remove(Configs::getLoginPath());
    Files::Write(Files::DataDir() / Configs::ABZipFilePath() / "dep.all", "damaged");  // A download's copy wins.
    Ref<Main> entry = MakeEntry();
    // Has to follow MakeEntry, which sets the login address back to its default.
    Configs::SetLoginUrl("http://127.0.0.1:9/");  // Nothing answers the version check there.
    EXPECT_TRUE(entry->GetNode()->Parent()->FindDescendant("LoadingVideoUI(Clone)"));
    Run(0.2f);
    EXPECT_THAT(reported, IsEmpty()) << "nothing before the native side has given the client id";

    ExpectError("dep.all");
    Raise(NativeEvents::kClientId, R"({"clientId": "x"})");
    // The client id comes twice on purpose. The list of reports below holds each name once, so the
    // second arrival must not begin the start again.
    Raise(NativeEvents::kClientId, R"({"clientId": "x"})");
    // The refused version check comes back on the web thread, in real time.
    for (int frame = 0; frame < 400 && !IsShown(entry); ++frame) {
        Run(0.1f);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    EXPECT_THAT(reported, ElementsAre("BILOG_EVENT_MAIN", "BILOG_EVENT_MAIN_LOADING", "BILOG_EVENT_MAIN_LOADING_1",
                                      "BILOG_EVENT_MAIN_LOADING_2", "BILOG_EVENT_MAIN_LOADING_3",
                                      "BILOG_EVENT_MAIN_LOADING_4", "BILOG_EVENT_MAIN_LOADING_5"));
    // The scripts' start is requested although the bundles failed; isAbInitOk, checked below, is
    // what stays false.
    EXPECT_THAT(calls, Contains("startLua"));
    const Ref<StartLoadingUI> screen = entry->loadingUIGObj;
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->ui_PopWindow->IsActiveSelf());
    EXPECT_THAT(screen->lab_text->text, testing::HasSubstr("dep.all"));
    EXPECT_FALSE(screen->ui_PopWindow->At("ui_node_btns/ui_btn_2")->IsActiveSelf()) << "there is nothing to retry";
    EXPECT_FALSE(entry->isAbInitOk);
    Shoot("startup_dead_end");
}

}  // namespace

namespace {

TEST_F(HostStartup, ThePerformanceMonitorMarksLevelsOnlyOnceItHasStarted) {
    StartupContext& context = StartupContext::inst;
    int answer = -1;
    // `answer` is captured by reference, so changing the variable later changes the monitor's next
    // reply. An unexpected id gets -9, which keeps the last step from succeeding with the wrong
    // one.
    context.startPerformanceMonitor = [&answer](const std::string& id) { return id == "IMT_AEVIOU" ? answer : -9; };
    context.markPerformanceLevel = {this, [this](const std::string& level) { calls.push_back("level " + level); }};
    context.tagPerformanceVersion = {this, [this](const std::string& tag) { calls.push_back("version " + tag); }};

    Ref<ViDAD> monitor = ViDAD::Instance();
    monitor->MarkLoadlevel("Hall");
    // The reply is -1, so this start fails, and the level marked after it is dropped just like the
    // one before it.
    monitor->Init();
    monitor->MarkLoadlevel("Hall");
    EXPECT_THAT(TakeCalls(), IsEmpty());

    answer = 0;
    // A failed Init does not block a later one. Success first marks "Start" and the version by
    // itself; the two "Hall" marks from before are not made up for.
    monitor->Init();
    monitor->MarkLoadlevel("launcher");
    EXPECT_THAT(TakeCalls(), ElementsAre("level Start", "version 5.0500", "level launcher"));
}

}  // namespace

namespace {

TEST_F(HostStartup, HotUpdateDataOfAnotherPackageIsThrownAway) {
    const Files::Path data = Files::DataDir();
    // Writes the package's digest and the md5 that the downloaded data was recorded with, then a
    // marker file into both bundle folders. Whether the two values agree decides if the data may
    // stay.
    const auto install = [&](const std::string& packageDigest, const std::string& recordMd5) {
        Files::Write(data / Configs::osDir / "version.json", Format(R"({{"apk_uuid": "{0}"}})", packageDigest));
        Files::Write(Configs::version_path(), Format(R"({{"md5": "{0}"}})", recordMd5));
        for (const char* folder : {"AssetBundles", "ZQ_Android/AssetBundles"}) Files::Write(data / folder / "x", "x");
    };
    // Runs one start as far as the client id, which needs the entry to be listening already, and
    // then clears the stage for the next one.
    const auto start = [&] {
        Ref<Main> entry = MakeEntry();
        Configs::SetLoginUrl("http://127.0.0.1:9/");
        Raise(NativeEvents::kClientId);
        Run(kFrame);
        Destroy(entry->GetNode()->Parent());
        Run(kFrame);
    };
    // Equal values mean that the data belongs to this package, so the record and the bundles
    // survive.
    install("same", "same");
    start();
    EXPECT_TRUE(Files::Exists(Configs::version_path()));
    EXPECT_TRUE(Files::Exists(data / "ZQ_Android/AssetBundles/x"));

    // Now the digest differs from the recorded "same", so the data was made for another package.
    install("new package", "same");
    start();
    for (const char* folder : {"VORUZ", "AssetBundles", "ZQ_Android/AssetBundles"})
        EXPECT_FALSE(Files::Exists(data / folder)) << folder;
    // Just the bundle folder under ZQ_Android goes; the package's own version record beside it has
    // to stay.
    EXPECT_TRUE(Files::Exists(data / "ZQ_Android/version.json"));
}

}  // namespace

namespace {

TEST_F(HostStartup, AnAccountChangeLeadsBackToTheLoginOverAFreshVideo) {
    // The names matter: the loading screen is looked up below by its path from UIRoot.
    Ref<Node> uiCamera = Node::Create("UICamera", Node::Create("UIRoot"));
    uiCamera->Add<Camera>();
    LoadingVideoUI::Create(uiCamera);
    StartLoadingUI::Create(uiCamera);
    GameManager::Instance()->StartUp();
    ChangeState(GameManager::kLogin);
    Run(kFrame);
    EXPECT_FALSE(Scene::Find("UIRoot/UICamera/StartLoadingUI(Clone)")) << "the login state has no loading screen";
    // The child that remains is the video; the loading screen went when the login state was
    // entered.
    EXPECT_EQ(uiCamera->ChildCount(), 1);

    ChangeState(GameManager::kHall);
    // Drops the "open LoginView" of the first login, so the one expected below can only come from
    // the logout.
    TakeCalls();
    LoginManager::LogoutLogic();
    EXPECT_TRUE(LoginManager::isChangeAccount());
    EXPECT_TRUE(GameManager::Instance()->StateMachine()->IsInState(GameManager::kLogin));
    EXPECT_THAT(TakeCalls(), Contains("open LoginView"));
    // One child more than the login state had. The fixture's login window has no parent and does
    // not add to the count.
    EXPECT_EQ(uiCamera->ChildCount(), 2) << "a fresh video behind the login window";
}

}  // namespace

namespace {

/// Opens the other end of each pipe once its patience has run out, so that a start that waits on one comes back and
/// the test fails instead of hanging.
class PipeWatch {
public:
    // The thread starts to count at once, so the watch has to be made before the first read that
    // could wait.
    explicit PipeWatch(std::vector<Files::Path> pipes) : pipes_(std::move(pipes)), thread_([this] { Watch(); }) {}
    PipeWatch(const PipeWatch&) = delete;
    PipeWatch& operator=(const PipeWatch&) = delete;
    // The flag is set under the mutex, so the watcher cannot miss it between testing it and
    // falling asleep. The join keeps the mutex and the condition alive until the thread has
    // finished with them.
    ~PipeWatch() {
        {
            const std::lock_guard lock(mutex_);
            over_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    // Read from the test's thread without the mutex, hence the atomic.
    bool Jammed() const { return jammed_; }

private:
    // Well above the 4 seconds of sleep that the test's loop can add up to, so a slow but working
    // start does not count as jammed.
    static constexpr auto kPatience = std::chrono::seconds(20);

    void Watch() {
        std::unique_lock lock(mutex_);
        // True means that the test ended in time, and the pipes are then never touched.
        if (wake_.wait_for(lock, kPatience, [this] { return over_; })) return;
        // Set before a pipe is opened, so whoever is released by the opening already finds the jam
        // recorded.
        jammed_ = true;
        // Repeated every 50 ms, since a start freed from one pipe may go on to wait at the next.
        // The wait also gives up the mutex, which lets the destructor set its flag.
        do {
            // Opening for reading and writing takes both ends at once, which lets a blocked open
            // on the other side return; closing again then gives a reader the end of the file. A
            // pipe that cannot be opened is skipped.
            for (const Files::Path& pipe : pipes_)
                if (const int end = open(pipe.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC); end >= 0) close(end);
        } while (!wake_.wait_for(lock, std::chrono::milliseconds(50), [this] { return over_; }));
    }

    const std::vector<Files::Path> pipes_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool over_ = false;
    std::atomic<bool> jammed_ = false;
    // Declared last, so that the mutex, the condition and the flags exist before the thread uses
    // them.
    std::thread thread_;
};

// A pipe (or anything else but a regular file) where one of the player's files should be is never waited for: it is
// logged, read as no file, and the start goes on.
TEST_F(HostStartup, APlayersFileThatIsNoRegularFileIsIgnored) {
    const Files::Path data = Files::DataDir();
    const std::vector<Files::Path> pipes{Configs::getLoginPath(),
                                         data / "stored_settings.json",
                                         data / "credentials.json",
                                         data / "checkversion.json",
                                         data / "log.txt",
                                         Configs::version_path(),
                                         data / Configs::osDir / "version.json"};
    for (const Files::Path& pipe : pipes) {
        // mkfifo fails where something already exists, and it creates no folders, so the path is
        // cleared and its folders are made first.
        Files::Remove(pipe);
        std::filesystem::create_directories(pipe.parent_path());
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0) << pipe;
    }
    // Stands before MakeEntry because building the entry already reads url.json.
    const PipeWatch watch(pipes);
    Ref<Main> entry = MakeEntry();
    Configs::SetLoginUrl("http://127.0.0.1:9/");  // The refused version check falls back on the saved answer.
    Raise(NativeEvents::kClientId);
    // Ends once the last loading step has been reported, or after 400 turns, when the expectation
    // on that step fails.
    for (int frame = 0; frame < 400 && std::ranges::count(reported, "BILOG_EVENT_MAIN_LOADING_5") == 0; ++frame) {
        Run(0.1f);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // These reads reach the credentials and the stored settings, and they come before the check on
    // the watch so that a wait in them would count too. With no file to read there is no token,
    // and the given default of 7 comes back.
    EXPECT_FALSE(ProtectedStore::Get("LoginToken"));
    EXPECT_EQ(StoredSettings::GetInt("bgm_volume", 7), 7);

    EXPECT_FALSE(watch.Jammed());
    EXPECT_THAT(reported, Contains("BILOG_EVENT_MAIN_LOADING_5"));
    EXPECT_TRUE(entry->loadingUIGObj);
    for (const char* name :
         {"url.json", "stored_settings.json", "credentials.json", "checkversion.json", "version.json"})
        EXPECT_TRUE(WasLogged(Format("{0} is not a regular file; it is ignored", name))) << name;
    // The log has its own message, because it is a file to write to and not one to read.
    EXPECT_TRUE(WasLogged("log.txt is not a regular file; the log is not written to it"));
    EXPECT_FALSE(Files::Exists(data / "VORUZ")) << "a record that cannot be read was made for no package";
}

}  // namespace
