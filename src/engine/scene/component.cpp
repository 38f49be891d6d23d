/*
 * Makes a component's callbacks follow from three things: whether its object is active in the
 * hierarchy, whether it is enabled, and whether it was created. `Create` has to come before
 * `SyncEnabled`, which works out the wanted state and leaves it to `SetLive` to act on a change.
 * `Finish` ends the sequence.
 */
#include "engine/scene/component.h"

#include "engine/core/errors.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/scene.h"

namespace halvek {

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (!enabled) StopAllRoutines();
    // Without an object, as in a constructor, only the flag is kept; a later sync reads it.
    if (_object) SyncEnabled();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object->activeInHierarchy() || _stage == Stage::Destroyed) return {};
    return Scheduler::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    // Most components that are hidden or destroyed have no routine, and need not reach the scheduler.
    if (_routines) Scheduler::StopAll(*this);
}

void Component::FixedUpdate() {
    Scene::Drop(*this, kFixedStep);
}

void Component::Update() {
    Scene::Drop(*this, kFrameStep);
}

void Component::LateUpdate() {
    Scene::Drop(*this, kLateStep);
}

void Component::Create() {
    if (_stage != Stage::Built || !_object->activeInHierarchy()) return;
    // Not yet `Created`, so a `SyncEnabled` reached from inside `OnCreate` does not enable the
    // component, and a nested `Create` returns at once.
    _stage = Stage::Creating;
    Guarded([this] { OnCreate(); });
    _stage = Stage::Created;
}

void Component::SyncEnabled() {
    const bool active = _object->activeInHierarchy();
    if (!active) StopAllRoutines();

    SetLive(active && _enabled && _stage == Stage::Created);
}

void Component::SetLive(bool live) {
    if (live == _live) return;
    _live = live;
    if (live) {
        Scene::List(*this);
        Guarded([this] { OnEnable(); });
    } else {
        Scene::Unlist(*this);
        Guarded([this] { OnDisable(); });
    }
}

void Component::Finish() {
    // With the stage at `Destroyed`, `SyncEnabled` below works out false, so a live component gets
    // `OnDisable` before `OnDestroy`.
    const bool wasCreated = std::exchange(_stage, Stage::Destroyed) == Stage::Created;
    StopAllRoutines();
    SyncEnabled();
    if (wasCreated) Guarded([this] { OnDestroy(); });
}

void Component::ReportCaught() const {
    Errors::ReportCaught(_object->Path() + " (" + _type->name + ")");
}

} // namespace halvek
