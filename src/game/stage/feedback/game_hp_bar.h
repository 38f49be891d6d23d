#pragma once

#include "engine/core/handler.h"
#include "engine/math/color.h"
#include "engine/pools/pool_listener.h"
#include "engine/scene/component.h"
#include "foundation/util/active_timer.h"

#include <optional>

namespace halvek {

/// What a pooled health bar needs to know: how full it is, and when it has been shown long enough.
class GameHpBar : public Component, public PoolListener {
public:
    static constexpr Color DefaultColor{180 / 255.0f, 81 / 255.0f, 49 / 255.0f};
    static constexpr Color AllyColor{39 / 255.0f, 251 / 255.0f, 102 / 255.0f};

    void OnSpawned() override {
        GetRateFunc = {};
        Timer.reset();
        OnTimeOutFunc = {};
    }

    Handler<float()> GetRateFunc;
    std::optional<ActiveTimer> Timer;
    /// Called every frame once the timer has run out.
    Handler<void()> OnTimeOutFunc;

private:
    void Update() override {
        if (Timer && !Timer->Active()) OnTimeOutFunc();
    }
};

} // namespace halvek
