#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/render/bitmap.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVStream;

/// Writes an MP4 file with the two encoders that every FFmpeg has: MPEG-4 pictures and AAC sound. Failures throw.
class VideoEncoder {
public:
    static constexpr int kSampleRate = 22050;

    VideoEncoder(const std::string& file, int width, int height, int framesPerSecond);

    void AddPicture(const engine::Bitmap& picture);
    /// The whole sound track, in mono.
    void AddSound(std::span<const float> samples);
    void Finish();

private:
    struct Track {
        std::shared_ptr<AVCodecContext> codec;
        AVStream* stream = nullptr;
    };

    void Start(Track& track);
    /// A null frame ends the track.
    void Encode(const Track& track, const AVFrame* frame);

    std::shared_ptr<AVFormatContext> container_;
    Track pictures_, sound_;
    int pictureCount_ = 0;
};
