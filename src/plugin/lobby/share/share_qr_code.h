#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class RawImage;
class Texture;
}  // namespace engine

namespace Fish {

/// Shows a text as a QR code on a raw image, for share pictures.
class ShareQRCode : public Component {
public:
    static constexpr int kTextureSize = 256;
    static constexpr float kShownSize = 120;

    static void Describe(Class<ShareQRCode>& c);
    /// The code's colours (ARGB), row by row from the top, scaled to fill the size with a narrow white margin.
    static std::vector<uint32_t> Encode(const std::string& text, int width, int height);

    void OnCreateQRCode(std::string text);

    std::string QrCodeStr;
    Ref<RawImage> image;
    std::shared_ptr<Texture> encoded;
};

}  // namespace Fish
