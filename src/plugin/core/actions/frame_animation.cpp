/*
 * Turns progress into a picture: sprites are loaded once into a cache shared by name, and the
 * action picks one by index as time passes. The overload that takes a count only builds ids and
 * hands them to the list overload, which alone fills the cache.
 */
#include "plugin/core/actions/frame_animation.h"

#include <algorithm>
#include <numeric>

#include "engine/base/format.h"
#include "plugin/core/assets/asset.h"

namespace Fish {

AnimationParam FrameManager::GetParam(const std::string& name, const std::string& atlasName, const std::string& prefix,
                                      const std::vector<int>& frameIds, float interval) {
    if (!frameMap.contains(name)) {
        AnimationParam::Frames frames;
        for (const int id : frameIds) frames.push_back(Asset::LoadSprite(atlasName, prefix + ToText(id, "D2")));
        frameMap[name] = std::make_shared<const AnimationParam::Frames>(std::move(frames));
    }
    return {frameMap[name], interval};
}

AnimationParam FrameManager::GetParam(const std::string& name, const std::string& atlasName, const std::string& prefix,
                                      int frameCount, float interval) {
    // A count of 3 gives the ids 1, 2, 3. A negative count becomes an empty list instead of a huge
    // size.
    std::vector<int> frameIds(std::max(frameCount, 0));
    std::iota(frameIds.begin(), frameIds.end(), 1);
    return GetParam(name, atlasName, prefix, frameIds, interval);
}

GActionAnimate::GActionAnimate(AnimationParam animation) : param(std::move(animation)) {
    // An empty frame list gives a duration of 0, which `Step` treats as progress 1.
    duration = param.interval * param.frames->size();
}

void GActionAnimate::StartWithTarget(const Ref<Node>& node) {
    GActionInterval::StartWithTarget(node);
    appearance = Appearance(*node);
    Update(0);
}

void GActionAnimate::Update(float t) {
    const size_t count = param.frames->size();
    // With 4 frames, t = 0.5 gives index 2. t = 1 would give 4, one past the end, so it is held at
    // 3.
    if (count > 0) appearance.SetSprite(param.frames->at(std::min<size_t>(count * Clamp01(t), count - 1)));
}

}  // namespace Fish
