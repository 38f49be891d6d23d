/*
 * Keeps saved games and leaderboard scores together in one JSON file. Nothing is cached: a read
 * parses the whole file, and a change reads it, alters this player's entry and writes everything
 * back, so the entries of other players are carried over. Contents that do not parse raise an
 * error type of their own, which is reported when a backup is read and answered by renaming the
 * file when it is set aside.
 */
#include "platform/cloud/file_cloud_store.h"

#include "engine/core/errors.h"
#include "engine/storage/save_trouble.h"
#include "platform/storage/safe_files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace halvek {
namespace {

// Kept apart from a failure to open the file, since only contents that cannot be understood are a
// reason to move it away.
struct DamagedCloudFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct CloudFileContents {
    std::map<std::string, SavedGame> gamesByPlayer;
    std::map<std::string, std::map<std::string, std::int64_t>> scoresByBoard;
};

// Integers are tested before floats, so 3 comes back as std::int64_t and 3.0 as double. Null,
// lists and objects are refused, and one of them makes the whole file count as damaged.
CloudScalar ScalarFromJson(const std::string& key, const nlohmann::json& value) {
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number_float()) return value.get<double>();
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) return value.get<std::string>();
    throw std::invalid_argument(fmt::format("\"{}\" is not a plain value", key));
}

nlohmann::json ScalarToJson(const std::string& key, const CloudScalar& value) {
    // The JSON library writes NaN and infinity as null, which ScalarFromJson refuses, so a single
    // one would make the file unreadable for every player.
    if (const double* number = std::get_if<double>(&value); number && !std::isfinite(*number)) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a finite number", key));
    }
    return std::visit([](const auto& plain) { return nlohmann::json(plain); }, value);
}

CloudFileContents ParseCloudFile(std::istream& file) {
    using Members = nlohmann::json::object_t;
    const nlohmann::json root = nlohmann::json::parse(file);
    CloudFileContents contents;
    for (const auto& [player, game] : root.at("savedGames").get_ref<const Members&>()) {
        for (const auto& [key, value] : game.get_ref<const Members&>()) {
            contents.gamesByPlayer[player][key] = ScalarFromJson(key, value);
        }
    }
    for (const auto& [board, scores] : root.at("leaderboards").get_ref<const Members&>()) {
        for (const auto& [player, score] : scores.get_ref<const Members&>()) {
            if (!score.is_number_integer()) throw std::invalid_argument("a score is not a whole number");
            contents.scoresByBoard[board][player] = score.get<std::int64_t>();
        }
    }
    return contents;
}

CloudFileContents ReadCloudFile(const std::string& path) {
    // No file yet means no games and no scores; the first write then creates it.
    if (!std::filesystem::exists(path)) return {};
    std::ifstream file(path);
    // Some systems let a folder be opened as a stream. Without the second test it would fail in
    // the parser and pass for a damaged file.
    if (!file || !std::filesystem::is_regular_file(path)) throw std::runtime_error("Cannot read " + path);
    try {
        return ParseCloudFile(file);
    } catch (const std::exception& error) {
        throw DamagedCloudFile(fmt::format("{}: {}", path, error.what()));
    }
}

void WriteCloudFile(const std::string& path, const CloudFileContents& contents) {
    // Starts as an object because ParseCloudFile refuses null, which is what would be written
    // while there are no games.
    nlohmann::json games = nlohmann::json::object();
    for (const auto& [player, game] : contents.gamesByPlayer) {
        for (const auto& [key, value] : game) games[player][key] = ScalarToJson(key, value);
    }
    const nlohmann::json root = {{"savedGames", games}, {"leaderboards", contents.scoresByBoard}};
    ReplaceFile(path, root.dump(2));
}

} // namespace

FileCloudStore::FileCloudStore(std::string path, std::string playerId)
    : _path(std::move(path)), _playerId(std::move(playerId)) {}

std::string FileCloudStore::SignIn() {
    // A bare name such as cloud.json has an empty parent until it is made absolute.
    const std::filesystem::path folder = std::filesystem::absolute(_path).parent_path();
    if (!std::filesystem::is_directory(folder)) throw std::runtime_error("No folder " + folder.string());
    return _playerId;
}

std::optional<SavedGame> FileCloudStore::ReadSavedGame() {
    try {
        auto game = ReadCloudFile(_path).gamesByPlayer.extract(_playerId);
        return game ? std::optional(std::move(game.mapped())) : std::nullopt;
    } catch (const DamagedCloudFile& damage) {
        Errors::Report(fmt::format("The backup cannot be read ({})", damage.what()));
        SaveTrouble::Raise(SaveTrouble::Kind::BackupDamaged, _path);
        throw;
    }
}

void FileCloudStore::WriteSavedGame(const SavedGame& game) {
    // A damaged file throws here, before the write, so it is not replaced by one that holds this
    // player alone.
    CloudFileContents contents = ReadCloudFile(_path);
    contents.gamesByPlayer[_playerId] = game;
    WriteCloudFile(_path, contents);
}

void FileCloudStore::SubmitScore(const std::string& boardId, std::int64_t value) {
    CloudFileContents contents = ReadCloudFile(_path);
    // A first score is inserted and written whatever its value. After that, with 500 stored, 400
    // or 500 returns without a write, and 620 replaces it.
    const auto [best, isFirst] = contents.scoresByBoard[boardId].try_emplace(_playerId, value);
    if (!isFirst && best->second >= value) return;
    best->second = value;
    WriteCloudFile(_path, contents);
}

std::map<std::string, std::int64_t> FileCloudStore::ReadScores(const std::string& boardId) {
    return ReadCloudFile(_path).scoresByBoard[boardId];
}

void FileCloudStore::SetAsideIfDamaged() {
    try {
        ReadCloudFile(_path);
    } catch (const DamagedCloudFile& damage) {
        const std::string aside = NextAsidePath(_path);
        // Once the file has moved, the path counts as having no file, so the next write starts a
        // new one.
        std::filesystem::rename(_path, aside);
        Errors::Report(fmt::format("The backup cannot be read ({}). It is kept in {}", damage.what(), aside));
        SaveTrouble::Raise(SaveTrouble::Kind::BackupDamaged, aside);
    }
}

} // namespace halvek
