/*
 * Encodes a text as a QR code, copies the colours into a new texture and puts it on the image.
 * OnCreateQRCode does the whole job, and Encode can be used alone for the bare colours.
 */
#include "plugin/lobby/share/share_qr_code.h"

#include "engine/base/error.h"
#include "engine/render/qr_code.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"

namespace Fish {
namespace {

constexpr int kMarginModules = 2;

}  // namespace

void ShareQRCode::Describe(Class<ShareQRCode>& c) {
    c.OptionalField("image", &ShareQRCode::image)
        .RuntimeField("QrCodeStr", &ShareQRCode::QrCodeStr)
        .Method("OnCreateQRCode", &ShareQRCode::OnCreateQRCode)
        .Static("Encode", &ShareQRCode::Encode);
}

std::vector<uint32_t> ShareQRCode::Encode(const std::string& text, int width, int height) {
    return DrawQr(text, width, height, kMarginModules);
}

void ShareQRCode::OnCreateQRCode(std::string text) {
    // Checked first, so a missing image leaves the previous text and texture untouched.
    if (!image) throw Error(text + " RawImage is Null");
    encoded = std::make_shared<Texture>(kTextureSize, kTextureSize);
    QrCodeStr = text;
    const std::vector<uint32_t> colours = Encode(text, kTextureSize, kTextureSize);
    Bitmap bitmap(kTextureSize, kTextureSize);
    for (size_t i = 0; i < colours.size(); ++i) {
        const uint32_t colour = colours[i];
        // Splits ARGB into red, green, blue and alpha: 0xFF112233 becomes 0x11, 0x22, 0x33, 0xFF.
        // The casts keep the lowest byte after each shift.
        bitmap.pixels[i] = {static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 8),
                            static_cast<uint8_t>(colour), static_cast<uint8_t>(colour >> 24)};
    }
    encoded->Write(0, 0, std::move(bitmap));
    image->texture = encoded;
    image->GetNode()->SetSize({kShownSize, kShownSize});
}

}  // namespace Fish
