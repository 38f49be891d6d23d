/*
 * Plays sounds into an OpenAL device that mixes into memory and measures what comes out. Listen
 * alternates a fiftieth of a second of mixing with one game frame, so sound and game time advance
 * together, while calling Mix alone imitates a game that has stalled. The tests compare loudness
 * and pitch with a plain reading, or streamed samples with those of the same clip held whole. The
 * last test needs no mixer: it runs the game in a process of its own without a sound device.
 */
#include "platform/audio/openal_device.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>

#include "engine/audio/audio_source.h"
#include "engine/core/service.h"
#include "platform/platform_services.h"
#include "support/child_process.h"
#include "support/engine_test.h"
#include "support/fake_platform.h"
#include "support/scratch_folder.h"
#include "support/test_paths.h"

namespace halvek {
namespace {

class MixTest : public EngineTest {
protected:
    // The loudness is the root mean square of the samples. The hertz are the upward zero crossings
    // per second, which equal the frequency for a plain tone.
    struct Heard {
        double loudness = 0;
        double hertz = 0;
    };

    MixTest() { Service<AudioDevice>::Set(_device); }
    // The service outlives the fixture, so the device is taken out again for the tests that
    // follow.
    ~MixTest() override { Service<AudioDevice>::Set(nullptr); }

    static constexpr int kSamplesAFrame = OpenAlDevice::kLoopbackSampleRate / 50;

    /// Runs the game and the mixer side by side.
    Heard Listen(double seconds) {
        double energy = 0;
        int count = 0, rises = 0;
        float previous = 0;
        // Rounded, not cut off: 0.38 seconds are 19 frames, even if the product comes out a hair
        // below 19.
        for (int frame = RoundToInt(seconds * 50); frame > 0; --frame) {
            for (const float sample : _device->Mix(kSamplesAFrame)) {
                energy += sample * sample;
                // A tone crosses zero upwards once a period, so one second of 441 Hz gives about
                // 441 rises.
                rises += previous < 0 && sample >= 0;
                previous = sample;
                ++count;
            }
            RunFrames();
        }
        // The time asked for must cover at least one frame, or count stays 0 and there is nothing
        // to divide by.
        return {std::sqrt(energy / count), rises / seconds};
    }

    static constexpr double kSilence = 1e-3;

    // Declared before _source, so it is made first and released last. Both exist before the
    // constructor's body registers the device.
    const std::shared_ptr<OpenAlDevice> _device = OpenAlDevice::OpenLoopback();
    const Ref<AudioSource> _source = Spawn<AudioSource>();
};

TEST_F(MixTest, VolumePitchAndOverlappingOneShotsAreHeard) {
    const auto tone = MakeTone("tone", 1.0);
    _source->PlayOneShot(tone);
    const Heard plain = Listen(1.0);
    EXPECT_GT(plain.loudness, 0.1);
    EXPECT_NEAR(plain.hertz, 441, 3);
    // Lets the end of the tone pass, so that the next reading holds nothing but what follows it.
    Listen(0.1);
    EXPECT_LT(Listen(0.1).loudness, kSilence);

    _source->PlayOneShot(tone, 0.25f);
    // A clip of its own, because two starts of one clip in the same frame are played softer. Two
    // different clips in step simply add up: 0.25 + 0.5 = 0.75.
    _source->PlayOneShot(MakeTone("twin", 1.0), 0.5f);
    EXPECT_NEAR(Listen(1.0).loudness / plain.loudness, 0.75, 0.02);

    // Added up plainly, four copies at 0.25 would reach 1.0. Starts of one clip in the same frame
    // are softened, and 0.5 is expected.
    for (int copy = 0; copy < 4; ++copy) _source->PlayOneShot(tone, 0.25f);
    EXPECT_NEAR(Listen(1.0).loudness / plain.loudness, 0.5, 0.02)
        << "four in unison are twice as loud as one";

    _source->SetClip(tone);
    _source->SetLoop(true);
    _source->PlayDelayed(0.5f);
    // Volume and pitch are set after the delayed start was ordered, and must still apply once it
    // sounds.
    _source->SetVolume(0.5f);
    _source->SetPitch(2.0f);
    Listen(0.1);
    // 0.1 + 0.38 = 0.48 seconds have passed by the end of this reading, just short of the delay of
    // 0.5. The next 0.1 carries the test past the start.
    EXPECT_LT(Listen(0.38).loudness, kSilence);
    Listen(0.1);
    // At double pitch the clip of one second lasts half a second, so three seconds go round the
    // loop several times. 441 Hz becomes 882.
    const Heard changed = Listen(3.0);
    EXPECT_NEAR(changed.loudness / plain.loudness, 0.5, 0.02);
    EXPECT_NEAR(changed.hertz, 882, 10);

    // Changed again while it plays, as a fading voice is.
    _source->SetVolume(0.25f);
    _source->SetPitch(1.0f);
    Listen(0.1);
    const Heard changedWhilePlaying = Listen(1.0);
    EXPECT_NEAR(changedWhilePlaying.loudness / plain.loudness, 0.25, 0.02);
    EXPECT_NEAR(changedWhilePlaying.hertz, 441, 5);

    _source->Pause();
    Listen(0.1);
    EXPECT_LT(Listen(0.5).loudness, kSilence) << "a paused loop is held";
    _source->UnPause();
    Listen(0.1);
    EXPECT_NEAR(Listen(1.0).loudness / plain.loudness, 0.25, 0.02) << "and goes on when unpaused";

    _source->SetLoop(false);
    // At normal pitch at most one second of the current round is left to play.
    Listen(1.0);
    EXPECT_LT(Listen(0.5).loudness, kSilence) << "a loop switched off plays out and ends";
}

TEST_F(MixTest, StreamedMusicStartsAtOnceLoopsWithoutAGapSurvivesAStallAndHoldsWhileTheAppIsPaused) {
    Resources::Put("sound/Music.ogg", ContentsOfFile(SourcePath("tests/support/sounds/long_tone.ogg")));
    _source->SetClip(Asset<AudioClip>("Music"));
    ASSERT_TRUE(_source->clip()->isStreamed());
    _source->SetLoop(true);
    _source->Play();
    // Before any frame, as if the first one were long: starting, the voice decoded enough to carry it.
    for (int stretch = 0; stretch < 12; ++stretch) {
        double energy = 0;
        // Mix is called without running a frame, so the game gets no chance to refill the stream:
        // 12 stretches make 0.24 seconds.
        for (const float sample : _device->Mix(kSamplesAFrame)) energy += sample * sample;
        ASSERT_GT(std::sqrt(energy / kSamplesAFrame), 0.1) << stretch;
    }
    const double loudness = Listen(1.0).loudness;
    ASSERT_GT(loudness, 0.1);
    // Thirteen seconds, measured frame by frame, so that a gap at the loop's seam cannot vanish in
    // the average of a longer reading.
    for (int frame = 0; frame < 13 * 50; ++frame) ASSERT_GT(Listen(0.02).loudness, loudness * 0.8) << frame;

    // A stall of five seconds: the second or so queued carries its start.
    const std::vector<float> stall = _device->Mix(5 * OpenAlDevice::kLoopbackSampleRate);
    double stallEnergy = 0;
    for (const float sample : std::span(stall).first(OpenAlDevice::kLoopbackSampleRate)) {
        stallEnergy += sample * sample;
    }
    EXPECT_GT(std::sqrt(stallEnergy / OpenAlDevice::kLoopbackSampleRate), loudness * 0.9);
    EXPECT_GT(Listen(1.0).loudness, loudness * 0.9);

    Loop::SetPaused(true);
    Listen(0.1);
    EXPECT_LT(Listen(1.0).loudness, kSilence);
    Loop::SetPaused(false);
    EXPECT_GT(Listen(1.0).loudness, loudness * 0.9);

    _source->SetLoop(false);
    // Without looping the current round plays out, and nine seconds leave time for the rest of it.
    Listen(9.0);
    EXPECT_LT(Listen(0.5).loudness, kSilence);
}

TEST_F(MixTest, AStreamIsHeardAsItsWholeClipWouldBeLoopingPastTheEndAndStartsAgainWhenPlayedAgain) {
    const std::string bytes = ContentsOfFile(SourcePath("tests/support/sounds/long_tone.ogg"));
    Resources::Put("sound/Music.ogg", bytes);
    const Asset<AudioClip> music("Music");
    ASSERT_TRUE(music->isStreamed());
    OggDecoder decoder("whole", bytes);
    // One value per channel for each frame of sound, so the buffer takes frames times channels.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(decoder.frames() * decoder.channels()));
    ASSERT_EQ(decoder.Read(samples), samples.size());
    const auto whole =
        std::make_shared<AudioClip>("whole", std::move(samples), decoder.channels(), decoder.sampleRate());

    const auto heardLooping = [&](const Asset<AudioClip>& clip) {
        _source->SetClip(clip);
        _source->SetLoop(true);
        _source->Play();
        std::vector<float> heard;
        // One and a half lengths, so that the comparison goes through the loop's seam and well
        // into the second round.
        for (int frame = RoundToInt(whole->length() * 1.5 * 50); frame > 0; --frame) {
            std::ranges::copy(_device->Mix(kSamplesAFrame), std::back_inserter(heard));
            RunFrames();
        }
        _source->Stop();
        return heard;
    };
    const std::vector<float> expected = heardLooping(whole);
    // Stopped while it decodes ahead, then played from the start again. A frame apart, for two starts
    // of a clip in one frame are played softer.
    _source->SetClip(music);
    _source->Play();
    _source->Stop();
    RunFrames();
    const std::vector<float> streamed = heardLooping(music);
    // Finds the first sample that is not exactly equal. Reaching the size of expected means that
    // no sample differs and that the stream was not cut short.
    const auto differs = std::ranges::mismatch(streamed, expected).in1;
    EXPECT_EQ(differs - streamed.begin(), std::ssize(expected)) << "heard alike up to there";
    EXPECT_THAT(Errors::Take(), testing::IsEmpty());
}

TEST_F(MixTest, AStreamThatCannotBeDecodedIsReportedOnceAndFallsSilent) {
    // Without its middle page the stream has a hole, which is found only when decoding reaches it.
    std::string bytes = ContentsOfFile(SourcePath("tests/support/sounds/long_tone.ogg"));
    std::vector<std::size_t> pages;
    for (std::size_t at = bytes.find("OggS"); at != std::string::npos; at = bytes.find("OggS", at + 1)) {
        pages.push_back(at);
    }
    // Makes sure the sound file still has the pages that the cut below counts on.
    ASSERT_EQ(pages.size(), 5u);
    // Removes everything from the fourth page's marker up to the fifth's, leaving the pages around
    // it whole.
    bytes.erase(pages[3], pages[4] - pages[3]);
    Resources::Put("sound/Holed.ogg", bytes);
    _source->SetClip(Asset<AudioClip>("Holed"));
    ASSERT_TRUE(_source->clip()->isStreamed());
    _source->SetLoop(true);
    _source->Play();

    EXPECT_GT(Listen(1.0).loudness, 0.1);
    // Long enough for decoding to reach the hole. The source loops, yet the damage must be
    // reported once and not with each further attempt.
    Listen(5.0);
    EXPECT_EQ(Errors::Count(), 1);
    EXPECT_THAT(Errors::Take(),
                testing::ElementsAre(testing::HasSubstr("sound/Holed.ogg: the sound is damaged")));
    EXPECT_LT(Listen(1.0).loudness, kSilence);
    EXPECT_THAT(Errors::Take(), testing::IsEmpty());
}

TEST_F(MixTest, AClipLoadedBeforeThereWasADeviceIsHeard) {
    Resources::Put("sound/Tone.ogg", ContentsOfFile(SourcePath("tests/support/sounds/short_tone.ogg")));
    Service<AudioDevice>::Set(nullptr);
    const Asset<AudioClip> tone("Tone");
    // Get makes the clip load now, while no device is registered. The device that comes later has
    // to take it up when it is played.
    ASSERT_TRUE(tone.Get());
    Service<AudioDevice>::Set(_device);

    _source->PlayOneShot(tone);
    EXPECT_GT(Listen(0.4).loudness, 0.1);
    EXPECT_THAT(Errors::Take(), testing::IsEmpty());
}

using NoSoundDeviceTest = EngineTest;

TEST_F(NoSoundDeviceTest, TheGameStartsAndRunsSilent) {
    RunInChildProcess([] {
        // Has to be set before PlatformServices opens the sound, and affects the whole process,
        // which is why this runs in a child. OpenAL finds no driver of this name.
        setenv("ALSOFT_DRIVERS", "absent", 1);
        const ScratchFolder folder;
        const PlatformServices services({SourcePath("content"), folder.path(), true});
        const Ref<AudioSource> source = Spawn<AudioSource>();
        source->PlayOneShot(MakeTone("tone", 0.5));
        EXPECT_TRUE(source->isPlaying());
        RunSeconds(1);
        // The tone of half a second ends on time although nobody hears it, so game code that waits
        // for a sound does not hang.
        EXPECT_FALSE(source->isPlaying());
    });
}

} // namespace
} // namespace halvek
