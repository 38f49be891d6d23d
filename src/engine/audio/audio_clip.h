#pragma once

#include "engine/audio/ogg_decoder.h"

#include <vector>

namespace halvek {

/// A sound. A short one is decoded once there is a device to hear it, and a game without sound keeps only
/// its compressed bytes. A long one stays compressed and is decoded as it plays, so changing the music costs
/// no frame.
class AudioClip {
public:
    /// For the resource store: the clip "Hit" is the file "sound/Hit.ogg".
    static bool Exists(const std::string& path);
    static std::shared_ptr<AudioClip> Load(const std::string& path);

    /// Reads the bytes of an Ogg Vorbis file. A damaged one throws an error that begins with `name`.
    AudioClip(std::string name, std::string oggBytes);

    /// Takes samples with their channels interleaved.
    AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate);

    const std::string& name() const { return _name; }
    /// In seconds, at pitch 1.
    double length() const { return static_cast<double>(_frames) / _sampleRate; }
    int channels() const { return _channels; }
    int sampleRate() const { return _sampleRate; }

    bool isStreamed() const { return _isStreamed; }
    /// The whole of a clip that is not streamed, decoded on the first call if it was loaded without a device.
    /// Damage that only decoding finds is reported once, and the clip is then silent: no samples.
    /// The first call changes the clip, shared as it is, so only the main thread may make it.
    std::span<const std::int16_t> samples() const;
    /// A decoder at the start of a streamed clip, which must outlive it.
    std::unique_ptr<OggDecoder> OpenStream() const;

private:
    void Decode(OggDecoder& decoder) const;
    /// Once decoded, or found damaged, a clip needs its file no more.
    void ReleaseBytes() const;

    std::string _name;
    mutable std::string _oggBytes;
    mutable std::vector<std::int16_t> _samples;
    std::int64_t _frames = 0;
    int _channels = 1;
    int _sampleRate = 1;
    bool _isStreamed = false;
};

} // namespace halvek
