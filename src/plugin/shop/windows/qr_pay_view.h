#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "plugin/core/ui/window_base.h"

namespace engine {
class RawImage;
class Texture;
}  // namespace engine

namespace Fish {

/// A payment link as a QR code, to scan with another device.
class QRPayView : public WindowBase {
public:
    static constexpr int kSize = 256;

    static void Describe(Class<QRPayView>& c);
    static Ref<QRPayView> Open();

    /// Draws the text as a 256 × 256 code on `QRCode`.
    void DrowQRCode(const std::string& text);
    /// A new texture of that size that holds the code of the text.
    std::shared_ptr<Texture> ShowQRCode(const std::string& text, int width, int height);
    /// The code's colours (ARGB), row by row from the top, with a margin of one module.
    static std::vector<uint32_t> GeneQRCode(const std::string& text, int width, int height);
    void OnClose();

    Ref<RawImage> QRCode;
    std::string payUrl;
    /// The last code drawn.
    std::shared_ptr<Texture> writer;

private:
    void OnStart() override;
};

}  // namespace Fish
