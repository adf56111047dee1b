#pragma once

#include <string>
#include <string_view>

// How the hall's asset paths, its content files and its bundle files are named after each other.
namespace Host {

/// Bytes at the start of every hall bundle file that are not part of the bundle.
inline constexpr int kBundleLeadIn = 13;
inline constexpr std::string_view kShaderBundle = "standalone_shader.ab";

/// The asset that a content file makes, or helps to make. Templates are prefabs, drawings are PNGs, a folder below
/// "Atlas" is one atlas, and a double extension names any other kind:
///
///     hall/UI/Login.yaml           Assets/DirazoZO/ABRes/UI/Login.prefab
///     hall/Atlas/Hall/tile.svg     Assets/DirazoZO/ABRes/Atlas/Hall.spriteatlas
///     hall/Audio/click.mp3.yaml    Assets/DirazoZO/ABRes/Audio/click.mp3
std::string AssetPathOf(std::string_view contentPath);

/// "Assets\UI/Main Panel.png" becomes "assets.ui.main_panel.png".
std::string ConvertToABName(std::string_view assetPath);
/// The file of a bundle that holds this one asset.
std::string BundleFileOf(std::string_view assetPath);
/// The bundle that a voice line shares with the others of its folder; empty for any other asset.
std::string VoiceBundleOf(std::string_view assetPath);

}  // namespace Host
