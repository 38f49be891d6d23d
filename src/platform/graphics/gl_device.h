#pragma once

#include <memory>

#include "engine/render/draw_list.h"
#include "engine/render/graphics_device.h"
#include "platform/graphics/gl_program.h"

namespace halvek {

/// Paints draw lists with OpenGL ES 3. A context must be current for as long as the device lives.
class GlDevice : public GraphicsDevice {
public:
    /// A software driver pays for every sampler of a shader at every pixel, and little for a draw call, so
    /// there a batch is best split into one call for each run of a texture.
    enum class Batches { SplitOnSoftware, Whole };

    explicit GlDevice(Batches batches = Batches::SplitOnSoftware);
    ~GlDevice() override;

    /// Paints into `area` of the window, and the bars around it.
    void Paint(const DrawList& list, const PixelRect& area);

    /// Paints a picture of that size into a framebuffer that the device keeps, as a frame of a window would
    /// be painted, and reads nothing back.
    void PaintOffscreen(const DrawList& list, int width, int height);

    /// Copies the texture to the driver and draws with it once, covering no pixel: a driver may build the
    /// code that samples a kind of texture only when it first draws with one, which can take several frames'
    /// time. A device that draws whole batches also builds and draws with one more of its programs.
    void Prepare(const Texture& texture) override;
    Bitmap Capture(const DrawList& list, int width, int height) override;

private:
    class OffscreenTarget;

    void PaintIntoTarget(const DrawList& list, int width, int height);
    void PaintWhole(const DrawList& list, const DrawList::Batch& batch);
    void PaintSplit(const DrawList& list, const DrawList::Batch& batch);
    void Bind(const Texture& texture, std::size_t unit);
    /// Draws one triangle that covers no pixel with the program for that many textures, into the window's
    /// framebuffer and into the picture's, if there is one.
    void DrawNothingInEach(std::size_t textureCount);
    void DrawNothing(std::size_t textureCount);
    const GlProgram& ProgramFor(std::size_t textureCount);

    bool _splitsBatches;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    std::array<std::optional<GlProgram>, DrawList::kTexturesPerBatch> _programs;
    /// Up to how many textures the programs that `Prepare` has drawn with take. It draws with the one for a
    /// single texture at every page.
    std::size_t _preparedPrograms = 1;
    std::unique_ptr<OffscreenTarget> _target;
    /// Textures can outlive the context; by this they know whether their copy still exists.
    std::shared_ptr<const bool> _lifetime = std::make_shared<bool>();
};

} // namespace halvek
