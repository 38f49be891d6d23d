#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/reflect/fields.h"
#include "engine/resources/asset.h"

namespace halvek {

/// A clip and the id by which the game asks for it.
struct SoundData {
    static void Describe(Fields<SoundData>& fields) { HALVEK_FIELDS(fields, m_szID, m_audioClip); }

    const std::string& ID() const { return m_szID; }
    const Asset<AudioClip>& audioClip() const { return m_audioClip; }
    bool isEmpty() const { return m_szID.empty() || !m_audioClip; }

    std::string m_szID;
    Asset<AudioClip> m_audioClip;
};

} // namespace halvek
