#include "engine/audio/audio_clip.h"

#include "engine/resources/resources.h"

#include <stdexcept>

namespace halvek {
namespace {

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

AudioClip::AudioClip(std::string name, std::string oggBytes) : _name(std::move(name)) {
    OggDecoder decoder(_name, oggBytes);
    _frames = decoder.frames();
    _channels = decoder.channels();
    _sampleRate = decoder.sampleRate();
    if (length() > kLongestDecodedClip) {
        _oggBytes = std::move(oggBytes);
        return;
    }
    _samples.resize(static_cast<std::size_t>(_frames * _channels));
    if (decoder.Read(_samples) < _samples.size()) throw std::runtime_error(_name + ": the sound is damaged");
}

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate)
    : _name(std::move(name)),
      _samples(std::move(samples)),
      _frames(std::ssize(_samples) / channels),
      _channels(channels),
      _sampleRate(sampleRate) {}

std::unique_ptr<OggDecoder> AudioClip::OpenStream() const {
    return std::make_unique<OggDecoder>(_name, _oggBytes);
}

} // namespace halvek
