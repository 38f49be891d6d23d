#pragma once

#include "engine/storage/preference_file.h"

#include <memory>

struct sqlite3;

namespace halvek {

/// Preferences in one SQLite table, written through a write-ahead log. The file opens on `Read`; a damaged
/// one is then kept aside, reported, and replaced with an empty one.
class SqlitePreferenceFile : public PreferenceFile {
public:
    explicit SqlitePreferenceFile(std::string path);

    PreferenceTable Read() override;
    void Write(const PreferenceChanges& changes) override;
    std::string CopyAside() override;

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    void Connect();
    PreferenceTable ReadRows();
    void WriteRows(const PreferenceChanges& changes);
    std::string MoveAside();

    std::string _path;
    std::unique_ptr<sqlite3, Closer> _database;
};

} // namespace halvek
