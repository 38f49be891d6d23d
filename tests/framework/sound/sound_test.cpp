/*
 * Follows sounds from a request to the audio device, with a fake device that lists what was
 * started. A group hands each clip to one of its free sources, the manager answers requests by
 * name, and the widgets call for their clip on a click or a switch. The on and off switches are
 * static and lie over all of these, so several tests set them before the manager exists or flip
 * them while something plays.
 */
#include "engine/widgets/button.h"
#include "framework/framework_types.h"
#include "framework/sound/sound_manager.h"
#include "framework/sound/sound_object_group.h"
#include "support/engine_test.h"
#include "support/fake_platform.h"
#include "support/test_paths.h"

namespace halvek {
namespace {

class SoundTest : public EngineTest {
protected:
    using TYPE = SoundObjectBase::TYPE;

    SoundTest() { RegisterFrameworkTypes(); }

    FakePlatform _platform;
    // Refers into the fake platform, which is therefore declared first.
    std::vector<FakeAudioDevice::Started>& _started = _platform.audio->started;
};

TEST_F(SoundTest, AGroupSharesItsSourcesAndPlaysNothingWhileSwitchedOff) {
    const auto group =
        Build(R"({"SoundObjectGroup": {}, "AudioSource": {}, "children": {"More": {"AudioSource": {}}}})")
            ->GetComponent<SoundObjectGroup>();
    const auto clip = MakeTone("hit", 0.5);

    EXPECT_FALSE(group->PlayOnce(nullptr));
    const Ref<AudioSource> looping = group->PlayLoop(clip);
    const Ref<AudioSource> once = group->PlayOnce(clip);
    ASSERT_TRUE(looping && once && looping != once);
    // The group has two sources, its own and that of its child, and both are busy now.
    EXPECT_FALSE(group->PlayOnce(clip));
    RunSeconds(1);
    // The half-second clip has ended, so its source is free again, while the other one is still
    // looping.
    EXPECT_EQ(group->PlayOnce(clip), once);

    SoundObjectBase::SetOn(TYPE::SOUNDS, false);
    EXPECT_FALSE(looping->isPlaying());
    EXPECT_FALSE(group->PlayOnce(clip));
    SoundObjectBase::SetOn(TYPE::SOUNDS, true);
    // Switching off also stopped the loop, so both sources are free and only the third request
    // fails.
    EXPECT_TRUE(group->PlayOnce(clip) && group->PlayOnce(clip));
    EXPECT_FALSE(group->PlayOnce(clip));
}

TEST_F(SoundTest, TheShippedManagerHonoursSwitchesStoredEarlierAndFadesWithDistance) {
    Resources::Mount(SourcePath("content"));
    // Both switches are off before the manager is created, so it has to start out silent.
    SoundObjectBase::SetOn(TYPE::MUSIC, false);
    SoundObjectBase::SetOn(TYPE::SOUNDS, false);
    Instantiate(*Templates::Load("System/Sound"));

    SoundManager::ReqPlayMusic(MakeTone("music", 1));
    SoundManager::ReqPlayEffect("UI_Open");
    EXPECT_FALSE(SoundManager::ReqPlayEffectGroup("UI_Open"));
    // Restoring the stored switches must not start anything either, as both are stored as off.
    SoundObjectBase::RestoreSetting();
    EXPECT_THAT(_started, testing::IsEmpty());

    SoundObjectBase::SetOn(TYPE::MUSIC, true);
    // A second switch to on must not start the same track again.
    SoundObjectBase::SetOn(TYPE::MUSIC, true);
    ASSERT_EQ(_started.size(), 1u) << "the track chosen in silence starts, once";
    EXPECT_TRUE(_started[0].clip == "music" && _started[0].settings.loop);

    SoundObjectBase::SetOn(TYPE::SOUNDS, true);
    EXPECT_FALSE(SoundManager::ReqPlayEffectGroup("NoSuchSound"));
    // A sound nearer than zero keeps full volume. One that is too far away still starts, at volume
    // 0, so the request counts as granted.
    for (const auto& [distance, volume] : {std::pair{-10.f, 1.f}, {185.f, 0.5f}, {900.f, 0.f}}) {
        ASSERT_TRUE(SoundManager::ReqPlayEffectGroupDistance("UI_Open", distance));
        EXPECT_EQ(_started.back().settings.volume, volume);
    }

    SoundObjectBase::ManualSetting(false);
    EXPECT_FALSE(SoundManager::ReqPlayEffectGroup("UI_Open"));
    // The manual setting silences effects without changing the player's own switch.
    EXPECT_TRUE(SoundObjectBase::IsOn(TYPE::SOUNDS));
}

TEST_F(SoundTest, ControlsPlayTheirClipOnAClickAndOnSwitchingOn) {
    Resources::Mount(SourcePath("content"));
    Instantiate(*Templates::Load("System/Sound"));
    const Ref<Object> control = Build(R"({"Button": {}, "UIClickSound": {"m_audioClip": "UI_Click"},
                                          "Toggle": {}, "UIToggleSound": {"m_audioClip": "UI_Open"}})");
    RunFrames();
    // Drops whatever was started so far, so that the count below covers the controls alone.
    _started.clear();

    control->GetComponent<Button>()->onClick.Invoke();
    // Only switching on makes a sound, so with the click there are two.
    for (const bool on : {true, false}) control->GetComponent<Toggle>()->SetIsOn(on);
    ASSERT_EQ(_started.size(), 2u);
    EXPECT_THAT(_started[0].clip, testing::HasSubstr("UI_Click"));
    EXPECT_THAT(_started[1].clip, testing::HasSubstr("UI_Open"));
}

} // namespace
} // namespace halvek
