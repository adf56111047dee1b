/*
 * Plays a video by keeping a position in seconds and fitting picture and sound to it. `OnUpdate`
 * moves `time_` by the frame's length, `Picture` asks the decoder for what shows then, and
 * `SyncSound` restarts the sound there whenever playing starts, stops or jumps. `Open` gives
 * decoder and sound clip the same bytes. Events wait in a queue that `OnUpdate` empties.
 * `VideoImage` pulls the picture while drawing, so a video that nobody draws costs no picture
 * decoding after it is opened.
 */
#include "engine/video/video_player.h"

#include <algorithm>

#include "engine/assets/package.h"
#include "engine/audio/sound.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/render/draw_list.h"
#include "engine/video/video_decoder.h"

namespace engine {
namespace {

/// Silent when the track turns out to be damaged.
Waveform SoundOf(const VideoDecoder::Bytes& file) {
    // Assigned only when reading succeeds, so a failure leaves no samples and a rate that can
    // still be divided by.
    Waveform sound{.sampleRate = 1};
    Guarded("a video's sound", [&] { sound = VideoDecoder::ReadSound(file); });
    return sound;
}

}  // namespace

std::string_view NameOf(VideoEvent event) {
    // In the order of the enum, whose value is the index; `at` throws for a value outside it.
    static constexpr std::array kNames{"FirstFrameReady", "Started", "FinishedPlaying", "Error"};
    return kNames.at(static_cast<size_t>(event));
}

void RegisterVideo() { Register<VideoPlayer, VideoImage>(); }

void VideoPlayer::Describe(Class<VideoPlayer>& c) {
    c.Field("packagedFile", &VideoPlayer::packagedFile)
        .Field("playOnEnable", &VideoPlayer::playOnEnable)
        .Field("loop", &VideoPlayer::loop)
        .Method("Play", &VideoPlayer::Play)
        .Method("Pause", &VideoPlayer::Pause)
        .Method("Seek", &VideoPlayer::Seek)
        .Method("IsPlaying", &VideoPlayer::IsPlaying);
}

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

bool VideoPlayer::Open(const std::filesystem::path& file, bool autoPlay) {
    // Also empties the event queue, so nothing from the previous video is reported for this one.
    Close();
    try {
        const auto bytes = std::make_shared<const std::string>(Files::Read(file));
        decoder_ = std::make_unique<VideoDecoder>(bytes);
        // The loader holds a share of the bytes, so the sound can still be read after the player
        // has closed. `Duration()` needs `decoder_`, which is why that is set first.
        if (decoder_->HasSound())
            soundTrack_ = std::make_shared<AudioClip>(file.filename(), Duration(), [bytes] { return SoundOf(bytes); });
    } catch (const std::exception& failure) {
        Log::Warning("Cannot play {0}: {1}", file, failure.what());
        pendingEvents_.push_back(VideoEvent::Error);
        return false;
    }
    pendingEvents_.push_back(VideoEvent::FirstFrameReady);
    if (autoPlay) Play();
    return true;
}

bool VideoPlayer::OpenPackaged(const std::string& name, bool autoPlay) {
    return Open(Files::Confine(Package::Dir(), name), autoPlay);
}

void VideoPlayer::Close() {
    Pause();
    decoder_ = nullptr;
    picture_ = nullptr;
    soundTrack_ = nullptr;
    time_ = 0;
    pendingEvents_.clear();
}

float VideoPlayer::Duration() const { return decoder_ ? static_cast<float>(decoder_->Duration()) : 0; }

void VideoPlayer::Play() {
    // Passes false because this call goes on to start playing itself. If opening fails, `decoder_`
    // stays null and the next line returns.
    if (!decoder_ && !packagedFile.empty()) OpenPackaged(packagedFile, false);
    if (!decoder_ || playing_) return;
    if (time_ >= Duration()) time_ = 0;
    playing_ = true;
    pendingEvents_.push_back(VideoEvent::Started);
    SyncSound();
}

void VideoPlayer::Pause() {
    playing_ = false;
    SyncSound();
}

void VideoPlayer::Seek(float seconds) {
    // In a video of 10 seconds, 12 becomes 10 and -3 becomes 0. Not-a-number fails the comparison
    // and gives 0, too.
    time_ = seconds > 0 ? std::min(seconds, Duration()) : 0;
    SyncSound();
}

// Replaces the sound instead of moving it. Between calls the sound is not matched to `time_`
// again.
void VideoPlayer::SyncSound() {
    if (sound_) sound_->Stop();
    sound_ = playing_ && soundTrack_ ? Sound::Play(soundTrack_, {}, Time()) : nullptr;
}

void VideoPlayer::OnEnable() {
    if (playOnEnable) Play();
}

void VideoPlayer::OnUpdate() {
    if (playing_) Advance(FrameClock::UnscaledDelta());
    // The queue is taken out before emitting, so a handler may call `Play` or `Open`; events added
    // that way wait for the next update.
    for (const VideoEvent event : std::exchange(pendingEvents_, {})) onEvent.Emit(this, event);
}

void VideoPlayer::Advance(double seconds) {
    time_ += seconds;
    if (time_ < Duration()) return;
    // A length of 0 cannot loop, as `fmod` by 0 would make the position not-a-number.
    playing_ = loop && Duration() > 0;
    // With a length of 10, 9.98 + 0.04 goes on at 0.02. The remainder also covers a step longer
    // than the whole video.
    time_ = playing_ ? std::fmod(time_, Duration()) : Duration();
    SyncSound();
    if (!playing_) pendingEvents_.push_back(VideoEvent::FinishedPlaying);
}

TexturePtr VideoPlayer::Picture() {
    std::optional<Bitmap> next;
    // Dropping the decoder after a failure keeps the same error from being raised at each draw.
    if (decoder_ && !Guarded("video", [&] { next = decoder_->PictureAt(time_); })) {
        Pause();
        decoder_ = nullptr;  // The last good picture stays.
        pendingEvents_.push_back(VideoEvent::Error);
    }
    // No new picture means that the texture is still right, so nothing is uploaded.
    if (!next) return picture_;
    if (!picture_ || picture_->Width() != next->width || picture_->Height() != next->height)
        picture_ = std::make_shared<Texture>(next->width, next->height);
    picture_->Write(0, 0, std::move(*next));
    return picture_;
}

void VideoImage::Describe(Class<VideoImage>& c) { c.Base<Graphic>().OptionalField("player", &VideoImage::player); }

void VideoImage::Draw(DrawList& list, const Paint& paint, float) {
    if (const TexturePtr picture = player ? player->Picture() : nullptr)
        list.AddQuad(GetNode()->LocalRect(), *picture, kWholeTexture, paint);
}

}  // namespace engine
