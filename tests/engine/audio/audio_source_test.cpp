#include "engine/audio/audio_source.h"

#include "support/engine_test.h"
#include "support/fake_platform.h"
#include "support/scratch_folder.h"
#include "support/test_paths.h"

namespace halvek {
namespace {

using AudioSourceTest = EngineTest;

TEST_F(AudioSourceTest, WithNoDeviceASoundLastsItsDelayAndItsLengthOverPitchInRealTime) {
    const Ref<AudioSource> source = Spawn<AudioSource>();
    const auto secondsUntilSilent = [&] {
        const double start = Time::realtime();
        RunUntil([&] { return !source->isPlaying(); }, 10);
        return Time::realtime() - start;
    };
    Time::SetTimeScale(0);

    source->PlayOneShot(MakeTone("long", 1.0));
    source->PlayOneShot(MakeTone("short", 0.2));
    EXPECT_NEAR(secondsUntilSilent(), 1.0, 0.05);

    source->SetClip(MakeTone("own", 1.0));
    source->SetPitch(2);
    source->PlayDelayed(1.5f);
    EXPECT_NEAR(secondsUntilSilent(), 2.0, 0.05);

    source->Play();
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    RunSeconds(3);
    source->UnPause();
    EXPECT_NEAR(secondsUntilSilent(), 0.5, 0.05);

    source->SetLoop(true);
    source->Play();
    EXPECT_NEAR(secondsUntilSilent(), 10.0, 0.05);

    source->SetEnabled(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->clip() && source->loop());
}

TEST_F(AudioSourceTest, ADamagedSoundIsReportedByTheNameOfItsFile) {
    const std::string good = ContentsOfFile(SourcePath("tests/support/sounds/short_tone.ogg"));
    const std::string music = ContentsOfFile(SourcePath("tests/support/sounds/long_tone.ogg"));
    Resources::Put("sound/Good.ogg", good);
    EXPECT_NEAR(Resources::Load<AudioClip>("Good")->length(), 0.5, 1e-3);

    std::string altered = good;
    altered[altered.size() - 20] ^= 0x55;
    const std::pair<std::string, std::string> damaged[] = {{"Text", "not a sound"},
                                                           {"Empty", ""},
                                                           {"Cut", music.substr(0, music.size() - 100)},
                                                           {"Altered", altered}};
    for (const auto& [name, bytes] : damaged) {
        Resources::Put("sound/" + name + ".ogg", bytes);
        EXPECT_EQ(Resources::Load<AudioClip>(name), nullptr) << name;
        EXPECT_THAT(Errors::Take(), testing::ElementsAre(testing::HasSubstr("sound/" + name + ".ogg")));
    }
}

} // namespace
} // namespace halvek
