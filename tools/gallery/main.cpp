// fishhall-gallery: draws templates to PNG files, with no display.

#include <algorithm>
#include <iostream>

#include "app/client.h"
#include "engine/assets/assets.h"
#include "engine/assets/scenes.h"
#include "engine/assets/template.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log_level.h"
#include "engine/base/stored_settings.h"
#include "engine/base/text.h"
#include "engine/render/display.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/global.h"

using namespace engine;

namespace {

constexpr std::string_view kUsage = "usage: fishhall-gallery OUT_DIR [--after SECONDS] [TEMPLATE...]";
constexpr float kFrame = 0.025f;

// With no names, every template is drawn.
struct Options {
    Files::Path folder;
    float seconds = 0.4f;  // Long enough for a window to open, and short enough to catch an effect.
    std::vector<std::string> names;
};

Options ReadOptions(const std::vector<std::string>& arguments) {
    // The folder has to come first; after it, names and "--after" may be mixed, and the last
    // "--after" counts.
    if (arguments.empty() || arguments[0].starts_with("-")) throw Error(kUsage);
    Options options{.folder = arguments[0]};
    for (size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i] != "--after") {
            // A trailing slash, as a shell adds when it completes a folder, has to go because
            // IsNamed adds its own.
            options.names.push_back(TrimEnd(AddressOf(arguments[i]), "/"));
        } else if (++i < arguments.size()) {
            options.seconds = ParseFloat(arguments[i]);
        } else {
            throw Error(kUsage);
        }
    }
    return options;
}

/// A name is any run of whole path segments.
bool IsNamed(const std::string& address, const std::string& name) {
    // The slashes at both ends keep matches to whole segments: "lobby" fits "hall/lobby/top", but
    // "lob" does not. Thanks to the "/content/" in front, a name typed as "content/hall" fits too.
    return Contains("/content/" + address + "/", "/" + name + "/");
}

std::vector<std::string> ChosenAddresses(const std::vector<std::string>& names) {
    std::vector<std::string> addresses;
    for (const std::string& path : Assets::List("")) {
        const auto namesIt = [&](const std::string& name) { return IsNamed(AddressOf(path), name); };
        if (path.ends_with(".yaml") && (names.empty() || std::ranges::any_of(names, namesIt)))
            addresses.push_back(AddressOf(path));
    }
    // A name that fits nothing ends the run before the first picture, so a typing error is not
    // lost among the results.
    for (const std::string& name : names)
        if (std::ranges::none_of(addresses, [&](const std::string& address) { return IsNamed(address, name); }))
            throw Error("there is no template {0}", name);
    return addresses;
}

void PutOnStage(const std::string& address) {
    // The stage is loaded afresh for each template, before anything is put on it.
    Scenes::LoadNow("stage");
    if (address.starts_with("fish/")) {  // Its windows need the game's texts and actions.
        Fish::Asset::InitAsset();
        Fish::Global::StartGame();
    }
    // A scene is loaded as such, not copied onto the stage.
    if (IsNamed(address, "scenes")) return Scenes::LoadNow(address);
    // The copy stays inactive until it has its parent, so it wakes up in its final place. Only a
    // template with a Graphic in it goes under the canvas.
    const Ref<Node> copy = Assets::Load<const Template>(address)->InstantiateInactive();
    if (copy->GetInChildren<Graphic>(Search::All)) copy->SetParent(Scene::FindComponent<Canvas>()->GetNode());
    copy->SetActive(true);
}

/// False when a template could not be drawn.
bool DrawAll(const Options& options) {
    // One client serves all the templates, so what the game keeps in global state carries over
    // from one to the next.
    app::Client client;
    bool allDrawn = true;
    for (const std::string& address : ChosenAddresses(options.names)) {
        // "&=" evaluates its right side even when allDrawn is already false, so one failed
        // template does not stop the others.
        allDrawn &= Guarded(address, [&] {
            PutOnStage(address);
            // The default of 0.4 seconds makes 16 steps of 0.025. At least one step is taken, even
            // for "--after 0".
            for (int frames = std::max(RoundToInt(options.seconds / kFrame), 1); frames > 0; --frames)
                client.Step(kFrame);
            // Slashes in the address become folders: "fish/a/b" is written to
            // OUT_DIR/fish/a/b.png.
            const Files::Path file = options.folder / (address + ".png");
            Display::Capture().SavePng(file);
            std::cout << file.string() << '\n';
        });
    }
    return allDrawn;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        QuietLogUnlessAsked();
        const Options options = ReadOptions({argv + 1, argv + argc});
        // A template's scripts must neither see the player's data nor be heard.
        setenv("SDL_AUDIODRIVER", "dummy", true);
        // This and the data folder must be settled before DrawAll creates the client. The folder
        // lies inside the output folder and is removed after drawing.
        ProtectedStore::AvoidKeyRing();
        Files::SetDataDir(options.folder / ".data");
        const bool allDrawn = DrawAll(options);
        Files::Remove(Files::DataDir());
        // One template that failed is enough for exit code 1, though the pictures of the others
        // have been written.
        return allDrawn ? 0 : 1;
    } catch (const std::exception& failure) {
        std::cerr << "fishhall-gallery: " << failure.what() << '\n';
        return 1;
    }
}
