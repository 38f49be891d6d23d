/*
 * Checks how long a source counts as playing when there is no audio device, and that damaged sound
 * files are refused with an error naming them. The timing test plays made tones and measures real
 * time until silence; the loading test puts raw bytes into the resources and repeats its checks
 * without and with a fake device.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/service.h"

#include "support/engine_test.h"
#include "support/fake_platform.h"
#include "support/scratch_folder.h"
#include "support/test_paths.h"

namespace halvek {
namespace {

using AudioSourceTest = EngineTest;

TEST_F(AudioSourceTest, WithNoDeviceASoundLastsItsDelayAndItsLengthOverPitchInRealTime) {
    const Ref<AudioSource> source = Spawn<AudioSource>();
    // Gives up after 10 seconds, so a source that never falls silent measures as 10.
    const auto secondsUntilSilent = [&] {
        const double start = Time::realtime();
        RunUntil([&] { return !source->isPlaying(); }, 10);
        return Time::realtime() - start;
    };
    // With game time standing still, a sound timed by it would never end.
    Time::SetTimeScale(0);

    source->PlayOneShot(MakeTone("long", 1.0));
    source->PlayOneShot(MakeTone("short", 0.2));
    // The two sounds overlap, so the longer decides: 1.0 seconds, not 1.2.
    EXPECT_NEAR(secondsUntilSilent(), 1.0, 0.05);

    source->SetClip(MakeTone("own", 1.0));
    source->SetPitch(2);
    source->PlayDelayed(1.5f);
    // The delay is not shortened by the pitch: 1.5 + 1.0 / 2 = 2.0.
    EXPECT_NEAR(secondsUntilSilent(), 2.0, 0.05);

    source->Play();
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // The pause outlasts the sound, yet the full 1.0 / 2 = 0.5 seconds must remain afterwards.
    RunSeconds(3);
    source->UnPause();
    EXPECT_NEAR(secondsUntilSilent(), 0.5, 0.05);

    source->SetLoop(true);
    source->Play();
    // A looping source plays on until the limit of the measurement.
    EXPECT_NEAR(secondsUntilSilent(), 10.0, 0.05);

    source->SetEnabled(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->clip() && source->loop());
}

TEST_F(AudioSourceTest, ADamagedSoundIsReportedByTheNameOfItsFileWithOrWithoutADevice) {
    const std::string good = ContentsOfFile(SourcePath("tests/support/sounds/short_tone.ogg"));
    const std::string music = ContentsOfFile(SourcePath("tests/support/sounds/long_tone.ogg"));
    std::string altered = good;
    altered[altered.size() - 20] ^= 0x55;
    // A page amid several others: neither opening nor decoding the file notices.
    std::string alteredInside = ContentsOfFile(SourcePath("content/sound/Boss_Die.ogg"));
    alteredInside[alteredInside.size() / 2] ^= 0x55;
    const std::pair<std::string, std::string> damaged[] = {{"Text", "not a sound"},
                                                           {"Empty", ""},
                                                           {"Cut", music.substr(0, music.size() - 100)},
                                                           {"Altered", altered},
                                                           {"AlteredInside", alteredInside}};

    // Without a device a short clip is not decoded, so its file must be found damaged without that too.
    const auto device = std::make_shared<FakeAudioDevice>();
    for (const bool hasDevice : {false, true}) {
        Service<AudioDevice>::Set(hasDevice ? device : nullptr);
        Resources::Clear();
        Resources::Put("sound/Good.ogg", good);
        // An intact file must load in both rounds, which shows that the nulls below come from the
        // damage.
        EXPECT_NEAR(Resources::Load<AudioClip>("Good")->length(), 0.5, 1e-3);
        for (const auto& [name, bytes] : damaged) {
            Resources::Put("sound/" + name + ".ogg", bytes);
            EXPECT_EQ(Resources::Load<AudioClip>(name), nullptr) << name << hasDevice;
            // Exactly one error is expected for each file, so a second report of the same damage
            // fails as well.
            EXPECT_THAT(Errors::Take(), testing::ElementsAre(testing::HasSubstr("sound/" + name + ".ogg")));
        }
    }
    // The service outlives this test, so the device is taken out again.
    Service<AudioDevice>::Set(nullptr);
}

} // namespace
} // namespace halvek
