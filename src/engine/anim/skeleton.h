#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/anim/clip_player.h"

namespace engine {

/// A figure whose bones are the nodes below it. Its animations are played and queued by name on numbered tracks; an
/// unknown name is only a warning.
class Skeleton : public ClipPlayer {
public:
    static void Describe(Class<Skeleton>& c);

    /// Replaces whatever the track plays or has queued.
    void SetAnimation(int track, std::string_view name, bool loop);
    /// Starts `delay` seconds after the start of the animation before it; for 0, when that one ends its present
    /// cycle. On an empty track it starts at once.
    void AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
    void ClearTracks();
    bool HasAnimation(std::string_view name) { return FindClip(name) != kNoClip; }
    /// Empty when the track plays nothing.
    std::string CurrentAnimation(int track = 0);

    NamedClips<Clip> animations;
    /// `default` in templates: loops on track 0 from the start, unless it is empty.
    std::string defaultAnimation;

private:
    struct Queued {
        int track, clip;
        bool loop;
        double startsAt;  // On the clock of the animation before it.
    };

    void ListClips() override;
    void StartDefault() override;
    void Steer(int track) override;
    bool Steers(int track) const override;
    double EndOfLast(int track) const;

    std::vector<Queued> queue_;
};

}  // namespace engine
