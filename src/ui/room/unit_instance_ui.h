#pragma once

#include "engine/math/rect.h"

namespace halvek {

class Transform;
struct PointerEvent;

enum class UNIT_EFFECT_TYPE { NEW, SUMMON, MERGE, TARGET, TARGET_RED, TARGET_GREEN };

/// A unit's figure, as rooms and team slots see it.
class IUnitInstanceUI {
public:
    virtual int characterID() const = 0;
    virtual Transform& transform() const = 0;
    virtual Rect worldBoundBox() const = 0;
    virtual void OnDrag(const PointerEvent& eventData) = 0;

protected:
    virtual ~IUnitInstanceUI() = default;
};

} // namespace halvek
