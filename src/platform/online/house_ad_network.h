#pragma once

#include "engine/online/ad_network.h"
#include "platform/online/next_frame_queue.h"

namespace halvek {

/// Serves the game's own short film as every rewarded video. It needs no network, no ids and no consent.
class HouseAdNetwork : public AdNetwork {
public:
    /// Filled by the screen that plays the film. It calls `onWatched` if the film reaches its end, and
    /// `onClosed` in any case; it answers false when it cannot play.
    static inline Handler<bool(Handler<void()> onWatched, Handler<void()> onClosed)> playFilm;

    void Initialize(const std::string& appId, ConsentMode consent,
                    std::function<void(const std::string&)> onCompleted) override;
    std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId,
                                                 RewardedAdCallbacks callbacks) override;

private:
    NextFrameQueue _later;
};

} // namespace halvek
