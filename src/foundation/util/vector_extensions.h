#pragma once

#include "engine/math/vector.h"
#include "foundation/data/binary_formatter.h"

namespace halvek {

namespace Vector2Extensions {

/// Has a vector stored as its single-precision members "x" and "y".
void AddVector2Surrogate(SurrogateSelector& ss);
BinaryFormatter CreateBinaryFormatter();

} // namespace Vector2Extensions

namespace Vector3Extensions {

inline Vector3 NewSetX(const Vector3& source, float fValue) {
    return {fValue, source.y, source.z};
}
inline Vector3 NewSetY(const Vector3& source, float fValue) {
    return {source.x, fValue, source.z};
}
inline Vector3 NewSetZ(const Vector3& source, float fValue) {
    return {source.x, source.y, fValue};
}
inline Vector3 NewAddX(const Vector3& source, float fValue) {
    return NewSetX(source, source.x + fValue);
}
inline Vector3 NewAddY(const Vector3& source, float fValue) {
    return NewSetY(source, source.y + fValue);
}
inline Vector3 NewAddZ(const Vector3& source, float fValue) {
    return NewSetZ(source, source.z + fValue);
}

/// Each angle from -180 to 180 degrees.
Vector3 MakeMinAngle(const Vector3& source);

/// Has a vector stored as its single-precision members "x", "y" and "z".
void AddVector3Surrogate(SurrogateSelector& ss);
BinaryFormatter CreateBinaryFormatter();

} // namespace Vector3Extensions
} // namespace halvek
