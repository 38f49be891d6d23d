/*
 * Builds the table of clips by id when the manager awakes, and at each stage start picks the music
 * for the profile's current element.
 */
#include "game/stage/feedback/halvek_sound_manager.h"

#include "game/data/profile/user_manager.h"
#include "game/stage/flow/game_scene.h"

namespace halvek {

void HalvekSoundManager::Describe(Fields<HalvekSoundManager>& fields) {
    fields.Base<SoundManager>();
    HALVEK_FIELDS(fields, m_lstSoundData, m_lstUISoundData, m_audioElementBGMs);
}

void HalvekSoundManager::OnAwake() {
    SoundManager::OnAwake();
    for (const auto* list : {&m_lstSoundData, &m_lstUISoundData}) {
        for (const SoundData& sound : *list) {
            // On a shared id the later entry wins, so a UI sound replaces one from the first list.
            if (!sound.isEmpty()) s_dicAudioResources[sound.ID()] = sound.audioClip();
        }
    }
}

void HalvekSoundManager::OnStart() {
    GameScene::onStartStage.Add({this, &HalvekSoundManager::OnStartStage});
}

void HalvekSoundManager::OnQuit() {
    GameScene::onStartStage.Delete({this, &HalvekSoundManager::OnStartStage});
}

void HalvekSoundManager::OnStartStage() {
    PlayBGM(UserManager::currentStageElement());
}

void HalvekSoundManager::PlayBGM(CharacterElement argElement) {
    // The element is recorded even if it has no track, so going from one with music to one without
    // and back calls PlayMusic again. None is the initial value, so asking for it first does
    // nothing.
    if (std::exchange(m_elementBGM, argElement) == argElement) return;
    const auto index = static_cast<std::size_t>(argElement);
    if (index < m_audioElementBGMs.size() && m_audioElementBGMs[index]) PlayMusic(m_audioElementBGMs[index]);
}

} // namespace halvek
