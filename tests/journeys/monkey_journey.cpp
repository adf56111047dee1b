// A seeded monkey: random presses, drags, typing and back keys on whatever the screen offers, while the stand-in pushes
// damaged copies of real messages of every key that the client listens to. It fails on a crash, an error that is no
// answer to garbage, a frame that takes seconds, or a screen that offers nothing for a long time.
//
//     FISH_MONKEY_SEED=7 FISH_MONKEY_STEPS=100000 build/dev/bin/journey_tests --gtest_filter=Journey.Monkey

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <random>
#include <set>

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "plugin/core/global.h"
#include "plugin/net/net_center.h"
#include "standin/features/event_calendar.h"
#include "tests/journeys/fish_journey.h"
#include "tests/support/expected_errors.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define FISH_HAS_SANITIZER_HOOKS 1
#endif
#endif

using namespace engine;

namespace Fish {
namespace {

using Clock = std::chrono::steady_clock;

int64_t FromEnvironment(const char* name, int64_t fallback) {
    const char* value = std::getenv(name);
    return value && *value ? ParseInt64(value) : fallback;
}

constexpr int64_t kDefaultSteps = 400;
/// A screen that offers nothing to touch for this long is stuck.
constexpr float kStuckSeconds = 90;
constexpr size_t kTrailLength = 40;
constexpr int64_t kProgressSteps = 1000;
/// The steps, from the one that sends a damaged message, in which an error of a pump counts as its answer: about a
/// second of the game's time.
constexpr int kGarbageSteps = 12;
constexpr size_t kSamplesPerKey = 6;
constexpr size_t kLongListLength = 300;
constexpr size_t kLongTextLength = 5000;

/// Buttons that end the process on the spot, as they should, and with it the run: a window and a button in it.
constexpr std::pair<std::string_view, std::string_view> kLeftAlone[] = {{"privacytip", "disagree"}};

/// What the monkey did lately, for the report of a failure or a crash.
class Trail {
public:
    void Add(std::string line) {
        const std::scoped_lock lock(mutex_);
        lines_.push_back(std::move(line));
        if (lines_.size() > kTrailLength) lines_.pop_front();
    }
    std::string Text() const {
        const std::scoped_lock lock(mutex_);
        std::string text;
        for (const std::string& line : lines_) text += "  " + line + "\n";
        return text;
    }

private:
    mutable std::mutex mutex_;
    std::deque<std::string> lines_;
};

Trail trail;
std::string replayLine;

void PrintTrail() {
    const std::string text = Format("{0}\nlast steps:\n{1}", replayLine, trail.Text());
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

bool running = false;

/// The program must not end in the middle of a run, whatever it is given.
extern "C" void OnExit() {
    if (!running) return;
    std::fprintf(stderr, "The program exited in the middle of the run\n");
    PrintTrail();
    std::_Exit(1);
}

extern "C" void OnFatalSignal(int signal) {
    PrintTrail();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

/// Damages a message in one to three places, keeping it well-formed JSON: wrong types, missing members, huge and
/// negative numbers, empty and very long texts and lists, ids that nothing knows.
class Mutator {
public:
    explicit Mutator(std::mt19937_64& random) : random_(random) {}

    Json Mutate(Json message) {
        const int times = 1 + Below(3);
        for (int time = 0; time < times; ++time) message = MutateSomewhere(message, 0);
        return message;
    }

private:
    int Below(size_t count) { return static_cast<int>(random_() % count); }
    bool OneIn(int chances) { return Below(chances) == 0; }

    /// Walks down to a random place, most often below the top, and changes it there.
    Json MutateSomewhere(const Json& value, int depth) {
        const bool descend = value.Size() > 0 && (depth == 0 || !OneIn(3));
        if (!descend) return Damage(value);
        if (value.IsArray()) {
            std::vector<Json> items = value.Items();
            Json& item = items[Below(items.size())];
            if (OneIn(8)) {
                items.erase(items.begin() + (&item - items.data()));
            } else {
                item = MutateSomewhere(item, depth + 1);
            }
            return Json::Array(std::move(items));
        }
        Json object = value;
        const Json::Member member = value.Members()[Below(value.Members().size())];
        // The command names the message; changing it would only make another key's garbage.
        if (depth == 0 && member.key == "cmd") return object;
        if (OneIn(7)) {
            object.Remove(member.key);
        } else {
            object.Set(member.key, MutateSomewhere(member.value, depth + 1));
        }
        return object;
    }

    Json Damage(const Json& value) {
        switch (Below(8)) {
            case 0: return OtherType(value);
            case 1: return OddNumber(value);
            case 2: return OddText();
            case 3: return LongList(value);
            case 4: return value.IsObject() ? Json::Object() : Json::Array();
            case 5: return UnknownId();
            case 6: return value.IsObject() ? Json(value).Set(Format("id{0}", Below(10)), OddNumber(value)) : Json();
            default: return value.IsNumber() ? Json(-value.AsDouble()) : OtherType(value);
        }
    }

    Json OtherType(const Json& value) {
        const Json choices[] = {nullptr, true, 0, "", "12", Json::Array(), Json::Object(), Json::Array({value})};
        return choices[Below(std::size(choices))];
    }

    Json OddNumber(const Json& value) {
        const Json choices[] = {-1,
                                0,
                                2147483647,
                                -2147483648LL,
                                4294967296LL,
                                9223372036854775807LL,
                                std::numeric_limits<int64_t>::min(),
                                1e300,
                                -1e300,
                                0.5,
                                -0.000001,
                                Nudged(value)};
        return choices[Below(std::size(choices))];
    }

    /// One past a whole number, so that ids and counts just miss.
    static Json Nudged(const Json& value) {
        if (!value.IsInt() || value.AsInt64() == std::numeric_limits<int64_t>::max()) return 1;
        return value.AsInt64() + 1;
    }

    Json OddText() {
        switch (Below(6)) {
            case 0: return "";
            case 1: return std::string(kLongTextLength, 'w');
            case 2: return Repeat("鱼🐟", kLongTextLength / 4);
            case 3: return "{0}{1}%s%n\\u0000";
            case 4: return "item:";
            default: return "user:chip";
        }
    }

    static std::string Repeat(std::string_view piece, size_t times) {
        std::string text;
        for (size_t time = 0; time < times; ++time) text += piece;
        return text;
    }

    Json LongList(const Json& value) {
        const Json element = value.IsArray() && value.Size() > 0 ? value.Items().front() : value;
        return Json::Array(std::vector<Json>(1 + Below(kLongListLength), element));
    }

    Json UnknownId() {
        const Json choices[] = {987654321, -7, 65535, 99999, "item:1987654"};
        return choices[Below(std::size(choices))];
    }

    std::mt19937_64& random_;
};

/// Something on screen that takes touches, and where.
struct Target {
    enum class Kind { Press, Drag, Field };

    Ref<Node> node;
    Vec2 point;
    Kind kind;
};

template <class Handler>
bool Handles(const Ref<Node>& node) {
    return Pointer::FindHandler<Handler>(node) == node;
}

std::optional<Vec2> UncoveredPoint(const Ref<Node>& node) {
    if (!Canvas::RootOf(node)) return std::nullopt;
    const Rect rect = node->LocalRect();
    for (const Vec2 fraction : {Vec2{0.5f, 0.5f}, Vec2{0.2f, 0.2f}, Vec2{0.8f, 0.8f}}) {
        const Vec2 point = Canvas::LocalToScreen(node, rect.Min() + rect.Size() * fraction);
        if (!Rect::Between({}, Screen::Size()).Contains(point)) continue;
        const Ref<Node> hit = Pointer::Hit(point);
        if (hit && hit->IsInside(node)) return point;
    }
    return std::nullopt;
}

void CollectTargets(const Ref<Node>& node, std::vector<Target>& targets) {
    if (!node->IsActiveSelf()) return;
    const auto endsTheRun = [&](const auto& button) {
        return node->Name() == button.second && Contains(node->Path(), button.first);
    };
    if (std::ranges::any_of(kLeftAlone, endsTheRun)) return;
    const bool field = node->Get<InputField>() && Handles<ClickHandler>(node);
    const bool drags = Handles<DragHandler>(node) && !node->Get<ScrollView>();
    if (field || drags || Handles<ClickHandler>(node) || Handles<PressHandler>(node)) {
        if (const auto point = UncoveredPoint(node)) {
            const auto kind = field ? Target::Kind::Field : drags ? Target::Kind::Drag : Target::Kind::Press;
            targets.push_back({node, *point, kind});
        }
    }
    for (const Ref<Node>& child : node->ChildrenView()) CollectTargets(child, targets);
}

std::vector<Target> Targets() {
    std::vector<Target> targets;
    if (!Pointer::IsEnabled()) return targets;
    for (const Ref<Node>& root : Scene::Roots()) CollectTargets(root, targets);
    return targets;
}

/// Real messages by dispatch key: the stand-in's own, as they go out, and the records kept for the record fuzzer.
class Samples {
public:
    void Add(const std::string& key, const Json& message) {
        const std::scoped_lock lock(mutex_);
        std::vector<Json>& list = byKey_[key];
        if (list.size() < kSamplesPerKey) list.push_back(message);
    }

    /// Reads lines of the form `key {"result": ...}`.
    void AddFile(const Files::Path& file) {
        for (const std::string& line : SplitLines(Files::Read(file))) {
            const size_t gap = line.find(' ');
            if (gap == std::string::npos) continue;
            const std::string key = line.substr(0, gap);
            if (std::optional<Json> message = Json::TryParse(line.substr(gap + 1)); message && message->IsObject())
                Add(key, WithCommand(key, *message));
        }
    }

    /// One of the key's messages, or the bare message of the key.
    Json Any(const std::string& key, std::mt19937_64& random) {
        const std::scoped_lock lock(mutex_);
        const auto found = byKey_.find(key);
        if (found == byKey_.end() || found->second.empty()) return Json{{"cmd", key}, {"result", Json::Object()}};
        return found->second[random() % found->second.size()];
    }

    size_t CountOf(const std::vector<std::string>& keys) {
        const std::scoped_lock lock(mutex_);
        return std::ranges::count_if(keys, [&](const std::string& key) { return byKey_.contains(key); });
    }

    /// A message that yields `key`: where the result names an action that ends the key, the command is the rest.
    static Json WithCommand(const std::string& key, Json message) {
        const std::string action = message["result"].GetString("action");
        const bool split = !action.empty() && key.ends_with("_" + action);
        if (!message.Has("cmd")) message.Set("cmd", split ? key.substr(0, key.size() - action.size() - 1) : key);
        return message;
    }

private:
    std::mutex mutex_;
    std::map<std::string, std::vector<Json>> byKey_;
};

class MonkeyJourney : public FishJourney {
protected:
    void SetUp() override {
        FishJourney::SetUp();
        seed_ = static_cast<uint64_t>(FromEnvironment("FISH_MONKEY_SEED", 1));
        steps_ = FromEnvironment("FISH_MONKEY_STEPS", kDefaultSteps);
        hangSeconds_ = static_cast<double>(FromEnvironment("FISH_MONKEY_HANG_SECONDS", 5));
        random_.seed(seed_);
        replayLine =
            Format("monkey seed {0}, {1} steps: replay with FISH_MONKEY_SEED={0} FISH_MONKEY_STEPS={1}", seed_, steps_);
        std::fprintf(stderr, "%s\n", replayLine.c_str());
        static const bool exitWatched = std::atexit(OnExit) == 0;
        EXPECT_TRUE(exitWatched);
        std::signal(SIGSEGV, OnFatalSignal);
        std::signal(SIGABRT, OnFatalSignal);
        std::signal(SIGFPE, OnFatalSignal);
#ifdef FISH_HAS_SANITIZER_HOOKS
        __sanitizer_set_death_callback(PrintTrail);
#endif
        // Every error is judged here, as it comes; the ones that answer garbage are declared one by one.
        logListener_ = Log::AddListener([this](LogLevel level, const std::string& text) {
            if (level == LogLevel::Error) OnError(text);
        });
        standIn->fish.WatchSent([this](const Json& message) {
            try {
                if (!pushing_) samples_.Add(NetCenter::GetCmdAction(message), message);
            } catch (const std::exception&) {
                // Only what the client could dispatch is worth keeping.
            }
        });
        for (const auto& entry : std::filesystem::directory_iterator(Files::ProjectDir() / kCorpus))
            samples_.AddFile(entry.path());
    }

    void TearDown() override {
        standIn->fish.WatchSent(nullptr);
        Log::RemoveListener(logListener_);
        if (HasFailure() && !reported_) PrintTrail();
        std::signal(SIGSEGV, SIG_DFL);
        std::signal(SIGABRT, SIG_DFL);
        std::signal(SIGFPE, SIG_DFL);
        FishJourney::TearDown();
    }

    /// Every event of the servers is open, so that the entry buttons and windows of all of them are there to press.
    MonkeyJourney() {
        content = Application::Content::Package;
        standin::EventCalendar::HoldAll(*standIn.Lock(), true);
    }

    /// As a player comes: from the first scene, through the hall's guest login, into the fish game's lobby.
    void EnterAsAPlayer() {
        StartClient();
        Press(WaitFor("LoginView/guest", kEntryPatience));
        Press(WaitFor("MainUI/games/fish", kEntryPatience));
        WaitUntil(
            "the fish game's lobby is open", [] { return Global::currentScene == "lobby"; }, kEntryPatience);
    }

    void Run() {
        EnterAsAPlayer();
        const std::vector<std::string> keys = NetCenter::ListenedKeys();
        std::fprintf(stderr, "monkey: %zu keys listened to in the lobby, %zu with real messages\n", keys.size(),
                     samples_.CountOf(keys));
        const Clock::time_point start = Clock::now();
        running = true;
        for (step_ = 0; step_ < steps_; ++step_) {
            if (random_() % 4 == 0) PushGarbage();
            Act();
            scenes_.insert(Global::currentScene);
            if (step_ > 0 && step_ % kProgressSteps == 0)
                std::fprintf(stderr, "monkey: step %lld of %lld, in the scene %s\n", static_cast<long long>(step_),
                             static_cast<long long>(steps_), Global::currentScene.c_str());
            CheckErrors();
            if (HasFatalFailure()) break;
        }
        running = false;
        if (HasFatalFailure()) return;
        const std::vector<std::string> pushed(keys_.begin(), keys_.end());
        std::fprintf(stderr,
                     "monkey: %lld steps in %.1f s; %zu things pressed; %zu keys pushed, %zu with real messages; "
                     "scenes: %s\n",
                     static_cast<long long>(steps_), std::chrono::duration<double>(Clock::now() - start).count(),
                     pressed_.size(), pushed.size(), samples_.CountOf(pushed),
                     Join(std::vector<std::string>(scenes_.begin(), scenes_.end()), ", ").c_str());
        std::fprintf(stderr, "monkey: pressed in %zu windows: %s\n", windows_.size(),
                     Join(std::vector<std::string>(windows_.begin(), windows_.end()), ", ").c_str());
    }

private:
    static constexpr const char* kCorpus = "tests/fuzz/corpus/record_factory";
    static constexpr float kEntryPatience = 60;
    /// How the pumps that carry a message's effects log what they refuse: the network centre, the event centre, and
    /// the routines, timers and frame steps that a handler starts; and the errors with which handlers refuse what a
    /// message lacks: the delivery of a product that the shop does not have, a reward without items.
    static constexpr std::string_view kRefusals[] = {
        "NetCenter exception: ",      "Crash report: ",    "Routine: ", "Timer: ", "Frame step: ", "Scheduled call: ",
        "Can not find the product: ", "rewards count err!"};

    int Below(size_t count) { return static_cast<int>(random_() % count); }

    /// One press, drag, text or back key, and the frames that it takes, timed.
    void Act() {
        const std::vector<Target> targets = Targets();
        const Clock::time_point start = Clock::now();
        const int choice = Below(100);
        int frames = 0;
        if (choice < 6) {
            Note("back");
            Back();
            frames = 1;
        } else if (choice < 18 || targets.empty()) {
            frames = TouchAnywhere();
        } else {
            const Target& target = targets[Below(targets.size())];
            frames = Touch(target);
        }
        const int rest = Below(4);
        Step(rest);
        frames += rest;
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (seconds > hangSeconds_ * std::max(1, frames / 8))
            FAIL() << Format("{0} frames took {1} s", frames, seconds) << Trace();
        idleFrames_ = targets.empty() ? idleFrames_ + frames : 0;
        if (idleFrames_ * Journey::kFrameSeconds > kStuckSeconds)
            FAIL() << "Nothing could be touched for " << kStuckSeconds << " s" << Trace();
    }

    int Touch(const Target& target) {
        const std::string path = target.node->Path();
        pressed_.insert(path);
        const std::vector<std::string> steps = Split(path, '/', EmptyPieces::Drop);
        // A window is the third step down: a canvas, its layer, and the window on that layer.
        if (steps.size() > 2) windows_.insert(steps[2]);
        switch (target.kind) {
            case Target::Kind::Drag: {
                const Vec2 to = target.point + Vec2{float(Below(400)) - 200, float(Below(200)) - 100};
                Note(Format("drag {0} by ({1}, {2})", path, to.x - target.point.x, to.y - target.point.y));
                FingerDown(target.point);
                FingerTo(to, 4);
                FingerUp();
                return 6;
            }
            case Target::Kind::Field: {
                const std::string text = SomeText();
                Note(Format("type \"{0}\" into {1}",
                            TextLength(text) > 20 ? Format("{0} chars", TextLength(text)) : text, path));
                PressAt(target.point);
                Type(text);
                PressKey(Key::Enter);
                return 4;
            }
            case Target::Kind::Press:
                if (Below(8) == 0) {
                    const Vec2 to = target.point + Vec2{float(Below(300)) - 150, float(Below(300)) - 150};
                    Note(Format("drag from {0}", path));
                    FingerDown(target.point);
                    FingerTo(to, 3);
                    FingerUp();
                    return 5;
                }
                Note(Format("press {0}", path));
                PressAt(target.point);
                return 2;
        }
        return 0;
    }

    /// Anywhere on the screen, the table included: a tap, or a finger held down for a while, as when firing.
    int TouchAnywhere() {
        const Vec2 point{float(Below(static_cast<size_t>(Screen::Width()))),
                         float(Below(static_cast<size_t>(Screen::Height())))};
        const int held = Below(3) == 0 ? 1 + Below(30) : 0;
        Note(Format("touch ({0}, {1}) for {2} frames", point.x, point.y, held));
        FingerDown(point);
        if (held) FingerTo(point + Vec2{float(Below(100)) - 50, float(Below(100)) - 50}, held);
        FingerUp();
        return 2 + held;
    }

    std::string SomeText() {
        const std::string texts[] = {
            "", "a", "12345", "-1", "0", std::string(300, 'x'), "鱼🐟 海", "'; --", "{0}{1}", "99999999999999999999"};
        return texts[Below(std::size(texts))];
    }

    /// Of the keys listened to now: windows and tables listen to theirs only while they are open.
    void PushGarbage() {
        const std::vector<std::string> keys = NetCenter::ListenedKeys();
        if (keys.empty()) return;
        const std::string& key = keys[Below(keys.size())];
        keys_.insert(key);
        Json message = samples_.Any(key, random_);
        // Now and then a real message as it stands, but out of its place.
        if (Below(5) != 0) message = Mutator(random_).Mutate(std::move(message));
        std::string text = message.Dump();
        Note(Format("push {0}: {1}", key, text.size() > 300 ? text.substr(0, 300) + "..." : text));
        pushing_ = true;
        standIn->fish.Push(message);
        pushing_ = false;
        garbageSteps_ = kGarbageSteps;
    }

    void OnError(const std::string& text) {
        const std::scoped_lock lock(errorsMutex_);
        // The pump refuses a message that it cannot read, the event centre an event whose values a listener cannot
        // take, and so on; each says so. An object followed after its end is the client's own fault, whatever led to
        // it.
        const bool refused =
            std::ranges::any_of(kRefusals, [&](std::string_view start) { return text.starts_with(start); });
        const bool lifetime = Contains(text, "has been destroyed") || Contains(text, "reference is empty");
        if (garbageSteps_ > 0 && refused && !lifetime) {
            AllowError(text);
            return;
        }
        AllowError(text);  // Reported below, with the trail, rather than once more at the end.
        unexpected_.push_back(text);
    }

    void CheckErrors() {
        std::vector<std::string> errors;
        {
            const std::scoped_lock lock(errorsMutex_);
            errors.swap(unexpected_);
            garbageSteps_ = std::max(0, garbageSteps_ - 1);
        }
        if (!errors.empty()) FAIL() << "An error that no garbage explains: " << Join(errors, "\n") << Trace();
    }

    void Note(std::string what) { trail.Add(Format("{0}: {1}", step_, what)); }
    std::string Trace() {
        reported_ = true;
        return Format("\n{0}\nlast steps:\n{1}", replayLine, trail.Text());
    }

    uint64_t seed_ = 1;
    int64_t steps_ = kDefaultSteps;
    int64_t step_ = 0;
    double hangSeconds_ = 5;
    std::mt19937_64 random_;
    std::set<std::string> keys_;
    Samples samples_;
    std::atomic<bool> pushing_ = false;
    int idleFrames_ = 0;
    bool reported_ = false;
    std::set<std::string> scenes_, pressed_, windows_;
    int logListener_ = 0;

    std::mutex errorsMutex_;
    int garbageSteps_ = 0;
    std::vector<std::string> unexpected_;
};

JOURNEY(MonkeyJourney, Monkey) { Run(); }

}  // namespace
}  // namespace Fish
