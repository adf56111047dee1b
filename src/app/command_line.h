#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace app {

/// The client's options.
struct CommandLine {
    static constexpr std::string_view kHelp =
        "usage: fishhall [--settings FILE] [--data-dir DIR]\n"
        "\n"
        "  --settings FILE  take hosts and keys from FILE instead of the project's settings.yaml\n"
        "  --data-dir DIR   keep the player's data in DIR instead of the XDG data folder\n"
        "  --help           show this text\n";

    /// Throws on an unknown option or a missing value.
    static CommandLine Parse(const std::vector<std::string>& arguments);
    /// Loads the settings and chooses the data folder.
    void Apply() const;

    bool help = false;
    std::filesystem::path settingsFile, dataDir;
};

}  // namespace app
