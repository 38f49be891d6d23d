#include "platform/audio/openal_device.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/errors.h"
#include "engine/time/time.h"
#include "platform/audio/stream_decoder.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace halvek {
namespace {

void FillAlBuffer(ALuint buffer, const AudioClip& clip, std::span<const std::int16_t> samples) {
    alBufferData(buffer, clip.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), clip.sampleRate());
}

/// The mixer keeps a table of voices, and the first sound to start after every one of them has been busy
/// makes it grow the table: megabytes cleared and copied, which would hold a frame of a battle full
/// of hits for ten milliseconds. Filling the table once while the device opens moves that cost to the launch.
void GrowVoicesAhead() {
    constexpr int kRate = 8000;
    const std::vector<std::int16_t> silence(kRate);
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, silence.data(), static_cast<ALsizei>(silence.size() * 2), kRate);

    // A device set up for thousands of sources would grow its table later, and no harm done.
    constexpr std::size_t kMostSources = 1024;
    std::vector<ALuint> sources;
    alGetError();
    while (sources.size() < kMostSources) {
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR || source == 0) break;
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        sources.push_back(source);
    }
    if (!sources.empty()) {
        alSourcePlayv(static_cast<ALsizei>(sources.size()), sources.data());
        // One more start while all are busy; the first source hands over its place.
        alSourceStop(sources.front());
        alSourcePlay(sources.front());
        alSourceStopv(static_cast<ALsizei>(sources.size()), sources.data());
        alDeleteSources(static_cast<ALsizei>(sources.size()), sources.data());
    }
    alDeleteBuffers(1, &buffer);
    alGetError();
}

} // namespace

/// The open device, and the buffers of the decoded clips that it has played.
struct OpenAlContext {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    /// A loopback device plays only as fast as it is mixed.
    bool isLoopback = false;
    std::map<std::weak_ptr<const AudioClip>, ALuint, std::owner_less<>> buffers;

    static std::shared_ptr<OpenAlContext> Open(ALCdevice* device, const ALCint* attributes) {
        if (!device) return nullptr;
        auto opened = std::make_shared<OpenAlContext>();
        opened->device = device;
        opened->context = alcCreateContext(device, attributes);
        return opened->context && alcMakeContextCurrent(opened->context) ? opened : nullptr;
    }

    ~OpenAlContext() {
        for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
    }

    ALuint BufferOf(const std::shared_ptr<const AudioClip>& clip) {
        if (const auto found = buffers.find(clip); found != buffers.end()) return found->second;
        DropUnloadedClips();
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        FillAlBuffer(buffer, *clip, clip->samples());
        return buffers[clip] = buffer;
    }

    void DropUnloadedClips() {
        std::erase_if(buffers, [](const auto& entry) {
            if (entry.first.expired()) alDeleteBuffers(1, &entry.second);
            return entry.first.expired();
        });
    }
};

namespace {

/// An OpenAL source with the clip that it plays; the subclasses say how the samples reach it.
class AlVoice : public Voice {
public:
    AlVoice(std::shared_ptr<OpenAlContext> context, std::shared_ptr<const AudioClip> clip, ALuint source)
        : _context(std::move(context)), _clip(std::move(clip)), _source(source) {}
    ~AlVoice() override { alDeleteSources(1, &_source); }

    // Each call into the library takes its lock, and a crowd of hits keeps a hundred voices going, so a
    // setting is handed over only when it changes. The source is this voice's own from its start.
    void Update(const VoiceSettings& settings) override {
        SetIfChanged(AL_GAIN, _gain, settings.volume * _share);
        SetIfChanged(AL_PITCH, _pitch, settings.pitch);
        const bool hasSamplesWaiting = Feed(settings.loop);
        // Once a source has been set going, it stays playing or stops by itself, and once it has been held it
        // stays held or stopped: either way asking its state again would lead to nothing, until the other is
        // wanted or new samples wait to restart a stream that ran dry.
        const Wanted wanted = settings.paused ? Wanted::Held : Wanted::Playing;
        if (_settled == wanted && !hasSamplesWaiting) return;
        const ALint state = Query(AL_SOURCE_STATE);
        if (settings.paused) {
            if (state == AL_PLAYING) alSourcePause(_source);
        } else if (state != AL_PLAYING && (state != AL_STOPPED || hasSamplesWaiting)) {
            alSourcePlay(_source);
        }
        _settled = wanted;
    }

    void SetShare(float share) { _share = share; }
    bool HasEnded() const override { return Query(AL_SOURCE_STATE) == AL_STOPPED; }

protected:
    /// Gives the source what it needs, and tells whether it was handed samples that it has yet to play.
    virtual bool Feed(bool loop) = 0;

    ALint Query(ALenum property) const {
        ALint value = 0;
        alGetSourcei(_source, property, &value);
        return value;
    }

    /// `last` starts as NaN, which equals nothing, so the first value is always handed over.
    void SetIfChanged(ALenum property, float& last, float value) {
        if (value == last) return;
        last = value;
        alSourcef(_source, property, value);
    }

    enum class Wanted : std::uint8_t { Nothing, Playing, Held };

    std::shared_ptr<OpenAlContext> _context;
    std::shared_ptr<const AudioClip> _clip;
    ALuint _source;
    /// What the last update saw to, with the source's state asked.
    Wanted _settled = Wanted::Nothing;
    float _share = 1.0f;
    float _gain = std::numeric_limits<float>::quiet_NaN();
    float _pitch = std::numeric_limits<float>::quiet_NaN();
};

class AlBufferVoice : public AlVoice {
public:
    using AlVoice::AlVoice;

private:
    bool Feed(bool loop) override {
        if (!_attached) {
            alSourcei(_source, AL_BUFFER, static_cast<ALint>(_context->BufferOf(_clip)));
            _attached = true;
        }
        if (std::exchange(_looping, loop) != loop) alSourcei(_source, AL_LOOPING, loop);
        return false;
    }

    bool _attached = false;
    /// A new source does not loop.
    bool _looping = false;
};

/// Keeps about a second queued, decoded on a thread of its own (`StreamDecoder`): the frame only hands the
/// pieces to the library.
class AlStreamVoice : public AlVoice {
public:
    AlStreamVoice(std::shared_ptr<OpenAlContext> context, std::shared_ptr<const AudioClip> clip,
                  ALuint source)
        : AlVoice(std::move(context), std::move(clip), source),
          _decoder(std::make_unique<StreamDecoder>(_clip->OpenStream(), kPieceFrames * _clip->channels())) {
        alGenBuffers(kPieceCount, _buffers.data());
        _idle.assign(_buffers.begin(), _buffers.end());
    }

    ~AlStreamVoice() override {
        alSourceStop(_source);
        alSourcei(_source, AL_BUFFER, AL_NONE);
        alDeleteBuffers(kPieceCount, _buffers.data());
    }

private:
    static constexpr int kPieceCount = 12;
    static constexpr int kPieceFrames = 4096;
    /// The most handed over in a frame: about a quarter of a second at the usual rates, and far more than a
    /// frame plays. The start of the music waits for as many, rather than for the whole second.
    static constexpr int kPiecesAFrame = 3;

    bool Feed(bool loop) override {
        for (ALint played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
            alSourceUnqueueBuffers(_source, 1, &_idle.emplace_back());
        }
        bool hasQueued = false;
        for (int piece = 0; piece < kPiecesAFrame && !_idle.empty(); ++piece) {
            const StreamDecoder::Piece* decoded = NextPiece(loop, MustWait());
            if (!decoded) break;
            FillAlBuffer(_idle.back(), *_clip, decoded->decoded());
            _decoder->Release();
            alSourceQueueBuffers(_source, 1, &_idle.back());
            _idle.pop_back();
            hasQueued = true;
        }
        return hasQueued;
    }

    /// A source with fewer than a frame's pieces queued waits for the decoder rather than run dry, so the
    /// music starts with enough to carry a long first frame. A loopback device plays only as it is mixed,
    /// and a test mixes faster than real time: there the voice always waits, and so hears the same pieces
    /// at the same moments however fast the decoder runs.
    bool MustWait() const { return _context->isLoopback || kPieceCount - std::ssize(_idle) < kPiecesAFrame; }

    /// The next piece of samples, or none for now: none ready, the end of a clip that does not loop (which
    /// stays, for the loop may yet be switched on), or an error, after which the stream has ended. A call
    /// passes one end at most, so a damaged clip that decodes to nothing cannot hold the frame.
    const StreamDecoder::Piece* NextPiece(bool loop, bool wait) {
        for (bool passedEnd = false; _decoder;) {
            const StreamDecoder::Piece* piece = _decoder->Next(wait);
            if (!piece) return nullptr;
            if (piece->error) {
                ReportFailure(piece->error);
                return nullptr;
            }
            if (!piece->isEnd) return piece;
            if (!loop || std::exchange(passedEnd, true)) return nullptr;
            _decoder->Release();
        }
        return nullptr;
    }

    /// Errors are reported from the main thread, once; then the stream ends. The failure is a copy, as it
    /// lives in a piece of the decoder that ends here.
    void ReportFailure(std::exception_ptr failure) {
        _decoder.reset();
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            Errors::Report(error.what());
        }
    }

    std::unique_ptr<StreamDecoder> _decoder;
    std::array<ALuint, kPieceCount> _buffers{};
    std::vector<ALuint> _idle;
};

} // namespace

OpenAlDevice::OpenAlDevice(std::shared_ptr<OpenAlContext> context) : _context(std::move(context)) {}

std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenDefault() {
    // The limiter keeps a crowd of hits from clipping.
    constexpr std::array<ALCint, 5> kAttributes = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT,
                                                   ALC_TRUE};
    auto context = OpenAlContext::Open(alcOpenDevice(nullptr), kAttributes.data());
    if (context) GrowVoicesAhead();
    return std::unique_ptr<OpenAlDevice>(context ? new OpenAlDevice(context) : nullptr);
}

std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenLoopback() {
    constexpr std::array<ALCint, 7> kAttributes = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
        ALC_FLOAT_SOFT,           ALC_FREQUENCY, kLoopbackSampleRate};
    auto context = OpenAlContext::Open(alcLoopbackOpenDeviceSOFT(nullptr), kAttributes.data());
    if (context) context->isLoopback = true;
    return std::unique_ptr<OpenAlDevice>(context ? new OpenAlDevice(context) : nullptr);
}

std::unique_ptr<Voice> OpenAlDevice::Play(std::shared_ptr<const AudioClip> clip,
                                          const VoiceSettings& settings) {
    // A clip that decoding found damaged has been reported, and has nothing to play.
    if (!clip->isStreamed() && clip->samples().empty()) return nullptr;
    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0) return nullptr;

    const float share = ShareOfUnison(*clip);
    std::unique_ptr<AlVoice> voice;
    if (clip->isStreamed()) {
        voice = std::make_unique<AlStreamVoice>(_context, std::move(clip), source);
    } else {
        voice = std::make_unique<AlBufferVoice>(_context, std::move(clip), source);
    }
    voice->SetShare(share);
    voice->Update(settings);
    return voice;
}

float OpenAlDevice::ShareOfUnison(const AudioClip& clip) {
    if (std::exchange(_frame, Time::frameCount()) != Time::frameCount()) _startedInFrame.clear();
    const auto earlier = static_cast<float>(std::ranges::count(_startedInFrame, &clip));
    _startedInFrame.push_back(&clip);
    return std::sqrt(earlier + 1.0f) - std::sqrt(earlier);
}

std::vector<float> OpenAlDevice::Mix(int count) {
    std::vector<float> samples(static_cast<std::size_t>(count));
    alcRenderSamplesSOFT(_context->device, samples.data(), count);
    return samples;
}

} // namespace halvek
