/*
 * Encodes text with libqrencode and paints the symbol into a pixel buffer. EncodeQr copies the
 * library's result into a grid of its own, and DrawQr scales that grid and its margin to the
 * requested size.
 */
#include "engine/render/qr_code.h"

#include <qrencode.h>

#include <memory>
#include <string>

#include "engine/base/error.h"
#include "engine/base/format.h"

namespace engine {

QrModules EncodeQr(std::string_view text) {
    // The library reads up to a terminating zero, which a string_view need not have.
    const std::string copy(text);
    const std::unique_ptr<QRcode, void (*)(QRcode*)> code(QRcode_encodeString8bit(copy.c_str(), 0, QR_ECLEVEL_M),
                                                          QRcode_free);
    if (!code) throw Error(Format("cannot encode {0} bytes as a QR code", copy.size()));
    QrModules modules{code->width, std::vector<bool>(static_cast<size_t>(code->width) * code->width)};
    // Bit 0 of each byte is the module's colour; the others say what part of the symbol it belongs to.
    for (size_t i = 0; i < modules.dark.size(); ++i) modules.dark[i] = (code->data[i] & 1) != 0;
    return modules;
}

std::vector<uint32_t> DrawQr(std::string_view text, int width, int height, int marginModules) {
    constexpr uint32_t kDark = 0xff000000, kLight = 0xffffffff;
    const QrModules modules = EncodeQr(text);
    const int span = modules.size + 2 * marginModules;
    std::vector<uint32_t> colours(static_cast<size_t>(width) * height, kLight);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Each pixel takes the module it falls in: 21 modules with a margin of 4 span 29, so
            // at a width of 290, x = 40 gives 40 * 29 / 290 - 4 = 0, the first column.
            const int column = x * span / width - marginModules, row = y * span / height - marginModules;
            const bool inside = column >= 0 && row >= 0 && column < modules.size && row < modules.size;
            if (inside && modules.IsDark(column, row)) colours[static_cast<size_t>(y) * width + x] = kDark;
        }
    }
    return colours;
}

}  // namespace engine
