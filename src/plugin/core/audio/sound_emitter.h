#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/sound_event.h"
#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// Holds the path of one sound event, and at most one playing of it.
class FmodSoundStudioEmitter : public Component {
public:
    static constexpr float kOwnVolume = -1;

    static void Describe(Class<FmodSoundStudioEmitter>& c);

    const std::string& EventPath() const { return path_; }
    /// A change stops a looping event; a one-shot plays on to its end.
    void SetEventPath(const std::string& path);

    /// A one-shot starts anew beside the one before; a looping event starts over.
    void Play(float initVolume = kOwnVolume);
    void Stop();
    void Pause();
    /// Ends a pause.
    void Reuse();
    void SetVolume(float volume);
    void SetParameter(std::string_view name, float value);

    /// It has been started, and has neither ended nor been stopped.
    bool IsLive() const { return instance_ && !instance_->IsStopped(); }
    /// What scripts ask: false only once a sound has ended by itself, so also true before any has played.
    bool IsPlaying() const { return !instance_ || IsLive(); }
    /// The event of the path; null when the path is empty or no bank knows it.
    std::shared_ptr<const SoundEvent> EventDescription();
    /// The playing held, if any: it stays after its sound has ended, until a one-shot starts again or `Stop`.
    const std::shared_ptr<SoundEventInstance>& EventInstance() const { return instance_; }
    /// For emitters that do something once their sound is over; this one does nothing.
    virtual void PlayFinish() {}

    bool AllowFadeout = true;
    bool TriggerOnce = false;
    /// Makes the samples when the component starts.
    bool Preload = false;
    /// Set at every start.
    std::map<std::string, float> Params;

private:
    void OnStart() override;
    void OnDestroy() override { LetGo(); }
    void LetGo();
    bool Lookup();

    std::string path_;
    std::shared_ptr<const SoundEvent> event_;
    std::shared_ptr<SoundEventInstance> instance_;
    bool hasTriggered_ = false;
};

class SoundPool;

/// A pooled emitter. It can follow a node, and goes back to its pool when its sound is over.
class FmodSound3D : public FmodSoundStudioEmitter {
public:
    static void Describe(Class<FmodSound3D>& c);

    /// An empty handle changes nothing.
    void AttachObj(const Ref<Node>& node);

private:
    void OnUpdate() override;

    Ref<Node> followed_;
    float depthAtAttach_ = 0;
};

/// Keeps the spare emitters as its node's inactive children, and makes another when all are in use.
class SoundPool : public Component {
public:
    static Ref<SoundPool> Create(int size);

    Ref<FmodSound3D> Reuse();
    void Recycle(const Ref<FmodSound3D>& emitter);
    const std::vector<Ref<FmodSound3D>>& InUse() const { return inUse_; }

private:
    void Grow();

    std::deque<Ref<FmodSound3D>> idle_;
    std::vector<Ref<FmodSound3D>> inUse_;
};

}  // namespace Fish
