/*
 * Keeps the screen at least one pixel wide and high, whatever the window reports.
 */
#include "engine/platform/screen.h"

#include <algorithm>

namespace engine {

void Screen::Resize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    safeArea_ = Rect::Between({}, Size());
}

}  // namespace engine
