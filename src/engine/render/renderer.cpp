/*
 * Makes the sorting order the one field that `Renderer` itself describes.
 */
#include "engine/render/renderer.h"

namespace halvek {

void Renderer::Describe(Fields<Renderer>& fields) {
    HALVEK_FIELDS(fields, _sortingOrder);
}

} // namespace halvek
