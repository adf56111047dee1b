#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/files.h"

/// Keeps the game time of two journeys in two processes together. Each counts its frames in a file that both map, and
/// before a frame waits while it is more than `kLead` frames ahead of the other. Without it, each runs at the pace that
/// the machine gives it, and on a loaded machine one may see minutes of the other's silence in a few seconds.
///
/// The first side makes the file and names it to the second; the count of each begins with its first frame.
class FrameLink {
public:
    enum class Side { First, Second };
    static constexpr int64_t kLead = 40;

    /// `otherIsThere` tells whether the other still steps: once it has ended, neither waits for it.
    FrameLink(const engine::Files::Path& file, Side side, std::function<bool()> otherIsThere);
    ~FrameLink();
    FrameLink(const FrameLink&) = delete;
    FrameLink& operator=(const FrameLink&) = delete;

    /// Call before each frame.
    void BeforeFrame();

    int64_t Frames(Side side) const;

private:
    int64_t* counts_ = nullptr;
    int mine_;
    std::function<bool()> otherIsThere_;
};
