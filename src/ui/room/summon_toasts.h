#pragma once

#include "ui/framework/ui_noti_base.h"

namespace halvek {

/// Tells that a summon was refused for want of room.
class UINotiFullRoom : public UINotiBase {
protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnFullRoom() { Play(); }
};

/// Tells that a summon was refused for want of a point.
class UINotiSummonNotReady : public UINotiBase {
protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnSummonNotReady() { Play(); }
};

} // namespace halvek
