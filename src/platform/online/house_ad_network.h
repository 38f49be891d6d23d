#pragma once

#include "engine/online/ad_network.h"
#include "platform/online/next_frame_queue.h"

namespace halvek {

/// Serves the `HouseFilm` as every rewarded video. It needs no network, no ids and no consent.
class HouseAdNetwork : public AdNetwork {
public:
    void Initialize(const std::string& appId, ConsentMode consent,
                    std::function<void(const std::string&)> onCompleted) override;
    std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId,
                                                 RewardedAdCallbacks callbacks) override;

private:
    NextFrameQueue _later;
};

} // namespace halvek
