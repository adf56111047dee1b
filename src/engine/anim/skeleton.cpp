/*
 * Plays named animations on tracks and keeps those that wait in one queue for all tracks. The base
 * class calls `Steer` for a track after moving it on, and the track's first entry starts once the
 * playing clip's clock has reached its time. `Steers` tells the base whether anything waits.
 */
#include "engine/anim/skeleton.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/scene/registry.h"

namespace engine {

void Skeleton::Describe(Class<Skeleton>& c) {
    c.Base<ClipPlayer>()
        .Field("animations", &Skeleton::animations)
        .Field("default", &Skeleton::defaultAnimation)
        .Method("SetAnimation", &Skeleton::SetAnimation)
        .Method("AddAnimation", &Skeleton::AddAnimation)
        .Method("ClearTracks", &Skeleton::ClearTracks)
        .Method("HasAnimation", &Skeleton::HasAnimation)
        .Method("CurrentAnimation", &Skeleton::CurrentAnimation);
}

void Skeleton::ListClips() {
    for (const auto& [name, clip] : animations) AddClip(name, clip);
}

void Skeleton::StartDefault() {
    if (defaultAnimation.empty()) return;
    // Checked here because `SetAnimation` would only warn of the missing name.
    if (!HasAnimation(defaultAnimation))
        throw Error("'{0}' lacks its default animation '{1}'", GetNode()->Path(), defaultAnimation);
    SetAnimation(0, defaultAnimation, true);
}

void Skeleton::SetAnimation(int track, std::string_view name, bool loop) {
    const int clip = FindClipOrWarn(name);
    // Leaving before the queue is touched lets an unknown name change nothing on the track.
    if (clip == kNoClip) return;
    std::erase_if(queue_, [track](const Queued& queued) { return queued.track == track; });
    StartClip(track, clip, loop);
}

void Skeleton::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const int clip = FindClipOrWarn(name);
    if (clip == kNoClip) return;
    if (PlaybackOf(track).clip == kNoClip) return StartClip(track, clip, loop);
    queue_.push_back({track, clip, loop, delay > 0 ? delay : EndOfLast(track)});
    // A steady player is one with nothing to steer, and the new entry ends that.
    Unsteady();
}

double Skeleton::EndOfLast(int track) const {
    // The newest entry for the track comes just before the one being added. Its clock will start
    // at 0, so its end is simply its length, one cycle if it loops.
    for (auto queued = queue_.rbegin(); queued != queue_.rend(); ++queued)
        if (queued->track == track) return LengthOf(queued->clip);
    const Playback& now = PlaybackOf(track);
    const double length = LengthOf(now.clip);
    // A loop of 2 seconds at time 5 is in its third cycle, which ends at 6.
    return now.loop ? (std::floor(now.time / length) + 1) * length : length;
}

void Skeleton::ClearTracks() {
    Prepare();
    queue_.clear();
    StopAllClips();
}

std::string Skeleton::CurrentAnimation(int track) {
    Prepare();
    const int clip = PlaybackOf(track).clip;
    return clip == kNoClip ? std::string() : NameOf(clip);
}

bool Skeleton::Steers(int track) const { return std::ranges::count(queue_, track, &Queued::track) > 0; }

void Skeleton::Steer(int track) {
    const auto next = std::ranges::find(queue_, track, &Queued::track);
    if (next == queue_.end() || PlaybackOf(track).time < next->startsAt) return;
    // The new clip's clock starts at 0, and the track's next entry is measured on that clock.
    StartClip(track, next->clip, next->loop);
    queue_.erase(next);
}

}  // namespace engine
