#pragma once

#include <string>

#include "engine/base/math.h"

namespace engine {

/// The one window, with its OpenGL ES context. It can be resized freely; the screen is the largest rectangle in it that
/// has the aspect it was opened with. Everything here may be called while no window is shown.
class Window {
public:
    /// Shows a window of the screen's size. Throws when there is no display.
    static void Open(const std::string& title);
    static void Close();
    static bool IsShown();
    static bool HasDisplay();

    /// Makes sure that there is a GL context: the window's, or else one that needs no display.
    static void RequireContext();
    /// Where the screen lies in the window, in pixels from the lower left corner.
    static Rect Viewport();
    /// The largest rectangle of that aspect (width over height) in the middle of `room`, in whole pixels.
    static Rect Fit(Vec2 room, float aspect);
    static void Present();

    /// Posts what happened since the last call to RawEvents, and keeps Screen up to date.
    static void PumpEvents();
    static void SetTextInput(bool on);

    /// How many display refreshes each frame waits for; 0 turns vertical sync off.
    static void SetVerticalSync(int refreshes);
    static int VerticalSync();
    static void SetKeepAwake(bool keepAwake);

    /// The system's clipboard; without a window, one that only this process sees.
    static std::string Clipboard();
    static void SetClipboard(const std::string& text);
};

}  // namespace engine
