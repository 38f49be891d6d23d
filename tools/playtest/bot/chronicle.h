#pragma once

#include "foundation/events/subscriptions.h"
#include "playtest/bot/battle_survey.h"

#include <memory>
#include <set>
#include <string>

namespace halvek {

class GuideMissionSave;
class IUnitInstance;
class Player;
struct ResultClear;
struct ReturnInfo;

/// Prints the story of the bot's play, and keeps the figures by which the game's pace is judged. Its clock
/// counts the seconds played since the bot's first turn in this process, so not the time away.
class Chronicle : public Tracked {
public:
    /// What the stages won for the first time were like. A stage that is replayed is a walkover by design.
    struct FirstClears {
        Average seconds, bossSeconds, depth;
    };

    ~Chronicle() { _subscriptions.Clear(); }

    /// Begins to follow the game; asking again changes nothing.
    void Watch(Player& player);
    /// Whether to print a line for every battle as well.
    void SetLogsStages(bool logs) { _logsStages = logs; }

    double seconds() const { return _seconds; }
    /// The longest stretch, in seconds, without a new rank, feature, kind of monster or hero.
    double longestLull() const { return std::max(_longestLull, _seconds - _lastNewsTime); }
    int merges() const { return _merges; }
    int defeats() const { return _defeats; }
    /// Defeats since the last new record or return.
    int defeatsAtTheWall() const { return _defeatsAtTheWall; }
    int returns() const { return _returns; }
    /// How far the present run has got past the one that the last return ended.
    int stagesPastReturn() const;
    int dungeonRuns() const { return _dungeonRuns; }
    const FirstClears& firstClears() const { return _firstClears; }

private:
    void Observe();
    void LookForNews();
    void Log(std::string_view text) const;
    void LogProgress() const;
    void LogStage(int stage, std::string_view outcome) const;

    void OnStartStage();
    void OnClearStage(const ResultClear& result);
    void OnFailedStage(int stage);
    void OnReturnStage(const ReturnInfo& info);
    void OnEnterDungeon();
    void OnMerged(std::shared_ptr<IUnitInstance>) { ++_merges; }
    void OnGuideRewarded(const GuideMissionSave& step);

    Subscriptions _subscriptions;
    bool _isWatching = false;
    bool _logsStages = false;
    double _seconds = 0.0;
    double _nextLookTime = 0.0;
    double _nextProgressTime = 0.0;

    std::set<std::string> _known;
    double _lastNewsTime = 0.0;
    double _longestLull = 0.0;

    BattleSurvey _battle;
    int _stage = 0;
    bool _isNewStage = false;
    FirstClears _firstClears;
    int _merges = 0;
    int _defeats = 0;
    int _defeatsAtTheWall = 0;
    int _returns = 0;
    int _bestStageAtReturn = 0;
    int _dungeonRuns = 0;
};

} // namespace halvek
