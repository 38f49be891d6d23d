/*
 * Loads a sound and decides when it is decoded. The constructor reads the length from the
 * compressed bytes and keeps them for a long clip; a short one is decoded at once if there is a
 * device, and otherwise on the first call of samples. The bytes that are left tell samples whether
 * decoding is still to be done.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/audio_device.h"
#include "engine/core/errors.h"
#include "engine/core/service.h"
#include "engine/resources/resources.h"

#include <stdexcept>

namespace halvek {
namespace {

// In seconds. A clip of exactly this length is still decoded whole, and only a longer one is
// streamed.
constexpr double kLongestDecodedClip = 5.0;

std::string SoundFileOf(const std::string& path) {
    return "sound/" + path + ".ogg";
}

} // namespace

bool AudioClip::Exists(const std::string& path) {
    return Resources::HasFile(SoundFileOf(path));
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    std::optional<std::string> bytes = Resources::ReadFile(SoundFileOf(path));
    return bytes ? std::make_shared<AudioClip>(SoundFileOf(path), std::move(*bytes)) : nullptr;
}

AudioClip::AudioClip(std::string name, std::string oggBytes)
    : _name(std::move(name)), _oggBytes(std::move(oggBytes)) {
    {
        OggDecoder decoder(_name, _oggBytes);
        _frames = decoder.frames();
        _channels = decoder.channels();
        _sampleRate = decoder.sampleRate();
        _isStreamed = length() > kLongestDecodedClip;
        if (_isStreamed) return;

        // Decoding overlooks a damaged page amid the others, and a game without sound never decodes.
        decoder.CheckPages();
        // With a device the clip is decoded as it loads, so that its first play costs no frame.
        if (!Service<AudioDevice>::Find()) return;
        Decode(decoder);
    }
    // Reached only when the samples are there, since both returns above keep the bytes for later.
    // The decoder's scope has closed by now, so it no longer needs them.
    ReleaseBytes();
}

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate)
    : _name(std::move(name)),
      _samples(std::move(samples)),
      _frames(std::ssize(_samples) / channels),
      _channels(channels),
      _sampleRate(sampleRate) {}

std::span<const std::int16_t> AudioClip::samples() const {
    // Empty bytes mean that decoding has been done or has failed, or that the clip was made from
    // samples.
    if (_isStreamed || _oggBytes.empty()) return _samples;
    try {
        OggDecoder decoder(_name, _oggBytes);
        Decode(decoder);
    } catch (const std::exception& error) {
        Errors::Report(error.what());
    }
    ReleaseBytes();
    return _samples;
}

std::unique_ptr<OggDecoder> AudioClip::OpenStream() const {
    return std::make_unique<OggDecoder>(_name, _oggBytes);
}

void AudioClip::Decode(OggDecoder& decoder) const {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(_frames * _channels));
    // Fewer samples than the header promised count as damage. The result is stored only when
    // complete, so a failure leaves the clip with none.
    if (decoder.Read(samples) < samples.size()) throw std::runtime_error(_name + ": the sound is damaged");
    _samples = std::move(samples);
}

void AudioClip::ReleaseBytes() const {
    // Swapping with a temporary gives the memory back, while clear would keep the capacity.
    std::string().swap(_oggBytes);
}

} // namespace halvek
