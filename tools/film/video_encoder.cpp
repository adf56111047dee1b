/*
 * Encodes pictures and sound with FFmpeg and interleaves them into one MP4 file. The constructor
 * prepares both tracks and writes the header, AddPicture and AddSound turn their input into
 * frames, and Encode passes the resulting packets to the container. Times start out in the codec's
 * units, picture numbers or sample numbers, and are converted just before writing. Finish must
 * come last: it drains both encoders and writes the trailer, without which the file can't be
 * played.
 */
#include "video_encoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "engine/base/error.h"

using namespace engine;

namespace {

constexpr int kPictureBitRate = 2'000'000;

// FFmpeg reports failure as a negative number, while zero and positive results both mean success.
void Check(int result, std::string_view what) {
    if (result < 0) throw Error("cannot {0} (error {1})", what, result);
}

// The free function wants the address of a pointer so that it can null it; the deleter gives it
// its own copy.
std::shared_ptr<AVCodecContext> NewEncoder(AVCodecID id) {
    return {avcodec_alloc_context3(avcodec_find_encoder(id)),
            [](AVCodecContext* codec) { avcodec_free_context(&codec); }};
}

// The time counts in the track's time base: the picture's number, or the number of the frame's
// first sample. The format has to be set before av_frame_get_buffer, which works out the planes
// from it.
std::shared_ptr<AVFrame> NewFrame(int format, int64_t time) {
    std::shared_ptr<AVFrame> frame(av_frame_alloc(), [](AVFrame* owned) { av_frame_free(&owned); });
    frame->format = format;
    frame->pts = time;
    return frame;
}

}  // namespace

VideoEncoder::VideoEncoder(const std::string& file, int width, int height, int framesPerSecond)
    : pictures_{NewEncoder(AV_CODEC_ID_MPEG4)}, sound_{NewEncoder(AV_CODEC_ID_AAC)} {
    av_log_set_level(AV_LOG_ERROR);
    AVFormatContext* container = nullptr;
    Check(avformat_alloc_output_context2(&container, nullptr, "mp4", file.c_str()), "start an MP4 file");
    // From here on container_ owns the context, also when a later step throws, and `container` is
    // just a shorthand for it. Closing a null pb does nothing, so the deleter also suits a file
    // that was not opened yet or that Finish has closed.
    container_.reset(container, [](AVFormatContext* owned) {
        avio_closep(&owned->pb);
        avformat_free_context(owned);
    });

    pictures_.codec->width = width;
    pictures_.codec->height = height;
    pictures_.codec->pix_fmt = AV_PIX_FMT_YUV420P;
    pictures_.codec->bit_rate = kPictureBitRate;
    pictures_.codec->time_base = {1, framesPerSecond};
    Start(pictures_);

    sound_.codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
    sound_.codec->sample_rate = kSampleRate;
    sound_.codec->ch_layout = AV_CHANNEL_LAYOUT_MONO;
    sound_.codec->time_base = {1, kSampleRate};
    Start(sound_);

    // The header describes the tracks, so both must have been started before it is written.
    Check(avio_open(&container->pb, file.c_str(), AVIO_FLAG_WRITE), "create " + file);
    Check(avformat_write_header(container, nullptr), "write the header");
}

void VideoEncoder::Start(Track& track) {
    // MP4 keeps the codec's setup data in the file header, not in the packets. The flag has to be
    // set before the codec opens, and the parameters are copied to the stream after that, when the
    // setup data exists.
    track.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(track.codec.get(), nullptr, nullptr), "start an encoder");
    track.stream = avformat_new_stream(container_.get(), nullptr);
    track.stream->time_base = track.codec->time_base;
    Check(avcodec_parameters_from_context(track.stream->codecpar, track.codec.get()), "add a track");
}

void VideoEncoder::AddPicture(const Bitmap& picture) {
    const auto frame = NewFrame(AV_PIX_FMT_YUV420P, pictureCount_++);
    frame->width = picture.width;
    frame->height = picture.height;
    Check(av_frame_get_buffer(frame.get(), 0), "make a picture");

    SwsContext* scaler = sws_getContext(picture.width, picture.height, AV_PIX_FMT_RGBA, picture.width, picture.height,
                                        AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    // RGBA is interleaved, so only the first plane is set and the other three stay null. The
    // stride is one row in bytes, with no padding between rows.
    const uint8_t* const planes[4] = {reinterpret_cast<const uint8_t*>(picture.pixels.data())};
    const int strides[4] = {picture.width * static_cast<int>(sizeof(Pixel))};
    sws_scale(scaler, planes, strides, 0, picture.height, frame->data, frame->linesize);
    sws_freeContext(scaler);
    Encode(pictures_, frame.get());
}

void VideoEncoder::AddSound(std::span<const float> samples) {
    const int count = sound_.codec->frame_size;
    // The encoder takes blocks of frame_size samples, a number it sets when opened, and a shorter
    // rest is left out. With blocks of 1024, 66150 samples give 64 frames and leave 614 samples,
    // about 0.03 seconds. Times start at 0 in each call, which is why the whole track has to come
    // at once.
    for (int start = 0; start + count <= std::ssize(samples); start += count) {
        const auto frame = NewFrame(AV_SAMPLE_FMT_FLTP, start);
        frame->ch_layout = AV_CHANNEL_LAYOUT_MONO;
        frame->nb_samples = count;
        Check(av_frame_get_buffer(frame.get(), 0), "make a sound frame");
        std::copy_n(samples.begin() + start, count, reinterpret_cast<float*>(frame->data[0]));
        Encode(sound_, frame.get());
    }
}

void VideoEncoder::Encode(const Track& track, const AVFrame* frame) {
    Check(avcodec_send_frame(track.codec.get(), frame), "encode");
    const std::shared_ptr<AVPacket> packet(av_packet_alloc(), [](AVPacket* owned) { av_packet_free(&owned); });
    // One frame may yield no packet or several, because encoders hold data back. After a null
    // frame the loop empties what is left.
    while (avcodec_receive_packet(track.codec.get(), packet.get()) == 0) {
        if (packet->duration == 0) packet->duration = 1;  // Or the last picture would be cut off.
        // Writing the header may have changed the stream's time base. Were it 1/12800, picture 3
        // at 25 a second would move from 3 to 1536.
        av_packet_rescale_ts(packet.get(), track.codec->time_base, track.stream->time_base);
        packet->stream_index = track.stream->index;
        // This takes over the packet's data and leaves it blank for the next round. It also orders
        // packets by time across the tracks, so the sound may be added after all the pictures.
        Check(av_interleaved_write_frame(container_.get(), packet.get()), "write a frame");
    }
}

void VideoEncoder::Finish() {
    Encode(pictures_, nullptr);
    Encode(sound_, nullptr);
    Check(av_write_trailer(container_.get()), "finish the file");
    // Closed here and not left to the deleter, which would ignore a failed last write.
    Check(avio_closep(&container_->pb), "close the file");
}
