/*
 * Holds key-value pairs in memory and carries their changes to a file in batches. Setters and
 * deletions alter `values` at once and note the same change in `unwritten`, which `Flush` hands to
 * the file and clears when that succeeds. The loop calls for a flush at the end of frames, at
 * pause and at quit. A failed write leaves the notes in place, so a later flush tries them again.
 */
#include "engine/storage/preferences.h"

#include "engine/core/errors.h"
#include "engine/scene/loop.h"
#include "engine/storage/preference_file.h"
#include "engine/storage/save_trouble.h"
#include "engine/time/time.h"

#include <fmt/format.h>

namespace halvek {
namespace {

// Seconds between flushes at the end of frames; a direct call of `Flush` does not wait for it.
constexpr double kPreferenceFlushInterval = 0.25;

/// Apart from the store, which closing empties: the count must never come back to a value it had.
constinit std::uint64_t s_storeChanges = 0;

enum class AsideCopy { NotNeeded, Owed, Made };

struct PreferenceStore {
    PreferenceTable values;
    // The latest change for each name, so ten writes to one name between flushes reach the file as
    // one.
    PreferenceChanges unwritten;
    std::unique_ptr<PreferenceFile> file;
    AsideCopy aside = AsideCopy::NotNeeded;
    double nextFlushTime = 0.0;
    bool isFailing = false;

    static PreferenceStore& Get() {
        static PreferenceStore store;
        return store;
    }

    template <class T>
    const T* Find(const std::string& name) const {
        const auto found = values.find(name);
        return found == values.end() ? nullptr : std::get_if<T>(&found->second);
    }

    void Set(const std::string& name, PreferenceValue value) {
        const auto found = values.find(name);
        // The type counts too: the number 1 and the text "1" differ, so replacing one with the
        // other is a change.
        if (found != values.end() && found->second == value) return;
        ++s_storeChanges;
        // This has to copy, as the next line moves the value away.
        values[name] = value;
        unwritten[name] = std::move(value);
    }

    bool HasWork() const { return !unwritten.empty() || aside == AsideCopy::Owed; }

    /// The copy comes first: while it cannot be made, nothing may replace the unreadable entry.
    void Write() {
        if (aside == AsideCopy::Owed) {
            const std::string copy = file->CopyAside();
            Errors::Report(fmt::format("The saved game as it was is kept in {}", copy));
            SaveTrouble::Raise(SaveTrouble::Kind::PartlyDamaged, copy);
            // Set only once the copy exists. If `CopyAside` throws, the copy stays owed and
            // nothing is written; if the write below throws, the retry does not copy again.
            aside = AsideCopy::Made;
        }
        file->Write(unwritten);
    }
};

} // namespace

int Preferences::GetInt(const std::string& name, int fallback) {
    const int* value = PreferenceStore::Get().Find<int>(name);
    return value ? *value : fallback;
}

std::string Preferences::GetString(const std::string& name, std::string_view fallback) {
    const std::string* value = PreferenceStore::Get().Find<std::string>(name);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(const std::string& name, int value) {
    PreferenceStore::Get().Set(name, value);
}

void Preferences::SetString(const std::string& name, std::string value) {
    PreferenceStore::Get().Set(name, std::move(value));
}

bool Preferences::HasKey(const std::string& name) {
    return PreferenceStore::Get().values.contains(name);
}

void Preferences::DeleteKey(const std::string& name) {
    PreferenceStore& store = PreferenceStore::Get();
    if (!store.values.erase(name)) return;
    ++s_storeChanges;
    // The entry must stay, holding no value, since that is what tells the file to delete the name.
    store.unwritten[name].reset();
}

void Preferences::DeleteAll() {
    PreferenceStore& store = PreferenceStore::Get();
    // The names come from `values`, so the deletions are noted before it is cleared. Names deleted
    // earlier already have theirs.
    for (const auto& [name, value] : store.values) store.unwritten[name].reset();
    store.values.clear();
    ++s_storeChanges;
}

std::uint64_t Preferences::ChangeCount() {
    return s_storeChanges;
}

void Preferences::Save() {
    // Only ends the wait; the writing is left to `EndFrame`.
    PreferenceStore::Get().nextFlushTime = 0.0;
}

void Preferences::KeepAside(std::string_view problem) {
    Errors::Report(std::string(problem));
    PreferenceStore& store = PreferenceStore::Get();
    if (store.file && store.aside == AsideCopy::NotNeeded) store.aside = AsideCopy::Owed;
}

void Preferences::Open(std::unique_ptr<PreferenceFile> file) {
    // Pending changes belong to the old file, so they are flushed before the new one is read.
    Close();
    PreferenceStore& store = PreferenceStore::Get();
    // `Close` has moved the count of changes on already.
    store.values = file->Read();
    // Taken only after a successful read. If `Read` throws, the store stays empty and without a
    // file, so nothing is written over contents that were not loaded.
    store.file = std::move(file);
    Loop::Add(Loop::Stage::Flush, &EndFrame);
    Loop::Add(Loop::Stage::Pause, &Flush);
    Loop::Add(Loop::Stage::Quit, &Flush);
}

void Preferences::Close() {
    Flush();
    PreferenceStore::Get() = {};
    ++s_storeChanges;
}

void Preferences::EndFrame() {
    PreferenceStore& store = PreferenceStore::Get();
    if (!store.HasWork() || Time::realtime() < store.nextFlushTime) return;
    // Set before the flush, so that a failing write is also retried at this interval and not every
    // frame. After a flush at 10.0, a change at 10.1 waits for the first frame that ends at 10.25
    // or later.
    store.nextFlushTime = Time::realtime() + kPreferenceFlushInterval;
    Flush();
}

bool Preferences::Flush() {
    PreferenceStore& store = PreferenceStore::Get();
    try {
        if (store.file && store.HasWork()) store.Write();
        // Reached without a file as well, where the notes would otherwise pile up with nowhere to
        // go.
        store.unwritten.clear();
        // True only for the first success after a failure, so the recovery is told once.
        if (std::exchange(store.isFailing, false)) SaveTrouble::Raise(SaveTrouble::Kind::SavingAgain);
    } catch (const std::exception& error) {
        // Only the first of a run of failures is told; the retries after it stay quiet.
        if (!store.isFailing) {
            Errors::Report(fmt::format("Progress is not being saved; trying again. {}", error.what()));
            SaveTrouble::Raise(SaveTrouble::Kind::NotSaving);
        }
        store.isFailing = true;
    }
    return !store.isFailing;
}

} // namespace halvek
