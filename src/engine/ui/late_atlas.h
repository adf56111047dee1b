#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {

class Image;

/// The sprites of an atlas that was asked for late, by name; null where it has none of that name.
struct LateAtlas {
    std::function<SpritePtr(const std::string& name)> find;
};
using LateAtlasPtr = std::shared_ptr<const LateAtlas>;

/// Images whose sprites lie in an atlas that is not loaded with them ask for it here, by its tag. One server of
/// atlases subscribes; while none does, requests stay unanswered.
class LateAtlasRequests {
public:
    using Answer = Callback<LateAtlasPtr>;
    using Server = Callback<std::string, Answer>;

    static void Subscribe(Server server);
    /// Only the server that subscribed leaves.
    static void Unsubscribe(const Server& server);
    /// The answer is null when the atlas cannot be had.
    static void Request(const std::string& tag, Answer answer);
};

/// Gives its node's image a sprite of an atlas that is asked for late, unless the image has one.
class LateAtlasImage : public Component {
public:
    static void Describe(Class<LateAtlasImage>& c);

    std::string atlas, spriteName;

private:
    void OnCreate() override;
    void Take(const LateAtlasPtr& found);
};

}  // namespace engine
