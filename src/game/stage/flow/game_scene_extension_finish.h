#pragma once

#include "engine/core/ref.h"
#include "engine/routines/routine.h"
#include "foundation/events/event_ex.h"
#include "game/stage/flow/game_result.h"

#include <vector>

namespace halvek {

class GameCharacter;
class GameScene;

/// The short scenes that close a stage. Each runs on the play scene, and ends in its `FinishGame`.
class GameSceneExtension_Finish {
public:
    /// A stop has waited out its delay. Never raised for a win or a defeat.
    static inline EventEx::Type<> onStageStopped;

    static Routine ProcessWin(GameScene& gameScene);
    static Routine ProcessDefeat(GameScene& gameScene);
    static Routine ProcessStop(GameScene& gameScene, float argDuration, GameResult argResult);

private:
    static Routine ProcessFireWork(GameScene& gameScene);
    static Routine ProcessDefeatAnimation(GameScene& gameScene);
    /// The first character that is not among the fallen, to whom it is added.
    static Ref<GameCharacter> GetAliveCharacter(std::vector<Ref<GameCharacter>>& argDeads);
};

} // namespace halvek
