#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace halvek {

/// Turns an Ogg Vorbis file in memory into 16-bit samples, a piece at a time. The bytes must outlive it.
/// A damaged file throws an error that begins with `name`.
class OggDecoder {
public:
    OggDecoder(std::string name, std::string_view bytes);
    ~OggDecoder();

    int channels() const;
    int sampleRate() const;
    /// The length in samples of one channel.
    std::int64_t frames() const;

    /// Fills `samples`, channels interleaved, and returns how many it wrote: fewer only at the end.
    std::size_t Read(std::span<std::int16_t> samples);
    void Rewind();

    /// Reads every page's checksum, which finds most damage for a fraction of the cost of decoding.
    void CheckPages() const;

private:
    struct Stream;

    [[noreturn]] void Fail(std::string_view problem) const;

    std::string _name;
    std::unique_ptr<Stream> _stream;
};

} // namespace halvek
