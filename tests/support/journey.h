#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/error.h"
#include "engine/platform/raw_events.h"
#include "engine/scene/node.h"

/// Plays the program off-screen as a player would: through raw input and real hit testing, frame by frame on stopped
/// clocks. A step that cannot be taken throws, saying what is in the way or on the screen; a failed journey leaves a
/// screenshot.
///
/// A path names an active node by itself and as many of its ancestors as it takes to be the only one: "receive",
/// "mail/receive". Levels may be skipped. "mail_item[2]" picks among equals in the order of the tree, "[-1]" the last.
class Journey : public testing::Test {
public:
    static constexpr float kFrameSeconds = 0.025f;
    /// How much game time a wait may take unless it is given more.
    static constexpr float kPatience = 15;

    // Time.
    /// Frames longer than the usual stand for a machine that the game keeps busy.
    void Step(int frames = 1, float frameSeconds = kFrameSeconds);
    void Wait(float seconds);
    void WaitUntil(std::string_view what, const std::function<bool()>& condition, float seconds = kPatience);
    /// Until the node is there, moving or not.
    engine::Ref<engine::Node> WaitFor(std::string_view path, float seconds = kPatience);
    /// Until the node is there, within `seconds`, and then still: a window that pops in has popped in. Before a
    /// screenshot.
    engine::Ref<engine::Node> WaitUntilStill(std::string_view path, float seconds = kPatience);
    void WaitUntilGone(std::string_view path, float seconds = kPatience);
    /// Until some shown text contains `fragment`, within `seconds`, and then stands still.
    void WaitForText(std::string_view fragment, float seconds = kPatience);

    // Looking.
    static std::vector<engine::Ref<engine::Node>> FindAll(std::string_view path);
    /// Throws unless there is exactly one.
    static engine::Ref<engine::Node> Find(std::string_view path);
    template <class T>
    static engine::Ref<T> Find(std::string_view path) {
        if (engine::Ref<T> component = Find(path)->Get<T>()) return component;
        throw engine::Error("{0} has no such component", path);
    }
    static bool IsShown(std::string_view path) { return !FindAll(path).empty(); }
    /// The first text on or below the node, without its tags.
    static std::string TextOf(std::string_view path);
    /// All the texts that are not empty on and below the node; without a path, on the whole screen.
    static std::vector<std::string> ShownTexts(std::string_view path = {});
    static bool ShowsText(std::string_view fragment);
    /// The screen point at `fraction` of the node's rectangle.
    static engine::Vec2 ScreenPoint(std::string_view path, engine::Vec2 fraction = {0.5f, 0.5f});
    static engine::Vec2 ScreenPoint(const engine::Ref<engine::Node>& node, engine::Vec2 fraction = {0.5f, 0.5f});
    /// Where the node's rectangle lies on the screen, turned or not.
    static engine::Rect ScreenRect(const engine::Ref<engine::Node>& node);
    static engine::Rect ScreenRect(std::string_view path) { return ScreenRect(Find(path)); }
    /// Whether the two nodes' rectangles overlap on the screen.
    static bool Overlap(const engine::Ref<engine::Node>& a, const engine::Ref<engine::Node>& b);
    /// Where a label's letters lie on the screen.
    static engine::Rect LettersOf(const engine::Ref<engine::Node>& label);
    /// For each screen point, whether the nodes draw nothing over it: its pixel stays the same when they are hidden.
    static std::vector<bool> UntouchedBy(const std::vector<engine::Ref<engine::Node>>& nodes,
                                         const std::vector<engine::Vec2>& points);
    /// Saves build/<preset>/screenshots/<name>.png.
    static void Screenshot(std::string_view name);

    // Touching. These wait until the node is there, has stopped moving and is not covered, and scroll lists to it.
    void Press(std::string_view path);
    void Press(const engine::Ref<engine::Node>& node);
    /// Puts the finger down and leaves it there.
    void Hold(std::string_view path);
    /// `distance` is in pixels. The finger comes to rest before it is lifted, so nothing is flung.
    void Drag(std::string_view path, engine::Vec2 distance);
    void DragOnto(std::string_view path, std::string_view targetPath);

    // The finger itself, at screen points. Each step takes a frame.
    void PressAt(engine::Vec2 point);
    void FingerDown(engine::Vec2 point);
    void FingerTo(engine::Vec2 point, int frames = 1);
    void FingerUp();

    // Keys.
    /// Into the field that is being edited.
    void Type(std::string text);
    /// Presses an input field, replaces what it holds, and ends with Enter.
    void Fill(std::string_view path, std::string text);
    void PressKey(engine::Key key, bool control = false);
    void Back() { PressKey(engine::Key::Escape); }

protected:
    /// Starts the bare engine. A game's fixture starts its own program instead: `Launch<app::Client>().Start()`.
    virtual void Boot();
    /// `Program` has a `Step(seconds)`. It lives until the test ends.
    template <class Program, class... Args>
    Program& Launch(Args... args) {
        Quit();
        auto program = std::make_shared<Program>(args...);
        step_ = [program](float seconds) { program->Step(seconds); };
        return *program;
    }
    void Quit() { step_ = nullptr; }

    /// Whether an answer from another thread is on its way; by default, to a web request. Game time stands still
    /// meanwhile, so a slow machine causes no time-outs.
    virtual bool IsAwaitingReply() const;

    void SetUp() override;
    void TearDown() override;

    /// The real time that each frame of a `WaitUntil` gives to socket threads. When it is above zero, a wait also
    /// lasts some seconds of real time before it fails.
    std::chrono::microseconds pausePerWaitingFrame{0};
    /// Runs before each frame. A journey whose time another process shares waits there for it (see FrameLink).
    std::function<void()> beforeEachFrame;

private:
    bool StepUntil(const std::function<bool()>& condition, float seconds);
    /// Until what `find` gives has kept its place on the screen for a few frames, or for at most the frames after which
    /// something that never stops moving is taken as it is.
    void StepUntilStill(const std::function<engine::Ref<engine::Node>()>& find);
    void AwaitReplies();
    engine::Vec2 Reach(const std::function<engine::Ref<engine::Node>()>& find);
    engine::Vec2 Reach(std::string_view path);
    void DragBetween(engine::Vec2 from, engine::Vec2 to);
    void MoveFinger(engine::RawPointer::Phase phase, engine::Vec2 point);

    std::function<void(float)> step_;
    engine::Vec2 finger_;
    std::optional<std::chrono::steady_clock::time_point> awaitingSince_;
};
