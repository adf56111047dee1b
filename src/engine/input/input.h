#pragma once

#include "engine/platform/raw_events.h"

namespace engine {

/// The fingers and keys as they are in this frame, whatever they touched. The mouse is one finger, and Escape is the
/// back key.
class Input {
public:
    /// The first finger's screen point; after it is lifted, where it was last.
    static Vec2 PointerPosition();
    /// How far the first finger moved in this frame.
    static Vec2 PointerDelta();
    static bool PointerHeld();
    static bool PointerWentDown();
    static bool PointerWentUp();
    /// A finger still counts in the frame in which it is lifted.
    static int TouchCount();

    static bool KeyHeld(Key key);
    static bool KeyWentDown(Key key);
    static bool KeyWentUp(Key key);
    /// Hides this frame's press of the key from whoever asks later.
    static void ConsumeKey(Key key);

    /// Takes in this frame's raw events; runs first in every frame.
    static void Update();
};

}  // namespace engine
