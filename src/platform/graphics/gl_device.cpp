/*
 * Paints draw lists with OpenGL ES 3, into the window's framebuffer or an offscreen one. Paint
 * uploads a list's vertices and indices once, then draws its batches in order, either whole with
 * several textures or split into runs of one texture. Bind gives each texture a copy on the device
 * and refreshes it when its revision has moved on, while Prepare does such work ahead of the frame
 * that needs it. One vertex array, one vertex buffer and one index buffer stay bound from the
 * constructor on, and every method relies on that.
 */
#include "platform/graphics/gl_device.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace halvek {
namespace {

// The device's copy of a texture, owned by the texture, which may outlive the device. The weak
// pointer tells whether that device still exists; once it has gone, the name means nothing to a
// later one and must not be deleted there.
struct GlTexture : Texture::DeviceCopy {
    explicit GlTexture(std::weak_ptr<const bool> owner) : device(std::move(owner)) {
        glGenTextures(1, &name);
    }

    ~GlTexture() override {
        if (!device.expired()) glDeleteTextures(1, &name);
    }

    std::weak_ptr<const bool> device;
    GLuint name = 0;
    unsigned revision = 0;
};

void UploadColors(const Texture& texture) {
    // Made with the pixels, often on another thread, rather than by the driver, which may make them on this
    // one: a software driver spent over a third of the launch on the halvings.
    const std::vector<Bitmap> levels = texture.ReadMipmaps();
    for (std::size_t level = 0; level < levels.size(); ++level) {
        const Bitmap& copy = levels[level];
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA8, copy.width, copy.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, copy.pixels.data());
    }
    // Tells the driver where the chain ends, so that one that stops short of a single pixel still
    // counts as complete: with 3 levels the last is 2.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels.size()) - 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    texture.Repeats() ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
}

void UploadCoverage(const Texture& texture) {
    const std::span<const std::uint8_t> pixels = texture.Pixels();
    const std::vector<std::uint8_t> decoded =
        pixels.empty() ? texture.ReadPixels() : std::vector<std::uint8_t>();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.Width(), texture.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 pixels.empty() ? decoded.data() : pixels.data());
    // The default filter expects mipmaps, and with only level 0 present the texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // The one stored channel is read as all four, so a coverage of 0.5 samples as (0.5, 0.5, 0.5,
    // 0.5): white already multiplied by its alpha, as the blending expects.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

/// Only the blocks written since the copy was made, as a glyph page gains a few glyphs at a time. False
/// when the copy must be made afresh.
bool UploadChanges(const Texture& texture, unsigned copied) {
    const std::span<const std::uint8_t> pixels = texture.Pixels();
    if (texture.PixelFormat() != Texture::Format::Coverage || pixels.empty()) return false;
    const std::optional<std::span<const Texture::Change>> changes = texture.ChangesSince(copied);
    if (!changes) return false;
    // The blocks are read straight out of the full page, so the driver must step a whole page
    // width from row to row. In a page 256 wide, a change at x 10, y 2 starts at byte 2 * 256 + 10
    // = 522.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.Width());
    for (const Texture::Change& change : *changes) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, change.x, change.y, change.width, change.height, GL_RED,
                        GL_UNSIGNED_BYTE, pixels.data() + change.y * texture.Width() + change.x);
    }
    // Other uploads pass tightly packed rows and count on the default of 0, which takes the row
    // length from the width of the upload.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    return true;
}

void Upload(const Texture& texture) {
    (texture.PixelFormat() == Texture::Format::Rgba ? UploadColors : UploadCoverage)(texture);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, texture.Repeats() ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

// While a buffer is bound, OpenGL takes the pointer argument as a byte offset into it, so nothing
// is ever read through this pointer.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// Counts in indices, not bytes or triangles: a first of 6 becomes an offset of 24 bytes.
void DrawIndices(std::size_t first, std::size_t count) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   BufferOffset(first * sizeof(std::uint32_t)));
}

bool IsSoftwareDriver() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe") ||
                    std::strstr(name, "SwiftShader"));
}

// The vertex buffer must be bound when this runs, as each attribute remembers the buffer bound at
// that moment. Color and tint bytes are scaled so that 255 arrives as 1.0, while the texture slot
// goes through the integer call and reaches the shader as a whole number.
void DescribeVertices() {
    constexpr GLsizei stride = sizeof(Vertex);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(Vertex, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, BufferOffset(offsetof(Vertex, color)));
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, BufferOffset(offsetof(Vertex, tint)));
    glVertexAttribIPointer(4, 1, GL_UNSIGNED_INT, stride, BufferOffset(offsetof(Vertex, textureSlot)));
    for (GLuint attribute = 0; attribute <= 4; ++attribute) glEnableVertexAttribArray(attribute);
}

// OpenGL reads pictures from the bottom row up, so the rows are swapped end for end. Of 5 rows, 0
// trades with 4 and 1 with 3, and the middle one stays.
void FlipRows(Bitmap& bitmap) {
    const auto row = [&](int y) { return bitmap.pixels.begin() + y * bitmap.width * Bitmap::kChannels; };
    for (int y = 0; y < bitmap.height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(bitmap.height - 1 - y));
}

} // namespace

/// A picture-sized framebuffer that is drawn into for as long as it lives.
class GlDevice::OffscreenTarget {
public:
    OffscreenTarget(int width, int height) : width(width), height(height) {
        glGenRenderbuffers(1, &_colors);
        glBindRenderbuffer(GL_RENDERBUFFER, _colors);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glGenFramebuffers(1, &_framebuffer);
        // The new framebuffer must be bound for the attachment below to go to it, and it is still
        // bound when the constructor returns.
        Bind();
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colors);
    }

    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    ~OffscreenTarget() {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &_framebuffer);
        glDeleteRenderbuffers(1, &_colors);
    }

    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer); }

    const int width;
    const int height;

private:
    GLuint _framebuffer = 0;
    GLuint _colors = 0;
};

GlDevice::GlDevice(Batches batches)
    : _splitsBatches(batches == Batches::SplitOnSoftware && IsSoftwareDriver()) {
    glGenVertexArrays(1, &_vertexArray);
    // Bound before the index buffer, because the vertex array records that binding along with the
    // attributes.
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    DescribeVertices();

    // Coverage textures have one byte a pixel, so their rows need not be a multiple of the default
    // 4 bytes; with that default, a width of 5 would be read as 8 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glEnable(GL_BLEND);
    // Takes colors as already multiplied by alpha: the source is added as it is, over what its
    // alpha leaves of the picture below.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // A driver that cannot compile the shader should say so at start-up.
    ProgramFor(1);
}

GlDevice::~GlDevice() {
    _target.reset();
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

void GlDevice::Paint(const DrawList& list, const PixelRect& area) {
    const Color background = list.Background();
    // Clearing obeys the scissor, which still holds the last batch's clip or the empty box from
    // DrawNothing. Switched off, the clear reaches the whole framebuffer, also outside the area.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(background.r, background.g, background.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);

    glBufferData(GL_ARRAY_BUFFER, list.Vertices().size_bytes(), list.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.Indices().size_bytes(), list.Indices().data(), GL_STREAM_DRAW);
    for (const DrawList::Batch& batch : list.Batches()) {
        const View& view = list.Views()[batch.view];
        glViewport(area.x + view.viewport.x, area.y + view.viewport.y, view.viewport.width,
                   view.viewport.height);
        glScissor(area.x + batch.clip.x, area.y + batch.clip.y, batch.clip.width, batch.clip.height);
        _splitsBatches ? PaintSplit(list, batch) : PaintWhole(list, batch);
    }
}

void GlDevice::PaintWhole(const DrawList& list, const DrawList::Batch& batch) {
    ProgramFor(batch.textureCount).Use(list.Views()[batch.view].worldToClip);
    // Each texture goes on the unit with the number of its slot, which is how the vertices refer
    // to it.
    for (std::size_t slot = 0; slot < batch.textureCount; ++slot) Bind(*batch.textures[slot], slot);
    DrawIndices(batch.firstIndex, batch.indexCount);
}

// Draws the batch as runs of triangles that share a texture, each run with its texture on unit 0.
// Triangles whose slots are 0, 0, 2, 0 make three draws, of 6, 3 and 3 indices. Runs are not
// merged across others, since blending depends on the order. The slot is read from a triangle's
// first vertex, so all three must agree.
void GlDevice::PaintSplit(const DrawList& list, const DrawList::Batch& batch) {
    ProgramFor(1).Use(list.Views()[batch.view].worldToClip);
    const auto slotAt = [&](std::size_t index) { return list.Vertices()[list.Indices()[index]].textureSlot; };
    const std::size_t end = batch.firstIndex + batch.indexCount;
    for (std::size_t first = batch.firstIndex, next = first; first < end; first = next) {
        while (next < end && slotAt(next) == slotAt(first)) next += 3;
        Bind(*batch.textures[slotAt(first)], 0);
        DrawIndices(first, next - first);
    }
}

Bitmap GlDevice::Capture(const DrawList& list, int width, int height) {
    PaintIntoTarget(list, width, height);

    Bitmap picture{width, height, std::vector<std::uint8_t>(width * height * Bitmap::kChannels)};
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    FlipRows(picture);
    return picture;
}

void GlDevice::PaintOffscreen(const DrawList& list, int width, int height) {
    PaintIntoTarget(list, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Sends the commands on their way without waiting for them to finish, as nothing here reads
    // the picture back.
    glFlush();
}

// Leaves the target bound when it succeeds, for the caller to read from before it binds the window's own
// again.
void GlDevice::PaintIntoTarget(const DrawList& list, int width, int height) {
    if (!_target || _target->width != width || _target->height != height) {
        // The old target goes first, so that two of them never take up memory at once.
        _target.reset();
        _target = std::make_unique<OffscreenTarget>(width, height);
        // Looks at the new target, which its constructor left bound. If it is incomplete, dropping
        // it binds the window's framebuffer again, and the next call starts from no target.
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            _target.reset();
            throw std::runtime_error("the graphics driver cannot make a picture of that size");
        }
    }
    _target->Bind();
    try {
        Paint(list, {0, 0, width, height});
    } catch (...) {
        // The target is kept for the next call, but the window's framebuffer must be back in place
        // before the error leaves.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        throw;
    }
}

void GlDevice::Prepare(const Texture& texture) {
    Bind(texture, 0);
    DrawNothingInEach(1);
    // Whole batches draw with a program for each number of textures, which would otherwise be built in the
    // frame that first needs it, in the middle of play: each page readies the program for one texture more,
    // with the page on each of its units.
    if (_splitsBatches || _preparedPrograms == DrawList::kTexturesPerBatch) return;
    // The third page prepared, for instance, readies the program for three textures, with unit 0
    // still bound from above and units 1 and 2 bound here.
    const std::size_t textureCount = ++_preparedPrograms;
    for (std::size_t unit = 1; unit < textureCount; ++unit) Bind(texture, unit);
    DrawNothingInEach(textureCount);
}

// Into each framebuffer that frames may be painted into, as the driver's code depends on its format. The
// frame's own buffers are filled afresh when it is painted.
void GlDevice::DrawNothingInEach(std::size_t textureCount) {
    DrawNothing(textureCount);
    if (_target) {
        _target->Bind();
        DrawNothing(textureCount);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
}

void GlDevice::DrawNothing(std::size_t textureCount) {
    static constexpr Vertex kCorners[] = {
        {{-1.0f, -1.0f, 0.0f}}, {{1.0f, -1.0f, 0.0f}}, {{-1.0f, 1.0f, 0.0f}}};
    static constexpr std::uint32_t kIndices[] = {0, 1, 2};
    glBufferData(GL_ARRAY_BUFFER, sizeof kCorners, kCorners, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof kIndices, kIndices, GL_STREAM_DRAW);
    ProgramFor(textureCount).Use(Matrix4(1.0f));
    glEnable(GL_SCISSOR_TEST);
    // The triangle covers the view, but an empty scissor box lets no pixel through, so the draw
    // runs in full and leaves the picture unchanged. The box stays set; Paint switches the scissor
    // off to clear and then sets a box for each batch.
    glScissor(0, 0, 0, 0);
    DrawIndices(0, std::size(kIndices));
}

// Leaves the texture bound to the given unit with its contents up to date. The upload functions
// name no texture and act on whatever is bound to the active unit, so the unit is chosen and the
// copy bound before they run.
void GlDevice::Bind(const Texture& texture, std::size_t unit) {
    auto* copy = static_cast<GlTexture*>(texture.OnDevice().get());
    if (!copy || copy->device.expired()) {
        texture.OnDevice() = std::make_unique<GlTexture>(_lifetime);
        copy = static_cast<GlTexture*>(texture.OnDevice().get());
    }
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, copy->name);
    // An unchanged revision costs no upload; otherwise the changed blocks are tried first, and the
    // whole texture is sent only when they cannot serve.
    if (copy->revision != texture.Revision() && !UploadChanges(texture, copy->revision)) Upload(texture);
    copy->revision = texture.Revision();
}

// Builds a program when its number of textures is first asked for and keeps it for later calls.
// The count starts at 1, which is stored at index 0, so 0 must not be passed.
const GlProgram& GlDevice::ProgramFor(std::size_t textureCount) {
    std::optional<GlProgram>& program = _programs[textureCount - 1];
    if (!program) program.emplace(static_cast<int>(textureCount));
    return *program;
}

} // namespace halvek
