/*
 * Plays the built-in film wherever a rewarded ad is asked for. `Initialize` and `Load` answer
 * through the network's queue at a later frame's input stage, so a caller can finish its own
 * set-up first, while `Show` answers within the call.
 */
#include "platform/online/house_ad_network.h"

#include "engine/online/house_film.h"

namespace halvek {
namespace {

class HouseAd : public RewardedAd, public Tracked {
public:
    HouseAd(Ref<NextFrameQueue> later, RewardedAdCallbacks callbacks)
        : _later(later), _callbacks(std::move(callbacks)) {}

    void Load() override { _later->Post(Handler<void()>(this, &HouseAd::FinishLoading)); }
    bool IsLoaded() const override { return _isLoaded; }

    void Show() override {
        // The exchange spends the load whether or not the film starts. A second `Show` without a
        // new `Load` therefore goes to `failedToShow`, and the film is not even asked.
        const bool isPlaying =
            std::exchange(_isLoaded, false) && HouseFilm::play(_callbacks.earned, _callbacks.closed);
        isPlaying ? _callbacks.opening() : _callbacks.failedToShow("The film cannot be played");
    }

private:
    void FinishLoading() {
        _isLoaded = true;
        _callbacks.loaded();
    }

    Ref<NextFrameQueue> _later;
    RewardedAdCallbacks _callbacks;
    bool _isLoaded = false;
};

} // namespace

void HouseAdNetwork::Initialize(const std::string&, ConsentMode,
                                std::function<void(const std::string&)> onCompleted) {
    _later.Post([onCompleted] { onCompleted("No consent is needed"); });
}

std::unique_ptr<RewardedAd> HouseAdNetwork::CreateRewardedAd(const std::string&,
                                                             RewardedAdCallbacks callbacks) {
    return std::make_unique<HouseAd>(_later, std::move(callbacks));
}

} // namespace halvek
