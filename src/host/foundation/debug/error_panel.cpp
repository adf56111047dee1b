/*
 * Turns logged errors and uncaught exceptions into reports of a name, a reason and a stack, and
 * shows the first on a panel until it is closed. The log listener and the terminate handler both
 * lead through HandleException and ReportException to ReportExceptionEx, which filters the report
 * and passes it to the one callback. Registration and shown text are two shared states, each under
 * its own mutex, because log calls may come from any thread. The panel does not wait to be told:
 * it polls the shown text every frame.
 */
#include "host/foundation/debug/error_panel.h"

#include <array>
#include <atomic>
#include <mutex>
#include <typeinfo>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/base/error.h"
#include "engine/base/frame_clock.h"
#include "engine/base/log.h"
#include "engine/base/regex.h"
#include "engine/base/text.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "host/foundation/util/util.h"

namespace Host {

namespace {

/// The crash reporter's own lines, and its frames in a stack.
constexpr std::string_view kCrashReporterTag = "Crash report:";
constexpr std::string_view kCrashReporterName = "engine::CrashReporter";
/// Reasons that are known to be harmless.
constexpr std::array<std::string_view, 3> kNotShows{
    "GLSL link error: The number of vertex shader storage blocks",
    "Material doesn't have a texture property '_MainTex'",
    "loader error: Assets.DirazoZO.ABRes.Nopacks.netNopick",
};
/// Errors raised inside the fish game are its own business.
constexpr std::string_view kFishFrames = "Fish.";

// The mutex guards the plain fields. The previous handler is atomic because ReportAndEnd reads it
// without the lock.
struct Catcher {
    std::mutex mutex;
    bool isInitialized = false;
    int listener = 0;
    ErrorCatch::ReportCallback callback;
    /// What ends the program after the report: the crash reporter's, or the standard abort.
    std::atomic<std::terminate_handler> previousTerminate = nullptr;
};

// Built on first use, which the language makes thread-safe, so it does not depend on the order in
// which globals are set up.
Catcher& TheCatcher() {
    static Catcher catcher;
    return catcher;
}

/// What the panel shows; the log may write it from any thread.
struct Shown {
    std::mutex mutex;
    std::string errorInfo;
    bool showConsole = false;
};

Shown& TheShown() {
    static Shown shown;
    return shown;
}

// Takes the mutex, which is not recursive: a caller must not hold it already.
bool IsInitialized() {
    std::lock_guard lock(TheCatcher().mutex);
    return TheCatcher().isInitialized;
}

// The program ends either way; the report only comes first.
[[noreturn]] void ReportAndEnd() {
    // A failure while reporting is dropped here, so that the program still gets to the previous
    // handler.
    try {
        ErrorCatch::OnUncaughtException(std::current_exception());
    } catch (...) {
    }
    const std::terminate_handler previous = TheCatcher().previousTerminate.load();
    // The abort below covers both a missing handler and one that returns.
    if (previous) previous();
    std::abort();
}

/// -1 when absent, as the rules below count positions.
long PositionOf(std::string_view text, std::string_view part) {
    size_t at = text.find(part);
    return at == std::string_view::npos ? -1 : static_cast<long>(at);
}

// Both parts stay empty when the pattern does not match; HandleException then falls back to the
// whole message and a name made from the log type.
struct Parsed {
    std::string name, reason;
};

Parsed ParseException(std::string_view message) {
    // The name is the first word and must end in a colon: "IOException: disk: full" gives
    // "IOException" and "disk: full". The reason may run over several lines, as (?s) lets the dot
    // match line breaks.
    static const Regex pattern(R"((?s)^(\S+):\s*(.*))");
    auto match = pattern.Find(message);
    if (!match) return {};
    return {Trim(match->groups[1]), Trim(match->groups[2])};
}

// Frames that the line carries after its reason go to the stack.
Parsed ParseUnhandled(std::string_view message, std::string& stackTrace) {
    static const Regex pattern(R"((?s)^Unhandled\s+Exception:\s*(\S+):\s*(.*))");
    auto match = pattern.Find(message);
    if (!match) return {};
    Parsed parsed{Trim(match->groups[1]), {}};
    // Cuts the namespace, so "System.IO.IOException" becomes "IOException". The comparison with
    // "LuaScriptException" below needs the short form.
    if (size_t dot = parsed.name.rfind('.'); dot != std::string::npos && dot >= 1) parsed.name.erase(0, dot + 1);
    const std::string detail = Trim(match->groups[2]);
    parsed.reason = detail;
    // "Disk full at A.B () at C.D ()" has its first " at " at 9. The reason becomes "Disk full",
    // and the rest is split into the frames "A.B ()" and "C.D ()", added below whatever stack was
    // passed in.
    if (long at = PositionOf(detail, " at "); at >= 1) {
        parsed.reason = detail.substr(0, static_cast<size_t>(at));
        std::string frames = Replace(detail.substr(static_cast<size_t>(at) + 3), " at ", "\n");
        frames = Replace(Replace(frames, "in <filename unknown>:0", ""), "[0x00000]", "");
        stackTrace = Format("{0}\n{1}", stackTrace, Trim(frames));
    }
    // Comes after the rule for " at " and works on the whole detail again, so for a script error
    // its reason replaces the one cut above. The 16 is the length of "stack traceback:", and each
    // " [" starts a new line.
    const long traceback = PositionOf(detail, "stack traceback:");
    if (parsed.name == "LuaScriptException" && Contains(detail, ".lua") && traceback >= 1) {
        parsed.reason = detail.substr(0, static_cast<size_t>(traceback));
        std::string lua = Replace(detail.substr(static_cast<size_t>(traceback) + 16), " [", " \n[");
        stackTrace = Format("{0}\n{1}", stackTrace, Trim(lua));
    }
    return parsed;
}

bool IsNoise(std::string_view line) {
    return line.starts_with("System.Collections.Generic.") || line.starts_with("ShimEnumerator") ||
           line.starts_with(kCrashReporterName) || Contains(line, "..ctor");
}

// Each frame on a line of its own, with its source path cut to the part below the assets folder.
std::string CompactStack(std::string_view stackTrace) {
    std::string compact;
    for (const std::string& raw : SplitLines(stackTrace)) {
        const std::string line = Trim(raw);
        if (line.empty() || IsNoise(line)) continue;
        // Positions found in this copy are used on the original line, so lowering the case must
        // not change the length.
        const std::string lower = ToLower(line);
        const long a = PositionOf(lower, "(at"), b = PositionOf(lower, "/assets/");
        // "Foo:Bar () (at /build/Assets/Foo.cs:12)" becomes "Foo.Bar () (at /Assets/Foo.cs:12)";
        // the colon before the line number stays. A line that lacks either mark is kept whole,
        // with its colons turned into dots.
        if (a < 1 || b < 1)
            compact += Replace(line, ":", ".");
        else
            compact += Replace(line.substr(0, static_cast<size_t>(a)), ":", ".") + "(at " +
                       line.substr(static_cast<size_t>(b));
        compact += "\n";
    }
    return compact;
}

void ShowFirst(const std::string& name, const std::string& message, const std::string& stackTrace) {
    Shown& shown = TheShown();
    std::lock_guard lock(shown.mutex);
    // The first error stays until OnClose empties the text; those that follow in the meantime are
    // not shown. This runs on the reporting thread, so it only stores the text and leaves the
    // nodes to the panel.
    if (!shown.errorInfo.empty()) return;
    shown.errorInfo = Format("{0}  {1} \n{2}", name, message, stackTrace);
    shown.showConsole = true;
}

}  // namespace

void ErrorCatch::RegisterExceptionHandler() {
    Catcher& catcher = TheCatcher();
    std::lock_guard lock(catcher.mutex);
    if (catcher.isInitialized) return;
    // Lines arrive without a stack. Only ParseUnhandled can add one, from frames in the line
    // itself; otherwise the report says "Empty".
    catcher.listener = Log::AddListener(
        [](LogLevel level, const std::string& message) { OnLogCallback(message, "", LogTypeOf(level)); });
    catcher.previousTerminate = std::set_terminate(&ReportAndEnd);
    catcher.isInitialized = true;
}

// Registering again afterwards installs the handler anew.
void ErrorCatch::UnregisterExceptionHandler() {
    Catcher& catcher = TheCatcher();
    std::unique_lock lock(catcher.mutex);
    catcher.callback = nullptr;
    // The callback is dropped in any case, but the rest is undone only when something is
    // registered.
    if (!std::exchange(catcher.isInitialized, false)) return;
    // If another handler sits on top, previousTerminate is kept, since that handler may still pass
    // on to ReportAndEnd, which then needs it.
    const int listener = catcher.listener;
    // Another handler that came later stays.
    if (std::get_terminate() == &ReportAndEnd) std::set_terminate(catcher.previousTerminate.exchange(nullptr));
    // Unlocked first: a log call on another thread may be in the listener waiting for this mutex,
    // and a removal that waited for that call would then never finish.
    lock.unlock();
    Log::RemoveListener(listener);
}

// A crash reporter that starts later puts its own handler in place of the report's; the report goes back in front.
void ErrorCatch::KeepUncaughtHandlerFirst() {
    Catcher& catcher = TheCatcher();
    std::lock_guard lock(catcher.mutex);
    if (!catcher.isInitialized) return;
    const std::terminate_handler current = std::get_terminate();
    // The comparison matters: stored as its own predecessor, ReportAndEnd would call itself
    // without end.
    if (current != &ReportAndEnd) catcher.previousTerminate = std::set_terminate(&ReportAndEnd);
}

void ErrorCatch::SetCallback(ReportCallback callback) {
    std::lock_guard lock(TheCatcher().mutex);
    TheCatcher().callback = std::move(callback);
}

void ErrorCatch::OnLogCallback(std::string_view condition, std::string_view stackTrace, LogType type) {
    if (!IsInitialized() || Contains(condition, kCrashReporterTag)) return;
    // From the log listener only errors get through, as LogTypeOf yields neither Assert nor
    // Exception.
    if (type == LogType::Error || type == LogType::Assert || type == LogType::Exception)
        HandleException(type, "", condition, std::string(stackTrace));
}

void ErrorCatch::HandleException(LogType logLevel, std::string_view name, std::string_view message,
                                 std::string stackTrace) {
    if (!IsInitialized() || logLevel == LogType::Log) return;
    Parsed parsed;
    if (logLevel == LogType::Exception && Contains(message, "Exception"))
        parsed = ParseException(message);
    else if (logLevel == LogType::Error && message.starts_with("Unhandled Exception:"))
        parsed = ParseUnhandled(message, stackTrace);
    const std::string reason = parsed.reason.empty() ? std::string(message) : parsed.reason;
    // A name given by the caller wins over the parsed one. With neither, an error is reported as
    // "KernoError".
    std::string shownName(name);
    if (shownName.empty()) shownName = parsed.name;
    if (shownName.empty()) shownName = Format("Kerno{0}", NameOf(logLevel));
    ReportException(shownName, reason, std::move(stackTrace));
}

void ErrorCatch::OnUncaughtException(const std::exception_ptr& exception) {
    if (!exception) return;
    // Throwing it again is how the type behind the pointer is found. Only an object of exactly the
    // class Error is reported; derived classes and other standard exceptions pass without a
    // report.
    try {
        std::rethrow_exception(exception);
    } catch (const Error& error) {
        if (typeid(error) == typeid(Error) && IsInitialized()) HandleException(error, "");
    } catch (const std::exception&) {
    } catch (...) {
#ifndef NDEBUG
        Log::Warning("ErrorCatch: Failed to report uncaught exception");
#endif
    }
}

void ErrorCatch::HandleException(const std::exception& exception, std::string_view message) {
    if (!IsInitialized()) return;
    std::string name = TypeName(typeid(exception));
    // Keeps the part after the last scope, so a::b::C is reported as C.
    if (size_t scope = name.rfind("::"); scope != std::string::npos) name.erase(0, scope + 2);
    std::string reason = exception.what();
    if (!message.empty()) reason = Format("{0}{1}***{2}", reason, "\n", message);
    ReportException(name, reason, "");  // A C++ exception carries no frames.
}

void ErrorCatch::ReportException(std::string_view name, std::string_view reason, std::string stackTrace) {
    if (name.empty()) return;
    // There is no stack to take in its place: C++ keeps none.
    stackTrace = stackTrace.empty() ? "Empty" : CompactStack(stackTrace);
    // Must stay below the error level. The listener receives this line too, and an error would be
    // reported again without end.
    Log::Info("ReportException: {0} {1}\n*********\n{2}\n*********", name, reason, stackTrace);
    ReportExceptionEx(std::string(name), std::string(reason), stackTrace);
}

void ErrorCatch::ReportExceptionEx(const std::string& name, const std::string& message, const std::string& stackTrace) {
    ReportCallback callback;
    {
        // Copied under the lock and called outside it, so the callback may itself use ErrorCatch,
        // whose functions take the same mutex. A call already under way can therefore still arrive
        // after SetCallback has put another in place.
        std::lock_guard lock(TheCatcher().mutex);
        callback = TheCatcher().callback;
    }
    if (!callback) return;
    // Reports filtered out here and below have already been written to the log by ReportException.
    for (std::string_view ignored : kNotShows)
        if (Contains(message, ignored)) return;
    // ReportException has turned the colons of a frame into dots, so "Fish:Run" matches as well.
    if (Contains(stackTrace, kFishFrames)) return;
    callback(name, message, stackTrace);
}

void ErrorCatchPanelBehaviour::Describe(Class<ErrorCatchPanelBehaviour>& c) {
    c.Static("Init", &ErrorCatchPanelBehaviour::Init)
        .Static("Close", &ErrorCatchPanelBehaviour::Close)
        .Method("OnClose", &ErrorCatchPanelBehaviour::OnClose);
}

void ErrorCatchPanelBehaviour::Init() {
    if (!Util::IsDebug()) return;
    ErrorCatch::RegisterExceptionHandler();
    ErrorCatch::SetCallback(&ShowFirst);
    // Tested only after registering, so that Init after Close installs the handler and the
    // callback again and reuses the panel that is still there.
    if (Scene::FindComponent<ErrorCatchPanelBehaviour>()) return;
    Ref<Node> node = Node::Create("Error Catch");
    node->MakePersistent();
    node->Add<ErrorCatchPanelBehaviour>();
}

void ErrorCatchPanelBehaviour::Close() {
    // Runs before the shown text is locked, so the two mutexes are not held together.
    ErrorCatch::UnregisterExceptionHandler();
    std::lock_guard lock(TheShown().mutex);
    TheShown().showConsole = false;
}

std::string ErrorCatchPanelBehaviour::errorInfo() {
    std::lock_guard lock(TheShown().mutex);
    // Returned as a copy, because another thread may write the text once the lock is gone.
    return TheShown().errorInfo;
}

bool ErrorCatchPanelBehaviour::showConsole() {
    std::lock_guard lock(TheShown().mutex);
    return TheShown().showConsole;
}

void ErrorCatchPanelBehaviour::OnClose() {
    std::lock_guard lock(TheShown().mutex);
    TheShown().showConsole = false;
    // The empty text is what lets ShowFirst accept the next error.
    TheShown().errorInfo.clear();
}

void ErrorCatchPanelBehaviour::OnCreate() {
    Ref<Node> panel = Assets::Load<const Template>("boot/error_panel")->Instantiate(GetNode());
    area = panel->At("area");
    closeButton = area->At("closeButton");
    upButton = area->At("upButton");
    downButton = area->At("downButton");
    viewport = area->FindDescendant("viewport");
    content = viewport->At("content");
    label = content->At("errorText")->Get<Text>();
    scroll_.Bind(viewport->Parent()->Get<ScrollView>());
}

void ErrorCatchPanelBehaviour::OnUpdate() {
    // Repeated every frame, since another handler can be installed at any time.
    ErrorCatch::KeepUncaughtHandlerFirst();
    const DebugTouch touch = DebugTouch::OfThisFrame();
    if (touch.ended) {
        // Handled before the state is read below, so the panel disappears in the same frame.
        if (IsOnBox(closeButton, *touch.ended)) OnClose();
        if (IsOnBox(upButton, *touch.ended)) scroll_.Release(true);
        if (IsOnBox(downButton, *touch.ended)) scroll_.Release(false);
    }
    if (touch.began) {
        if (IsOnBox(upButton, *touch.began)) scroll_.Hold(true);
        if (IsOnBox(downButton, *touch.began)) scroll_.Hold(false);
    }
    const bool shown = showConsole();
    area->SetActive(shown);
    if (!shown) return;
    // The label and the scroll position change only with the text, so a reader's place is kept
    // from frame to frame.
    if (std::string error = errorInfo(); error != shownError_) {
        shownError_ = std::move(error);
        label->text = shownError_;
        scroll_.ScrollToStart();
    }
}

void ErrorCatchPanelBehaviour::OnFixedUpdate() { scroll_.Step(FrameClock::kFixedStep); }

}  // namespace Host
