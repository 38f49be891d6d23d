#pragma once

#include "game/monster/boss/monster_action_behaviour.h"
#include "game/monster/due_timer.h"

namespace halvek {

struct BalloonTextPattern {
    static void Describe(Fields<BalloonTextPattern>& fields) {
        HALVEK_FIELDS(fields, Text, Delay, Duration, Type);
    }

    std::string Text;
    /// Counted from the end of the text before.
    float Delay = 0.0f;
    float Duration = 0.0f;
    MonsterBalloonType Type = MonsterBalloonType::Normal;
};

struct BalloonTextAction : MonsterAction {
    static void Describe(Fields<BalloonTextAction>& fields);

    std::vector<BalloonTextPattern> Patterns;
};

/// Tells the battle's listeners what the boss says, line by line.
class BalloonTextActionBehaviour : public MonsterActionBehaviour {
public:
    BalloonTextActionBehaviour(GameMonster& monster, const BalloonTextAction& desc);

    void OnExecute() override;
    void OnUpdate() override;
    void OnStop() override;

private:
    const BalloonTextAction& _desc;
    Vector3 _offset;
    /// Those still to show.
    std::span<const BalloonTextPattern> _texts;
    ActiveTimer _timer{TimerUpdateType::FixedUpdate};
    bool _showing = false;
};

struct WarningSplashAction : MonsterAction {
    static void Describe(Fields<WarningSplashAction>& fields);

    float Delay = 0.0f;
    float Duration = 0.0f;
};

/// Tells the battle's listeners that something big is coming.
class WarningSplashActionBehaviour : public MonsterActionBehaviour {
public:
    WarningSplashActionBehaviour(GameMonster& monster, const WarningSplashAction& desc)
        : MonsterActionBehaviour(monster), _desc(desc) {}

    void OnExecute() override;
    void OnUpdate() override;
    void OnStop() override;

private:
    const WarningSplashAction& _desc;
    DueTimer _delayTimer;
    DueTimer _durationTimer;
};

} // namespace halvek
