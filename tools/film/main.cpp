// fishhall-film SCENE.yaml OUT.mp4: films a scene, with a soft chime, as the sample video.

#include <iostream>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log_level.h"
#include "engine/platform/screen.h"
#include "engine/render/display.h"
#include "engine/render/register_render.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "video_encoder.h"

using namespace engine;

namespace {

// Both numbers are even, so the half-size colour planes of the encoder's YUV420P pictures come out
// whole, 424 by 240.
constexpr int kWidth = 848, kHeight = 480;
constexpr int kFramesPerSecond = 25, kSeconds = 3;
/// The distance between the fish of the school. It moves by just that, so the clip loops.
constexpr float kGap = 3;

/// Three rising notes, a second apart.
std::vector<float> Chime() {
    // The array has kSeconds entries and each note lasts one second, so the sound is as long as
    // the picture. With a larger kSeconds the added entries would be 0 Hz, which is silence.
    constexpr float kHertz[kSeconds] = {523.25f, 659.25f, 783.99f};
    // After one second a note is down to 0.08 * e^-5, about 0.0005, so the next one can start
    // without a click.
    constexpr float kVolume = 0.08f, kDecay = 5;
    std::vector<float> samples;
    for (const float hertz : kHertz) {
        for (int i = 0; i < VideoEncoder::kSampleRate; ++i) {
            const float time = static_cast<float>(i) / VideoEncoder::kSampleRate;
            samples.push_back(kVolume * std::exp(-kDecay * time) * std::sin(2 * kPi * hertz * time));
        }
    }
    return samples;
}

void Film(const Files::Path& sceneFile, const std::string& clipFile) {
    RegisterSceneClasses();
    RegisterTemplates();
    RegisterRender();
    // The content folder is sought two levels above the scene's own folder: a scene in a/b/ uses
    // the "content" that lies beside a.
    Assets::MountFolder(sceneFile.parent_path() / "../../content");
    Screen::Resize(kWidth, kHeight);
    const Ref<Node> school = Template::Parse({sceneFile, "film", Files::Read(sceneFile)})->Instantiate()->At("school");

    // The clip gets its real name only after Finish has closed it, so a run that fails halfway
    // leaves no broken file under that name.
    const std::string partial = clipFile + ".partial";
    VideoEncoder encoder(partial, kWidth, kHeight, kFramesPerSecond);
    constexpr int kFrames = kFramesPerSecond * kSeconds;
    for (int frame = 0; frame < kFrames; ++frame) {
        // The last of the 75 frames stands at -2.96, one step of 0.04 short of -kGap. At -3 the
        // school would look as it does at 0, and the loop would show that picture twice.
        school->SetLocalPosition({-kGap * static_cast<float>(frame) / kFrames, 0, 0});
        Frame::Step(1.f / kFramesPerSecond);
        encoder.AddPicture(Display::Capture());
    }
    encoder.AddSound(Chime());
    encoder.Finish();
    std::filesystem::rename(partial, clipFile);
    Scene::Shutdown();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        QuietLogUnlessAsked();
        if (argc != 3) throw Error("usage: fishhall-film SCENE.yaml OUT.mp4");
        Film(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << "fishhall-film: " << failure.what() << '\n';
        return 1;
    }
}
