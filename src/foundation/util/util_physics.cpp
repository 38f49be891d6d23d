/*
 * Names the jump's power and duration as its reflected fields.
 */
#include "foundation/util/util_physics.h"

#include "engine/reflect/fields.h"

namespace halvek {

void JumpData::Describe(Fields<JumpData>& fields) {
    HALVEK_FIELDS(fields, m_fPower, m_fDuration);
}

} // namespace halvek
