#pragma once

#include "framework/sound/sound_data.h"
#include "framework/sound/sound_manager.h"
#include "game/data/types/character_element.h"

namespace halvek {

/// The game's sound manager: knows clips by id, and plays the music of the element whose stages are played.
class HalvekSoundManager : public SoundManager {
public:
    static void Describe(Fields<HalvekSoundManager>& fields);

    /// The music goes on when the element is the same as before, or has none of its own.
    void PlayBGM(CharacterElement argElement);

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnQuit() override;

private:
    void OnStartStage();

    std::vector<SoundData> m_lstSoundData;
    std::vector<SoundData> m_lstUISoundData;
    /// By the element's number.
    std::vector<Asset<AudioClip>> m_audioElementBGMs;
    CharacterElement m_elementBGM = CharacterElement::None;
};

} // namespace halvek
