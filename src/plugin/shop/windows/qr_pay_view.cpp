/*
 * Shows a payment link as a QR code in a popup: on start the window turns payUrl into ARGB
 * colours, converts them into a bitmap and puts it on the QRCode image as a new texture, which
 * writer keeps.
 */
#include "plugin/shop/windows/qr_pay_view.h"

#include "engine/render/qr_code.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "plugin/core/ui/ui_popup.h"

namespace Fish {
namespace {

constexpr int kMarginModules = 1;

}  // namespace

void QRPayView::Describe(Class<QRPayView>& c) {
    c.Base<WindowBase>()
        .Field("QRCode", &QRPayView::QRCode)
        .Field("payUrl", &QRPayView::payUrl)
        .Static("Open", &QRPayView::Open)
        .Static("GeneQRCode", &QRPayView::GeneQRCode)
        .Method("DrowQRCode", &QRPayView::DrowQRCode)
        .Method("OnClose", &QRPayView::OnClose);
}

Ref<QRPayView> QRPayView::Open() { return UIPopup::Load<QRPayView>("ui_shop", "qr_pay"); }

void QRPayView::OnStart() { DrowQRCode(payUrl); }

void QRPayView::DrowQRCode(const std::string& text) { writer = ShowQRCode(text, kSize, kSize); }

std::shared_ptr<Texture> QRPayView::ShowQRCode(const std::string& text, int width, int height) {
    const std::vector<uint32_t> colours = GeneQRCode(text, width, height);
    Bitmap bitmap(width, height);
    for (size_t i = 0; i < colours.size(); ++i) {
        const uint32_t colour = colours[i];
        // ARGB holds alpha in the top byte, while the bitmap takes red, green, blue, alpha. Each
        // cast keeps the low eight bits, so 0xFF102030 becomes {0x10, 0x20, 0x30, 0xFF}.
        bitmap.pixels[i] = {static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 8),
                            static_cast<uint8_t>(colour), static_cast<uint8_t>(colour >> 24)};
    }
    auto texture = std::make_shared<Texture>(width, height);
    // The bitmap is moved into the texture, so its pixels have to be complete by now.
    texture->Write(0, 0, std::move(bitmap));
    QRCode->texture = texture;
    return texture;
}

std::vector<uint32_t> QRPayView::GeneQRCode(const std::string& text, int width, int height) {
    return DrawQr(text, width, height, kMarginModules);
}

void QRPayView::OnClose() { CloseWindow(); }

}  // namespace Fish
