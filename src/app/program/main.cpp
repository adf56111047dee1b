/*
 * Parses the options, applies them and plays; a standard exception on the way ends the program
 * with a message and exit code 1.
 */
#include <iostream>

#include "app/client.h"
#include "app/command_line.h"

int main(int argc, char** argv) {
    try {
        const auto commandLine = app::CommandLine::Parse({argv + 1, argv + argc});
        if (commandLine.help) {
            std::cout << app::CommandLine::kHelp;
            return 0;
        }
        // Must come before Play, which reads the window's size from the settings.
        commandLine.Apply();
        app::Client(engine::Application::Content::Package).Play();
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << "fishhall: " << failure.what() << '\n';
        return 1;
    }
}
