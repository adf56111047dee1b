/*
 * Brings a late image its sprite through one subscribed server. On creation, an image without a
 * sprite sends its atlas tag with `Take` as the answer; when the server calls that, the sprite is
 * looked up by name and set.
 */
#include "engine/ui/late_atlas.h"

#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

LateAtlasRequests::Server& Subscribed() {
    static LateAtlasRequests::Server server;
    return server;
}

}  // namespace

void LateAtlasRequests::Subscribe(Server server) { Subscribed() = std::move(server); }

void LateAtlasRequests::Unsubscribe(const Server& server) {
    // A server that leaves after another has subscribed must not clear its successor.
    if (Subscribed() == server) Subscribed() = nullptr;
}

void LateAtlasRequests::Request(const std::string& tag, Answer answer) {
    const Server server = Subscribed();  // The server may leave while it answers.
    if (server) server(tag, answer);
}

void LateAtlasImage::Describe(Class<LateAtlasImage>& c) {
    c.Field("atlas", &LateAtlasImage::atlas).Field("spriteName", &LateAtlasImage::spriteName);
}

void LateAtlasImage::OnCreate() {
    const Ref<Image> image = GetNode()->Get<Image>();
    if (!image || image->sprite) return;
    LateAtlasRequests::Request(atlas, {this, &LateAtlasImage::Take});
}

void LateAtlasImage::Take(const LateAtlasPtr& found) {
    const Ref<Image> image = GetNode()->Get<Image>();
    // A null atlas, an empty `find` and an unknown name end alike: a warning, and the image stays
    // as it was.
    const SpritePtr sprite = found && found->find ? found->find(spriteName) : nullptr;
    if (!sprite) return Log::Warning("The atlas {0} has no sprite {1}", atlas, spriteName);
    if (image) image->sprite = sprite;
}

}  // namespace engine
