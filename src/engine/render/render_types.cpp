/*
 * Registers the camera, the three renderers and the text mesh as component types, in a single
 * call.
 */
#include "engine/render/render_types.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/text/text_mesh.h"

namespace halvek {

void RegisterRenderTypes() {
    Types::Register<Camera, MeshRenderer, SpriteRenderer, TrailRenderer, TextMesh>();
}

} // namespace halvek
