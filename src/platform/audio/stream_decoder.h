#pragma once

#include "engine/audio/ogg_decoder.h"

#include <array>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace halvek {

/// Decodes a streamed clip on a thread of its own, a few pieces ahead of the voice that plays it, so that
/// decoding costs the frame nothing. It decodes the clip over and over: after the piece that ends it comes
/// an end mark, and then the start again, so a voice that loops finds the next pieces ready and one that
/// does not stops at the mark. What the decoder throws ends the decoding, and is handed on in its turn.
///
/// The thread touches only the decoder and the pieces that the voice is not holding; everything else of
/// the voice stays on the main thread.
class StreamDecoder {
public:
    /// What the voice is handed: samples, the end of the clip, or the decoder's error.
    struct Piece {
        std::vector<std::int16_t> samples;
        std::size_t count = 0;
        bool isEnd = false;
        std::exception_ptr error;

        std::span<const std::int16_t> decoded() const { return std::span(samples).first(count); }
    };

    static constexpr int kPiecesAhead = 3;

    /// Starts decoding at once, into pieces of `pieceSamples` samples, channels interleaved.
    StreamDecoder(std::unique_ptr<OggDecoder> decoder, std::size_t pieceSamples);
    /// Waits for the piece being decoded, if any, and ends the thread.
    ~StreamDecoder();

    StreamDecoder(const StreamDecoder&) = delete;
    StreamDecoder& operator=(const StreamDecoder&) = delete;

    /// The oldest piece not yet released, or none when none is ready and `wait` is false. After an error
    /// nothing more comes, so waiting for the piece after it never returns.
    const Piece* Next(bool wait);
    /// Gives the piece from `Next` back to be decoded into again.
    void Release();

private:
    void DecodeAhead();
    /// The piece to decode into next, or none once the decoder is being stopped.
    Piece* WaitForFreePiece();
    /// Decodes the next piece, and tells whether more can follow it.
    bool DecodeInto(Piece& piece);
    void Publish();

    // Only the decoding thread uses these two after the start.
    std::unique_ptr<OggDecoder> _decoder;
    bool _atEnd = false;

    // A piece belongs to the thread from its release until it is published, and to the voice from then
    // until it is released again, so only the counts need the lock.
    std::array<Piece, kPiecesAhead> _pieces;
    std::mutex _mutex;
    std::condition_variable _published;
    std::condition_variable _released;
    std::uint64_t _publishedCount = 0;
    std::uint64_t _releasedCount = 0;
    bool _stopping = false;

    std::thread _thread;
};

} // namespace halvek
