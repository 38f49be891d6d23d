#pragma once

#include "engine/audio/audio_device.h"

#include <cstdint>
#include <vector>

namespace halvek {

struct OpenAlContext;

/// Sound on OpenAL Soft. One may be open at a time; it closes when it and its last voice are gone.
class OpenAlDevice : public AudioDevice {
public:
    static constexpr int kLoopbackSampleRate = 44100;

    /// The system's default output, or none when there is no sound device.
    static std::unique_ptr<OpenAlDevice> OpenDefault();

    /// A device that sounds nowhere and moves on only when `Mix` is called.
    static std::unique_ptr<OpenAlDevice> OpenLoopback();

    std::unique_ptr<Voice> Play(std::shared_ptr<const AudioClip> clip,
                                const VoiceSettings& settings) override;

    /// The next `count` mono samples of a loopback device.
    std::vector<float> Mix(int count);

private:
    explicit OpenAlDevice(std::shared_ptr<OpenAlContext> context);

    /// Copies of a clip that start in one frame, as a team's volley does, add up in phase. Each further one
    /// is played softer, so that n of them are as loud as n unrelated sounds: the root of n times one.
    float ShareOfUnison(const AudioClip& clip);

    std::shared_ptr<OpenAlContext> _context;
    std::int64_t _frame = 0;
    std::vector<const AudioClip*> _startedInFrame;
};

} // namespace halvek
