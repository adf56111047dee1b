/*
 * Drives a program frame by frame and turns paths, texts and touches into raw input events.
 * Looking walks the live tree of active nodes afresh on each call, so nothing found is cached
 * between frames. Every touch by path or node first goes through Reach, which steps the program
 * until a point on the node takes touches, and then through MoveFinger, which posts one event and
 * runs one frame. All waits are built on Step, which advances the stopped clocks, runs the program
 * and then holds game time while a reply is pending. Boot must have launched a program before
 * anything steps.
 */
#include "tests/support/journey.h"

#include <algorithm>
#include <thread>

#include "engine/application/application.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/base/wall_clock.h"
#include "engine/net/http.h"
#include "engine/platform/screen.h"
#include "engine/render/display.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer.h"
#include "engine/ui/press_guard.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;
using Nodes = std::vector<Ref<Node>>;

// Counts only for journeys that set `pausePerWaitingFrame`; the others fail on game time alone.
constexpr auto kRealPatience = 20s;
// After this, game time runs again, so that a test can see a request time out.
constexpr auto kReplyPatience = 2s;
// Something that never stops moving is pressed all the same after this many frames.
constexpr int kSettleFrames = 30;
/// An action takes two frames to begin, so a window that is about to pop in stands still for that long.
constexpr int kStillFrames = 3;
constexpr int kDragFrames = 8;
constexpr int kRestFrames = 16;
constexpr int kOutlineDepth = 3;

Nodes Roots() { return {Scene::Roots().begin(), Scene::Roots().end()}; }

// Searches whole subtrees, parents before children, which is what lets a path skip levels. An
// inactive node hides everything below it. The check for duplicates matters when the scope holds
// both a node and one of its descendants, as happens when a step matched nested nodes: the same
// node is then reached twice and would shift the indices.
void CollectNamed(const Nodes& nodes, std::string_view name, Nodes& found) {
    for (const Ref<Node>& node : nodes) {
        if (!node->IsActiveSelf()) continue;
        if (node->Name() == name && std::ranges::count(found, node) == 0) found.push_back(node);
        CollectNamed(node->Children(), name, found);
    }
}

/// The nodes among and below `scope` that one step of a path names.
Nodes Match(const Nodes& scope, std::string_view step) {
    // The index counts over all matches of the step together, not per parent. With three matches,
    // "mail_item[-1]" becomes -1 + 3 = 2, the last one, while "[3]" and "[-4]" are out of range
    // and give no node rather than an error.
    const size_t bracket = step.ends_with(']') ? step.rfind('[') : std::string_view::npos;
    Nodes found;
    CollectNamed(scope, step.substr(0, bracket), found);
    if (bracket == std::string_view::npos) return found;
    int index = ParseInt(step.substr(bracket + 1, step.size() - bracket - 2));
    if (index < 0) index += static_cast<int>(found.size());
    return index >= 0 && index < std::ssize(found) ? Nodes{found[index]} : Nodes{};
}

/// What the node's own label and text mesh show, without their tags.
std::vector<std::string> OwnTexts(const Ref<Node>& node) {
    std::vector<std::string> texts;
    // A label without rich text shows its tags as plain characters, so they are kept.
    if (const auto label = node->Get<Text>(); label && label->IsEnabled())
        texts.push_back(label->richText ? WithoutTags(label->text) : label->text);
    if (const auto mesh = node->Get<TextMesh>(); mesh && mesh->IsEnabled()) texts.push_back(WithoutTags(mesh->text));
    return texts;
}

void CollectTexts(const Ref<Node>& node, std::vector<std::string>& texts) {
    if (!node->IsActiveSelf()) return;
    std::ranges::move(OwnTexts(node), std::back_inserter(texts));
    for (const Ref<Node>& child : node->ChildrenView()) CollectTexts(child, texts);
}

/// The first node, in the order of the tree, whose own text contains `fragment`.
Ref<Node> ShowingText(const Nodes& nodes, std::string_view fragment) {
    for (const Ref<Node>& node : nodes) {
        if (!node->IsActiveSelf()) continue;
        // A node's own text is tested before its children's, so the result is the topmost node on
        // its branch that shows the fragment.
        if (std::ranges::any_of(OwnTexts(node), [&](const std::string& text) { return Contains(text, fragment); }))
            return node;
        if (Ref<Node> below = ShowingText(node->Children(), fragment)) return below;
    }
    return nullptr;
}

std::string Outline(const Nodes& nodes, int depth) {
    std::vector<std::string> names;
    for (const Ref<Node>& node : nodes) {
        if (!node->IsActiveSelf()) continue;
        const std::string below = depth > 1 ? Outline(node->Children(), depth - 1) : "";
        names.push_back(below.empty() ? node->Name() : Format("{0} ({1})", node->Name(), below));
    }
    return Join(names, ", ");
}

std::string WhatIsOnScreen() {
    return Format("\n  nodes: {0}\n  texts: {1}", Outline(Roots(), kOutlineDepth), Join(Journey::ShownTexts(), " | "));
}

// A fraction of {0, 0} is the rectangle's Min corner and {1, 1} its Max corner, whatever the
// node's pivot.
Vec2 PointOn(const Ref<Node>& node, Vec2 fraction) {
    const Rect rect = node->LocalRect();
    return Canvas::LocalToScreen(node, rect.Min() + rect.Size() * fraction);
}

/// A press on a label counts when it reaches the button around it.
// A window in its first moment lets presses fall on nothing, so a player waits until it has settled.
bool Reaches(const Ref<Node>& hit, const Ref<Node>& node) {
    if (!hit || PressGuard::Holds(hit)) return false;
    // A hit on a descendant counts. A hit on an ancestor counts only if that ancestor itself
    // handles clicks or presses; otherwise a panel that merely catches touches in front of the
    // node would pass for the node.
    return hit->IsInside(node) || (node->IsInside(hit) && (Pointer::FindHandler<ClickHandler>(hit) == hit ||
                                                           Pointer::FindHandler<PressHandler>(hit) == hit));
}

std::optional<Vec2> UncoveredPoint(const Ref<Node>& node) {
    // Tries nine points, the centre first, so that a partly covered node can still be pressed. If
    // the centre is covered, the next tries are {0.15, 0.5} and {0.85, 0.5}, then the other two
    // rows. The points stay away from the edges.
    for (float y : {0.5f, 0.15f, 0.85f}) {
        for (float x : {0.5f, 0.15f, 0.85f}) {
            const Vec2 point = PointOn(node, {x, y});
            const bool onScreen = Rect::Between({}, Screen::Size()).Contains(point);
            if (onScreen && Reaches(Pointer::Hit(point), node)) return point;
        }
    }
    return std::nullopt;
}

void ScrollTo(const Ref<Node>& node) {
    // Goes from the innermost scroll view outwards, so that nested lists each bring the node into
    // view. The content node itself is left out, as it is what moves.
    for (Ref<Node> above = node->Parent(); above; above = above->Parent()) {
        const auto view = above->Get<ScrollView>();
        if (view && view->content && view->content != node && node->IsInside(view->content)) view->Reveal(node);
    }
}

std::string WhyUnreachable(const Ref<Node>& node) {
    if (!Pointer::IsEnabled()) return "input is switched off";
    const Vec2 centre = PointOn(node, {0.5f, 0.5f});
    if (!Rect::Between({}, Screen::Size()).Contains(centre))
        return Format("it is off screen, at ({0}, {1})", centre.x, centre.y);
    const Ref<Node> hit = Pointer::Hit(centre);
    return hit ? "the touch lands on " + hit->Path() : "nothing there takes touches";
}

}  // namespace

void Journey::Boot() { Launch<Application>(); }

bool Journey::IsAwaitingReply() const { return Http::Pending() > 0; }

void Journey::SetUp() {
    // The clocks stop before the program boots, so that its very first readings already come from
    // time that only Step advances.
    WallClock::Freeze(WallClock::UnixMillis());
    RealTime::Freeze();
    Boot();
}

void Journey::TearDown() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    // Without `step_` no program is running and there is nothing to capture. The picture has to be
    // taken before Quit lets the program go. Names of parameterised tests contain slashes, which
    // would otherwise become directories.
    if (HasFailure() && step_)
        Screenshot(Replace(Format("failed-{0}.{1}", test.test_suite_name(), test.name()), "/", "-"));
    Quit();
}

void Journey::Step(int frames, float frameSeconds) {
    for (int frame = 0; frame < frames; ++frame) {
        if (beforeEachFrame) beforeEachFrame();
        // The clocks move before the frame, so code that reads them within it sees the time that
        // the frame stands for.
        WallClock::Advance(frameSeconds);
        RealTime::Advance(frameSeconds);
        step_(frameSeconds);
        AwaitReplies();
    }
}

void Journey::AwaitReplies() {
    if (!IsAwaitingReply()) {
        awaitingSince_.reset();
        return;
    }
    // The start is kept across frames, so the patience covers one unbroken stretch of waiting and
    // not each frame anew. A request that is never answered holds up one frame for 2 s; later
    // frames then pass straight through the loop and game time runs on until nothing is pending.
    if (!awaitingSince_) awaitingSince_ = Clock::now();
    while (IsAwaitingReply() && Clock::now() < *awaitingSince_ + kReplyPatience) {
        std::this_thread::sleep_for(1ms);
        // A step of zero seconds lets the program take in replies without any game time passing.
        step_(0);
    }
    if (!IsAwaitingReply()) awaitingSince_.reset();
}

// Rounds to whole frames: 1 s is 40 frames, and 0.01 s is none at all.
void Journey::Wait(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

bool Journey::StepUntil(const std::function<bool()>& condition, float seconds) {
    // With no pause the deadline is already now, so only game time decides; the default 15 s are
    // then about 600 frames. With a pause both limits must have passed before the wait fails.
    const Clock::time_point realDeadline = Clock::now() + (pausePerWaitingFrame > 0us ? kRealPatience : 0s);
    // The condition is tested before the first step, so a wait for something already true takes no
    // frame.
    for (float waited = 0; !condition(); waited += kFrameSeconds) {
        const bool overdue = waited >= seconds;
        if (overdue && Clock::now() >= realDeadline) return false;
        // Once it is overdue, game time runs no faster than real time.
        if (overdue) std::this_thread::sleep_for(std::chrono::duration<float>(kFrameSeconds));
        std::this_thread::sleep_for(pausePerWaitingFrame);
        Step();
    }
    return true;
}

void Journey::WaitUntil(std::string_view what, const std::function<bool()>& condition, float seconds) {
    if (!StepUntil(condition, seconds))
        throw Error("waited {0} s in vain until {1}{2}", seconds, what, WhatIsOnScreen());
}

void Journey::StepUntilStill(const std::function<Ref<Node>()>& find) {
    std::optional<Rect> before;
    // The first look only records the place, so a node at rest is accepted at the fourth look,
    // after three frames. No frame follows the look that settles it, so the caller finds the
    // screen just as it was measured. While there is no node the count stays at zero.
    for (int frame = 0, framesStill = 0; frame < kSettleFrames && framesStill < kStillFrames; ++frame) {
        const Ref<Node> node = find();
        const std::optional<Rect> place = node ? std::optional(ScreenRect(node)) : std::nullopt;
        framesStill = place && place == before ? framesStill + 1 : 0;
        before = place;
        if (framesStill < kStillFrames) Step();
    }
}

Ref<Node> Journey::WaitFor(std::string_view path, float seconds) {
    WaitUntil(
        Format("{0} is shown", path), [&] { return IsShown(path); }, seconds);
    // Several matches are fine here, unlike in Find, and the last in tree order is taken. The list
    // cannot be empty, since no frame runs between the condition and this call.
    return FindAll(path).back();
}

Ref<Node> Journey::WaitUntilStill(std::string_view path, float seconds) {
    Ref<Node> node = WaitFor(path, seconds);
    // Looks the path up again each frame and keeps the latest match, so a node that is replaced
    // while it settles is not returned in its old form.
    StepUntilStill([&] { return IsShown(path) ? node = FindAll(path).back() : nullptr; });
    return node;
}

void Journey::WaitUntilGone(std::string_view path, float seconds) {
    WaitUntil(
        Format("{0} is gone", path), [&] { return !IsShown(path); }, seconds);
}

void Journey::WaitForText(std::string_view fragment, float seconds) {
    WaitUntil(
        Format("a text says \"{0}\"", fragment), [&] { return ShowsText(fragment); }, seconds);
    StepUntilStill([&] { return ShowingText(Roots(), fragment); });
}

Nodes Journey::FindAll(std::string_view path) {
    Nodes scope = Roots(), found;
    for (const std::string& step : Split(path, '/', EmptyPieces::Drop)) {
        // Each step searches only below the matches of the step before it, and the matches of the
        // last step are the result. An empty path has no steps and finds nothing.
        found = Match(std::exchange(scope, {}), step);
        for (const Ref<Node>& node : found) std::ranges::copy(node->ChildrenView(), std::back_inserter(scope));
    }
    return found;
}

Ref<Node> Journey::Find(std::string_view path) {
    const Nodes found = FindAll(path);
    if (found.empty()) throw Error("{0} is not shown{1}", path, WhatIsOnScreen());
    if (found.size() == 1) return found.front();

    // A path that skips no level settles a tie.
    Nodes exact;
    std::vector<std::string> candidates;
    for (const Ref<Node>& node : found) {
        candidates.push_back(node->Path());
        // For "mail/receive", a node at "ui/mail/receive" wins over one at "ui/mail/item/receive".
        // The slash put before both sides keeps "hotmail/receive" from matching too.
        if (("/" + candidates.back()).ends_with("/" + std::string(path))) exact.push_back(node);
    }
    if (exact.size() != 1) throw Error("{0} could be any of\n  {1}", path, Join(candidates, "\n  "));
    return exact.front();
}

std::string Journey::TextOf(std::string_view path) {
    std::vector<std::string> texts;
    CollectTexts(Find(path), texts);
    // An empty label still counts as a text here, so the result may be an empty string; ShownTexts
    // drops those.
    if (texts.empty()) throw Error("{0} shows no text", path);
    return texts.front();
}

std::vector<std::string> Journey::ShownTexts(std::string_view path) {
    std::vector<std::string> texts;
    for (const Ref<Node>& node : path.empty() ? Roots() : Nodes{Find(path)}) CollectTexts(node, texts);
    std::erase(texts, "");
    return texts;
}

bool Journey::ShowsText(std::string_view fragment) {
    return std::ranges::any_of(ShownTexts(), [&](const std::string& text) { return Contains(text, fragment); });
}

Vec2 Journey::ScreenPoint(std::string_view path, Vec2 fraction) { return PointOn(Find(path), fraction); }

Vec2 Journey::ScreenPoint(const Ref<Node>& node, Vec2 fraction) { return PointOn(node, fraction); }

// Around all four corners, so that a turned node is held whole.
Rect Journey::ScreenRect(const Ref<Node>& node) {
    Vec2 min = PointOn(node, {0, 0}), max = min;
    for (const Vec2 corner : {Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        const Vec2 point = PointOn(node, corner);
        min = {std::min(min.x, point.x), std::min(min.y, point.y)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y)};
    }
    return Rect::Between(min, max);
}

bool Journey::Overlap(const Ref<Node>& a, const Ref<Node>& b) { return ScreenRect(a).Overlaps(ScreenRect(b)); }

std::vector<bool> Journey::UntouchedBy(const std::vector<Ref<Node>>& nodes, const std::vector<Vec2>& points) {
    const Bitmap shown = Display::Capture();
    // No frame is stepped between the two captures, so that an animation does not show up as a
    // difference. The nodes should be active beforehand, as all of them are switched on at the
    // end.
    for (const Ref<Node>& node : nodes) node->SetActive(false);
    const Bitmap hidden = Display::Capture();
    for (const Ref<Node>& node : nodes) node->SetActive(true);
    const auto at = [](const Bitmap& screen, Vec2 point) {
        // Screen points count up from the bottom and bitmap rows down from the top: on a screen
        // 720 high, y = 0 is row 719.
        return screen.At(static_cast<int>(point.x), screen.height - 1 - static_cast<int>(point.y));
    };
    std::vector<bool> untouched;
    for (const Vec2 point : points) untouched.push_back(at(shown, point) == at(hidden, point));
    return untouched;
}

Rect Journey::LettersOf(const Ref<Node>& label) {
    const Rect box = label->LocalRect(), letters = label->Get<Text>()->Bounds();
    // Turns a local point into the fraction that ScreenPoint expects. In a box at x = 10 that is
    // 200 wide, x = 60 gives 0.25. Letters that run over the box give fractions below 0 or above
    // 1, which still map correctly.
    const auto fraction = [&box](Vec2 point) {
        return Vec2{(point.x - box.x) / box.width, (point.y - box.y) / box.height};
    };
    return Rect::Between(ScreenPoint(label, fraction(letters.Min())), ScreenPoint(label, fraction(letters.Max())));
}

void Journey::Screenshot(std::string_view name) {
    Files::Write(Files::ProgramDir().parent_path() / "screenshots" / Format("{0}.png", name),
                 Display::Capture().EncodePng());
}

Vec2 Journey::Reach(const std::function<Ref<Node>()>& find) {
    std::optional<Vec2> point;
    int framesInSight = 0, framesStill = 0;
    // Runs once per waiting frame and carries its state from one to the next. The node is ready
    // when its free point has stayed the same for three frames in a row, or when it has been in
    // sight for more than 30 frames without coming to rest. Losing the point resets the first
    // count but not the second.
    auto isReady = [&] {
        const Ref<Node> node = find();
        const auto before = std::exchange(point, node && Pointer::IsEnabled() ? UncoveredPoint(node) : std::nullopt);
        // No free point may mean that a list has scrolled the node out of view, so it is revealed
        // and tried again next frame.
        if (node && !point) ScrollTo(node);
        framesStill = point && point == before ? framesStill + 1 : 0;
        return point && (framesStill >= kStillFrames || ++framesInSight > kSettleFrames);
    };
    // `isReady` holds only with a point, so the dereference is valid.
    if (StepUntil(isReady, kPatience)) return *point;
    const Ref<Node> node = find();
    if (!node) throw Error("what was to be pressed has gone{0}", WhatIsOnScreen());
    throw Error("cannot press {0}: {1}", node->Path(), WhyUnreachable(node));
}

Vec2 Journey::Reach(std::string_view path) {
    WaitFor(path);
    // WaitFor accepts several matches, but Find throws on a tie, so an ambiguous path fails
    // instead of pressing an arbitrary node.
    return Reach([&] { return IsShown(path) ? Find(path) : nullptr; });
}

void Journey::Press(std::string_view path) { PressAt(Reach(path)); }

void Journey::Press(const Ref<Node>& node) {
    PressAt(Reach([&] { return node; }));
}

void Journey::Hold(std::string_view path) { FingerDown(Reach(path)); }

void Journey::Drag(std::string_view path, Vec2 distance) {
    const Vec2 from = Reach(path);
    DragBetween(from, from + distance);
}

void Journey::DragOnto(std::string_view path, std::string_view targetPath) {
    const Vec2 from = Reach(path);
    // The target is read only after Reach, which may have scrolled the list and moved it. It is
    // not itself waited for or scrolled to.
    DragBetween(from, ScreenPoint(targetPath));
}

void Journey::DragBetween(Vec2 from, Vec2 to) {
    FingerDown(from);
    FingerTo(to, kDragFrames);
    Step(kRestFrames);
    FingerUp();
}

void Journey::PressAt(Vec2 point) {
    FingerDown(point);
    FingerUp();
}

void Journey::FingerDown(Vec2 point) { MoveFinger(RawPointer::Phase::Down, point); }

void Journey::FingerTo(Vec2 point, int frames) {
    // `finger_` moves with each step, so the growing fraction gives equal strides: from 0 to 100
    // in four frames, 1/4, 1/3, 1/2 and 1 lead to 25, 50, 75 and 100.
    for (int left = frames; left > 0; --left) MoveFinger(RawPointer::Phase::Move, Lerp(finger_, point, 1.f / left));
}

void Journey::FingerUp() { MoveFinger(RawPointer::Phase::Up, finger_); }

void Journey::MoveFinger(RawPointer::Phase phase, Vec2 point) {
    // Remembered so that FingerUp lifts where the finger last was and FingerTo starts from there.
    finger_ = point;
    RawEvents::Post(RawPointer{phase, point});
    Step();
}

void Journey::Type(std::string text) {
    RawEvents::Post(RawText{std::move(text)});
    Step();
}

void Journey::Fill(std::string_view path, std::string text) {
    Press(path);
    const Ref<InputField> field = Find<InputField>(path);
    // Keys go to whatever is being edited and not to a path, so this must hold before any are
    // sent.
    if (!field->IsEditing()) throw Error("{0} cannot be edited", path);
    // Backspace deletes before the caret, so the caret goes to the end first. The length is read
    // once, before the first deletion.
    PressKey(Key::End);
    for (int left = TextLength(field->GetText()); left > 0; --left) PressKey(Key::Backspace);
    Type(std::move(text));
    PressKey(Key::Enter);
}

void Journey::PressKey(Key key, bool control) {
    // Both events fall into the same frame, so a key is never held from one frame to the next.
    RawEvents::Post(RawKey{.key = key, .down = true, .control = control});
    RawEvents::Post(RawKey{.key = key, .down = false, .control = control});
    Step();
}
