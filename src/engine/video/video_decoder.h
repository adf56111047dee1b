#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/render/bitmap.h"

namespace engine {

/// Reads the pictures and the sound of an MP4 or WebM file that is held in memory. Failures throw.
class VideoDecoder {
public:
    using Bytes = std::shared_ptr<const std::string>;

    explicit VideoDecoder(Bytes file);
    ~VideoDecoder();

    /// In seconds.
    double Duration() const;
    /// The picture that shows at that time; nothing when that is still the one it gave last.
    std::optional<Bitmap> PictureAt(double seconds);

    bool HasSound() const;
    /// The whole sound track.
    static Waveform ReadSound(Bytes file);

private:
    class Track;

    Bitmap ConvertPicture();

    std::unique_ptr<Track> track_;
    double askedTime_ = 0;
    bool hasShown_ = false;
};

}  // namespace engine
