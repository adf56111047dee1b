/*
 * Writes small YAML templates into the data folder, loads them as assets and checks the node trees
 * built from them. The fixture registers the classes first, as the templates name them and their
 * fields. The dashboard extends the frame and both use the knob; the tests instantiate this set,
 * clone it or load it as a scene, and feed in faulty files to check the messages.
 */
#include "engine/assets/template.h"

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/assets/scenes.h"
#include "engine/base/files.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/scene/signal.h"

namespace engine {
namespace {

struct Knob : Component {
    static void Describe(Class<Knob>& c) { c.Field("caption", &Knob::caption).Field("onTurn", &Knob::onTurn); }

    std::string caption;
    Signal<int> onTurn;
};

// Not a component but a plain described struct, which a template can fill in as an element of a
// list.
struct Gauge {
    static void Describe(Class<Gauge>& c) { c.Field("needle", &Gauge::needle).Field("tint", &Gauge::tint); }

    Ref<Node> needle;
    Color tint;
};

struct Dashboard : Component {
    static void Describe(Class<Dashboard>& c) {
        c.Field("knob", &Dashboard::knob)
            .Field("gauges", &Dashboard::gauges)
            .Field("level", &Dashboard::level)
            .Method("SetLevel", &Dashboard::SetLevel);
    }
    void SetLevel(int value) { level = value; }
    // Looks for a node outside this one, so the flag tells whether the rest of the scene stood
    // before OnCreate ran.
    void OnCreate() override { sawLamp = bool(Scene::Find("lamp")); }

    Ref<Knob> knob;
    std::vector<Gauge> gauges;
    int level = 0;
    bool sawLamp = false;
};

class Templates : public testing::Test {
protected:
    Templates() {
        RegisterSceneClasses();
        RegisterTemplates();
        Register<Knob, Gauge, Dashboard>();
        Write("kit/knob.yaml",
              "params: {label: none, onTurn: ~}\nsize: [40, 40]\nKnob: {caption: $label, onTurn: $onTurn}");
        // Children added by a template that uses this one land in the slot, body; those named like
        // an existing child, such as close, change that child instead.
        Write("kit/frame.yaml", R"(
params: {title: ""}
slot: body
size: [200, 100]
children:
  body: {anchor: fill, margin: [10, 20, 10, 0]}
  close: {use: knob, label: "close $title"}
  trim: {})");
        // Templates are used by bare name across folders, so frame finds kit/frame.yaml. The -1 in
        // SetLevel(-1) is a fixed argument, while plain SetLevel receives the value the signal
        // emits.
        Write("game/dashboard.yaml", R"(
use: frame
title: me
Dashboard: {knob: volume, gauges: [{needle: needle2, tint: "#ff000080"}]}
children:
  close: {onTurn: Dashboard.SetLevel(-1)}
  trim: remove
  volume: {use: knob, anchor: top-right, label: 100, onTurn: Dashboard.SetLevel}
  needle$n: {repeat: 2, position: [$i, 0]})");
    }

    // What the templates made, a loaded scene among them, goes with the test.
    ~Templates() override {
        Scene::Shutdown();
        Scenes::Shutdown();
    }

    // Mounts the folder again after each write, so that a load here always follows a mount made
    // after the latest change on disk.
    void Write(const std::string& path, const std::string& text) {
        Files::Write(Files::DataDir() / "content" / path, text);
        Assets::MountFolder(Files::DataDir() / "content");
    }
};

TEST_F(Templates, BuildOnEachOther) {
    Ref<Node> root = Assets::Load<const Template>("game/dashboard")->Instantiate();
    Ref<Dashboard> dashboard = root->Get<Dashboard>();
    EXPECT_EQ(root->Name(), "dashboard");
    EXPECT_FALSE(root->Find("trim"));
    EXPECT_EQ(root->At("close")->Get<Knob>()->caption, "close me");
    EXPECT_EQ(dashboard->knob->caption, "100");
    // The frame spans -100 to 100 by -50 to 50. Margins of 10 at the right and 20 at the top put
    // the corner of body at 90, 30, so a 40 by 40 knob there starts at 50, -10.
    EXPECT_EQ(dashboard->knob->GetNode()->WorldRect(), (Rect{50, -10, 40, 40}));
    EXPECT_EQ(dashboard->gauges.at(0).needle, root->At("body/needle2"));
    EXPECT_EQ(dashboard->gauges.at(0).tint, Color::Bytes(255, 0, 0, 128));

    dashboard->knob->onTurn.Emit(7);
    EXPECT_EQ(dashboard->level, 7);
    root->At("close")->Get<Knob>()->onTurn.Emit(7);
    EXPECT_EQ(dashboard->level, -1);
}

TEST_F(Templates, AClonePointsAtItsOwnParts) {
    Ref<Dashboard> original = Assets::Load<const Template>("game/dashboard")->Instantiate()->Get<Dashboard>();
    Ref<Dashboard> copy = original->GetNode()->Clone()->Get<Dashboard>();
    EXPECT_EQ(copy->gauges.at(0).needle, copy->GetNode()->At("body/needle2"));
    copy->knob->onTurn.Emit(3);
    EXPECT_EQ(copy->level, 3);

    // A reference that leaves the copied subtree keeps its target.
    original->knob->GetNode()->Clone()->Get<Knob>()->onTurn.Emit(5);
    EXPECT_EQ(original->level, 5);
    EXPECT_EQ(copy->level, 3);
}

TEST_F(Templates, MistakesNameTheirFileAndLine) {
    // The last case is broken YAML: its empty text matches any message, which leaves only the file
    // and line to check.
    const std::pair<const char*, const char*> cases[] = {
        {"Dial: {}", "no class Dial"},
        {"Knob: {colour: red}", "no such field"},
        {"Knob: {onTurn: Dashboard.Explode}", "no method Explode"},
        {"Knob: {onTurn: Dashboard.SetLevel}", "has no Dashboard"},
        {"Dashboard: {}", "knob is not bound"},
        {"Dashboard: {knob: missing}", "no child missing"},
        {"Dashboard: {knob: .}", "has no engine::"},
        {"Dashboard: {level: high}", "expected a whole number"},
        {"use: lever", "no lever.yaml"},
        {"sise: [1, 1]", "neither a node setting"},
        {"children: {a/b: {}}", "no such child"},
        {"children: {again: {use: game/again}}", "uses itself"},
        {"size: [1, 1}", ""},
    };
    Write("game/again.yaml", "\nuse: bad");
    for (auto [line, problem] : cases) {
        Write("game/bad.yaml", std::string("active: true\n") + line);
        EXPECT_THAT([] { Assets::Load<const Template>("game/bad"); },
                    testing::ThrowsMessage<std::exception>(testing::AllOf(
                        testing::ContainsRegex("^game/(bad|again).yaml:2: "), testing::HasSubstr(problem))));
    }
}

TEST_F(Templates, ASceneReplacesTheOldOneOnTheNextFrame) {
    Write("game/scenes/cockpit.yaml", "children: {board: {use: dashboard}, lamp: {}}");
    Ref<Node> old = Node::Create("old");
    Scenes::Load("cockpit");
    // Load only requests the change. The old node lives until the next frame step, and its
    // reference then turns false although it is still held here.
    EXPECT_TRUE(old);
    Frame::Step(0.025f);
    EXPECT_FALSE(old);
    EXPECT_EQ(Scenes::Current(), "cockpit");
    // The board is listed before the lamp, so its OnCreate can find the lamp only if it runs after
    // both are built.
    EXPECT_TRUE(Scene::Find("/board")->Get<Dashboard>()->sawLamp);
}

}  // namespace
}  // namespace engine
