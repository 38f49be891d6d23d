#pragma once

#include "engine/widgets/pointer_event.h"
#include "foundation/events/event_ex.h"
#include "ui/common/ui_spine_model.h"

namespace halvek {

enum class CHARACTER_SPINE_ANI { IDLE, IDLE2, VICTORY, DEFEAT };

/// The owner of a character view, to which the view passes its touches.
class ICharacterUIEventHandler {
public:
    virtual void OnPointerDown(const PointerEvent& eventData) = 0;
    virtual void OnBeginDrag(const PointerEvent& eventData) = 0;
    virtual void OnDrag(const PointerEvent& eventData) = 0;
    virtual void OnEndDrag(const PointerEvent& eventData) = 0;

protected:
    virtual ~ICharacterUIEventHandler() = default;
};

/// A character on a screen, loaded in the background by its id. Touches pass through one that has no owner.
class UICharacterSpine : public UISpineModel, public IPressHandler, public IDragHandler {
public:
    static void Describe(Fields<UICharacterSpine>& fields);

    /// A hidden view loads when it is next shown.
    void Init(int argId, float argScale, Ref<ICharacterUIEventHandler> argEventHandler = {});
    bool isLoadComplete() const { return m_bLoadComplete; }

    using UISpineModel::PlayAnimation;
    /// Any but the idle loop plays once and then returns to it.
    void PlayAnimation(CHARACTER_SPINE_ANI argType);
    /// Plays now or, in place of any earlier reservation, when loading has finished.
    void ReservePlayAnimation(CHARACTER_SPINE_ANI argType);
    void AddAnimation(const std::string& animationName, bool loop, float delay, float timeScale);

    void ApplyScale() override;
    Vector2 boundExtend() const { return m_sizeBoundApply; }
    Rect boundBox() const { return Rectangle().LocalRect(); }

    bool TakesTouches() const override { return static_cast<bool>(m_eventHandler); }
    void OnPointerDown(const PointerEvent& eventData) override;
    void OnBeginDrag(const PointerEvent& eventData) override;
    void OnDrag(const PointerEvent& eventData) override;
    void OnEndDrag(const PointerEvent& eventData) override;

    std::string CharacterSpineModelFront = "CharacterSpine/{0}/ModelFront";

protected:
    void OnEnable() override;

private:
    void StartLoad();
    void StopLoad();
    Routine CoSetData(int id);
    void PlayOnceThenIdle(const std::string& name);

    /// In the parent's units.
    Vector2 m_sizeBoundExtend{0.0f};
    int m_iID = 0;
    Ref<ICharacterUIEventHandler> m_eventHandler;
    bool m_bLoadComplete = false;
    RoutineHandle m_coLoading;
    EventEx::Type<> m_onLoadComplete;
};

} // namespace halvek
