#pragma once

#include "engine/cloud/cloud_store.h"

namespace halvek {

/// Backups and scores in one JSON file, which is replaced whole on each write. Put it in a synchronised
/// folder and it is a real cloud; players who share the file under different ids share the leaderboards.
class FileCloudStore : public CloudStore {
public:
    FileCloudStore(std::string path, std::string playerId);

    /// Fails while the file's folder is missing, as a drive that is not mounted would be.
    std::string SignIn() override;
    std::optional<SavedGame> ReadSavedGame() override;
    void WriteSavedGame(const SavedGame& game) override;
    void SubmitScore(const std::string& boardId, std::int64_t value) override;
    std::map<std::string, std::int64_t> ReadScores(const std::string& boardId) override;
    void SetAsideIfDamaged() override;

private:
    std::string _path;
    std::string _playerId;
};

} // namespace halvek
