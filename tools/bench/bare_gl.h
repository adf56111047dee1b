#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "engine/render/draw_observer.h"

/// A frame's drawing as GL received it: its vertices, indices and textures, copied as they were issued. Replaying
/// it draws the same triangles with the same textures through one plain shader, and nothing else: the least that GL
/// must do for that frame.
class BareFrame {
public:
    BareFrame() = default;
    BareFrame(const BareFrame&) = delete;
    BareFrame& operator=(const BareFrame&) = delete;
    ~BareFrame();

    /// Records every drawing from now on, until the frame is replayed.
    void Listen();
    void StopListening();

    /// Draws what was recorded, waits until GL has finished, and forgets it. Answers the seconds that took.
    double Replay();

    int DrawCalls() const;
    size_t Vertices() const;

private:
    struct Call {
        unsigned texture;
        uint32_t firstIndex, indexCount;
    };
    struct Drawing {
        const engine::RenderTarget* target = nullptr;
        int width = 0, height = 0;
        engine::Mat4 viewProjection;
        std::vector<engine::DrawList::PackedVertex> vertices;
        std::vector<uint32_t> indices;
        std::vector<Call> calls;
    };
    /// A framebuffer of our own for each target of the engine's, of its size.
    struct Target {
        unsigned framebuffer = 0, texture = 0;
        int width = 0, height = 0;
    };

    void Record(const engine::DrawnGeometry& drawn);
    void Prepare();
    void BindTarget(const Drawing& drawing);
    std::span<const Drawing> Recorded() const { return std::span(drawings_).first(recorded_); }

    std::vector<Drawing> drawings_;
    size_t recorded_ = 0;
    std::map<const engine::RenderTarget*, Target> targets_;
    unsigned program_ = 0, vertexArray_ = 0, buffers_[2] = {};
    int viewProjection_ = -1;
};
