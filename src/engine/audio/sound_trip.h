#pragma once

#include "engine/audio/audio_source.h"

namespace halvek {

/// The sound that a source has just begun. Sources are shared, so by the time it is stopped the same one may
/// be playing something else.
class SoundTrip {
public:
    SoundTrip() = default;
    explicit SoundTrip(Ref<AudioSource> source)
        : _source(source), _serial(source ? source->playCount() : 0) {}

    /// Cuts the sound off if it still plays, and forgets it.
    void Stop() {
        if (_source && _source->playCount() == _serial) _source->Stop();
        _source = nullptr;
    }

private:
    Ref<AudioSource> _source;
    std::uint64_t _serial = 0;
};

} // namespace halvek
