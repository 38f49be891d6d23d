#pragma once

#include "engine/render/bitmap.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace halvek {

/// Pixels that can be drawn with. A texture knows nothing of the graphics device, which fetches the pixels
/// when it first draws with them and again whenever `Revision` has moved on.
class Texture {
public:
    enum class Format {
        Rgba,     ///< Four bytes a pixel, straight alpha.
        Coverage, ///< One byte a pixel, drawn as white of that opacity.
    };

    /// What a graphics device keeps for a texture; it is freed with the texture.
    struct DeviceCopy {
        virtual ~DeviceCopy() = default;
    };

    /// As an asset, a texture is the page that the sprite of that path lies on.
    static bool Exists(const std::string& path);
    static std::shared_ptr<Texture> Load(const std::string& path);

    explicit Texture(Bitmap bitmap, std::string name = {});

    /// An empty coverage texture, to be filled with `Write`.
    Texture(int width, int height, std::string name);

    /// A texture over a PNG or JPEG file's bytes. Only the header is read now, so a game that draws nothing
    /// never pays for decoding. Throws, naming `name`, when the header is damaged.
    static std::shared_ptr<Texture> FromFile(std::string bytes, const std::string& name);

    /// Decodes at once. None when the bytes are not a picture: for downloads.
    static std::shared_ptr<Texture> TryDecode(std::string_view bytes);

    /// One white pixel, for shapes of plain colour.
    static const std::shared_ptr<Texture>& White();

    const std::string& Name() const { return _name; }
    int Width() const { return _bitmap.width; }
    int Height() const { return _bitmap.height; }
    Format PixelFormat() const { return _format; }

    /// Whether coordinates outside 0..1 tile the picture instead of stretching its edge.
    bool Repeats() const { return _repeats; }
    void SetRepeats(bool repeats);

    /// Top row first. A file that proves damaged now is reported and reads as transparent.
    std::vector<std::uint8_t> ReadPixels() const;
    std::string EncodePng() const;

    /// How many halvings a colour texture is drawn with: two for art, which is baked at three times the
    /// smallest window and padded in its atlas for no more; down to a single texel for one that tiles, which
    /// has no neighbours to bleed into and is seen far away on the ground.
    int MipmapLevels() const;
    /// The picture and its `MipmapLevels` halvings, largest first, in colours times their alpha: filtering
    /// straight alpha would drag clear texels' colour into every edge. Each texel of a halving is the mean of
    /// four of the level above; an odd last row or column is left out.
    std::vector<Bitmap> ReadMipmaps() const;
    /// Has another thread work out what the next `ReadMipmaps` of a file's texture gives.
    void DecodeAhead();
    bool IsDecoding() const;

    /// Copies a block of rows, `pitch` bytes apart, into a coverage texture.
    void Write(int x, int y, int width, int height, const std::uint8_t* rows, int pitch);

    /// The pixels of a texture made in memory, top row first, without a copy; empty for one over a file.
    std::span<const std::uint8_t> Pixels() const;

    unsigned Revision() const { return _revision; }

    /// A block that `Write` changed, and the revision that it made.
    struct Change {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        unsigned revision = 0;
    };
    /// The blocks written since a copy of `revision` was taken, oldest first, so that a device can fetch
    /// just those. None when not all of them are known: then the copy must be taken afresh.
    std::optional<std::span<const Change>> ChangesSince(unsigned revision) const;

    std::unique_ptr<DeviceCopy>& OnDevice() const { return _deviceCopy; }

private:
    struct Decoding;

    std::string _name;
    Bitmap _bitmap;
    std::string _encoded;
    Format _format = Format::Rgba;
    bool _repeats = false;
    unsigned _revision = 1;
    /// Every revision after `_changesFrom` was made by one of these.
    std::vector<Change> _changes;
    unsigned _changesFrom = 1;
    mutable std::unique_ptr<DeviceCopy> _deviceCopy;
    /// Last, so that its thread has ended before the bytes that it reads are freed.
    mutable std::shared_ptr<Decoding> _decoding;
};

} // namespace halvek
