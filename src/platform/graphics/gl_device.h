#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/graphics_device.h"
#include "platform/graphics/gl_program.h"

namespace halvek {

/// Paints draw lists with OpenGL ES 3. A context must be current for as long as the device lives.
class GlDevice : public GraphicsDevice {
public:
    GlDevice();
    ~GlDevice() override;

    /// Paints into `area` of the window, and the bars around it.
    void Paint(const DrawList& list, const PixelRect& area);

    Bitmap Capture(const DrawList& list, int width, int height) override;

private:
    void Bind(const Texture& texture, std::size_t unit);
    const GlProgram& ProgramFor(std::size_t textureCount);

    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    std::array<std::optional<GlProgram>, DrawList::kTexturesPerBatch> _programs;
    /// Textures can outlive the context; by this they know whether their copy still exists.
    std::shared_ptr<const bool> _lifetime = std::make_shared<bool>();
};

} // namespace halvek
