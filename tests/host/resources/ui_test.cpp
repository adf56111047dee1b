/*
 * Runs the window manager and the widgets of the host UI on a real stage, with templates that the
 * tests write themselves. A test about windows first registers its templates, each packed into a
 * bundle file and listed in a text table. It then calls Start, which writes the table, loads it
 * and builds the scene's root; a template added later would not be in the table that was read.
 * Opening is asynchronous, so results are checked after frames have been run. Tests of single
 * widgets may skip all this and build their nodes directly. The manager's state is static, so the
 * fixture clears it between tests.
 */
#include <gmock/gmock.h>

#include "engine/assets/bundle.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/settings.h"
#include "engine/base/text.h"
#include "engine/platform/raw_events.h"
#include "engine/platform/screen.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/script/lua_state.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/press_guard.h"
#include "host/foundation/configs.h"
#include "host/foundation/core/q_debug.h"
#include "host/foundation/core/timer.h"
#include "host/foundation/host_context.h"
#include "host/resources/bundles/asset_bundle_manager.h"
#include "host/resources/bundles/asset_paths.h"
#include "host/resources/ui/cs_ui_base.h"
#include "host/resources/ui/register_host_ui.h"
#include "host/resources/ui/search_input_field.h"
#include "host/resources/ui/ui_bg_manager.h"
#include "host/resources/ui/ui_blur_layer.h"
#include "host/resources/ui/ui_events.h"
#include "host/resources/ui/ui_graphics.h"
#include "host/resources/ui/ui_layers.h"
#include "host/resources/ui/ui_manager.h"
#include "tests/support/expected_errors.h"
#include "tests/support/stage.h"

namespace Host {
namespace {

/// A window that remembers what its openers handed it.
class ProbeWindow : public UIBase {
public:
    // Makes the two methods known by name, so that a template can bind them, as in `onClick:
    // ProbeWindow.Count`. Without this entry the YAML of the dialog test would have nothing to
    // call.
    static void Describe(Class<ProbeWindow>& c) {
        c.Base<UIBase>()
            .Method(
                "Close", +[](ProbeWindow& self) { UIManager::CloseUI(&self); })
            .Method(
                "Count", +[](ProbeWindow& self) { ++self.clicks; });
    }
    // Appends instead of overwriting, so a test can check how often a window received a parameter
    // and in which order, even for openings that gave no callback.
    void SetParam(const Value& objs) override { params.push_back(objs.AsInteger()); }
    std::vector<int64_t> params;
    int clicks = 0;
};

// Fixture that keeps a content package on disk and the table that describes it. The order is:
// constructor, then Add or AddBundle as needed, then Start, then Open.
class HallWindows : public StageTest {
protected:
    // The types must be registered before any template that names them is built. The background
    // picture is added here, so it is in the table of every test that calls Start.
    HallWindows() {
        RegisterHostUI();
        Register<ProbeWindow>();
        QDebug::IsOutputConsole = true;
        Settings::Set("content.package", package.string());
        AddPicture(Format(UIBgManager::kOpacityPicture, UIBgManager::kOpacityPictureId));
    }
    // Windows, paths, the console flag and the screen size all live in statics that outlast the
    // fixture. A test that resizes the screen or fills UIConfig would otherwise change the outcome
    // of the next one.
    ~HallWindows() override {
        UIManager::ReleaseAllZQUIs();
        UIManager::UIConfig.clear();
        QDebug::IsOutputConsole = false;
        Screen::Resize(Screen::kDesignWidth, Screen::kDesignHeight);
    }

    // Writes one bundle and its table entry together, as neither is of use without the other. The
    // packed data follows kBundleLeadIn filler bytes.
    void AddBundle(const std::string& content, const std::string& text) {
        const std::string path = AssetPathOf(content);
        Files::Write(package / Configs::osDir / "AssetBundles" / BundleFileOf(path),
                     std::string(kBundleLeadIn, 'x') + Bundle::Pack({{content, text}}));
        // Each entry takes seven lines: the asset path, the bundle's file name, the path in lower
        // case, and four fixed fields. A changed number of lines would shift every entry after it.
        table += Format("{0}\n{1}\n{2}\nhash\n3\n0\n-\n", path, BundleFileOf(path), ToLower(path));
    }
    /// A window of that name, whose template is `yaml`.
    void Add(const std::string& name, const std::string& yaml) {
        AddBundle("hall/UI/Test/" + name + ".yaml", yaml);
        UIManager::UIConfig[name] = AssetPathOf("hall/UI/Test/" + name + ".yaml");
    }
    void AddPicture(const std::string&) {
        AddBundle(
            "hall/Nopacks/scene/OpacityBg_8900.jpg.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32"><rect width="64" height="32" fill="#0b3d7a"/></svg>)");
    }
    /// Reads the table, and puts the manager into a scene with a "UIRoot".
    void Start() {
        // The table has to be on disk before Init, and the UIRoot node has to exist before the
        // manager's Init.
        Files::Write(package / Configs::osDir / "AssetBundles/dep.all", table);
        bundles->Init({});
        Build("{name: UIRoot, Canvas: {sortingLayer: UI}, children: {UICamera: {Camera: {depth: 1}}}}");
        UIManager::Instance()->Init();
        Run(0.1f);
    }
    // Opens a window, runs the stage for 0.1 seconds and returns what the callback delivered. The
    // result is null if no callback came, which happens for a unique window that is already open.
    Ref<ProbeWindow> Open(const std::string& name, std::optional<int> param = {}) {
        // The holder is shared with the callback, because a load that finishes after this method
        // has returned would otherwise write into a dead local variable.
        auto opened = std::make_shared<Ref<UIBase>>();
        UIManager::OpenUIAsyn(name, {kNoOwner, [opened](const Ref<UIBase>& ui) { *opened = ui; }},
                              param ? Value(*param) : Value());
        Run(0.1f);
        return opened->As<ProbeWindow>();
    }
    static int OrderOf(const Ref<UIBase>& ui) { return ui->Get<UIDepth>()->Order; }
    // Reads the orders in the sequence the caller lists the windows, so the expected vectors
    // follow opening order and not the manager's own lists.
    static std::vector<int> Orders(std::initializer_list<Ref<ProbeWindow>> windows) {
        std::vector<int> orders;
        for (const auto& each : windows) orders.push_back(OrderOf(each));
        return orders;
    }

    // These members are initialised before the constructor's body runs, which relies on it: the
    // body stores `package` in the settings and already adds a picture to `table`.
    std::filesystem::path package = Files::DataDir() / "package";
    std::string table = "ABDT\r\n";
    Ref<AssetBundleManager> bundles = Node::Create("entry")->Add<AssetBundleManager>();
};

// Neither template sets uiCountProperty. Shop, with a NormalUI type, comes out Unique, and Chip,
// with no type at all, comes out Duplicate.
TEST_F(HallWindows, AUniqueWindowIsReusedAndACopyableOneIsNot) {
    Add("Shop", "ProbeWindow: {uiType: NormalUI}");
    Add("Chip", "ProbeWindow: {}");
    Start();
    const Ref<ProbeWindow> shop = Open("Shop", 1);
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->UIName(), "Shop");
    EXPECT_EQ(shop->uiCountProperty, UICounts::Unique);
    EXPECT_FALSE(Open("Shop", 2)) << "an open unique window gets no callback";
    // The second opening returned nothing, yet its parameter 2 still reached the window that was
    // open.
    EXPECT_THAT(shop->params, testing::ElementsAre(1, 2));

    // Closing hides the window and keeps the object. That is why GetHideUI finds it and the next
    // opening returns the same instance, with 3 added to the params it already had.
    UIManager::CloseUI("Shop");
    EXPECT_FALSE(shop->IsShow());
    EXPECT_EQ(UIManager::GetHideUI("Shop"), shop);
    EXPECT_EQ(Open("Shop", 3), shop);
    EXPECT_TRUE(shop->IsShow());
    EXPECT_THAT(shop->params, testing::ElementsAre(1, 2, 3));

    const Ref<ProbeWindow> chip = Open("Chip");
    EXPECT_EQ(chip->uiCountProperty, UICounts::Duplicate);
    // The first chip is still visible here, so a second copy is made. Once the first is closed, a
    // further opening takes it back instead of making a third.
    EXPECT_NE(Open("Chip"), chip);
    UIManager::CloseUI(chip);
    EXPECT_EQ(Open("Chip"), chip) << "a hidden copy comes first";

    // A second DestroyUI on the same window must do no harm. The manager forgets the window at
    // once, while the reference becomes empty after the stage has run on.
    shop->DestroyUI();
    shop->DestroyUI();
    EXPECT_FALSE(UIManager::GetOpenUI("Shop"));
    Run(0.1f);
    EXPECT_FALSE(shop);
}

// The closes come in the same frame as the opens, before a load can finish. A cancelled opening is
// reported as a failed creation, and a name without a path gives two messages of its own.
TEST_F(HallWindows, ClosingANameWhileItLoadsCancelsTheOpening) {
    Add("Mail", "ProbeWindow: {uiType: PopUpUI}");
    Add("Rank", "ProbeWindow: {uiType: PopUpUI}");
    Start();
    ExpectError("[Mail] 界面创建失败");
    ExpectError("[Rank] 界面创建失败");
    ExpectError("[Nowhere] 不存在该界面路径");
    ExpectError("[Nowhere] 界面路径配置错误");
    UIManager::OpenUIAsyn("Mail");
    UIManager::CloseUI("Mail");
    // A repeated opening of a loading window is counted, not merged. One CloseUI with true then
    // brings the count from 2 to 0.
    for (int i = 0; i < 2; ++i) UIManager::OpenUIAsyn("Rank");
    EXPECT_EQ(UIManager::GetOpenAsyncTagCount("Rank"), 2);
    UIManager::CloseUI("Rank", true);
    EXPECT_EQ(UIManager::GetOpenAsyncTagCount("Rank"), 0);
    UIManager::OpenUIAsyn("Nowhere");
    Run(0.2f);
    EXPECT_FALSE(UIManager::GetOpenUI("Mail"));
    EXPECT_FALSE(UIManager::GetOpenUI("Rank"));
    // Two lines for Rank, since each of the two pending openings reports its own failure.
    EXPECT_EQ(std::ranges::count_if(LoggedLines(LogLevel::Error),
                                    [](const std::string& line) { return line.find("[Rank]") != std::string::npos; }),
              2);
}

// The names to keep are joined by a bar. Being named protects an open window such as MainUI, but
// not a pending opening: LoginView is named too and still never appears.
TEST_F(HallWindows, CloseAllKeepsTheNamedWindowsAndCancelsEveryPendingOpen) {
    for (const char* name : {"MainUI", "LoginView", "Bag", "Tip"}) Add(name, "ProbeWindow: {uiType: NormalUI}");
    Start();
    ExpectError("[LoginView] 界面创建失败");
    for (const char* name : {"MainUI", "Bag", "Tip"}) Open(name);
    UIManager::OpenUIAsyn("LoginView");
    UIManager::CloseAllUI("MainUI|LoginView");
    Run(0.2f);
    EXPECT_TRUE(UIManager::GetOpenUI("MainUI"));
    for (const char* name : {"LoginView", "Bag", "Tip"}) EXPECT_FALSE(UIManager::GetOpenUI(name)) << name;
    EXPECT_EQ(UIManager::GetOpenAsyncTagCount("LoginView"), 0);
    EXPECT_EQ(UIManager::GetFromScene(), "MainUI");
}

// Ripple lives outside the scene and its window lists, while Lobby and Notice go down with the
// scene. Asking for Ripple again, before or after the unload, makes no second callback, so `calls`
// stays at 1.
TEST_F(HallWindows, KeptWindowsSurviveAndThePopUpIsTheSceneWindow) {
    Add("Ripple", "ProbeWindow: {uiType: Click}");
    Add("Lobby", "ProbeWindow: {uiType: NormalUI}");
    Add("Notice", "ProbeWindow: {uiType: PopUpUI}");
    Start();
    int calls = 0;
    for (int i = 0; i < 2; ++i) {
        UIManager::createDontDestroyUI("Ripple", {kNoOwner, [&](const Ref<UIBase>&) { ++calls; }});
        Run(0.1f);
    }
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(UIManager::GetOpenUI("Ripple")) << "a kept window is in no open list";
    const Ref<Node> ripple = Scene::Find("Ripple");
    ASSERT_TRUE(ripple) << "kept at the root, where it outlasts the scene";
    Open("Lobby");
    Open("Notice");
    // While a pop-up is open it is reported ahead of the normal window beneath it. After it
    // closes, the answer falls back to Lobby.
    EXPECT_EQ(UIManager::GetFromScene(), "Notice");
    UIManager::CloseLastUI(UIType::PopUpUI);
    // The second call finds no pop-up left. It must do nothing, and above all must not close Lobby
    // in the layer below.
    UIManager::CloseLastUI(UIType::PopUpUI);
    EXPECT_EQ(UIManager::GetFromScene(), "Lobby");

    // The manager is taken down before the scene that holds its windows, and a frame is run so
    // that the unloaded nodes are really gone before they are looked for.
    UIManager::Destroy();
    Scene::Unload();
    Run(kFrame);
    EXPECT_TRUE(ripple);
    EXPECT_FALSE(Scene::Find("UIRoot")) << "the scene's windows went with it";
    EXPECT_FALSE(UIManager::GetOpenUI("Lobby"));
    UIManager::createDontDestroyUI("Ripple", {kNoOwner, [&](const Ref<UIBase>&) { ++calls; }});
    EXPECT_EQ(calls, 1);
}

// Windows of a layer stand 100 apart, counted from the layer's base: 0 for NormalUI and 2000 for
// PopUpUI.
TEST_F(HallWindows, LayersNumberTheirWindowsFromTheirBase) {
    for (const char* name : {"A", "B", "C", "D"}) Add(name, "ProbeWindow: {uiType: NormalUI}");
    Add("Deep", R"(
      ProbeWindow: {uiType: PopUpUI}
      children:
        low: {SpriteRenderer: {sortingOrder: 7}}
        high: {SpriteRenderer: {sortingOrder: 250}}
        inner: {Canvas: {overrideSorting: true, sortingOrder: 3}})");
    Add("Many", "ProbeWindow: {uiType: PopUpUI, uiCountProperty: Duplicate}");
    Start();
    const auto a = Open("A"), b = Open("B"), c = Open("C");
    EXPECT_EQ(Orders({a, b, c}), (std::vector{0, 100, 200}));
    // Closing leaves a gap and moves nobody. The next opening closes the gap: B and C slide from
    // 100 and 200 to 0 and 100, and D takes 200.
    UIManager::CloseUI(a);
    EXPECT_EQ(Orders({b, c}), (std::vector{100, 200}));
    const auto d = Open("D");
    EXPECT_EQ(Orders({b, c, d}), (std::vector{0, 100, 200}));
    // Depth runs against the order at three units a step, so order 200 lies at 10000 - 600 = 9400,
    // nearer than order 0 at 10000.
    EXPECT_EQ(d->GetNode()->LocalPosition().z, 10000 - 3 * 200);
    EXPECT_EQ(d->Get<Canvas>()->sortingOrder, 200);
    EXPECT_EQ(d->GetNode()->Parent(), UIManager::Instance()->GetNode());

    Open("Many");
    const auto deep = Open("Deep");
    EXPECT_EQ(OrderOf(deep), 2100);
    // Orders inside a window are added to the window's own and kept within its hundred: 7 gives
    // 2107 and 3 gives 2103, but 250 gives 2150, so it does not rise above the next window at
    // 2200.
    EXPECT_EQ(deep->GetNode()->At("low")->Get<Renderer>()->sortingOrder, 2107);
    EXPECT_EQ(deep->GetNode()->At("high")->Get<Renderer>()->sortingOrder, 2150);
    EXPECT_EQ(deep->GetNode()->At("inner")->Get<Canvas>()->sortingOrder, 2103);
    Ref<ProbeWindow> last;
    // One Many, one Deep and nine more Many make eleven pop-ups. The last has index 10, and 2000 +
    // 10 * 100 = 3000.
    for (int i = 0; i < 9; ++i) last = Open("Many");
    EXPECT_EQ(OrderOf(last), 3000) << "the eleventh of a layer reaches the next one's base";
    // No window of this test is in the guide layer, so this checks that closing the last one of an
    // empty layer is harmless.
    UIStackManager::CloseLastUIWindow(UIType::GuideUI);
}

// There is one dark sheet and one opaque picture for all windows. Each is moved to 10 below the
// topmost window that asks for it, and switched off when no visible use remains.
TEST_F(HallWindows, SharedBackgroundsLieUnderTheTopmostWindowsThatAskForThem) {
    Add("Hall", "ProbeWindow: {uiType: NormalUI, ui_effect: BlackBg}");
    Add("Rules", "ProbeWindow: {uiType: NormalUI}");
    Add("Dialog", "ProbeWindow: {uiType: PopUpUI, ui_effect: BlackBg}");
    Add("Cover", "ProbeWindow: {uiType: MiddleUI, ui_effect: OpacityBg}");
    Add("Store", "ProbeWindow: {uiType: PopUpUI, ui_effect: OpacityBg}");
    Start();
    const Ref<UIBgManager> backgrounds = UIManager::BgManager;
    const auto alpha = backgrounds->_uiAlphaBG, opacity = backgrounds->_uiOpacityBG;
    ASSERT_TRUE(opacity) << "the picture came from its bundle";
    auto orderOf = [&](const Ref<Node>& background) { return background->Get<Canvas>()->sortingOrder; };

    const auto hall = Open("Hall"), dialog = Open("Dialog");
    EXPECT_TRUE(alpha->IsActiveSelf());
    // Dialog is the first pop-up, at 2000, so the sheet goes to 1990 and its depth to 10000 - 3 *
    // 1990 = 4030. When Dialog closes, the sheet drops back under Hall at 0, which gives -10.
    EXPECT_EQ(orderOf(alpha), 1990);
    EXPECT_EQ(alpha->LocalPosition().z, 4030);
    UIManager::CloseUI(dialog);
    Run(0.1f);
    EXPECT_EQ(orderOf(alpha), -10);

    const auto cover = Open("Cover");
    const auto dimmed = Open("Dialog");
    EXPECT_TRUE(alpha->IsActiveSelf() && opacity->IsActiveSelf());
    EXPECT_EQ(orderOf(alpha), 1990);
    EXPECT_EQ(orderOf(opacity), 990);
    // Hall lies under the opaque cover and cannot be seen, so it is moved to another node layer.
    // Dialog is above the cover, which is why both backgrounds are active at once.
    EXPECT_EQ(hall->GetNode()->Layer(), kLayerOutUI);
    UIManager::CloseUI(cover);
    UIManager::CloseUI(dimmed);

    const auto rules = Open("Rules"), store = Open("Store");
    EXPECT_EQ(orderOf(opacity), 1990);
    // The cover hides all windows below it, not just those that asked for a background: Rules has
    // no effect set and is moved out as well. Closing Store must bring both back to kLayerUI.
    for (const auto& below : {hall, rules}) EXPECT_EQ(below->GetNode()->Layer(), kLayerOutUI);
    EXPECT_FALSE(alpha->IsActiveSelf()) << "a dimmed window under the cover gets no dimming";
    UIManager::CloseUI(store);
    EXPECT_FALSE(opacity->IsActiveSelf());
    for (const auto& below : {hall, rules}) EXPECT_EQ(below->GetNode()->Layer(), kLayerUI);
    UIManager::DestroyUI("Hall");
    EXPECT_FALSE(alpha->IsActiveSelf()) << "the last window that asked for it has gone";
}

// Follows one press through the whole chain, from raw pointer event to bound method. The first
// press on `play` must end at the dialog's sheet, and the same press must count once the dialog is
// closed.
TEST_F(HallWindows, ADialogDimsTheHallAndTakesItsTouches) {
    Add("Lobby", R"(
      ProbeWindow: {uiType: NormalUI}
      children:
        sea: {use: backdrop}
        title: {use: title, text: Lobby, anchor: top, position: [0, -40]}
        play: {use: button, label: Play, color: green, onClick: ProbeWindow.Count})");
    Add("Notice", R"(
      ProbeWindow: {uiType: PopUpUI, ui_effect: BlackBg}
      children:
        dialog:
          use: window
          title: Notice
          size: [560, 340]
          onClose: ProbeWindow.Close
          children:
            mask: remove
            text: {use: paragraph, text: "The shared sheet beneath this window dims the lobby.", anchor: top}
            ok: {use: button, label: OK, anchor: bottom, onClick: ProbeWindow.Close})");
    Start();
    const auto lobby = Open("Lobby"), notice = Open("Notice");
    auto press = [&](const Ref<Node>& node) {
        // The point is worked out once for both phases, so press and release hit the same spot. A
        // frame is run after each event so that the UI handles them one after the other.
        const Vec2 point = Canvas::LocalToScreen(node, {0, 0});
        for (auto phase : {RawPointer::Phase::Down, RawPointer::Phase::Up}) {
            RawEvents::Post(RawPointer{phase, point});
            Run(kFrame);
        }
    };
    Run(static_cast<float>(PressGuard::kFirstMoment));  // the windows take presses once they have settled
    const Bitmap dimmed = Shoot("hall_windows_dialog");
    press(lobby->GetNode()->At("play"));
    EXPECT_EQ(lobby->clicks, 0) << "the sheet swallows the touch";
    press(notice->GetNode()->FindDescendant("ok"));
    EXPECT_FALSE(notice->IsShow());
    EXPECT_FALSE(UIManager::BgManager->_uiAlphaBG->IsActiveSelf());
    Run(0.1f);
    const Bitmap plain = Shoot("hall_windows_lobby");
    press(lobby->GetNode()->At("play"));
    EXPECT_EQ(lobby->clicks, 1);
    const Vec2 corner{40, 40};
    // The corner lies outside the dialog, so it shows just the lobby and the sheet over it. The
    // sheet must take away more than three quarters of the blue: 200 without it demands less than
    // 50 with it.
    EXPECT_LT(dimmed.Cropped({corner.x, corner.y, 1, 1}).pixels.at(0).b,
              plain.Cropped({corner.x, corner.y, 1, 1}).pixels.at(0).b / 4);
}

// `lower` and `upper` share one place, and `backdrop` is the last child and covers everything. It
// stays inactive until the final part, or it would take the presses meant for the others.
TEST_F(HallWindows, TouchHelpersTellLongPressesAndPassClicksOn) {
    Start();
    const Ref<Node> stage = Build(R"(
      Canvas: {}
      children:
        lower: {size: [200, 100], position: [0, 200], use: button, label: Lower}
        upper: {size: [200, 100], position: [0, 200], use: button, label: Upper}
        hold: {size: [200, 100], position: [-300, -100], Image: {}, ButtonPress: {}}
        forward: {size: [200, 100], position: [300, -100], Image: {}}
        backdrop: {anchor: fill, Image: {color: "#00000040"}, BGPassEvent: {}})");
    std::string heard;
    for (const char* name : {"lower", "upper"})
        stage->At(name)->Get<Button>()->onClick.Add({kNoOwner, [&heard, name] { heard += name; }});
    const Ref<ButtonPress> hold = stage->At("hold")->Get<ButtonPress>();
    hold->onLongPress.Add({kNoOwner, [&] { heard += "long "; }});
    hold->onLongPressUp.Add({kNoOwner, [&] { heard += "up "; }});
    hold->onLongPressCancel.Add({kNoOwner, [&] { heard += "cancel "; }});
    auto finger = [&](RawPointer::Phase phase, const Ref<Node>& node, Vec2 offset = {}) {
        RawEvents::Post(RawPointer{phase, Canvas::LocalToScreen(node, offset)});
        Run(kFrame);
    };
    stage->At("backdrop")->SetActive(false);
    const struct {
        float seconds;
        Vec2 liftAt;
        // A short press gives just "up", and one of a second gives "long" first. In the third case
        // the finger moves 400 up, off a node 100 high, which cancels the long press but still
        // ends with "up".
        const char* heard;
    } presses[] = {{0.3f, {}, "up "}, {1, {}, "long up "}, {0.3f, {0, 400}, "cancel up "}};
    for (const auto& press : presses) {
        heard.clear();
        finger(RawPointer::Phase::Down, hold->GetNode());
        Run(press.seconds);
        if (press.liftAt != Vec2{}) finger(RawPointer::Phase::Move, hold->GetNode(), press.liftAt);
        finger(RawPointer::Phase::Up, hold->GetNode(), press.liftAt);
        EXPECT_EQ(heard, press.heard) << press.seconds;
    }

    heard.clear();
    int forwarded = 0;
    EventForward::Bind(stage->At("forward"), stage->At("upper"), {kNoOwner, [&] { ++forwarded; }});
    finger(RawPointer::Phase::Down, stage->At("forward"));
    finger(RawPointer::Phase::Up, stage->At("forward"));
    // Binding again replaces the earlier target. Had both stayed, `heard` would read "upperupper".
    // `hold` has a press helper but no button, so the click finds no taker and the callback is not
    // run.
    EventForward::Bind(stage->At("forward"), stage->At("hold"), {kNoOwner, [&] { ++forwarded; }});
    finger(RawPointer::Phase::Down, stage->At("forward"));
    finger(RawPointer::Phase::Up, stage->At("forward"));
    EXPECT_EQ(heard, "upper");
    EXPECT_EQ(forwarded, 1) << "a target that takes no clicks is no success";

    heard.clear();
    stage->At("backdrop")->SetActive(true);
    finger(RawPointer::Phase::Down, stage->At("upper"));
    finger(RawPointer::Phase::Up, stage->At("upper"));
    // The backdrop does not hand the click on within the frame of the release, so nothing is heard
    // until the stage has run a little longer.
    EXPECT_EQ(heard, "");
    Run(0.1f);
    EXPECT_EQ(heard, "upper") << "only the topmost beneath the backdrop, a moment later";
}

// A coin falls through a trigger onto a solid shelf. The same fall is repeated with a callback
// removed and then with one written in Lua.
TEST_F(HallWindows, ContactHelpersHearBodiesThatTouchTheirNode) {
    Start();
    const Ref<Node> stage = Build(R"(
      Canvas: {}
      children:
        shelf: {size: [600, 40], position: [0, -200], Image: {}, BoxCollider2D: {size: [600, 40]}, MonoBehaviourEvent: {}}
        coin: {size: [60, 60], position: [0, 100], Image: {}, Rigidbody2D: {}, CircleCollider2D: {radius: 30}}
        glass: {size: [600, 60], position: [0, 0], BoxCollider2D: {size: [600, 60], isTrigger: true}, MonoBehaviourEvent: {}})");
    const Ref<MonoBehaviourEvent> shelf = stage->At("shelf")->Get<MonoBehaviourEvent>();
    const Ref<MonoBehaviourEvent> glass = stage->At("glass")->Get<MonoBehaviourEvent>();
    std::vector<std::string> heard;
    shelf->OnCollisionEnter2DCallback = {
        kNoOwner, [&](const Collision2D& hit) { heard.push_back("shelf hit by " + hit.collider->GetNode()->Name()); }};
    glass->OnTriggerEnter2DCallback = {kNoOwner, [&](const Ref<Collider2D>& other) {
                                           heard.push_back("glass crossed by " + other->GetNode()->Name());
                                       }};
    // Set just to prove that a trigger does not report solid contacts: "glass hit" must not turn
    // up in the list.
    glass->OnCollisionEnter2DCallback = {kNoOwner, [&](const Collision2D&) { heard.push_back("glass hit"); }};
    Run(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"glass crossed by coin", "shelf hit by coin"}))
        << "the coin falls through the trigger onto the shelf";
    // The shelf is 40 high around -200, so its top is at -180. The coin's radius of 30 puts its
    // centre at -150.
    EXPECT_NEAR(stage->At("coin")->AnchoredPosition().y, -150, 2) << "it rests on the shelf";

    heard.clear();
    stage->At("coin")->SetAnchoredPosition({0, 100});
    shelf->OnCollisionEnter2DCallback = nullptr;
    Run(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"glass crossed by coin"})) << "an empty callback is left out";

    LuaState lua;
    lua.BindClasses();
    lua.Globals().Set("shelf", shelf);
    // In the shelf's callback, `collider` is the body that arrived and `otherCollider` is the
    // shelf's own. The normal points up; it is rounded so that a tiny deviation does not change
    // the text.
    lua.DoString(R"(shelf.OnCollisionEnter2DCallback = function(hit)
                        landed = hit.collider.node.name .. " on " .. hit.otherCollider.node.name .. " at " ..
                                 math.floor(hit.normal.y + 0.5)
                    end)",
                 "test");
    stage->At("coin")->SetAnchoredPosition({0, 100});
    Run(2);
    EXPECT_EQ(lua.Globals().Get("landed").AsText(), "coin on shelf at 1") << "a script hears the landing";
}

TEST_F(HallWindows, AWindowWrittenInCodeFindsItsPartsAndRemembersMisses) {
    Start();
    const Ref<Node> window = Build(R"(
      UIObjects: {ObjectList: [title, ok]}
      CSUIBase: {uiType: NormalUI}
      children: {title: {use: label, text: Hello}, ok: {use: button, label: OK}})");
    const Ref<CSUIBase> ui = window->Get<CSUIBase>();
    EXPECT_EQ(ui->Item("title"), window->At("title"));
    // An unknown name is an error for Item, while a missing component below merely gives an empty
    // reference.
    EXPECT_THROW(ui->Item("missing"), Error);
    EXPECT_TRUE(ui->GetUIComponent<Button>("ok"));
    EXPECT_FALSE(ui->GetUIComponent<Button>("title"));
    // The miss from the line before is remembered, so a button added later stays unseen.
    // Components must be in place before they are first asked for.
    window->At("title")->Add<Button>();
    EXPECT_FALSE(ui->GetUIComponent<Button>("title")) << "a miss is looked up once";
    int ticks = 0;
    ui->CreateTimer(0.1f, Timer::kEndless, DynamicCallback({kNoOwner, [&](const ValueList&) { ++ticks; }}));
    // Run alone does not advance the timers, so each frame is followed by Timer::Update. Without
    // it `ticks` would stay 0 and the check after DestroyUI would prove nothing.
    auto tick = [&](int frames) {  // The host's frame step runs its timers.
        for (; frames > 0; --frames) {
            Run(kFrame);
            Timer::Update();
        }
    };
    tick(10);
    const int before = ticks;
    EXPECT_GE(before, 1);
    ui->DestroyUI();
    tick(20);
    EXPECT_EQ(ticks, before) << "its timers end with it";
}

TEST_F(HallWindows, ARadarChartHasASpokeForEachWeight) {
    const Ref<Node> stage = Build(R"(
      Canvas: {}
      children:
        card: {use: panel, style: card, size: [360, 300]}
        chart: {size: [200, 100], PolygonImage: {color: "#2fb4ff"}})");
    const Ref<PolygonImage> chart = stage->At("chart")->Get<PolygonImage>();
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    // Feeds weights to the chart and returns the outer corners. Each weight yields three vertices,
    // the third being the tip of its spoke, hence the indices 2, 5, 8. The vectors are reused, so
    // BuildMesh has to replace their contents.
    auto corners = [&](std::vector<float> weights) {
        chart->SetPolygonList(std::move(weights));
        chart->BuildMesh(vertices, indices);
        std::vector<Vec2> outer;
        for (size_t i = 2; i < vertices.size(); i += 3) outer.push_back(vertices[i].position.xy());
        return outer;
    };
    auto near = [](std::vector<Vec2> actual, std::vector<Vec2> expected) {
        if (actual.size() != expected.size()) return false;
        for (size_t i = 0; i < actual.size(); ++i)
            if ((actual[i] - expected[i]).Length() > 0.01f) return false;
        return true;
    };
    EXPECT_TRUE(near(corners({1, 1, 1, 1}), {{0, 50}, {-50, 0}, {0, -50}, {50, 0}}));
    EXPECT_EQ(indices.size(), 12u);
    // Spokes start at the top and go round anticlockwise. The full length is 50, half the shorter
    // side of 200 by 100. With three weights the second spoke is turned by 120 degrees, and 0.5
    // makes it 25 long: 25 * 0.866 = 21.65 to the left and 12.5 down.
    EXPECT_TRUE(near(corners({1, 0.5f, 1}), {{0, 50}, {-21.65f, -12.5f}, {43.3f, -25}}));
    // An empty result means that BuildMesh left fewer than three vertices, so no polygon was made.
    EXPECT_TRUE(corners({1, 1}).empty()) << "two weights draw the plain rectangle";
    stage->At("chart")->SetSize({240, 240});
    chart->SetPolygonList({1, 0.8f, 0.6f, 1, 0.7f, 0.9f});
    Run(kFrame);
    const Bitmap screen = Shoot("hall_radar_chart");
    EXPECT_GT(PixelAt(screen, {0, 0.3f, 0}).b, 200) << "filled up to the top spoke";
}

TEST_F(HallWindows, NoWrappedLineBeginsWithAPunctuationMark) {
    const Ref<Node> stage = Build(
        "{Canvas: {}, children: {note: {size: [400, 200], CustomText: {text: 一二三四五, fontSize: 30, wrap: true}}}}");
    const Ref<CustomText> note = stage->At("note")->Get<CustomText>();
    Run(kFrame);
    EXPECT_EQ(note->alignment, Alignment::Center);
    // The width is measured from five characters, with 2 to spare. In the next text the comma
    // comes sixth and would open the second line, so the text itself is rewritten with a break
    // before the fifth character.
    stage->At("note")->SetSize({note->PreferredWidth() + 2, 200});
    note->text = "一二三四五，六七八";
    Run(kFrame);
    EXPECT_EQ(note->text, "一二三四\n五，六七八");
    // The single line was centred. Once the text runs over several lines, it is aligned to the
    // left.
    EXPECT_EQ(note->alignment, Alignment::Left);
    note->text = "一二\n，三";
    Run(kFrame);
    EXPECT_EQ(note->text, "一二\n，三") << "nothing moves down past an explicit break";
}

// Matching looks anywhere in an option, not just at its start: "b" finds both "abc" and "xbz". No
// bundles are needed, so Start is left out.
TEST_F(HallWindows, ASearchFieldDropsDownWhatMatchesAndFillsInTheChoice) {
    const Ref<Node> stage = Build(R"(
      Canvas: {}
      children:
        sea: {use: backdrop}
        high: {use: search_input, placeholder: Search, position: [0, 200]}
        low: {use: search_input, placeholder: Search, anchor: bottom, position: [0, 40]}
        wide: {use: search_input, placeholder: Search, anchor: fill-top, position: [0, -60]})");
    std::vector<std::string> matched;
    const Ref<SearchInputField> field = stage->At("high")->Get<SearchInputField>();
    field->AddOptions({"abc", "xbz", "yyy"});
    field->m_OnMatched.Add({kNoOwner, [&](const std::string& text) { matched.push_back(text); }});
    auto press = [&](const Ref<Node>& node) {
        for (auto phase : {RawPointer::Phase::Down, RawPointer::Phase::Up}) {
            RawEvents::Post(RawPointer{phase, Canvas::LocalToScreen(node, {0, 0})});
            Run(kFrame);
        }
    };
    auto type = [&](std::string text) {
        RawEvents::Post(RawText{std::move(text)});
        Run(kFrame);
    };
    // Names the visible entries, or nothing if there is no list. Inactive children are skipped.
    // The number in a name is the place among the matches, so "xbz" is Item 1 for "b" but Item 0
    // for "z".
    auto shown = [&] {
        std::vector<std::string> names;
        if (const Ref<Node> list = stage->At("high")->Find("Dropdown List"))
            for (const Ref<Node>& item : list->At("viewport/content")->Children())
                if (item->IsActiveSelf()) names.push_back(item->Name());
        return names;
    };
    // The field is pressed first so that it has the focus when the raw text arrives.
    press(stage->At("high"));
    type("b");
    EXPECT_EQ(shown(), (std::vector<std::string>{"Item 0: abc", "Item 1: xbz"}));
    const Ref<Node> list = stage->At("high")->Find("Dropdown List");
    EXPECT_GT(list->FindDescendant("Item 0: abc")->WorldPosition().y,
              list->FindDescendant("Item 1: xbz")->WorldPosition().y)
        << "the first match is on top";
    Run(0.1f);
    Shoot("hall_search_input");
    field->SetText("z");
    Run(kFrame);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Item 0: xbz"}));
    field->SetText("q");
    Run(kFrame);
    EXPECT_TRUE(shown().empty());
    EXPECT_FALSE(Scene::Find("Canvas/Blocker")) << "no matches, no blocker";

    field->SetText("b");
    Run(kFrame);
    press(stage->At("high")->Find("Dropdown List")->FindDescendant("Item 1: xbz"));
    EXPECT_EQ(field->GetText(), "xbz");
    EXPECT_EQ(matched, std::vector<std::string>{"xbz"});
    // The choice writes "xbz" into the field, and that text matches an option itself. The list
    // must stay closed all the same.
    EXPECT_FALSE(field->IsShown()) << "choosing does not open the list again";

    field->SetText("a");
    Run(kFrame);
    press(stage->At("sea"));
    EXPECT_FALSE(field->IsShown()) << "a press elsewhere closes it";

    const Ref<SearchInputField> low = stage->At("low")->Get<SearchInputField>();
    low->AddOption("near the bottom");
    low->SetText("bottom");
    Run(kFrame);
    const Ref<Node> upwards = stage->At("low")->Find("Dropdown List");
    ASSERT_TRUE(upwards);
    // The field sits 40 above the bottom edge, so there is no room beneath it. The list's lower
    // edge must lie at the field's upper edge, with one unit of tolerance.
    EXPECT_GT(upwards->WorldRect().Min().y, stage->At("low")->WorldRect().Max().y - 1) << "mirrored upwards";
    low->SetText("");
    Run(kFrame);

    // A field as wide as the screen drops a list that overhangs both sides, so it is mirrored across too.
    const Ref<SearchInputField> wide = stage->At("wide")->Get<SearchInputField>();
    wide->AddOption("from side to side");
    wide->SetText("side");
    Run(kFrame);
    const Ref<Node> across = stage->At("wide")->Find("Dropdown List");
    ASSERT_TRUE(across);
    const Rect fieldRect = stage->At("wide")->WorldRect(), listRect = across->WorldRect();
    EXPECT_LE(across->AnchorMin().x, across->AnchorMax().x) << "mirrored, the list is still stretched along the field";
    EXPECT_GE(listRect.Max().x - listRect.Min().x, fieldRect.Max().x - fieldRect.Min().x)
        << "and overhangs it a little";
    EXPECT_LT(listRect.Max().y, fieldRect.Min().y + 1) << "and still opens downwards";
}

// The blur layer takes one picture on request, hands it to the RawImage, calls back and switches
// itself off. Each blur type goes through this cycle on the same layer, so nothing may be left
// over from the one before.
TEST_F(HallWindows, TheBlurLayerFrostsWhatItsCameraSaw) {
    Build(R"(
      Canvas: {}
      children:
        sea: {use: backdrop}
        light: {anchor: fill-left, size: [568, 0], Image: {color: "#ffffff"}})");
    const Ref<RawImage> frost = Build("{Canvas: {mode: overlay}, children: {frost: {anchor: fill, RawImage: {}}}}")
                                    ->At("frost")
                                    ->Get<RawImage>();
    const Ref<UIGaussianBlurLayer> blur = camera->GetNode()->Add<UIGaussianBlurLayer>();
    blur->setTexture(frost);
    Run(kFrame);
    EXPECT_FALSE(blur->IsEnabled()) << "it waits to be asked";
    using enum UIGaussianBlurLayer::BlurType;
    // A template may keep the picture at full size (`downSample` 0).
    const struct {
        UIGaussianBlurLayer::BlurType type;
        int downSample;
    } cases[] = {{GaussianBlur, 2}, {GrainyBlur, 2}, {KawaseBlur, 2}, {DualKawaseBlur, 2}, {KawaseBlur, 0}};
    for (const auto [type, downSample] : cases) {
        // The frosted picture covers the whole screen. It is hidden while the camera's view is
        // taken and shown again for the screenshot, so that a blur does not start from the result
        // of the previous case.
        frost->GetNode()->SetActive(false);
        blur->blurType = type;
        blur->downSample = downSample;
        blur->iterations = 3;
        bool done = false;
        blur->SetRawImage({kNoOwner, [&] { done = true; }});
        // The returned bitmap is not needed. The call makes the camera render, which gives the
        // layer something to capture.
        Shoot();
        Run(kFrame);
        EXPECT_TRUE(done);
        EXPECT_FALSE(blur->IsEnabled());
        frost->GetNode()->SetActive(true);
        const Bitmap screen = Shoot(Format("hall_blur_{0}_{1}", static_cast<int>(type), downSample));
        // Across the sharp edge in the middle, the frosted picture fades.
        const int edge = screen.width / 2, row = screen.height / 2;
        auto red = [&](int x) {
            return screen.Cropped({static_cast<float>(x), static_cast<float>(row), 1, 1}).pixels.at(0).r;
        };
        const std::string which = Format("{0} at {1}", static_cast<int>(type), downSample);
        EXPECT_GT(red(edge - 40), red(edge + 40)) << which;
        EXPECT_GT(red(edge - 40), 150) << which;
        const int beside = red(edge + 3);
        // Three pixels right of the edge an unblurred picture would jump straight to the
        // backdrop's colour. A value between 40 and 230 shows that white has bled across without
        // filling the place.
        EXPECT_TRUE(beside > 40 && beside < 230) << which << ": " << beside;
    }
}

TEST_F(HallWindows, ModelsAndMeshesComeFromTheirBundles) {
    AddBundle("hall/EffPref/ring.yaml", "{tag: ring}");
    AddBundle("hall/Models/shell.yaml", "children: {shape: {MeshRenderer: {}}}");
    Start();
    const std::string ring = AssetPathOf("hall/EffPref/ring.yaml");
    std::vector<Ref<Node>> models;
    const UIManager::RoleDelegate keep{kNoOwner, [&](const Ref<Node>& model) { models.push_back(model); }};
    // The return value tells whether the model was delivered during the call. False may mean that
    // it comes later, as here, or that it never comes, as for the path without a bundle below.
    EXPECT_FALSE(UIManager::CreateModel(ring, keep)) << "not before the bundle has come";
    Run(0.1f);
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(models[0]->Tag(), "ring");
    EXPECT_TRUE(models[0]->IsActiveSelf());
    EXPECT_TRUE(UIManager::CreateModel(ring, keep)) << "at once, from the loaded bundle";
    EXPECT_EQ(models.size(), 2u);
    EXPECT_FALSE(UIManager::CreateModel(AssetPathOf("hall/EffPref/none.yaml"), keep));
    Run(0.1f);
    EXPECT_EQ(models.size(), 2u);

    // The mesh is taken from a copy of the model that is removed afterwards. The shared pointer
    // keeps the mesh usable after that copy has gone.
    std::shared_ptr<const Mesh> mesh;
    UIManager::CreateZQMesh(AssetPathOf("hall/Models/shell.yaml"),
                            {kNoOwner, [&](const std::shared_ptr<const Mesh>& given) { mesh = given; }});
    Run(0.1f);
    ASSERT_TRUE(mesh);
    EXPECT_FALSE(mesh->vertices.empty());
    Run(kFrame);
    EXPECT_FALSE(Scene::Find("shell")) << "the copy that gave its mesh is gone";
}

// The wide screen, at about 2.17 to 1, uses the wider reference and matches the height. The other
// two, at 1.78 and 1.33, use 1336 by 752 and match the width.
TEST_F(HallWindows, TheHallScalesToTheScreensShape) {
    Start();
    const struct {
        int width, height;
        Vec2 reference;
        float match, cover;
    } cases[] = {
        {2340, 1080, {1664, 752}, 1, 1},
        {1920, 1080, {1336, 752}, 0, 1.0f},
        {2048, 1536, {1336, 752}, 0, 1.332f},
    };
    const Ref<MCanvasScaler> scaler = UIManager::Instance()->Get<MCanvasScaler>();
    const Ref<UIBgScaler> cover = UIManager::BgManager->_uiOpacityBG->Get<UIBgScaler>();
    for (const auto& each : cases) {
        Screen::Resize(each.width, each.height);
        Run(0.05f);
        EXPECT_EQ(scaler->referenceResolution, each.reference) << each.width;
        EXPECT_EQ(scaler->match, each.match) << each.width;
        cover->changeSize();
        EXPECT_NEAR(cover->scale, each.cover, 0.01f) << each.width;
    }
}

TEST_F(HallWindows, TheScriptsTableNamesTemplatesAndScripts) {
    // Stands in for the scripts' own table, where each name has a list of template path and
    // script. The entry for Odd holds a number instead of a path, which must give an empty path
    // and not stop the registration.
    HostContext::inst.luaUIConfig = [] {
        return Value(ValueMap{{Value("MainUI"), Value(ValueList{Value("Assets/UI/Main.prefab"), Value("ui/main")})},
                              {Value("Odd"), Value(ValueList{Value(3)})}});
    };
    UIManager::RegisterUIPath();
    EXPECT_EQ(UIManager::UIConfig.at("MainUI"), "Assets/UI/Main.prefab");
    EXPECT_EQ(UIManager::LuaScriptConfigs.at("MainUI"), "ui/main");
    EXPECT_EQ(UIManager::UIConfig.at("Odd"), "");
    // Both are static, and the fixture's destructor clears UIConfig but neither of these, so the
    // test has to reset them itself.
    HostContext::inst.luaUIConfig = nullptr;
    UIManager::LuaScriptConfigs.clear();
}

}  // namespace
}  // namespace Host
