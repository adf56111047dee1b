/*
 * Decodes the pictures and sound of a video held in memory, through FFmpeg libraries that are
 * opened at run time. A `Track` owns the whole chain for one stream, from the bytes over container
 * and codec to a pair of frames, and pulls packets only when the codec asks for more. `PictureAt`
 * moves a lasting track forward or seeks in it, then converts the frame that is due; `ReadSound`
 * runs a track of its own from start to end. FFmpeg is reached through `Av()`, which needs a live
 * pointer from `LoadFfmpeg`; `Check` turns negative results into exceptions.
 */
#include "engine/video/video_decoder.h"

#include <dlfcn.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>

#include "engine/base/error.h"

namespace engine {
namespace {

constexpr int kReadBufferBytes = 32 * 1024;
/// Playlists and the like would make FFmpeg open further files and addresses.
constexpr const char* kContainers = "mov,mp4,matroska,webm";
/// Further ahead than this, seeking is quicker than decoding every picture on the way.
constexpr double kSeekSeconds = 2;
// Samples per moment in the mixed sound. They are interleaved, so a frame of 1024 samples per
// channel takes 2048 floats.
constexpr int kStereo = 2;

// FFmpeg keeps a little state of its own from its first use, which it never frees and which its globals keep
// reachable while it is mapped. The leak checker cannot see into a library that has been let go, so under it the
// libraries stay mapped for the run.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FISH_KEEP_FFMPEG_MAPPED 1
#endif
#endif
#ifdef FISH_KEEP_FFMPEG_MAPPED
constexpr int kLoadFlags = RTLD_LAZY | RTLD_NODELETE;
#else
constexpr int kLoadFlags = RTLD_LAZY;
#endif

// The major version comes from the headers this was compiled with. The code reads fields of
// FFmpeg's structs directly, so a library with another major version could lay them out
// differently.
void* LoadLibrary(const char* name, int version) {
    void* library = dlopen(Format("lib{0}.so.{1}", name, version).c_str(), kLoadFlags);
    if (!library) throw Error("cannot play videos: {0}", dlerror());
    return library;
}

void* LoadFunction(void* library, const char* name) {
    void* function = dlsym(library, name);
    if (!function) throw Error("cannot play videos: {0}", dlerror());
    return function;
}

/// FFmpeg's functions. Linking its libraries would cost every run 0.1 s and 28 MB, whether it plays a video or not;
/// they are loaded while a video is open, and let go with the last one.
struct Ffmpeg {
    Ffmpeg(const Ffmpeg&) = delete;
    Ffmpeg& operator=(const Ffmpeg&) = delete;

    // Members are initialised in the order they are declared, so these handles must stay above the
    // functions that are looked up in them.
    void* util = LoadLibrary("avutil", LIBAVUTIL_VERSION_MAJOR);
    void* codec = LoadLibrary("avcodec", LIBAVCODEC_VERSION_MAJOR);
    void* format = LoadLibrary("avformat", LIBAVFORMAT_VERSION_MAJOR);
    void* resample = LoadLibrary("swresample", LIBSWRESAMPLE_VERSION_MAJOR);
    void* scale = LoadLibrary("swscale", LIBSWSCALE_VERSION_MAJOR);

// The name is a declarator, which parentheses would break.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define FUNCTION(library, name) \
    decltype(&::name) name = reinterpret_cast<decltype(&::name)>(LoadFunction(library, #name))
    // NOLINTEND(bugprone-macro-parentheses)
    FUNCTION(util, av_frame_alloc);
    // Each pointer has the name and exact type of the header's function, so calls through it are
    // type-checked like direct ones. `decltype` does not use the function itself, which keeps the
    // linker from needing the library.
    FUNCTION(util, av_frame_free);
    FUNCTION(util, av_free);
    FUNCTION(util, av_log_set_level);
    FUNCTION(util, av_malloc);
    FUNCTION(util, av_strdup);
    FUNCTION(codec, av_packet_alloc);
    FUNCTION(codec, av_packet_free);
    FUNCTION(codec, av_packet_unref);
    FUNCTION(codec, avcodec_alloc_context3);
    FUNCTION(codec, avcodec_flush_buffers);
    FUNCTION(codec, avcodec_free_context);
    FUNCTION(codec, avcodec_open2);
    FUNCTION(codec, avcodec_parameters_to_context);
    FUNCTION(codec, avcodec_receive_frame);
    FUNCTION(codec, avcodec_send_packet);
    FUNCTION(format, av_find_best_stream);
    FUNCTION(format, av_read_frame);
    FUNCTION(format, av_seek_frame);
    FUNCTION(format, avformat_alloc_context);
    FUNCTION(format, avformat_close_input);
    FUNCTION(format, avformat_find_stream_info);
    FUNCTION(format, avformat_open_input);
    FUNCTION(format, avio_alloc_context);
    FUNCTION(format, avio_context_free);
    FUNCTION(resample, swr_alloc_set_opts2);
    FUNCTION(resample, swr_convert);
    FUNCTION(resample, swr_free);
    FUNCTION(resample, swr_init);
    FUNCTION(scale, sws_freeContext);
    FUNCTION(scale, sws_getContext);
    FUNCTION(scale, sws_scale);
#undef FUNCTION

    // Runs once all pointers above are filled. FFmpeg would otherwise print to the error stream;
    // failures travel through `Check` instead.
    Ffmpeg() { av_log_set_level(AV_LOG_QUIET); }
    ~Ffmpeg() {
        // The reverse of the loading order, so that a library goes before those it depends on.
        for (void* library : {scale, resample, format, codec, util}) dlclose(library);
    }
};

// Does not own the table and is not reset when the last owner lets go, so it may be read only
// while a pointer from `LoadFfmpeg` is held.
std::atomic<const Ffmpeg*> loaded{nullptr};

/// Whoever holds one may call `Av()`.
std::shared_ptr<const Ffmpeg> LoadFfmpeg() {
    static std::mutex mutex;
    // A weak pointer, so that this cache does not itself keep the libraries loaded. The mutex
    // keeps two threads from each building a table.
    static std::weak_ptr<const Ffmpeg> shared;
    const std::scoped_lock lock(mutex);
    // Null on first use and again after the last owner has gone; both cases load afresh.
    std::shared_ptr<const Ffmpeg> ffmpeg = shared.lock();
    if (!ffmpeg) {
        ffmpeg = std::make_shared<const Ffmpeg>();
        shared = ffmpeg;
        loaded = ffmpeg.get();
    }
    return ffmpeg;
}

const Ffmpeg& Av() { return *loaded.load(); }

// Zero and positive results pass through, because some calls return a value in them, such as the
// index of a stream.
int Check(int result, std::string_view what) {
    if (result < 0) throw Error("cannot {0} (error {1})", what, result);
    return result;
}

template <class T>
using Owned = std::shared_ptr<T>;

// FFmpeg's free functions take the address of a pointer and null it, so the deleter hands over the
// address of its own copy. A null object, which is how the allocators report failure, throws here
// and needs no test at the call.
template <class T>
Owned<T> Own(T* object, void (*destroy)(T**)) {
    if (!object) throw std::bad_alloc();
    return {object, [destroy](T* owned) { destroy(&owned); }};
}

/// Lets FFmpeg read a file in memory.
struct MemoryFile {
    // `copy` shortens the request to what is left: with 100 bytes remaining, a request for 32768
    // returns 100, and the next one reports the end. The end needs its own code, as a custom
    // reader should not return 0 for it. `position` must not pass the size, or `copy` throws;
    // `Seek` sees to that.
    static int Read(void* self, uint8_t* buffer, int size) {
        auto& file = *static_cast<MemoryFile*>(self);
        const size_t count = file.bytes->copy(reinterpret_cast<char*>(buffer), size, file.position);
        file.position += count;
        return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
    }

    static int64_t Seek(void* self, int64_t offset, int whence) {
        auto& file = *static_cast<MemoryFile*>(self);
        // A question for the length, which must not move the position.
        if (whence == AVSEEK_SIZE) return std::ssize(*file.bytes);
        // Only absolute offsets are taken. One equal to the size is allowed and makes the next
        // read report the end.
        if ((whence & ~AVSEEK_FORCE) != SEEK_SET || offset < 0 || offset > std::ssize(*file.bytes)) return -1;
        file.position = offset;
        return offset;
    }

    // The context keeps `this`, so the object must neither move nor go away before the context
    // does.
    Owned<AVIOContext> Open() {
        auto* buffer = static_cast<uint8_t*>(Av().av_malloc(kReadBufferBytes));
        return Own<AVIOContext>(Av().avio_alloc_context(buffer, kReadBufferBytes, 0, this, Read, nullptr, Seek),
                                [](AVIOContext** io) {
                                    // FFmpeg may have replaced the buffer since, so the present
                                    // one is taken from the context. Freeing the context does not
                                    // free it.
                                    Av().av_free((*io)->buffer);
                                    Av().avio_context_free(io);
                                });
    }

    VideoDecoder::Bytes bytes;
    size_t position = 0;
};

Owned<AVFormatContext> OpenContainer(AVIOContext* io) {
    AVFormatContext* container = Av().avformat_alloc_context();
    if (!container) throw std::bad_alloc();
    // With `pb` set, the container reads through `io` instead of opening anything by name. Closing
    // it leaves `io` alone, so `io` must outlive it.
    container->pb = io;
    // A copy from FFmpeg's own allocator, because the container frees this string itself.
    container->format_whitelist = Av().av_strdup(kContainers);
    Check(Av().avformat_open_input(&container, "", nullptr, nullptr), "read the video");  // Failing frees it.
    // Taken over only now: an owner made before the open would free the container a second time
    // after a failure. From here on a throw closes it.
    Owned<AVFormatContext> owned = Own(container, Av().avformat_close_input);
    Check(Av().avformat_find_stream_info(container, nullptr), "read the video's tracks");
    return owned;
}

}  // namespace

/// The frames of one track in order. It decodes one ahead, to know how long the current one lasts.
class VideoDecoder::Track {
public:
    // The member initialisers have already opened the container. Afterwards `next_` holds the
    // first frame and `current_` nothing, so `Advance` must come before `Current`.
    Track(Bytes file, AVMediaType type) : file_{std::move(file)} {
        const AVCodec* decoder = nullptr;
        const int index =
            Check(Av().av_find_best_stream(container_.get(), type, -1, -1, &decoder, 0), "find the track");
        stream_ = container_->streams[index];
        codec_ = Own(Av().avcodec_alloc_context3(decoder), Av().avcodec_free_context);
        Check(Av().avcodec_parameters_to_context(codec_.get(), stream_->codecpar), "set up the decoder");
        Check(Av().avcodec_open2(codec_.get(), decoder, nullptr), "start the decoder");
        hasNext_ = DecodeNext();
        if (!hasNext_) throw Error("the track is empty");
    }

    // FFmpeg counts this in microseconds, so 2500000 gives 2.5. An unknown length is a huge
    // negative number, which becomes 0.
    double Duration() const { return std::max(static_cast<double>(container_->duration) / AV_TIME_BASE, 0.0); }
    bool Has(AVMediaType type) const {
        return Av().av_find_best_stream(container_.get(), type, -1, -1, nullptr, 0) >= 0;
    }

    AVFrame& Current() const { return *current_; }
    bool HasNext() const { return hasNext_; }
    // Seconds since the track's start: with a time base of 1/90000, a start of 9000 and a stamp of
    // 189000, this is 180000 / 90000 = 2. Both are made `double` first, because a missing stamp is
    // the lowest 64-bit integer and subtracting from it could overflow; such a frame counts as due
    // at once. Means something only while `HasNext()`.
    double NextTime() const {
        return (static_cast<double>(next_->best_effort_timestamp) - static_cast<double>(Start())) *
               av_q2d(stream_->time_base);
    }

    void Advance() {
        // Swaps the owners, not the contents, so a reference from `Current` then names the frame
        // that is decoded into next. Call this only while `HasNext()`, or a frame without a
        // picture becomes the current one.
        std::swap(current_, next_);
        hasNext_ = DecodeNext();
    }

    /// The next frame is then the last key frame before that time.
    void Seek(double seconds) {
        // The reverse of `NextTime`: with the same time base and start, 3 seconds give 9000 +
        // 270000 = 279000.
        const int64_t stamp = Start() + Narrow<int64_t>(seconds / av_q2d(stream_->time_base));
        Check(Av().av_seek_frame(container_.get(), stream_->index, stamp, AVSEEK_FLAG_BACKWARD), "seek in the video");
        // Drops pictures from the old place. It also ends the draining state, without which a
        // decoder that had reached the end would take no more packets.
        Av().avcodec_flush_buffers(codec_.get());
        // Refills only `next_`; `current_` is still the frame from before the seek until `Advance`
        // is called.
        hasNext_ = DecodeNext();
    }

private:
    int64_t Start() const { return stream_->start_time == AV_NOPTS_VALUE ? 0 : stream_->start_time; }

    // One packet may yield no frame or several, so packets are fed only while the decoder asks for
    // them. The end gives false; other errors throw.
    bool DecodeNext() {
        int result;
        while ((result = Av().avcodec_receive_frame(codec_.get(), next_.get())) == AVERROR(EAGAIN)) FeedDecoder();
        return result != AVERROR_EOF && Check(result, "decode the video") == 0;
    }

    /// A damaged packet is skipped; after the last one the decoder is told to give what it still holds.
    void FeedDecoder() {
        // A failed read counts as the end, whatever its cause.
        const bool isOver = Av().av_read_frame(container_.get(), packet_.get()) < 0;
        // The container hands out the packets of its tracks mixed together; those of other tracks
        // are dropped here.
        if (isOver || packet_->stream_index == stream_->index)
            Av().avcodec_send_packet(codec_.get(), isOver ? nullptr : packet_.get());
        Av().av_packet_unref(packet_.get());
    }

    std::shared_ptr<const Ffmpeg> ffmpeg_ = LoadFfmpeg();  // First, so that it goes last.
    // Members are destroyed from the bottom up, so codec and container go before the I/O context,
    // and that before the bytes it reads. Keep this order.
    MemoryFile file_;
    Owned<AVIOContext> io_ = file_.Open();
    Owned<AVFormatContext> container_ = OpenContainer(io_.get());
    Owned<AVPacket> packet_ = Own(Av().av_packet_alloc(), Av().av_packet_free);
    Owned<AVFrame> current_ = Own(Av().av_frame_alloc(), Av().av_frame_free);
    Owned<AVFrame> next_ = Own(Av().av_frame_alloc(), Av().av_frame_free);
    Owned<AVCodecContext> codec_;
    // Belongs to `container_`.
    AVStream* stream_ = nullptr;
    bool hasNext_ = false;
};

VideoDecoder::VideoDecoder(Bytes file) : track_(std::make_unique<Track>(std::move(file), AVMEDIA_TYPE_VIDEO)) {}

// Defined here because `unique_ptr` needs the complete `Track` to delete it.
VideoDecoder::~VideoDecoder() = default;

double VideoDecoder::Duration() const { return track_->Duration(); }

bool VideoDecoder::HasSound() const { return track_->Has(AVMEDIA_TYPE_AUDIO); }

std::optional<Bitmap> VideoDecoder::PictureAt(double seconds) {
    // After a call for 5.0, one for 5.04 decodes onward, while 7.5 or 4.9 seeks.
    if (seconds < askedTime_ || seconds > askedTime_ + kSeekSeconds) {
        track_->Seek(seconds);
        // Makes the loop below take at least one frame, even if that frame starts later than the
        // time asked for.
        hasShown_ = false;
    }
    askedTime_ = seconds;

    bool changed = false;
    // Passes over frames whose successor is due as well. With frames at 0, 0.04, 0.08 and 0.12, a
    // first call for 0.09 advances three times and stops at 0.08; only that one is converted.
    // After the last frame the loop does nothing, and the picture stays.
    while (track_->HasNext() && (!hasShown_ || track_->NextTime() <= seconds)) {
        track_->Advance();
        hasShown_ = changed = true;
    }
    return changed ? std::optional(ConvertPicture()) : std::nullopt;
}

Bitmap VideoDecoder::ConvertPicture() {
    const AVFrame& frame = track_->Current();
    // `Own` does not fit, since this free function takes a plain pointer; hence the null check by
    // hand. The size stays the same and only the pixel format changes.
    const Owned<SwsContext> scaler(
        Av().sws_getContext(frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), frame.width,
                            frame.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr),
        Av().sws_freeContext);
    if (!scaler) throw Error("cannot convert the video's pixels");

    // The scaler writes whole blocks of pixels, which may run past the end of the last row.
    Bitmap picture(frame.width, frame.height + 1);
    uint8_t* const planes[4] = {reinterpret_cast<uint8_t*>(picture.pixels.data())};
    const int strides[4] = {frame.width * static_cast<int>(sizeof(Pixel))};
    Av().sws_scale(scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
    // Cuts off the spare row: 1920 x 1081 pixels become 1920 x 1080, and the decrement corrects
    // the height with them.
    picture.pixels.resize(static_cast<size_t>(picture.width) * --picture.height);
    return picture;
}

Waveform VideoDecoder::ReadSound(Bytes file) {
    Track track(std::move(file), AVMEDIA_TYPE_AUDIO);
    // Makes the first frame current; there is one, or the constructor would have thrown.
    track.Advance();
    AVFrame& first = track.Current();
    Waveform sound{.sampleRate = first.sample_rate, .channels = kStereo};
    // Kept as numbers, because later calls to `Advance` overwrite the frame behind `first`.
    const int format = first.format, channels = first.ch_layout.nb_channels;

    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    SwrContext* created = nullptr;
    // The rate is equal on both sides, so each frame gives as many samples per channel as it holds
    // and nothing is left over to flush.
    Check(Av().swr_alloc_set_opts2(&created, &stereo, AV_SAMPLE_FMT_FLT, sound.sampleRate, &first.ch_layout,
                                   static_cast<AVSampleFormat>(format), sound.sampleRate, 0, nullptr),
          "mix the sound");
    const Owned<SwrContext> mixer = Own(created, Av().swr_free);
    Check(Av().swr_init(mixer.get()), "mix the sound");

    for (;; track.Advance()) {
        const AVFrame& frame = track.Current();
        // The mixer is set up for one input format. Where the track changes it, the sound ends
        // with what has been mixed so far.
        if (frame.format != format || frame.ch_layout.nb_channels != channels) return sound;
        const size_t start = sound.samples.size();
        sound.samples.resize(start + static_cast<size_t>(frame.nb_samples) * kStereo);
        // Taken after `resize`, which may have moved the samples. One pointer is enough, because
        // the output format is interleaved.
        auto* out = reinterpret_cast<uint8_t*>(sound.samples.data() + start);
        Check(Av().swr_convert(mixer.get(), &out, frame.nb_samples, const_cast<const uint8_t**>(frame.extended_data),
                               frame.nb_samples),
              "mix the sound");
        // Tested before the loop header advances, so `Advance` does not run past the last frame.
        if (!track.HasNext()) return sound;
    }
}

}  // namespace engine
