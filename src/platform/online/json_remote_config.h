#pragma once

#include <optional>

#include "engine/online/remote_config_client.h"
#include "engine/web/web_request.h"
#include "platform/online/next_frame_queue.h"

namespace halvek {

/// Remote configuration from one JSON object, in a file or at an HTTP(S) address. A member that is not a text
/// stands for its JSON text, so records can be written without escaping. A missing file is an empty table.
class JsonRemoteConfig : public RemoteConfigClient {
public:
    /// Small enough to parse within a frame.
    static constexpr std::size_t kMaxBytes = 256 << 10;

    /// The active values are kept in the file `activePath`.
    JsonRemoteConfig(std::string address, std::string activePath);

    void SetDefaults(ConfigValues defaults) override { _defaults = std::move(defaults); }
    /// A fetch asked for while one is under way shares its result.
    void Fetch(std::function<void()> onCompleted) override;
    FetchInfo Info() const override { return _info; }
    void ActivateFetched() override;
    std::string GetValue(const std::string& key) const override;

private:
    void Poll();
    FetchStatus TakeReply();
    FetchStatus Take(std::optional<ConfigValues> values);

    std::string _address;
    std::string _activePath;
    ConfigValues _defaults;
    ConfigValues _active;
    std::optional<ConfigValues> _fetched;
    FetchInfo _info;

    std::optional<WebRequest> _request;
    std::vector<std::function<void()>> _waiting;
    NextFrameQueue _later;
};

} // namespace halvek
