#pragma once

#include <span>
#include <string>
#include <variant>

#include "engine/base/math.h"

namespace engine {

/// The keys that mean something beyond the text they type. Escape is the back key.
enum class Key { Escape, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, Space, A, C, V, X };

/// A finger, or the mouse with its left button. The mouse also moves while it is up.
struct RawPointer {
    enum class Phase { Down, Move, Up };

    Phase phase = Phase::Move;
    Vec2 position;  ///< A screen point.
    int finger = 0;
};

struct RawWheel {
    Vec2 position;
    Vec2 notches;  ///< Positive to the right and away from the player.
};

struct RawKey {
    Key key = Key::Escape;
    bool down = true;
    bool repeat = false;
    bool control = false;
    bool shift = false;
};

/// Typed UTF-8 text. The window sends it only after Window::SetTextInput(true).
struct RawText {
    std::string text;
};

struct RawFocus {
    bool focused = true;
};

/// The player closed the window.
struct RawQuit {};

using RawEvent = std::variant<RawPointer, RawWheel, RawKey, RawText, RawFocus, RawQuit>;

/// What the player did, frame by frame, before any hit testing. The window posts here, and so do tests.
class RawEvents {
public:
    /// The event belongs to the next frame.
    static void Post(RawEvent event);
    /// In the order in which they were posted.
    static std::span<const RawEvent> ThisFrame();
    /// The frame loop calls this before each frame.
    static void BeginFrame();
};

}  // namespace engine
