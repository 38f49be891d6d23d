/*
 * Fetches a table of values from a web address or a file and keeps the table in use in a second
 * file. `Fetch` starts the work and `Poll` queues itself again each frame until the reply is
 * there. A good result waits in `_fetched`, unseen by look-ups, until `ActivateFetched` swaps it
 * in and writes it out.
 */
#include "platform/online/json_remote_config.h"

#include <filesystem>
#include <fstream>

#include "engine/core/errors.h"
#include "engine/reflect/json.h"
#include "platform/storage/safe_files.h"

namespace halvek {
namespace {

constexpr int kHttpTooManyRequests = 429;
constexpr double kThrottleSeconds = 60.0;

std::optional<ConfigValues> ParseValues(std::string_view text) {
    try {
        const Json document = Json::Parse(text);
        ConfigValues values;
        for (const auto& [key, value] : document.members()) {
            // A text is taken without its quotes, so "red" gives red, while the number 5 gives 5
            // and an object its whole JSON text.
            values[key] = value.IsString() ? value.AsString() : value.Dump();
        }
        return values;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<ConfigValues> ReadValues(const std::string& path, std::size_t maxBytes) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // A missing file counts as a successful fetch in `Poll`, so activating it clears the values
    // that were active before. Any other error, or too large a file, gives nothing and leaves them
    // alone.
    if (error == std::errc::no_such_file_or_directory) return ConfigValues();
    if (error || size > maxBytes) return std::nullopt;

    std::string text(size, '\0');
    std::ifstream(path, std::ios::binary).read(text.data(), std::ssize(text));
    return ParseValues(text);
}

} // namespace

JsonRemoteConfig::JsonRemoteConfig(std::string address, std::string activePath)
    : _address(std::move(address)),
      _activePath(std::move(activePath)),
      // It is only a copy, so a damaged one waits for the next good fetch. Escapes make it the longer text.
      _active(ReadValues(_activePath, 4 * kMaxBytes).value_or(ConfigValues())) {}

void JsonRemoteConfig::Fetch(std::function<void()> onCompleted) {
    _waiting.push_back(std::move(onCompleted));
    // The list is non-empty exactly while a fetch is under way, so it also serves as the busy
    // flag.
    if (_waiting.size() > 1) return;

    _info.status = FetchStatus::Pending;
    if (IsWebAddress(_address)) _request = WebRequest::Get(_address, {.maxBytes = kMaxBytes});
    _later.Post([this] { Poll(); });
}

void JsonRemoteConfig::Poll() {
    if (_request && !_request->isDone()) return _later.Post([this] { Poll(); });

    _info.status = _request ? TakeReply() : Take(ReadValues(_address, kMaxBytes));
    _info.fetchTime = DateTime::UtcNow();
    _request.reset();
    // The list is emptied before the first call, so a callback that calls `Fetch` again starts a
    // new fetch instead of joining the one that has just ended.
    for (const auto& onCompleted : std::exchange(_waiting, {})) onCompleted();
}

FetchStatus JsonRemoteConfig::TakeReply() {
    if (_request->status() == kHttpTooManyRequests) {
        _info.throttledEndTime = DateTime::UtcNow().AddSeconds(kThrottleSeconds);
        return FetchStatus::Throttled;
    }
    return _request->error().empty() ? Take(ParseValues(_request->text())) : FetchStatus::Error;
}

FetchStatus JsonRemoteConfig::Take(std::optional<ConfigValues> values) {
    if (!values) return FetchStatus::Error;
    _fetched = std::move(values);
    return FetchStatus::Success;
}

void JsonRemoteConfig::ActivateFetched() {
    // Values equal to the active ones cost no file write.
    if (!_fetched || *_fetched == _active) return;
    _active = *std::exchange(_fetched, std::nullopt);
    Errors::Guard("Keeping the remote configuration", [this] {
        ReplaceFile(_activePath, Json(Json::Members(_active.begin(), _active.end())).Dump());
    });
}

std::string JsonRemoteConfig::GetValue(const std::string& key) const {
    // Active values hide defaults of the same name; a key found in neither gives an empty text.
    for (const ConfigValues* values : {&_active, &_defaults}) {
        if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return {};
}

} // namespace halvek
