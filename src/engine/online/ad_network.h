#pragma once

#include <functional>
#include <memory>
#include <string>

namespace halvek {

enum class ConsentMode { AlwaysAsk = 0, AskByLocation = 1, NotRequired = 2 };

/// What a rewarded video reports, from any thread. A showing gives `opening`, then `closed`, with `earned`
/// before or after the close if it was watched; or it gives `failedToShow` alone.
struct RewardedAdCallbacks {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opening;
    std::function<void(const std::string& message)> failedToShow;
    std::function<void()> earned;
    std::function<void()> closed;
};

/// One video. Showing uses it up, and the showing goes on reporting even after this is destroyed.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;

    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

/// Where rewarded videos come from. Game code uses `AdManager`.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    /// Reports once, from any thread, when the player's consent is settled.
    virtual void Initialize(const std::string& appId, ConsentMode consent,
                            std::function<void(const std::string& outcome)> onCompleted) = 0;
    virtual std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId,
                                                         RewardedAdCallbacks callbacks) = 0;
};

} // namespace halvek
