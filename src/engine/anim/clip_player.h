#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

struct Clip;
struct PoseTable;

/// What `Animator` and `Skeleton` share: named clips played on layers over this node's tree. Higher layers write
/// last. Whatever a clip animated returns to rest when the next clip on its layer leaves it alone.
///
/// Disabling the component pauses it. The pose is written once a frame, between the updates and the late updates.
class ClipPlayer : public Component {
public:
    static constexpr int kLayers = 4;

    static void Describe(Class<ClipPlayer>& c);
    ClipPlayer();
    ~ClipPlayer() override;

    /// Seconds at speed 1; 0 when there is no such clip. An empty name means the first clip.
    float ClipLength(std::string_view name);
    /// Moves on by that much and writes the pose now, whatever the speed.
    void Advance(float seconds);
    /// From now on this player plays nothing itself: each value that `leader` writes goes also to the same property
    /// of this player's tree, as for a shadow that copies a figure. Both must play the same clips on trees of the
    /// same shape, and this one's clips may call no methods; when they don't match, the mistake is logged and this
    /// returns false.
    bool Follow(const Ref<ClipPlayer>& leader);
    /// From now on its looping clips of smoothly moving tracks pose from tables sampled once, at 30 poses a second, and
    /// shared by all players of the same clip; a layer writes only when the table's frame changes. For figures of
    /// which many play the same loops.
    void BakeLoops();
    /// While it is not seen, the player goes on in time and fires its events but writes no pose, nor do its
    /// followers; the first pass after it is seen again writes the pose of that moment.
    void SetSeen(bool seen);

    /// 0 freezes it. What the pass of steady loops reads of a player lies in this cache line.
    alignas(64) float speed = 1;

protected:
    static constexpr int kNoClip = -1;

    struct Playback {
        int clip = kNoClip;
        bool loop = false;
        double time = 0;  // Goes on counting past the clip's end.
    };

    /// For `ListClips`. A clip with a missing target is logged, and plays as an empty one.
    void AddClip(const std::string& name, const std::shared_ptr<const Clip>& clip);
    /// Binds the clips to the tree and starts the default one, unless that has been done.
    void Prepare();
    /// Clips count in the order they were added.
    int FindClip(std::string_view name);
    /// Like `FindClip`, and warns of a miss.
    int FindClipOrWarn(std::string_view name);
    const std::string& NameOf(int clip) const;
    float LengthOf(int clip) const;

    /// Throws for a layer that doesn't exist.
    const Playback& PlaybackOf(int layer) const { return layers_.at(layer); }
    void StartClip(int layer, int clip, bool loop, double time = 0, float fadeSeconds = 0);
    void StopAllClips();
    /// To be called when `Steers` may have become true.
    void Unsteady() { SetSteady(nullptr); }

private:
    struct Rig;
    struct SteadyLoop;
    static constexpr uint32_t kNotLooping = UINT32_MAX;

    struct Layer : Playback {
        double eventsDoneUntil = 0;
        float fadeSeconds = 0, fadeElapsed = 0;
        bool settled = true;  // Nothing more to write.
        int starts = 0;       // Tells whether a callback has changed the clip.
        int posedFrame = -1;  // The frame of a baked loop that was written last; -1 when none stands.
    };

    virtual void ListClips() = 0;
    virtual void StartDefault() = 0;
    /// Called once the layer has moved on and its events have fired: the place to change clips.
    virtual void Steer(int layer) = 0;
    /// Whether `Steer` may do anything on the layer as it stands.
    virtual bool Steers(int layer) const = 0;

    static void AdvanceAll();
    /// The players that only loop a baked clip, side by side: each is stepped there, and is off the list of players.
    static std::vector<SteadyLoop>& SteadyLoops();
    static void StepSteadyLoops();
    void Enlist();
    void SetSteady(const PoseTable* poses);
    /// Whether a steady player may be stepped among the steady loops: it runs, leads and has one follower at most.
    bool MayLoopSteadily() const;
    void JoinSteadyLoops();
    void LeaveSteadyLoops();
    void StepSteadily(const SteadyLoop& loop);
    /// No layer plays a clip, and all that they animated is back at rest.
    bool IsIdle() const;
    void AdvanceLayer(int index, float seconds);
    void FireEvents(Layer& layer);
    void WritePose(int index);
    /// A baked loop on the first layer alone, at full weight, with nothing to put back, fire or steer: its table, and
    /// null for anything else.
    const PoseTable* SteadyPoses() const;
    /// What `Advance` does for a steady player, reading only the player and the table until the frame changes.
    void AdvanceSteadily(float seconds);
    /// The next pass writes every layer's pose, whether its baked frame has changed or not.
    void Repose();

    /// Runs `write` on that channel of this player and on the same channel of each follower.
    template <class Write>
    void WriteChannel(int channel, const Write& write);

    bool unseen_ = false;
    uint32_t steadyAt_ = kNotLooping;  // Its place among the steady loops.
    std::array<Layer, kLayers> layers_;
    std::unique_ptr<Rig> rig_;
    bool listed_ = false;
    const PoseTable* steady_ = nullptr;  // Held by the bound clip that the first layer plays.
    Ref<ClipPlayer> leader_;
};

}  // namespace engine
