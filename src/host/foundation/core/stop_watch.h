#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/format.h"
#include "host/foundation/core/singleton.h"

namespace engine {
class Text;
}

// Aids that a developer attaches by hand.
namespace Host {

/// The runs of one timed section.
struct WatchStruck {
    int64_t time = 0;  ///< Milliseconds in all.
    int num = 0;
};

/// Sums up timed sections by name. Sections do not nest: a Start inside one is ignored.
class StopWatchManager : public Singleton<StopWatchManager> {
public:
    void Init();
    void Start(const std::string& watchDesc);
    void Stop();
    const std::map<std::string, WatchStruck>& Dictionary() const { return dictionary_; }

private:
    std::map<std::string, WatchStruck> dictionary_;
    std::optional<std::string> curWatchDesc_;
    int64_t startMillis_ = 0;
};

/// Shows the stop watch's sums over everything else, from the first use of `Instance` on.
class StopWatchView : public MonoSingleton<StopWatchView> {
public:
    /// Hides and empties the text.
    void Init();
    /// Appends the sums as they stand.
    void OnClickBtnShow();
    void OnClickBtnClose();

private:
    void OnCreate() override;

    Ref<Node> area_;
    Ref<Text> textDesc_;
};

/// Named sections, which may nest. A development build logs each one's length at the debug level; a release build
/// does nothing.
class ProfilerSample {
public:
#ifdef NDEBUG
    static constexpr bool kAvailable = false;
#else
    static constexpr bool kAvailable = true;
#endif
    static inline bool EnableProfilerSample = true;
    /// Whether a name's placeholders are filled.
    static inline bool EnableFormatStringOutput = false;

    template <class... Args>
    static void BeginSample(std::string_view name, const Args&... args) {
        if (!kAvailable || !EnableProfilerSample) return;
        Begin(EnableFormatStringOutput && sizeof...(args) > 0 ? Format(name, args...) : std::string(name));
    }
    static void EndSample();

private:
    static void Begin(std::string name);
};

}  // namespace Host
