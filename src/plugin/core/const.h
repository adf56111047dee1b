#pragma once

/// The resolution that the game's layouts are designed for.
namespace Fish::Const {

inline constexpr int DESIGN_WIDTH = 1136;
inline constexpr int DESIGN_HEIGHT = 640;

}  // namespace Fish::Const
