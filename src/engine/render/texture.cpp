/*
 * Holds pictures either as pixels or as the bytes of an image file, which are decoded when
 * somebody reads them. Colour goes out through `ReadMipmaps`, which premultiplies it and halves it
 * down a chain, or takes the chain that `DecodeAhead` has begun on another thread. Changes are
 * numbered by a revision, so that the holder of a copy can ask `ChangesSince` for the areas it
 * lacks.
 */
#include "engine/render/texture.h"

#include "engine/core/errors.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"

#include <algorithm>
#include <bit>
#include <future>
#include <stdexcept>

namespace halvek {
namespace {

// Scales colour by alpha, rounding to the nearest: 200 at alpha 128 becomes (25600 + 127) / 255 =
// 100. Doing so before any halving keeps the colour of transparent pixels out of their neighbours'
// averages.
std::vector<std::uint8_t> Premultiplied(std::vector<std::uint8_t> pixels) {
    const std::uint8_t* end = pixels.data() + pixels.size();
    for (std::uint8_t* pixel = pixels.data(); pixel != end; pixel += Bitmap::kChannels) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        for (int i = 0; i < 3; ++i) pixel[i] = static_cast<std::uint8_t>((pixel[i] * alpha + 127) / 255);
    }
    return pixels;
}

// Averages blocks of two by two pixels. An odd last column or row is dropped, so 5 wide becomes 2;
// a side of 1 stays 1, and the clamped indices then read the same pixels twice.
Bitmap Halved(const Bitmap& level) {
    constexpr int kChannels = Bitmap::kChannels;
    Bitmap half{std::max(1, level.width / 2), std::max(1, level.height / 2), {}};
    half.pixels.resize(static_cast<std::size_t>(half.width) * half.height * kChannels);
    std::uint8_t* out = half.pixels.data();
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* top = level.At(0, std::min(2 * y, level.height - 1));
        const std::uint8_t* bottom = level.At(0, std::min(2 * y + 1, level.height - 1));
        for (int x = 0; x < half.width; ++x) {
            const int left = std::min(2 * x, level.width - 1) * kChannels;
            const int right = std::min(2 * x + 1, level.width - 1) * kChannels;
            for (int channel = 0; channel < kChannels; ++channel) {
                const unsigned sum = top[left + channel] + top[right + channel] + bottom[left + channel] +
                                     bottom[right + channel];
                *out++ = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

/// Cuts the chain of halvings to `halvings`, or makes the ones that it lacks.
void Chain(std::vector<Bitmap>& levels, int halvings) {
    // The full size counts as a level too, so 2 halvings mean 3 levels. The list must not come in
    // empty, as the loop starts from its last level.
    levels.resize(std::min<std::size_t>(levels.size(), halvings + 1));
    while (std::ssize(levels) <= halvings && !levels.back().pixels.empty())
        levels.push_back(Halved(levels.back()));
}

/// Art's halvings; see `Texture::MipmapLevels`.
constexpr int kArtHalvings = 2;

} // namespace

struct Texture::Decoding {
    /// Empty when the file is damaged.
    std::future<std::vector<Bitmap>> levels;
};

bool Texture::Exists(const std::string& path) {
    return Sprite::Exists(path);
}

// Gives the sprite's whole texture, which may be an atlas page shared with other sprites.
std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    const std::shared_ptr<Sprite> sprite = Resources::Load<Sprite>(path);
    return sprite ? sprite->texture : nullptr;
}

Texture::Texture(Bitmap bitmap, std::string name) : _name(std::move(name)), _bitmap(std::move(bitmap)) {}

// One byte a pixel, all zero at first.
Texture::Texture(int width, int height, std::string name)
    : _name(std::move(name)),
      _bitmap{width, height, std::vector<std::uint8_t>(width * height)},
      _format(Format::Coverage) {}

// Decodes the header alone, which gives the size at once. Damage further on comes to light when
// the pixels are decoded.
std::shared_ptr<Texture> Texture::FromFile(std::string bytes, const std::string& name) {
    std::optional<Bitmap> header = Bitmap::DecodeHeader(bytes);
    if (!header) throw std::runtime_error(name + ": the image is damaged");
    auto texture = std::make_shared<Texture>(std::move(*header), name);
    texture->_encoded = std::move(bytes);
    return texture;
}

std::shared_ptr<Texture> Texture::TryDecode(std::string_view bytes) {
    std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
    return bitmap ? std::make_shared<Texture>(std::move(*bitmap)) : nullptr;
}

const std::shared_ptr<Texture>& Texture::White() {
    static const auto white = std::make_shared<Texture>(Bitmap{1, 1, {255, 255, 255, 255}}, "White");
    return white;
}

void Texture::SetRepeats(bool repeats) {
    if (repeats == _repeats) return;
    _repeats = repeats;
    _changes.clear();
    // With the list empty and its start at the new revision, a copy of any earlier one is told to
    // begin afresh. It has to, since the number of mipmaps depends on repeating.
    _changesFrom = ++_revision;
}

std::vector<std::uint8_t> Texture::ReadPixels() const {
    if (_encoded.empty()) return _bitmap.pixels;
    if (std::optional<Bitmap> decoded = Bitmap::Decode(_encoded)) return std::move(decoded->pixels);

    // Blank pixels of the size in the header stand in, so callers still get a full picture.
    Errors::Report(_name + ": the image is damaged");
    return std::vector<std::uint8_t>(Width() * Height() * Bitmap::kChannels);
}

int Texture::MipmapLevels() const {
    if (_format != Format::Rgba) return 0;
    if (!_repeats) return kArtHalvings;
    // Halves the longer side down to 1: for 256 by 64, the bit width of 256 is 9, which makes 8
    // halvings.
    return std::bit_width(static_cast<unsigned>(std::max({Width(), Height(), 1}))) - 1;
}

std::vector<Bitmap> Texture::ReadMipmaps() const {
    std::vector<Bitmap> levels;
    // Waits for the worker if it is still busy. A future gives its result once, so the decoding is
    // moved out, and a later call decodes anew. An empty result falls through to `ReadPixels`,
    // which reports the damage.
    if (const std::shared_ptr<Decoding> decoding = std::move(_decoding)) levels = decoding->levels.get();
    if (levels.empty()) levels.push_back({Width(), Height(), Premultiplied(ReadPixels())});
    Chain(levels, MipmapLevels());
    return levels;
}

void Texture::DecodeAhead() {
    // The worker reads the file's bytes through a view, so they must stay in place and unchanged
    // until it ends. The halvings are copied now; should the texture's repeating change meanwhile,
    // `ReadMipmaps` trims or extends the chain.
    const auto decode = [file = std::string_view(_encoded), halvings = MipmapLevels()] {
        std::optional<Bitmap> decoded = Bitmap::Decode(file);
        std::vector<Bitmap> levels;
        if (!decoded) return levels;
        decoded->pixels = Premultiplied(std::move(decoded->pixels));
        levels.push_back(std::move(*decoded));
        Chain(levels, halvings);
        return levels;
    };
    _decoding = std::make_shared<Decoding>(Decoding{std::async(std::launch::async, decode)});
}

bool Texture::IsDecoding() const {
    // A wait of zero only polls, and never holds up the caller.
    return _decoding && _decoding->levels.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

std::string Texture::EncodePng() const {
    if (_format != Format::Rgba) throw std::logic_error(_name + ": only colour textures can be encoded");
    return Bitmap{Width(), Height(), ReadPixels()}.EncodePng();
}

void Texture::Write(int x, int y, int width, int height, const std::uint8_t* rows, int pitch) {
    for (int row = 0; row < height; ++row) {
        // Counts one byte a pixel and clips nothing, so the area must lie within the texture.
        std::copy_n(rows + row * pitch, width, _bitmap.pixels.begin() + (y + row) * Width() + x);
    }
    // Enough for the glyphs that a busy frame adds; a copy further behind is taken afresh.
    constexpr std::size_t kKeptChanges = 64;
    if (_changes.size() == kKeptChanges) {
        _changes.clear();
        // Taken before the new change is numbered, so a copy that was up to date can still catch
        // up by that change alone.
        _changesFrom = _revision;
    }
    _changes.push_back({x, y, width, height, ++_revision});
}

std::span<const std::uint8_t> Texture::Pixels() const {
    if (!_encoded.empty()) return {};
    return _bitmap.pixels;
}

std::optional<std::span<const Texture::Change>> Texture::ChangesSince(unsigned revision) const {
    if (revision < _changesFrom || revision > _revision) return std::nullopt;
    // The revisions rise along the list, which the binary search relies on. With changes 5, 6 and
    // 7, a copy at 5 gets the last two, and one at 7 gets an empty span, unlike the null that asks
    // for a whole new copy.
    const auto newer = std::ranges::upper_bound(_changes, revision, {}, &Change::revision);
    return std::span(newer, _changes.end());
}

} // namespace halvek
