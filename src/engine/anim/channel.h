#pragma once

#include "engine/anim/appearance.h"
#include "engine/anim/clip.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {

/// One animated property of one live node. Writing to it allocates nothing.
class Channel {
public:
    /// Takes the property's present value as its rest. Throws when the node has no such property.
    Channel(const Ref<Node>& node, Animated property, std::string_view field);

    bool Is(const Ref<Node>& node, Animated property, std::string_view field) const;
    /// It jumps from key to key.
    bool IsDiscrete() const { return property_ == Animated::Active || property_ == Animated::Frame || isFlag_; }

    /// `blend` is how far a cross-fade has come from the value that `Mark` kept; 1 when there is none.
    void Write(Vec4 value, float blend);
    void ShowFrame(const std::shared_ptr<Sprite>& sprite) const { appearance_.SetSprite(sprite); }
    void ReturnToRest(float blend);
    void Mark() { marked_ = written_; }
    /// Asks the processor to fetch what a write reads and changes of the node, ahead of the write. Reads only this
    /// channel's first cache line.
    void Prefetch() const {
        node_.Prefetch();
        __builtin_prefetch(poseLine_, 1);
    }

private:
    void BindField();
    Vec4 Read(const Node& node) const;
    void Apply(Node& node, Vec4 value) const;
    void ApplyField(float value) const;

    // What a write without a cross-fade reads and writes lies in the first cache line; what returns to rest or
    // fades, in the second.
    alignas(64) Ref<Node> node_;
    Animated property_;
    bool isFlag_ = false, isInteger_ = false;
    Vec3 restAngles_;
    Vec4 written_;
    const void* poseLine_;  // Of the node, for prefetching alone.
    Vec2 restPosition_;
    Vec4 rest_, marked_;

    Appearance appearance_;
    std::shared_ptr<Sprite> restSprite_;
    std::string fieldName_;
    Ref<Component> component_;
    Instance instance_;  // Valid while `component_` is.
    const FieldInfo* field_ = nullptr;
};

}  // namespace engine
