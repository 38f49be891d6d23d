/*
 * Declares a component that holds a controller reference and a set of damage counters, which start
 * at zero.
 */
#pragma once

#include "engine/scene/component.h"

namespace halvek {

class GameController;

/// The place for a damage-per-second probe, which the battle controller is handed. It measures nothing.
class Dps : public Component {
public:
    static constexpr float DpsCheckInterval = 1.0f;

    static void Describe(Fields<Dps>& fields);

    void Set(Ref<GameController> gameController) { _controller = gameController; }
    // Zeroes the elapsed time alone; the damage sums keep their values.
    void DpsTeamTagInfinite() { _totalTime = 0.0f; }

    Ref<Object> TestDps;
    Ref<Object> DpsObject;
    float LastDps = 0.0f;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Ref<GameController> _controller;
    double _lastUpdateTime = 0.0;
    float _dpsAccum = 0.0f;
    float _avgDps = 0.0f;
    // Filled in OnCreate from the whole number stored under MaximumDps.
    float _maxDps = 0.0f;
    float _totalTime = 0.0f;
    float _totalDamage = 0.0f;
    float _lastDamage = 0.0f;
    float _dpsUpdateTimeleft = 0.0f;
    bool _loadComplete = false;
};

} // namespace halvek
