#pragma once

#include <string_view>

#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"

// What effects of every kind are put together from.
namespace Fish::Effects {

inline constexpr std::string_view kBundle = "effect";
inline constexpr std::string_view kIconAtlas = "atlas_icon";
/// However many things the server drops, no more than these are drawn.
inline constexpr int kMaxIcons = 100;

/// `frames` at the 30 a second in which the effects are timed.
constexpr float Frames(float frames) { return frames / 30; }

/// A copy of an effect template, or its `T`; empty when it doesn't load.
Ref<Node> Load(const Ref<Node>& parent, std::string_view prefabName);
template <class T>
Ref<T> Load(const Ref<Node>& parent, std::string_view prefabName) {
    return Asset::LoadPrefab<T>(parent, kBundle, prefabName);
}
/// `original` itself for index 0, else a copy that is drawn behind its siblings.
Ref<Node> CopyBehind(const Ref<Node>& original, int index);

// UI points of a seat, as the local player sees the table.
Vec2 FirePoint(int seatId);
/// Where a display stands that belongs to the cannon at `firePoint`: towards the middle of the table, in the seat's own
/// half, and with `halfWidth` to its right clear of the skills' column.
Vec2 InFrontOfCannon(Vec2 firePoint, int seatId, float halfWidth);
/// The part of the table that no panel covers: below the top seats' panels and cannons, above the bottom ones', right
/// of the docks' column at the left edge and left of the skills' column. A catch's figures stand in it.
Rect PlayArea();
/// How far `box` must move to lie inside `area`; on an axis on which it is larger, to share its middle.
Vec2 MoveInto(const Rect& box, const Rect& area);
/// A point up to `reach` from `center` on each axis.
Vec2 Scatter(Vec2 center, Vec2 reach);

/// For the local seat, queues a credit that lands after `seconds` at the latest, and gives its id. Else 0.
int CreditLocalSeat(int seatId, float seconds, int64_t count, int itemId);
/// The gold in an event's argument, which a script may have written as text.
int64_t GoldOf(const Value& argument);

/// A scale in the plane.
ActionPtr Zoom(float seconds, float scale);
ActionPtr ZoomBy(float seconds, float factor);
/// Runs `call` after a time, unless `node` has gone by then.
void After(const Ref<Node>& node, float seconds, Callback<> call);
/// Doubles the node's size at once and lets it shrink back.
void Pulse(const Ref<Node>& node, float seconds = 1);

}  // namespace Fish::Effects
