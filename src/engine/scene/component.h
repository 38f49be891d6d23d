#pragma once

#include <array>

#include "engine/core/block_store.h"
#include "engine/core/handler.h"
#include "engine/reflect/fields.h"
#include "engine/routines/routine.h"
#include "engine/scene/object.h"

namespace halvek {

/// A piece of behaviour on an object. Its fields are set before `OnCreate`, so do the work there and not in
/// a constructor. An exception that leaves a callback is reported, and the game goes on.
class Component : public Tracked {
public:
    Component() = default;
    /// For the kinds of component that painting looks for.
    explicit Component(PaintRole role) : _paintRole(role) {}
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// From shared pages, so that a scene's parts lie together; see `BlockStore`.
    static void* operator new(std::size_t size) { return BlockStore::ForScene().Allocate(size); }
    static void operator delete(void* component, std::size_t size) {
        BlockStore::ForScene().Free(component, size);
    }
    static void* operator new(std::size_t size, std::align_val_t align) {
        return ::operator new(size, align);
    }
    static void operator delete(void* component, std::align_val_t align) {
        ::operator delete(component, align);
    }

    Object& object() const { return *_object; }
    Transform& transform() const { return _object->transform(); }

    template <class T>
    Ref<T> GetComponent() const {
        return _object->GetComponent<T>();
    }

    bool enabled() const { return _enabled; }
    /// Disabling also ends the component's routines.
    void SetEnabled(bool enabled);

    /// True from `OnEnable` until `OnDisable`.
    bool isActiveAndEnabled() const { return _live; }

    /// Runs the routine's first step now. Does nothing on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// The description of its own class, and its fields as a value of that class.
    const TypeInfo& typeInfo() const { return *_type; }
    AnyValue AsValue() { return {dynamic_cast<void*>(this), _type}; }

protected:
    /// Once, inside the call that first makes the object active, whether or not the component is enabled.
    /// In a tree children are created before their parent, and all are created before any is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first step.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class Scene;
    friend class Scheduler;

    enum Step { kFixedStep, kFrameStep, kLateStep, kStepCount };
    static constexpr int kUnlisted = -1;
    static constexpr int kNotWanted = -2;

    // These three are private so that only the scene reaches the defaults, which take the component off that
    // step's list for good.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();

    enum class Stage : std::uint8_t { Built, Creating, Created, Destroyed };

    /// Brings the callbacks in line with the state of the object.
    void Create();
    void SyncEnabled();
    void SetLive(bool live);
    void Finish();

    template <class Callback>
    void Guarded(Callback&& callback) {
        try {
            callback();
        } catch (...) {
            ReportCaught();
        }
    }
    void ReportCaught() const;

    Object* _object = nullptr;
    const TypeInfo* _type = nullptr;
    RoutineTask* _routines = nullptr;
    std::array<int, kStepCount> _stepSlots{kUnlisted, kUnlisted, kUnlisted};
    Stage _stage = Stage::Built;
    bool _enabled = true;
    bool _live = false;
    bool _started = false;
    std::uint8_t _paintRole = kPaintsNothing;
};

} // namespace halvek
