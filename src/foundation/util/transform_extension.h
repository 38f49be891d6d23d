#pragma once

#include "engine/scene/transform.h"
#include "foundation/util/util_physics.h"

namespace halvek {

class RectTransform;

/// Routines that change a transform over scaled frame time, and may also be stepped by hand.
///
/// Nothing moves in the first step, unless the duration is 0 or less: then the end value is set at once.
/// A routine ends when its transform, or the one it follows, is gone.
namespace TransformExtension {

Routine CoMoveTo(Ref<Transform> transform, Vector3 destination, float speed);
Routine CoMoveFor(Ref<Transform> transform, Vector3 destination, float duration);
Routine CoMoveFor(Ref<Transform> transform, Ref<Transform> destination, float duration, Vector3 offset = {});

/// An arc in x and y; z stays as it was.
Routine CoJumpFor(Ref<Transform> transform, Vector3 destination, JumpData jumpData);

Routine CoScaleFor(Ref<Transform> transform, float fScale, float duration);
Routine CoScaleFor(Ref<Transform> transform, Vector3 destScale, float duration);

/// From the present angles, taken between -180 and 180, to `destRotation` as given, so it can make whole
/// turns.
Routine CoRotateFor(Ref<Transform> transform, Vector3 destRotation, float duration);
Routine CoRotateFor(Ref<Transform> transform, Quaternion destRotation, float duration);

Routine CoSizingFor(Ref<RectTransform> transform, Vector3 destSize, float duration);

/// Every descendant, but not `source` itself.
void SetChildLayer(Ref<Transform> source, RenderLayer argLayer);

} // namespace TransformExtension
} // namespace halvek
