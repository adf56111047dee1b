/*
 * Turns bg about its y axis through one or more edge-on angles and back to rest, showing or hiding
 * fg at each edge. All flips go through Flip, which keeps a single sequence in seq.
 */
#include "plugin/core/actions/flip_card.h"

#include "engine/scene/registry.h"
#include "plugin/core/ui/sorting_node.h"

namespace Fish {
namespace {

// Per leg: a simple flip has two legs and takes 1 second, Circle has three and takes 1.5.
constexpr float kTurnSeconds = 0.5f;
constexpr float kEdgeOn = 90;

}  // namespace

void FlipCard::Describe(Class<FlipCard>& c) {
    c.OptionalField("bg", &FlipCard::bg)
        .OptionalField("fg", &FlipCard::fg)
        .Method("FlipToBack", &FlipCard::FlipToBack)
        .Method("FlipToFront", &FlipCard::FlipToFront)
        .Method("Circle", &FlipCard::Circle)
        .Method("Kill", &FlipCard::Kill);
}

void FlipCard::FlipToBack() { Flip({{kEdgeOn, false}}); }

void FlipCard::FlipToFront() { Flip({{kEdgeOn, true}}); }

void FlipCard::Circle() { Flip({{kEdgeOn, false}, {-kEdgeOn, true}}); }

// Empties seq as well, so no handle to the dead sequence remains.
void FlipCard::Kill() { std::exchange(seq, {}).Kill(); }

/// Each edge is an angle to turn to, and whether the face shows from there on.
void FlipCard::Flip(std::initializer_list<std::pair<float, bool>> edges) {
    Kill();
    seq = Tween::Sequence(this);
    for (const auto& [angle, faceUp] : edges) {
        // The flag is captured by value, because the list of edges is gone when the callback runs.
        seq.Append(Tween::LocalRotate(bg, {0, angle, 0}, kTurnSeconds)).AppendCallback({this, [this, shown = faceUp] {
                                                                                            fg->SetActive(shown);
                                                                                        }});
    }
    seq.Append(Tween::LocalRotate(bg, {}, kTurnSeconds)).AppendCallback([] { SortingNodeManager::needSorting = true; });
}

}  // namespace Fish
