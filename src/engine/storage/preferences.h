#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace halvek {

class PreferenceFile;

/// The player's plain key-value store.
///
/// Reads and writes touch memory only. The writes reach the file as one transaction between frames, so a
/// killed game comes back at a frame boundary. Until a file is opened the store works but keeps nothing.
class Preferences {
public:
    /// A name that is absent, or holds the other type, reads as `fallback`.
    static int GetInt(const std::string& name, int fallback = 0);
    static std::string GetString(const std::string& name, std::string_view fallback = {});

    static void SetInt(const std::string& name, int value);
    static void SetString(const std::string& name, std::string value);

    static bool HasKey(const std::string& name);
    static void DeleteKey(const std::string& name);
    static void DeleteAll();

    /// Moves on at every change of what the store holds, a file opened or closed included: while it stands
    /// still, every read gives what it gave before.
    static std::uint64_t ChangeCount();

    /// Has the writes stored as soon as this frame ends, however recent the last flush was.
    static void Save();

    /// For a caller that found an entry it cannot read: reports `problem` and has the file copied aside
    /// (once a run) before anything replaces the entry.
    static void KeepAside(std::string_view problem);

    /// Replaces the contents of the store with those of `file`, and writes there from now on: at the end
    /// of a frame, at most four times a second, and at pause and quit.
    static void Open(std::unique_ptr<PreferenceFile> file);

    /// Flushes, lets go of the file and empties the store.
    static void Close();

    /// Writes now; never call it inside a frame. A failure is reported, and the
    /// writes are kept for the next flush.
    static bool Flush();

private:
    static void EndFrame();
};

} // namespace halvek
