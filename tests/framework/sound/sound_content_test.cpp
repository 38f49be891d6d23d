/*
 * Measures the sounds that ship with the program, so that a badly levelled or badly cut one fails
 * a test. Each file is decoded in full and split into one Recording per channel, scaled to -1 to
 * 1, from which peak, length and loudness are worked out. Effects are judged by their loudest
 * moment and their two ends, music by its average and by the place where its end meets its
 * beginning.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/audio/ogg_decoder.h"
#include "support/engine_test.h"

namespace halvek {
namespace {

/// One channel of a shipped sound, from -1 to 1.
struct Recording {
    std::string file;
    int rate;
    std::vector<double> samples;

    double Seconds() const { return static_cast<double>(samples.size()) / rate; }
    double Peak() const { return std::max(std::ranges::max(samples), -std::ranges::min(samples)); }

    /// The loudness in dB of every stretch of that length, a hundredth of a second apart.
    std::vector<double> Loudness(double seconds) const {
        // Entry n is the sum of the first n squares, so the energy of a stretch is the difference
        // of two entries and need not be summed again at each step.
        std::vector<double> energy{0.0};
        for (const double sample : samples) energy.push_back(energy.back() + sample * sample);
        const auto window = static_cast<std::size_t>(seconds * rate);
        // A sound shorter than the stretch is filled up with silence by repeating the last total,
        // so there is always at least one level.
        energy.resize(std::max(energy.size(), window + 1), energy.back());

        std::vector<double> levels;
        for (std::size_t at = 0; at + window < energy.size(); at += rate / 100) {
            // This is the mean square in dB: a constant 1 gives 0, a constant 0.5 about -6, and
            // pure silence minus infinity.
            levels.push_back(10 *
                             std::log10((energy[at + window] - energy[at]) / static_cast<double>(window)));
        }
        return levels;
    }
};

class SoundContentTest : public EngineTest {
protected:
    static std::vector<Recording> Decode(bool music) {
        MountBakedContent();
        std::vector<Recording> recordings;
        for (const std::string& file : Resources::ListFiles("sound")) {
            if (file.starts_with("sound/Music_") != music) continue;
            const std::string bytes = *Resources::ReadFile(file);
            OggDecoder decoder(file, bytes);
            std::vector<std::int16_t> frames(decoder.frames() * decoder.channels());
            EXPECT_EQ(decoder.Read(frames), frames.size()) << file;
            for (int channel = 0; channel < decoder.channels(); ++channel) {
                // The reference holds only until the next channel is added, which may move the
                // whole list.
                Recording& recording = recordings.emplace_back(Recording{file, decoder.sampleRate(), {}});
                // The samples of the channels alternate, so each channel starts at its own number
                // and skips the others.
                for (std::size_t i = channel; i < frames.size(); i += decoder.channels()) {
                    recording.samples.push_back(frames[i] / 32768.0);
                }
            }
        }
        return recordings;
    }

    static constexpr double kCeiling = 0.8;
};

TEST_F(SoundContentTest, EffectsAreOfLikeLoudnessAndNeitherClipNorClick) {
    const std::vector<Recording> effects = Decode(false);
    ASSERT_FALSE(effects.empty());
    for (const Recording& effect : effects) {
        EXPECT_LT(effect.Peak(), kCeiling) << effect.file;
        // The loudest tenth of a second has to lie between -24 and -18 dB.
        EXPECT_NEAR(std::ranges::max(effect.Loudness(0.1)), -21, 3) << effect.file;
        EXPECT_NEAR(effect.samples.front(), 0, 0.03) << effect.file;
        EXPECT_NEAR(effect.samples.back(), 0, 0.002) << effect.file;
    }
}

TEST_F(SoundContentTest, EachElementsMusicIsLongEvenAndLoopsWithoutASeam) {
    std::vector<Recording> channels = Decode(true);
    // Four pieces with two channels each.
    ASSERT_EQ(channels.size(), 4u * 2);
    for (Recording& music : channels) {
        EXPECT_GE(music.Seconds(), 45) << music.file;
        EXPECT_LT(music.Peak(), kCeiling) << music.file;
        // A stretch a hundredth of a second short of the whole gives an average over nearly all of
        // the piece.
        EXPECT_NEAR(music.Loudness(music.Seconds() - 0.01).front(), -23, 2) << music.file;

        // With the seam moved to the middle, it must be no steeper than its surroundings and leave no gap.
        const auto seam =
            std::rotate(music.samples.begin(), music.samples.begin() + std::ssize(music.samples) / 2,
                        music.samples.end());
        // std::rotate returns where the former first sample now stands, so seam[-1] is the old
        // last sample and seam[0] the old first. The step between them is the one heard on
        // looping, and it is left out of the steepest step around it.
        constexpr int kAround = 200;
        double steepest = 0;
        for (int i = -kAround; i < kAround; ++i) {
            if (i != 0) steepest = std::max(steepest, std::abs(seam[i] - seam[i - 1]));
        }
        EXPECT_LE(std::abs(seam[0] - seam[-1]), 1.5 * steepest) << music.file;
        // The samples are still rotated, so the one-second stretches also run across the seam.
        EXPECT_GT(std::ranges::min(music.Loudness(1)), -42) << music.file;
    }
}

} // namespace
} // namespace halvek
