/*
 * Decodes an Ogg Vorbis file held in memory through vorbisfile, whose callbacks treat the bytes as
 * a seekable file. The constructor opens the stream and turns away what the decoder does not take,
 * so later calls can count on one mono or stereo stream with at least one frame. Read and Rewind
 * move the decoding position kept in Stream, while CheckPages walks the raw bytes and leaves that
 * position alone. Every failure leaves through Fail as an exception that carries the sound's name.
 */
#include "engine/audio/ogg_decoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <fmt/format.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace halvek {
namespace {

// Offsets within an Ogg page header. The fixed part takes 27 bytes, and a table with one length
// byte for each segment follows it.
constexpr std::size_t kFlagsAt = 5, kChecksumAt = 22, kSegmentCountAt = 26, kHeaderSize = 27;

/// Whether the checksum stored in a whole page matches its bytes.
bool ChecksumHolds(std::string_view page, std::size_t headerSize) {
    // The library writes the sum into the header, so it gets a copy; it only reads the body.
    constexpr std::size_t kChecksumSize = 4, kLongestHeader = kHeaderSize + 255;
    std::array<unsigned char, kLongestHeader> header{};
    page.copy(reinterpret_cast<char*>(header.data()), headerSize);
    auto* body = reinterpret_cast<unsigned char*>(const_cast<char*>(page.data() + headerSize));
    ogg_page copy{header.data(), static_cast<long>(headerSize), body,
                  static_cast<long>(page.size() - headerSize)};
    ogg_page_checksum_set(&copy);
    return std::memcmp(header.data() + kChecksumAt, page.data() + kChecksumAt, kChecksumSize) == 0;
}

/// Walks the pages up to the one that ends the stream, and tells whether it is there. The library plays a cut
/// file as if it were a shorter one, and skips a page whose checksum fails, so neither shows on opening.
bool HasLastOggPage(std::string_view bytes, bool checkSums) {
    // The bit of the header's flags that marks the last page of a stream.
    constexpr int kEndOfStream = 4;
    while (bytes.size() >= kHeaderSize && bytes.starts_with("OggS")) {
        const auto segments = static_cast<unsigned char>(bytes[kSegmentCountAt]);
        const std::size_t headerSize = kHeaderSize + segments;
        // A page is its header, its table and the sum of the table's lengths: two segments of 255
        // and 10 bytes give 27 + 2 + 265 = 294. The casts matter where char is signed, as 255
        // would otherwise count as -1.
        std::size_t size = headerSize;
        for (const char length : bytes.substr(kHeaderSize, segments)) {
            size += static_cast<unsigned char>(length);
        }
        // This also catches a table that is itself cut off, because the header size alone then
        // exceeds what is left.
        if (size > bytes.size()) return false;
        if (checkSums && !ChecksumHolds(bytes.substr(0, size), headerSize)) return false;
        if (bytes[kFlagsAt] & kEndOfStream) return true;
        bytes.remove_prefix(size);
    }
    return false;
}

} // namespace

struct OggDecoder::Stream {
    std::string_view bytes;
    std::size_t position = 0;
    OggVorbis_File file{};

    // Runs too when the constructor throws, since the member that owns the stream is already built
    // by then.
    ~Stream() { ov_clear(&file); }

    // Follows fread: it returns the number of whole items, and 0 at the end. Seek keeps the
    // position within the bytes, which copy needs, as it throws for a position past the end.
    static std::size_t Read(void* out, std::size_t size, std::size_t count, void* self) {
        auto& stream = *static_cast<Stream*>(self);
        const std::size_t copied = stream.bytes.copy(static_cast<char*>(out), size * count, stream.position);
        stream.position += copied;
        return copied / size;
    }

    static int Seek(void* self, ogg_int64_t offset, int whence) {
        auto& stream = *static_cast<Stream*>(self);
        if (whence == SEEK_CUR) offset += static_cast<ogg_int64_t>(stream.position);
        if (whence == SEEK_END) offset += std::ssize(stream.bytes);
        // The end itself is a valid position: in 1000 bytes, SEEK_END with 0 gives 1000 and with
        // -100 gives 900, but 1 is refused.
        if (offset < 0 || offset > std::ssize(stream.bytes)) return -1;
        stream.position = static_cast<std::size_t>(offset);
        return 0;
    }

    static long Tell(void* self) { return static_cast<long>(static_cast<Stream*>(self)->position); }
};

OggDecoder::OggDecoder(std::string name, std::string_view bytes)
    : _name(std::move(name)), _stream(std::make_unique<Stream>()) {
    _stream->bytes = bytes;
    // There is no close callback because the bytes belong to the caller.
    const ov_callbacks callbacks{&Stream::Read, &Stream::Seek, nullptr, &Stream::Tell};
    if (ov_open_callbacks(_stream.get(), &_stream->file, nullptr, 0, callbacks) != 0) {
        Fail("not an Ogg Vorbis sound");
    }
    // The checksums are left out here, so opening touches only the page headers and not the sound
    // data.
    if (!HasLastOggPage(bytes, false)) Fail("the sound is cut short");
    if (ov_streams(&_stream->file) != 1 || channels() > 2) Fail("a sound must be one mono or stereo stream");
    if (frames() <= 0) Fail("the sound is empty");
}

OggDecoder::~OggDecoder() = default;

int OggDecoder::channels() const {
    return ov_info(&_stream->file, 0)->channels;
}

int OggDecoder::sampleRate() const {
    return static_cast<int>(ov_info(&_stream->file, 0)->rate);
}

std::int64_t OggDecoder::frames() const {
    return ov_pcm_total(&_stream->file, -1);
}

// The length should be a multiple of the channel count, since ov_read writes whole frames only.
std::size_t OggDecoder::Read(std::span<std::int16_t> samples) {
    constexpr std::size_t kMaxBytesACall = 1 << 16;
    constexpr int kIsBigEndian = std::endian::native == std::endian::big, kIsSigned = 1;
    std::size_t written = 0;
    // One call may give far less than was asked for, so the loop goes on until the span is full or
    // the stream ends.
    while (written < samples.size()) {
        const std::span<std::int16_t> rest = samples.subspan(written);
        const long bytes = ov_read(&_stream->file, reinterpret_cast<char*>(rest.data()),
                                   static_cast<int>(std::min(rest.size_bytes(), kMaxBytesACall)),
                                   kIsBigEndian, sizeof(std::int16_t), kIsSigned, nullptr);
        if (bytes < 0) Fail("the sound is damaged");
        if (bytes == 0) break;
        written += static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
    }
    return written;
}

void OggDecoder::CheckPages() const {
    if (!HasLastOggPage(_stream->bytes, true)) Fail("the sound is damaged");
}

void OggDecoder::Rewind() {
    if (ov_pcm_seek(&_stream->file, 0) != 0) Fail("the sound is damaged");
}

void OggDecoder::Fail(std::string_view problem) const {
    throw std::runtime_error(fmt::format("{}: {}", _name, problem));
}

} // namespace halvek
