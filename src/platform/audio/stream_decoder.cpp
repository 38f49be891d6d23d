/*
 * Passes decoded audio from a thread of its own to one voice through a small ring of pieces,
 * governed by two running counts. DecodeAhead waits for a free piece, decodes into it without
 * holding the lock and publishes it. Next shows the oldest published piece again and again until
 * Release frees it.
 */
#include "platform/audio/stream_decoder.h"

#include <utility>

namespace halvek {

StreamDecoder::StreamDecoder(std::unique_ptr<OggDecoder> decoder, std::size_t pieceSamples)
    : _decoder(std::move(decoder)) {
    for (Piece& piece : _pieces) piece.samples.resize(pieceSamples);
    // Started last, once the pieces have their size, as the thread may decode into them at once.
    _thread = std::thread([this] { DecodeAhead(); });
}

StreamDecoder::~StreamDecoder() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _released.notify_one();
    _thread.join();
}

const StreamDecoder::Piece* StreamDecoder::Next(bool wait) {
    std::unique_lock lock(_mutex);
    if (wait) _published.wait(lock, [this] { return _publishedCount > _releasedCount; });
    if (_publishedCount == _releasedCount) return nullptr;
    // With 4 released and 6 published, pieces 4 and 5 are waiting, and this hands out slot 4 % 3 =
    // 1.
    return &_pieces[_releasedCount % kPiecesAhead];
}

void StreamDecoder::Release() {
    {
        const std::lock_guard lock(_mutex);
        ++_releasedCount;
    }
    _released.notify_one();
}

void StreamDecoder::DecodeAhead() {
    while (Piece* piece = WaitForFreePiece()) {
        const bool goesOn = DecodeInto(*piece);
        Publish();
        // A piece with an error is published before the thread ends, so a voice waiting in Next
        // wakes and finds it.
        if (!goesOn) return;
    }
}

StreamDecoder::Piece* StreamDecoder::WaitForFreePiece() {
    std::unique_lock lock(_mutex);
    _released.wait(lock, [this] { return _stopping || _publishedCount - _releasedCount < kPiecesAhead; });
    return _stopping ? nullptr : &_pieces[_publishedCount % kPiecesAhead];
}

bool StreamDecoder::DecodeInto(Piece& piece) {
    try {
        // Rewinding waits for the piece after the end mark, so that a rewind that fails is found only by a
        // voice that loops, as it is the only one to look past the mark.
        if (std::exchange(_atEnd, false)) _decoder->Rewind();
        piece.count = _decoder->Read(piece.samples);
        piece.isEnd = _atEnd = piece.count == 0;
        return true;
    } catch (...) {
        piece.count = 0;
        piece.isEnd = false;
        piece.error = std::current_exception();
        return false;
    }
}

void StreamDecoder::Publish() {
    {
        const std::lock_guard lock(_mutex);
        ++_publishedCount;
    }
    _published.notify_one();
}

} // namespace halvek
