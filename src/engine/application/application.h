#pragma once

#include <string>

namespace engine {

/// The running engine: while one lives, the engine's classes are registered and the content is mounted. It runs the
/// frame loop, or is stepped by hand; without a window it draws nothing unless `Display` is asked to.
class Application {
public:
    enum class Content {
        Folder,   ///< All of content/, unpacked: for tools, and for tests that begin in the middle of the game.
        Package,  ///< Only the package's built-in bundle; the game opens and downloads the others itself.
    };

    explicit Application(Content content = Content::Folder);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    /// Destroys the scene while the services still live, then stops those.
    ~Application();

    /// From now on every frame is drawn and shown. Throws when there is no display.
    void OpenWindow(const std::string& title);
    /// One frame that lasts `seconds`.
    void Step(float seconds);
    /// Steps frames in real time until something quits.
    void Run();

    /// Ends the run after this frame.
    static void Quit() { quitting_ = true; }
    static bool IsQuitting() { return quitting_; }
    static bool IsFocused() { return focused_; }

    static constexpr int kDefaultFrameRate = 60;
    /// The most frames a second that Run steps; 0 or less means the default.
    static inline int targetFrameRate = 0;
    /// The graphics quality that the game has chosen, from 0 up.
    static inline int qualityLevel = 2;

private:
    static void HandleWindowEvents();

    static inline bool quitting_ = false;
    static inline bool focused_ = true;
};

}  // namespace engine
