/*
 * Turns the frame's raw events into a state that the rest of the program can query. Update clears
 * the last frame's changes, then replays the new events in order, so it must run before the
 * queries.
 */
#include "engine/input/input.h"

#include <set>

namespace engine {
namespace {

/// Which buttons of one kind are down, and which changed in this frame.
template <class Id>
struct Buttons {
    std::set<Id> held, wentDown, wentUp;

    void BeginFrame() {
        wentDown.clear();
        wentUp.clear();
    }
    // Only a real change counts, so a repeated down for a held key is ignored. A press and release
    // within one frame leave both marks, though nothing is held.
    void Set(Id id, bool down) {
        if (down && held.insert(id).second) wentDown.insert(id);
        if (!down && held.erase(id) > 0) wentUp.insert(id);
    }
};

constexpr int kFirstFinger = 0;

Buttons<int> fingers;
Buttons<Key> keys;
Vec2 position, delta;

void Take(const RawPointer& pointer) {
    if (pointer.phase != RawPointer::Phase::Move) fingers.Set(pointer.finger, pointer.phase == RawPointer::Phase::Down);
    if (pointer.finger != kFirstFinger) return;
    // A new touch may land far away: lifted at x 10 and pressed at 50, the jump adds nothing, and
    // a move to 53 adds 3.
    if (pointer.phase != RawPointer::Phase::Down) delta += pointer.position - position;
    position = pointer.position;
}

}  // namespace

Vec2 Input::PointerPosition() { return position; }
Vec2 Input::PointerDelta() { return delta; }
bool Input::PointerHeld() { return fingers.held.contains(kFirstFinger); }
bool Input::PointerWentDown() { return fingers.wentDown.contains(kFirstFinger); }
bool Input::PointerWentUp() { return fingers.wentUp.contains(kFirstFinger); }

int Input::TouchCount() {
    size_t count = fingers.held.size();
    // A finger lifted and pressed again in one frame is in both sets and counts once.
    for (int finger : fingers.wentUp) count += !fingers.held.contains(finger);
    return static_cast<int>(count);
}

bool Input::KeyHeld(Key key) { return keys.held.contains(key); }
bool Input::KeyWentDown(Key key) { return keys.wentDown.contains(key); }
bool Input::KeyWentUp(Key key) { return keys.wentUp.contains(key); }
void Input::ConsumeKey(Key key) { keys.wentDown.erase(key); }

void Input::Update() {
    fingers.BeginFrame();
    keys.BeginFrame();
    delta = {};
    for (const RawEvent& event : RawEvents::ThisFrame()) {
        if (const auto* pointer = std::get_if<RawPointer>(&event)) Take(*pointer);
        if (const auto* key = std::get_if<RawKey>(&event)) keys.Set(key->key, key->down);
    }
}

}  // namespace engine
