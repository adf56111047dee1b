/*
 * Plays a packaged clip of about three seconds through VideoPlayer and VideoDecoder and checks
 * time, sound, pictures, events and the loading of FFmpeg. The fixture collects the player's
 * events while Run moves time on, so a test can compare the whole sequence at its end. The last
 * two tests use the decoder directly, without a player.
 */
#include "engine/video/video_player.h"

#include <dlfcn.h>
#include <libavcodec/version.h>

#include "engine/assets/package.h"
#include "engine/audio/sound.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/video/video_decoder.h"
#include "tests/support/expected_errors.h"
#include "tests/support/stage.h"

using namespace engine;

namespace {

std::string SampleClip() { return Files::Read(Package::Dir() / "cgVideo.mp4"); }

class Video : public StageTest {
protected:
    // The player is created by its member initializer, which runs before this body, so the
    // listener is in place before a test opens anything.
    Video() {
        player->onEvent.Add({player, [this](const Ref<VideoPlayer>&, VideoEvent event) { events.push_back(event); }});
    }

    Ref<VideoPlayer> player = Node::Create("player")->Add<VideoPlayer>();
    std::vector<VideoEvent> events;
};

TEST_F(Video, PlaysOnceWithItsSoundAndKeepsItsLastPicture) {
    ASSERT_TRUE(player->OpenPackaged("cgVideo.mp4", true));
    EXPECT_NEAR(player->Duration(), 3, 0.1f);
    Run(1);
    EXPECT_EQ(Sound::Playing().size(), 1u);

    player->Pause();
    // Five seconds go by while paused; the time stays at 1 and the sound is no longer among those
    // playing.
    Run(5);
    EXPECT_NEAR(player->Time(), 1, 0.01f);
    EXPECT_TRUE(Sound::Playing().empty());

    player->Play();
    // 1 + 2.2 seconds runs past the end at 3.
    Run(2.2f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(player->Picture());
    using enum VideoEvent;
    // The second Started comes from resuming; the pause itself sends no event.
    EXPECT_EQ(events, (std::vector{FirstFrameReady, Started, Started, FinishedPlaying}));
}

TEST_F(Video, ShowsTheSamePictureHoweverItGotThere) {
    player->loop = true;
    ASSERT_TRUE(player->OpenPackaged("cgVideo.mp4", true));
    const Bitmap first = player->Picture()->Read();
    Run(1.5f);
    const Bitmap middle = player->Picture()->Read();
    EXPECT_FALSE(middle.pixels == first.pixels);

    // 1.5 + 2 = 3.5 seconds, so the clip has started over and stands near 0.5.
    Run(2);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_LT(player->Time(), 1);
    player->Seek(0);
    EXPECT_TRUE(player->Picture()->Read().pixels == first.pixels);
    player->Seek(2.9f);
    // Asking for the picture at 2.9 makes the next seek go back from a late picture, not just
    // follow another seek.
    player->Picture();
    player->Seek(1.5f);
    EXPECT_TRUE(player->Picture()->Read().pixels == middle.pixels);
}

TEST_F(Video, RefusesWhatIsNoVideo) {
    const Files::Path file = Files::DataDir() / "clip.mp4";
    // This test has not written the file yet. Next come an empty file, a clip cut short and a
    // playlist that names another file.
    EXPECT_FALSE(player->Open(file, true));
    for (const std::string& bytes :
         {std::string(), SampleClip().substr(0, 5000), std::string("#EXTM3U\n#EXTINF:1,\nother.mp4\n")}) {
        Files::Write(file, bytes);
        EXPECT_FALSE(player->Open(file, true));
    }
    Run(kFrame);
    // Four refusals come to a single Error.
    EXPECT_EQ(events, std::vector{VideoEvent::Error});
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(player->Picture());
}

TEST(VideoSound, IsDecodedToStereo) {
    const Waveform sound = VideoDecoder::ReadSound(std::make_shared<const std::string>(SampleClip()));
    EXPECT_EQ(sound.channels, 2);
    EXPECT_NEAR(static_cast<double>(sound.Frames()) / sound.sampleRate, 3, 0.1);
    // A peak between 0.03 and 0.09 rules out both silence and samples left at integer scale.
    EXPECT_NEAR(std::ranges::max(sound.samples), 0.06f, 0.03f);
}

bool FfmpegIsLoaded() {
    // RTLD_NOLOAD gives a handle only if the library is already loaded. That handle counts as a
    // reference, so it must be closed or the check itself would keep the library in memory.
    void* codec = dlopen(Format("libavcodec.so.{0}", LIBAVCODEC_VERSION_MAJOR).c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (codec) dlclose(codec);
    return codec != nullptr;
}

TEST(VideoLibraries, AreLoadedOnlyWhileAVideoIsOpen) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "Under the leak checker the libraries stay mapped, so that it can see FFmpeg's own state.";
#endif
#endif
    const auto clip = std::make_shared<const std::string>(SampleClip());
    ASSERT_FALSE(FfmpegIsLoaded());
    {
        const VideoDecoder first(clip);
        const VideoDecoder second(clip);
        EXPECT_TRUE(FfmpegIsLoaded());
    }
    EXPECT_FALSE(FfmpegIsLoaded());
    // The unnamed decoder is gone at the end of this statement, and the libraries with it.
    EXPECT_NEAR(VideoDecoder(clip).Duration(), 3, 0.1);  // And loaded again for the next.
    EXPECT_FALSE(FfmpegIsLoaded());
}

}  // namespace
