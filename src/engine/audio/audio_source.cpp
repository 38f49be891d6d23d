/*
 * Keeps a list of sounds on the game's clock and has the device's voices follow it. Begin adds a
 * sound, LateUpdate moves each one on and drops those that are done, and every change of volume,
 * pitch or pause is passed on through SettingsOf. A sound without a voice runs its course in the
 * same way, so what counts as playing does not depend on a device.
 */
#include "engine/audio/audio_source.h"

#include "engine/core/service.h"
#include "engine/scene/loop.h"
#include "engine/time/time.h"

#include <algorithm>

namespace halvek {
namespace {

// Kept above zero so that a playing sound always moves forward and can reach its end.
constexpr float kLowestPitch = 0.01f;
constexpr float kHighestPitch = 3.0f;

} // namespace

void AudioSource::Describe(Fields<AudioSource>& fields) {
    HALVEK_FIELDS(fields, _clip, _volume, _pitch, _loop, _playOnAwake);
    HALVEK_ACTIONS(fields, Play, Stop);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    UpdateVoices();
}

void AudioSource::SetPitch(float pitch) {
    _pitch = std::clamp(pitch, kLowestPitch, kHighestPitch);
    UpdateVoices();
}

bool AudioSource::isPlaying() const {
    return std::ranges::any_of(_sounds, [](const Sound& sound) { return !sound.isOver && !sound.isPaused; });
}

void AudioSource::PlayDelayed(float seconds) {
    // A new main sound replaces the old one, even one still waiting for its delay, while one-shots
    // play on.
    std::erase_if(_sounds, [](const Sound& sound) { return !sound.isOneShot; });
    Begin({.clip = _clip.Get(), .delay = seconds});
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& clip, float volumeScale) {
    Begin({.clip = clip.Get(), .isOneShot = true, .volumeScale = std::max(0.0f, volumeScale)});
}

void AudioSource::Stop() {
    _sounds.clear();
}

void AudioSource::Pause() {
    SetPaused(true);
}

void AudioSource::UnPause() {
    SetPaused(false);
}

void AudioSource::OnEnable() {
    if (_playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnAppPause(bool) {
    // LateUpdate returns early while the loop is paused, so the voices must hear of the pause
    // here.
    UpdateVoices();
}

void AudioSource::LateUpdate() {
    if (_sounds.empty() || Loop::isPaused()) return;
    for (Sound& sound : _sounds) Advance(sound, Time::unscaledDeltaTime());
    UpdateVoices();
    // A sound that is over stays until its voice has ended too, as erasing it sooner would cut off
    // the last moment. Without a voice it goes at once.
    std::erase_if(_sounds, [](const Sound& sound) {
        return sound.isOver && (!sound.voice || sound.voice->HasEnded());
    });
}

void AudioSource::Begin(Sound sound) {
    if (!sound.clip || !isActiveAndEnabled()) return;
    if (sound.delay <= 0.0) OpenVoice(sound);
    _sounds.push_back(std::move(sound));
    ++_playCount;
}

void AudioSource::Advance(Sound& sound, double seconds) const {
    if (sound.isPaused || sound.isOver) return;
    if (sound.delay > 0.0) {
        sound.delay -= seconds;
        // The sound starts at position 0 in the frame that uses up the delay: a delay of 0.1 s
        // with frames of 0.04 s ends in the third, and the 0.02 s left over are dropped.
        if (sound.delay <= 0.0) OpenVoice(sound);
        return;
    }
    sound.position += seconds * _pitch;
    if (sound.position < sound.clip->length()) return;
    sound.isOver = !SettingsOf(sound).loop;
    // Carries the surplus into the next round of a loop: at 1.9 s of a 2 s clip, a frame of 0.1 s
    // at pitch 2 reaches 2.1 s and goes on from 0.1 s.
    sound.position -= sound.clip->length();
}

void AudioSource::OpenVoice(Sound& sound) const {
    if (AudioDevice* device = Service<AudioDevice>::Find())
        sound.voice = device->Play(sound.clip, SettingsOf(sound));
}

void AudioSource::UpdateVoices() {
    for (Sound& sound : _sounds) {
        if (sound.voice) sound.voice->Update(SettingsOf(sound));
    }
}

void AudioSource::SetPaused(bool paused) {
    for (Sound& sound : _sounds) sound.isPaused = paused;
    UpdateVoices();
}

VoiceSettings AudioSource::SettingsOf(const Sound& sound) const {
    return {.volume = _volume * sound.volumeScale,
            .pitch = _pitch,
            .loop = _loop && !sound.isOneShot && !sound.isOver,
            .paused = sound.isPaused || Loop::isPaused()};
}

} // namespace halvek
