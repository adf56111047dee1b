#pragma once

#include <map>

#include "engine/anim/appearance.h"
#include "plugin/core/actions/g_action_interval.h"

namespace Fish {

/// The frames of a flip-book animation, and the seconds that each is shown.
struct AnimationParam {
    using Frames = std::vector<std::shared_ptr<Sprite>>;

    std::shared_ptr<const Frames> frames;
    float interval = 0;
};

/// Loads the frames of an animation once. A name keeps the frames that it was first asked with.
class FrameManager {
public:
    static AnimationParam GetParam(const std::string& name, const std::string& atlasName, const std::string& prefix,
                                   const std::vector<int>& frameIds, float interval);
    static AnimationParam GetParam(const std::string& name, const std::string& atlasName, const std::string& prefix,
                                   int frameCount, float interval);

private:
    static inline std::map<std::string, std::shared_ptr<const AnimationParam::Frames>> frameMap;
};

/// Shows the frames in turn on the node's own sprite renderer or UI image.
class GActionAnimate : public GActionInterval {
public:
    explicit GActionAnimate(AnimationParam animation);
    ActionPtr Clone() const override { return std::make_shared<GActionAnimate>(param); }
    void StartWithTarget(const Ref<Node>& node) override;
    void Update(float t) override;

private:
    AnimationParam param;
    Appearance appearance;
};

}  // namespace Fish
