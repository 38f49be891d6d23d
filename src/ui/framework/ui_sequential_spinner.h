#pragma once

#include "framework/sound/sound_object.h"
#include "ui/framework/ui_spinner.h"

namespace halvek {

/// A prize that a highlight runs over.
class UISequentialSpinItem : public Component {
public:
    static void Describe(Fields<UISequentialSpinItem>& fields) {
        HALVEK_FIELDS(fields, m_objSelected, m_objRewarded);
    }

    virtual void SetRewarded(bool bRewarded) {
        if (m_objRewarded) m_objRewarded->SetActive(bRewarded);
    }
    virtual void SetSelected(bool bSelected) {
        if (m_objSelected) m_objSelected->SetActive(bSelected);
    }

private:
    Ref<Object> m_objSelected;
    Ref<Object> m_objRewarded;
};

/// Moves a highlight from item to item, ever more slowly, until it stops on the chosen one.
template <std::derived_from<UISequentialSpinItem> T = UISequentialSpinItem>
class UISequentialSpinner : public UISpinner {
public:
    static void Describe(Fields<UISequentialSpinner>& fields) {
        fields.Name("UISequentialSpinner").template Base<UISpinner>();
        HALVEK_FIELDS(fields, m_lstItems, m_soundObject, m_audioSelected, m_audioRewarded);
    }

    /// A spin in progress is dropped without its callback, and so is one over no items.
    void Spin(int iFinalIndex, EventEx::On<> onFinished = {}) {
        StopCo(false);
        if (m_lstItems.empty()) return;
        StartCo(CoSpin(StepCount(iFinalIndex, m_lstItems.size())), std::move(onFinished));
    }

    void PlaySound(const Asset<AudioClip>& audioClip) {
        if (m_soundObject && audioClip) m_soundObject->PlayOnce(audioClip);
    }

protected:
    std::vector<Ref<T>> m_lstItems;

private:
    T& ItemAt(int step) const { return *m_lstItems[std::abs(step) % m_lstItems.size()]; }

    Routine CoSpin(int steps) {
        // A spin that was dropped has left its highlight behind.
        ItemAt(_reached).SetSelected(false);
        _reached = 0;
        const double start = currentTime();
        while (const std::optional<float> distance = Covered(static_cast<float>(steps), start)) {
            if (const int step = std::abs(FloorToInt(*distance)); step > _reached) {
                ItemAt(std::exchange(_reached, step)).SetSelected(false);
                ItemAt(step).SetSelected(true);
                PlaySound(m_audioSelected);
            }
            co_yield NextFrame;
        }
        ItemAt(_reached).SetSelected(false);
        ItemAt(steps).SetRewarded(true);
        PlaySound(m_audioRewarded);
    }

    Ref<SoundObject> m_soundObject;
    Asset<AudioClip> m_audioSelected;
    Asset<AudioClip> m_audioRewarded;
    int _reached = 0;
};

} // namespace halvek
