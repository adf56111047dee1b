/*
 * Plays sound events for scripts and C++, and lends pooled emitters that can follow a node. An
 * emitter keeps a path, the event found for it and at most one instance; Lookup fills in the event
 * when it is first needed, and Play puts an instance on it. FmodSound3D checks its own state at
 * each update and hands itself to the SoundPool above it once its sound is over. An emitter taken
 * from the pool must therefore be started before its next update.
 */
#include "plugin/core/audio/sound_emitter.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/registry.h"

namespace Fish {
namespace {

using Emitter = FmodSoundStudioEmitter;

// The emitter stores no volume, so a script reads 1 here whatever it has set through SetVolume.
float FixedVolume(Emitter&) {
    Log::Info("获取音量固定值：1");
    return 1;
}

// Scripts reach an emitter's event and its playing through these.
void DescribeEvent(Class<SoundEvent>& c) {
    c.ReadOnlyField("path", &SoundEvent::path)
        .ReadOnlyField("loop", &SoundEvent::loop)
        .Method("LoadSampleData", &SoundEvent::LoadSampleData);
}

void DescribeInstance(Class<SoundEventInstance>& c) {
    c.Method("Start", &SoundEventInstance::Start)
        .Method("Stop", &SoundEventInstance::Stop)
        .Method("IsStopped", &SoundEventInstance::IsStopped)
        .Method("SetPaused", &SoundEventInstance::SetPaused)
        .Method("SetVolume", &SoundEventInstance::SetVolume)
        .Method("SetParameter", &SoundEventInstance::SetParameter);
}

}  // namespace

void FmodSoundStudioEmitter::Describe(Class<Emitter>& c) {
    // The properties EventDescription and EventInstance hand objects of these two types to
    // scripts, so both are registered along with the emitter.
    RegisterWith<SoundEvent>(&DescribeEvent);
    RegisterWith<SoundEventInstance>(&DescribeInstance);
    c.Property("eventNmae", &Emitter::EventPath, &Emitter::SetEventPath)
        .Field("AllowFadeout", &Emitter::AllowFadeout)
        .Field("TriggerOnce", &Emitter::TriggerOnce)
        .Field("Preload", &Emitter::Preload)
        .Field("Params", &Emitter::Params)
        .RuntimeProperty("volume", &FixedVolume, &Emitter::SetVolume)
        .Method(
            "Play", +[](Emitter& self, std::optional<float> volume) { self.Play(volume.value_or(kOwnVolume)); })
        .Method("Stop", &Emitter::Stop)
        .Method("Pause", &Emitter::Pause)
        .Method("Reuse", &Emitter::Reuse)
        .Method("SetParameter", &Emitter::SetParameter)
        .Method("IsPlaying", &Emitter::IsPlaying)
        .Method("PlayFinish", &Emitter::PlayFinish)
        .ReadOnlyProperty("EventDescription", &Emitter::EventDescription)
        .ReadOnlyProperty("EventInstance", &Emitter::EventInstance);
}

void FmodSoundStudioEmitter::OnStart() {
    if (Preload && Lookup()) event_->LoadSampleData();
}

void FmodSoundStudioEmitter::SetEventPath(const std::string& path) {
    if (path == path_) return;
    // Must come before event_ is cleared, because LetGo reads the event's loop flag.
    LetGo();
    path_ = Trim(path);
    event_ = nullptr;
}

// A loop that nobody holds could never be stopped.
void FmodSoundStudioEmitter::LetGo() {
    if (event_ && event_->loop) Stop();
    instance_.reset();
}

std::shared_ptr<const SoundEvent> FmodSoundStudioEmitter::EventDescription() {
    Lookup();
    return event_;
}

bool FmodSoundStudioEmitter::Lookup() {
    // A failed search leaves event_ null, so the next call searches again and can find a bank
    // loaded in the meantime.
    if (!event_ && !path_.empty()) event_ = SoundBank::FindEvent(path_);
    return event_ != nullptr;
}

void FmodSoundStudioEmitter::Play(float initVolume) {
    // hasTriggered_ is set only after a start, so a path that isn't found doesn't use up
    // TriggerOnce. A new path doesn't reset it.
    if ((TriggerOnce && hasTriggered_) || !Lookup()) return;
    if (!instance_ || !event_->loop) instance_ = std::make_shared<SoundEventInstance>(event_);
    for (const auto& [name, value] : Params) instance_->SetParameter(name, value);
    // kOwnVolume is -1, so 0 still passes and mutes the sound, while the default leaves the
    // instance's volume alone.
    if (initVolume > kOwnVolume) instance_->SetVolume(initVolume);
    instance_->Start();
    hasTriggered_ = true;
}

void FmodSoundStudioEmitter::Stop() {
    if (instance_) instance_->Stop(AllowFadeout);
    instance_.reset();
}

void FmodSoundStudioEmitter::Pause() {
    if (instance_) instance_->SetPaused(true);
}

void FmodSoundStudioEmitter::Reuse() {
    if (instance_) instance_->SetPaused(false);
}

void FmodSoundStudioEmitter::SetVolume(float volume) {
    // A volume set while nothing is live is not kept for the next Play.
    if (IsLive()) instance_->SetVolume(volume);
}

void FmodSoundStudioEmitter::SetParameter(std::string_view name, float value) {
    if (instance_) instance_->SetParameter(name, value);
}

void FmodSound3D::Describe(Class<FmodSound3D>& c) { c.Base<Emitter>().Method("AttachObj", &FmodSound3D::AttachObj); }

void FmodSound3D::AttachObj(const Ref<Node>& node) {
    if (!node) return;
    followed_ = node;
    depthAtAttach_ = node->WorldPosition().z;
}

void FmodSound3D::OnUpdate() {
    if (!IsLive() || (followed_ && !followed_->IsActiveInHierarchy())) followed_ = nullptr;
    // Only the change in depth since AttachObj counts: attached at z = 5, a node now at (3, 2, 7)
    // puts the emitter at (3, 2, 2).
    if (followed_) GetNode()->SetLocalPosition(followed_->WorldPosition() - Vec3(0, 0, depthAtAttach_));
    if (IsLive()) return;
    if (const Ref<SoundPool> pool = GetNode()->GetInParent<SoundPool>()) pool->Recycle(this);
}

Ref<SoundPool> SoundPool::Create(int size) {
    const Ref<SoundPool> pool = Node::Create("FmodSound.FmodSound3D_poolParent")->Add<SoundPool>();
    pool->GetNode()->MakePersistent();
    for (int i = 0; i < size; ++i) pool->Grow();
    return pool;
}

void SoundPool::Grow() {
    const Ref<Node> node = Node::Create("emitter", GetNode());
    node->SetActive(false);
    idle_.push_back(node->Add<FmodSound3D>());
}

Ref<FmodSound3D> SoundPool::Reuse() {
    if (idle_.empty()) Grow();
    inUse_.push_back(idle_.front());
    idle_.pop_front();
    inUse_.back()->GetNode()->SetActive(true);
    return inUse_.back();
}

void SoundPool::Recycle(const Ref<FmodSound3D>& emitter) {
    // An emitter that is not in use is ignored; otherwise a second call would queue it twice and
    // Reuse could lend it to two callers.
    if (std::erase(inUse_, emitter) == 0) return;
    emitter->GetNode()->SetActive(false);
    emitter->Stop();
    idle_.push_back(emitter);
}

}  // namespace Fish
