/*
 * Reads the program's options into a CommandLine, which changes nothing until Apply loads the
 * settings and then moves the data folder if one was given.
 */
#include "app/command_line.h"

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/settings.h"

namespace app {

using namespace engine;

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Moves `i` on to the option's value, so that the loop doesn't take it for an option: for
        // `--data-dir d`, `i` goes from 0 to 1 and "d" is returned.
        const auto value = [&] {
            if (++i == arguments.size()) throw Error("{0} needs a value; see --help", option);
            return arguments[i];
        };
        if (option == "--help") {
            line.help = true;
        } else if (option == "--settings") {
            line.settingsFile = value();
        } else if (option == "--data-dir") {
            line.dataDir = value();
        } else {
            throw Error("unknown option {0}; see --help", option);
        }
    }
    return line;
}

void CommandLine::Apply() const {
    Settings::Load(settingsFile.empty() ? Settings::DefaultFile() : settingsFile);
    if (!dataDir.empty()) Files::SetDataDir(dataDir);
}

}  // namespace app
