/*
 * Plays a toast when UnitGenerator reports a refused summon, with one class for each reason. Each
 * hooks its event in OnStart and must remove the same object and method pair in OnDestroy, as the
 * event outlives the toast.
 */
#include "ui/room/summon_toasts.h"

#include "game/data/profile/unit_generator.h"

namespace halvek {

void UINotiFullRoom::OnStart() {
    UINotiBase::OnStart();
    UnitGenerator::onFullRoom.Add({this, &UINotiFullRoom::OnFullRoom});
}

void UINotiFullRoom::OnDestroy() {
    UINotiBase::OnDestroy();
    UnitGenerator::onFullRoom.Delete({this, &UINotiFullRoom::OnFullRoom});
}

void UINotiSummonNotReady::OnStart() {
    UINotiBase::OnStart();
    UnitGenerator::onSummonNotReady.Add({this, &UINotiSummonNotReady::OnSummonNotReady});
}

void UINotiSummonNotReady::OnDestroy() {
    UINotiBase::OnDestroy();
    UnitGenerator::onSummonNotReady.Delete({this, &UINotiSummonNotReady::OnSummonNotReady});
}

} // namespace halvek
