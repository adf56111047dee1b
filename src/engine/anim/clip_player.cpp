#include "engine/anim/clip_player.h"

#include <algorithm>
#include <map>

#include "engine/anim/channel.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/frame.h"

namespace engine {

/// Poses of a looping clip sampled once, at so many a second of its length, for all players of the clip: a frame
/// holds the value of each track in order. A player writes the frame that its time has reached, and writes nothing
/// while that frame stays.
struct PoseTable {
    static constexpr float kPosesPerSecond = 30;

    int FrameAt(double time) const {
        const double cycles = time / length;
        return std::min(static_cast<int>((cycles - std::floor(cycles)) * frames), frames - 1);
    }
    const Vec4* Frame(int frame) const { return values.data() + static_cast<size_t>(frame) * tracks; }

    float length = 0;
    int frames = 1;
    size_t tracks = 0;
    std::vector<Vec4> values;
};

namespace {

struct BoundClip {
    std::string name;
    std::shared_ptr<const Clip> clip;
    float length = 0;
    std::vector<int> channels;               // Those of the tracks, then those of the frame lists.
    std::shared_ptr<const PoseTable> poses;  // Once baked, for a looping clip of smoothly moving tracks alone.
};

std::vector<Ref<ClipPlayer>>& EnabledPlayers() {
    static std::vector<Ref<ClipPlayer>> players;
    return players;
}

Vec4 Sample(const Keyframes& keys, const Clip& clip, float length, float time, bool discrete) {
    if (keys.phase != 0) {
        const float cycles = time / length + keys.phase;
        time = (cycles - std::floor(cycles)) * length;
    }
    if (keys.spread) time /= length;
    return discrete ? keys.StepAt(time) : keys.At(time, clip.ease);
}

bool MovesSmoothly(const ClipTrack& track) {
    return track.property != Animated::Active && track.property != Animated::Frame && track.property != Animated::Field;
}

/// The same clip, which holds no state, gets the same table wherever it is played.
std::shared_ptr<const PoseTable> PosesOf(const std::shared_ptr<const Clip>& clip, float length) {
    if (!clip->loop || !clip->frames.empty() || clip->tracks.empty() || !(length > 0) ||
        !std::ranges::all_of(clip->tracks, MovesSmoothly))
        return nullptr;
    static std::map<const Clip*, std::pair<std::weak_ptr<const Clip>, std::shared_ptr<const PoseTable>>> tables;
    auto& [owner, table] = tables[clip.get()];
    if (table && owner.lock() == clip) return table;
    std::erase_if(tables, [](const auto& entry) { return entry.second.first.expired(); });

    auto made = std::make_shared<PoseTable>();
    made->length = length;
    made->frames = std::max(1, static_cast<int>(std::lround(length * PoseTable::kPosesPerSecond)));
    made->tracks = clip->tracks.size();
    made->values.reserve(made->tracks * made->frames);
    for (int frame = 0; frame < made->frames; ++frame) {
        const float time = length * static_cast<float>(frame) / static_cast<float>(made->frames);
        for (const ClipTrack& track : clip->tracks)
            made->values.push_back(Sample(track.keys, *clip, length, time, false));
    }
    auto& [kept, stored] = tables[clip.get()];
    kept = clip;
    stored = made;
    return made;
}

bool SameTrack(const ClipTrack& a, const ClipTrack& b) {
    return a.path == b.path && a.property == b.property && a.field == b.field && a.keys == b.keys;
}

/// They write the same values to the same properties, and the second calls nothing.
bool SamePlay(const BoundClip& a, const BoundClip& b) {
    const Clip &one = *a.clip, &other = *b.clip;
    return a.name == b.name && a.length == b.length && a.channels == b.channels && one.loop == other.loop &&
           one.ease == other.ease && std::ranges::equal(one.tracks, other.tracks, SameTrack) &&
           one.frames == other.frames && other.events.empty();
}

void CallEvent(const Node& node, const ClipEvent& event) {
    const std::vector<Ref<Component>> components(node.ComponentsView().begin(), node.ComponentsView().end());
    bool received = false;
    for (const Ref<Component>& component : components) {
        const Instance instance = Instance::Of(component);
        const MethodInfo* method =
            instance.type ? instance.type->FindMethod(event.method, event.arguments.size()) : nullptr;
        if (!method) continue;
        received = true;
        method->Call(instance, event.arguments);
    }
    if (!received) throw Error("no component of '{0}' has a method {1}", node.Name(), event.method);
}

}  // namespace

/// The clips, tied to the nodes of one tree. Clips that drive the same property share its channel.
struct ClipPlayer::Rig {
    int ChannelFor(const Ref<Node>& root, const std::string& path, Animated property, std::string_view field = {}) {
        Ref<Node> node = path.empty() || path == "." ? root : root->Find(path);
        if (!node) node = root->FindDescendant(path);
        if (!node) throw Error("there is no child '{0}'", path);
        for (size_t i = 0; i < channels.size(); ++i)
            if (channels[i].Is(node, property, field)) return i;
        channels.emplace_back(node, property, field);
        return channels.size() - 1;
    }

    std::vector<int> ChannelsFor(const Ref<Node>& root, const Clip& clip) {
        std::vector<int> used;
        for (const ClipTrack& track : clip.tracks)
            used.push_back(ChannelFor(root, track.path, track.property, track.field));
        for (const auto& [path, sprites] : clip.frames) {
            if (sprites.empty()) throw Error("'{0}' has no frames", path);
            used.push_back(ChannelFor(root, path, Animated::Frame));
        }
        return used;
    }

    std::vector<Channel> channels;
    std::vector<BoundClip> clips;
    std::array<std::vector<int>, kLayers> leftBehind;  // Channels on their way back to rest.
    /// With their channels, which stay where they are once the clips are bound.
    std::vector<std::pair<Ref<ClipPlayer>, Channel*>> followers;
};

/// What stepping a steady player needs besides the player's own line: the channels that its clip's tracks write.
struct ClipPlayer::SteadyLoop {
    static constexpr size_t kMostTracks = 6;

    void Prefetch() const {
        __builtin_prefetch(&player->speed, 1);
        follower.Prefetch();
        for (uint8_t track = 0; track < tracks; ++track) {
            __builtin_prefetch(mine[track], 1);
            if (theirs[track]) __builtin_prefetch(theirs[track], 1);
        }
    }
    /// Reads the channels.
    void PrefetchTargets() const {
        const bool followed = follower.operator bool();
        for (uint8_t track = 0; track < tracks; ++track) {
            mine[track]->Prefetch();
            if (followed) theirs[track]->Prefetch();
        }
    }

    ClipPlayer* player = nullptr;  // Null once it has left, until the gaps are closed.
    const PoseTable* poses = nullptr;
    Ref<ClipPlayer> follower;
    uint8_t tracks = 0;
    std::array<Channel*, kMostTracks> mine{}, theirs{};  // Those of the follower, while it lives.
};

namespace {

bool steadyLoopsHaveGaps = false;
/// How many loops ahead the pass asks for the channels, and for the nodes that they write. Each loop waits on some
/// twenty cache lines, which the processor fetches side by side when asked early enough.
constexpr size_t kChannelsAhead = 8, kNodesAhead = 4;

}  // namespace

void ClipPlayer::Describe(Class<ClipPlayer>& c) {
    c.Field("speed", &ClipPlayer::speed)
        .Method("ClipLength", &ClipPlayer::ClipLength)
        .Method("Advance", &ClipPlayer::Advance);
}

ClipPlayer::ClipPlayer() {
    Always(Hook::Create, &ClipPlayer::Prepare);
    Always(Hook::Enable, &ClipPlayer::Enlist);
    Always(Hook::Disable, &ClipPlayer::LeaveSteadyLoops);
}

ClipPlayer::~ClipPlayer() { LeaveSteadyLoops(); }

void ClipPlayer::Prepare() {
    if (rig_) return;
    rig_ = std::make_unique<Rig>();
    ListClips();
    StartDefault();
}

void ClipPlayer::AddClip(const std::string& name, const std::shared_ptr<const Clip>& clip) {
    static const auto kEmpty = std::make_shared<const Clip>();
    BoundClip bound{name, clip ? clip : kEmpty};
    bound.length = bound.clip->Length();
    try {
        bound.channels = rig_->ChannelsFor(GetNode(), *bound.clip);
    } catch (const std::exception& mistake) {
        Log::Error("clip '{0}' of '{1}': {2}", name, GetNode()->Path(), mistake.what());
        bound.clip = kEmpty;
    }
    rig_->clips.push_back(std::move(bound));
}

int ClipPlayer::FindClip(std::string_view name) {
    Prepare();
    const auto found = std::ranges::find(rig_->clips, name, &BoundClip::name);
    return found == rig_->clips.end() ? kNoClip : found - rig_->clips.begin();
}

int ClipPlayer::FindClipOrWarn(std::string_view name) {
    const int clip = FindClip(name);
    if (clip == kNoClip) Log::Warning("'{0}' has no animation '{1}'", GetNode()->Path(), name);
    return clip;
}

const std::string& ClipPlayer::NameOf(int clip) const { return rig_->clips.at(clip).name; }

float ClipPlayer::LengthOf(int clip) const { return rig_->clips.at(clip).length; }

float ClipPlayer::ClipLength(std::string_view name) {
    const int clip = FindClip(name);
    if (clip != kNoClip) return LengthOf(clip);
    return name.empty() && !rig_->clips.empty() ? LengthOf(0) : 0;
}

void ClipPlayer::StartClip(int index, int clip, bool loop, double time, float fadeSeconds) {
    Layer& layer = layers_.at(index);
    std::vector<int>& leftBehind = rig_->leftBehind[index];
    if (layer.clip != kNoClip) {
        for (const int channel : rig_->clips[layer.clip].channels)
            if (std::ranges::count(leftBehind, channel) == 0) leftBehind.push_back(channel);
    }
    if (clip != kNoClip) {
        for (const int channel : rig_->clips.at(clip).channels) {
            std::erase(leftBehind, channel);
            WriteChannel(channel, [](Channel& written) { written.Mark(); });
        }
    }
    for (const int channel : leftBehind) WriteChannel(channel, [](Channel& written) { written.Mark(); });

    static_cast<Playback&>(layer) = {clip, loop, time};
    layer.eventsDoneUntil = std::nextafter(time, -1.0);
    layer.fadeSeconds = fadeSeconds;
    layer.fadeElapsed = 0;
    layer.settled = false;
    layer.posedFrame = -1;
    ++layer.starts;
    SetSteady(nullptr);
    if (IsActiveAndEnabled()) Enlist();
}

void ClipPlayer::StopAllClips() {
    for (int index = 0; index < kLayers; ++index)
        if (layers_[index].clip != kNoClip) StartClip(index, kNoClip, false);
}

void ClipPlayer::Enlist() {
    if (leader_.Id() != 0) return;
    if (steady_ && MayLoopSteadily()) return JoinSteadyLoops();
    if (std::exchange(listed_, true)) return;
    if (EnabledPlayers().empty() && SteadyLoops().empty()) Frame::On(Frame::Stage::Animate, &ClipPlayer::AdvanceAll);
    EnabledPlayers().push_back(this);
}

// Never freed: a player that outlives the program's statics still leaves its place.
std::vector<ClipPlayer::SteadyLoop>& ClipPlayer::SteadyLoops() {
    static auto* const loops = new std::vector<SteadyLoop>();
    return *loops;
}

bool ClipPlayer::MayLoopSteadily() const {
    return IsActiveAndEnabled() && leader_.Id() == 0 && rig_ && rig_->followers.size() <= 1 && steady_ &&
           steady_->tracks <= SteadyLoop::kMostTracks;
}

// A player that leaves the steady loops but still runs goes back on the list.
void ClipPlayer::SetSteady(const PoseTable* poses) {
    steady_ = poses;
    if (poses) {
        if (MayLoopSteadily()) JoinSteadyLoops();
    } else if (steadyAt_ != kNotLooping) {
        LeaveSteadyLoops();
        if (IsActiveAndEnabled()) Enlist();
    }
}

// It leaves the list of players at the end of the pass over it.
void ClipPlayer::JoinSteadyLoops() {
    if (steadyAt_ != kNotLooping) return;
    if (EnabledPlayers().empty() && SteadyLoops().empty()) Frame::On(Frame::Stage::Animate, &ClipPlayer::AdvanceAll);
    SteadyLoop loop{.player = this, .poses = steady_, .tracks = static_cast<uint8_t>(steady_->tracks)};
    const std::vector<int>& channels = rig_->clips[layers_[0].clip].channels;
    Channel* const theirs = rig_->followers.empty() ? nullptr : rig_->followers.front().second;
    if (theirs) loop.follower = rig_->followers.front().first;
    for (uint8_t track = 0; track < loop.tracks; ++track) {
        loop.mine[track] = &rig_->channels[channels[track]];
        if (theirs) loop.theirs[track] = &theirs[channels[track]];
    }
    std::vector<SteadyLoop>& loops = SteadyLoops();
    steadyAt_ = static_cast<uint32_t>(loops.size());
    loops.push_back(std::move(loop));
}

// The gap is closed by the next pass.
void ClipPlayer::LeaveSteadyLoops() {
    if (steadyAt_ == kNotLooping) return;
    SteadyLoops()[std::exchange(steadyAt_, kNotLooping)] = {};
    steadyLoopsHaveGaps = true;
}

// The loops keep their order. Closing the gaps touches only the players that the pass steps anyway.
void ClipPlayer::StepSteadyLoops() {
    std::vector<SteadyLoop>& loops = SteadyLoops();
    if (std::exchange(steadyLoopsHaveGaps, false)) {
        size_t kept = 0;
        for (SteadyLoop& loop : loops) {
            if (!loop.player) continue;
            loop.player->steadyAt_ = static_cast<uint32_t>(kept);
            if (&loops[kept] != &loop) loops[kept] = std::move(loop);
            ++kept;
        }
        loops.resize(kept);
    }
    // Those that join during the pass wait for the next.
    const size_t count = loops.size();
    for (size_t i = 0; i < std::min(count, kChannelsAhead); ++i)
        if (loops[i].player) loops[i].Prefetch();
    for (size_t i = 0; i < std::min(count, kNodesAhead); ++i)
        if (loops[i].player) loops[i].PrefetchTargets();
    for (size_t i = 0; i < count; ++i) {
        if (i + kChannelsAhead < count && loops[i + kChannelsAhead].player) loops[i + kChannelsAhead].Prefetch();
        if (i + kNodesAhead < count && loops[i + kNodesAhead].player) loops[i + kNodesAhead].PrefetchTargets();
        if (!loops[i].player) continue;
        const SteadyLoop loop = loops[i];
        Guarded("Animation", [&loop] { loop.player->StepSteadily(loop); });
    }
}

// As `AdvanceSteadily` does it, with what the rig would be asked at hand.
void ClipPlayer::StepSteadily(const SteadyLoop& loop) {
    Layer& first = layers_[0];
    const float seconds = std::max(FrameClock::Delta() * speed, 0.f);
    first.time += seconds;
    first.fadeElapsed += seconds;
    if (unseen_) return;
    const int frame = loop.poses->FrameAt(first.time);
    if (frame == first.posedFrame) return;
    first.posedFrame = frame;
    const Vec4* values = loop.poses->Frame(frame);
    const bool followed = loop.follower.operator bool();
    for (uint8_t track = 0; track < loop.tracks; ++track) {
        loop.mine[track]->Write(values[track], 1);
        if (followed) loop.theirs[track]->Write(values[track], 1);
    }
}

// A clip may enable further players. They join the end of the list, and so are posed before they are first drawn.
// A player that plays nothing and has nothing left to put back leaves the list until a clip starts, and a follower
// leaves it for good. The steady loops go first, and a player that has become one leaves the list.
void ClipPlayer::AdvanceAll() {
    StepSteadyLoops();
    std::vector<Ref<ClipPlayer>>& players = EnabledPlayers();
    for (size_t i = 0; i < players.size(); ++i) {
        ClipPlayer* player = players[i].Peek();
        if (player && player->IsActiveAndEnabled() && player->steadyAt_ == kNotLooping)
            Guarded("Animation", [player] { player->Advance(FrameClock::Delta() * player->speed); });
    }
    std::erase_if(players, [](const Ref<ClipPlayer>& player) {
        if (player)
            player->listed_ = player->IsActiveAndEnabled() && player->leader_.Id() == 0 && !player->IsIdle() &&
                              player->steadyAt_ == kNotLooping;
        return !player || !player->listed_;
    });
}

bool ClipPlayer::IsIdle() const {
    return std::ranges::all_of(layers_, [](const Layer& layer) { return layer.clip == kNoClip && layer.settled; });
}

bool ClipPlayer::Follow(const Ref<ClipPlayer>& leader) {
    if (!leader) return false;
    if (leader_ == leader) return true;
    Prepare();
    leader->Prepare();
    const std::vector<BoundClip>&mine = rig_->clips, &theirs = leader->rig_->clips;
    if (leader == this || leader_.Id() != 0 || !rig_->followers.empty() || leader->leader_.Id() != 0 ||
        rig_->channels.size() != leader->rig_->channels.size() || !std::ranges::equal(theirs, mine, SamePlay)) {
        Log::Error("'{0}' cannot follow '{1}': they play differently", GetNode()->Path(), leader->GetNode()->Path());
        return false;
    }
    leader_ = leader;
    SetSteady(nullptr);
    leader->rig_->followers.emplace_back(this, rig_->channels.data());
    leader->Unsteady();  // Its steady loop would not write to this one.
    leader->Repose();
    return true;
}

void ClipPlayer::BakeLoops() {
    Prepare();
    for (BoundClip& bound : rig_->clips)
        if (!bound.poses) bound.poses = PosesOf(bound.clip, bound.length);
    SetSteady(nullptr);
    Repose();
}

void ClipPlayer::SetSeen(bool seen) {
    if (seen && unseen_) Repose();
    unseen_ = !seen;
}

void ClipPlayer::Repose() {
    for (Layer& layer : layers_) layer.posedFrame = -1;
}

template <class Write>
void ClipPlayer::WriteChannel(int channel, const Write& write) {
    write(rig_->channels[channel]);
    for (const auto& [follower, channels] : rig_->followers)
        if (follower) write(channels[channel]);
}

void ClipPlayer::Advance(float seconds) {
    if (leader_.Id() != 0) return;
    if (steady_) return AdvanceSteadily(std::max(seconds, 0.f));
    Prepare();
    const Ref<ClipPlayer> self = this;
    for (int index = 0; index < kLayers && self; ++index) AdvanceLayer(index, std::max(seconds, 0.f));
    if (self) SetSteady(SteadyPoses());
}

const PoseTable* ClipPlayer::SteadyPoses() const {
    const Layer& first = layers_[0];
    if (first.clip == kNoClip || !first.loop || first.fadeElapsed < first.fadeSeconds || !rig_->leftBehind[0].empty() ||
        Steers(0))
        return nullptr;
    for (int index = 1; index < kLayers; ++index)
        if (layers_[index].clip != kNoClip || !layers_[index].settled) return nullptr;
    const BoundClip& bound = rig_->clips[first.clip];
    return bound.clip->events.empty() ? bound.poses.get() : nullptr;
}

// As `AdvanceLayer` would do it: the loop has no events, nothing steers it, and the other layers are at rest.
// The other layers' times are not counted: they play nothing, and a clip that starts on one starts its own.
void ClipPlayer::AdvanceSteadily(float seconds) {
    Layer& first = layers_[0];
    first.time += seconds;
    first.fadeElapsed += seconds;
    if (unseen_) return;
    const int frame = steady_->FrameAt(first.time);
    if (frame == first.posedFrame) return;
    first.posedFrame = frame;
    const Vec4* values = steady_->Frame(frame);
    const std::vector<int>& channels = rig_->clips[first.clip].channels;
    for (size_t track = 0; track < steady_->tracks; ++track)
        WriteChannel(channels[track], [&](Channel& written) { written.Write(values[track], 1); });
}

void ClipPlayer::AdvanceLayer(int index, float seconds) {
    Layer& layer = layers_[index];
    layer.time += seconds;
    layer.fadeElapsed += seconds;
    if (layer.clip == kNoClip && layer.settled) return;  // Nothing to write, fire or steer.
    const Ref<ClipPlayer> self = this;
    const int starts = layer.starts;
    WritePose(index);
    if (layer.clip != kNoClip && layer.starts == starts) FireEvents(layer);
    if (self) Steer(index);
    if (self && layer.starts != starts && GetNode()->IsActiveInHierarchy()) WritePose(index);
}

void ClipPlayer::FireEvents(Layer& layer) {
    const BoundClip& bound = rig_->clips[layer.clip];
    if (bound.clip->events.empty()) return;
    const Ref<Node> node = GetNode();
    const int starts = layer.starts;
    const double from = std::exchange(layer.eventsDoneUntil, layer.time), to = layer.time;
    // However long the frame was, only the last two cycles count.
    const double lastCycle = layer.loop ? std::floor(to / bound.length) : 0;
    for (double cycle = std::max(lastCycle - 1, 0.0); cycle <= lastCycle; ++cycle) {
        for (const ClipEvent& event : bound.clip->events) {
            const double due = cycle * bound.length + std::min(event.time, bound.length);
            if (due > from && due <= to && node && layer.starts == starts)
                Guarded("Animation event", [&] { CallEvent(*node, event); });
        }
    }
}

void ClipPlayer::WritePose(int index) {
    Layer& layer = layers_[index];
    if (layer.settled || unseen_) return;
    const float blend = layer.fadeElapsed < layer.fadeSeconds ? layer.fadeElapsed / layer.fadeSeconds : 1;
    const bool ended = layer.clip == kNoClip || (!layer.loop && layer.time >= LengthOf(layer.clip));
    layer.settled = ended && blend == 1;

    std::vector<int>& leftBehind = rig_->leftBehind[index];
    const PoseTable* poses = layer.clip != kNoClip && layer.loop ? rig_->clips[layer.clip].poses.get() : nullptr;
    const int frame = poses ? poses->FrameAt(layer.time) : -1;
    if (poses && frame == layer.posedFrame && blend == 1 && leftBehind.empty()) return;
    layer.posedFrame = blend == 1 ? frame : -1;  // A cross-fade writes each pass.

    // Showing or hiding a node runs its hooks, and those may start another clip: this pose is then out of date.
    const int starts = layer.starts;
    for (size_t i = 0; i < leftBehind.size(); ++i)
        WriteChannel(leftBehind[i], [blend](Channel& written) { written.ReturnToRest(blend); });
    if (layer.starts != starts) return;
    if (blend == 1) leftBehind.clear();
    if (layer.clip == kNoClip) return;

    const BoundClip& bound = rig_->clips[layer.clip];
    if (poses) {
        const Vec4* values = poses->Frame(frame);
        for (size_t track = 0; track < poses->tracks && layer.starts == starts; ++track)
            WriteChannel(bound.channels[track], [&](Channel& written) { written.Write(values[track], blend); });
        return;
    }
    const float time = ended ? bound.length : std::fmod(layer.time, bound.length);
    auto next = bound.channels.begin();
    for (const ClipTrack& track : bound.clip->tracks) {
        const int channel = *next++;
        if (layer.starts != starts) continue;
        const Vec4 value = Sample(track.keys, *bound.clip, bound.length, time, rig_->channels[channel].IsDiscrete());
        WriteChannel(channel, [&](Channel& written) { written.Write(value, blend); });
    }
    for (const auto& [path, sprites] : bound.clip->frames) {
        const size_t frame = std::min<size_t>(time / bound.length * sprites.size(), sprites.size() - 1);
        const std::shared_ptr<Sprite>& sprite = sprites[frame];
        WriteChannel(*next++, [&sprite](const Channel& written) { written.ShowFrame(sprite); });
    }
}

}  // namespace engine
