/*
 * Follows a profile through its life: creation, restart, frames before loading, cloud restore, and
 * storage on a real file read by another process. The common method is to take a Snapshot, launch
 * or restore, and demand an equal one. ProfileOnDisk does this across child processes, while
 * RandomRequests makes thousands of random requests and checks after each that the state is sound.
 * A refused request must leave the snapshot unchanged, and successful ones are regularly followed
 * by a restart.
 */
#include "engine/storage/preferences.h"
#include "framework/cloud/cloud_manager.h"
#include "game/data/profile_fixture.h"
#include "game/data/tables/halvek_evolve_price.h"
#include "platform/storage/sqlite_preference_file.h"
#include "support/child_process.h"
#include "support/scratch_folder.h"

namespace halvek {

namespace {

TEST_F(Profile, ANewPlayerHasARecruitInTheTeamATankAndTenPoints) {
    EXPECT_EQ(UnitGenerator::genPoint().Value(), 10);
    EXPECT_EQ(UserManager::unitInstanceCount(), 1);
    EXPECT_EQ(UserManager::teamNormal()->GetMemberUnit(0)->GetUserUnit()->rank(), 1);
    EXPECT_GT(UserManager::GetTank(UserManager::tankID())->hitPoint(), 0.0f);
    EXPECT_EQ(UserManager::currentStageData()->Id(), 1);
    EXPECT_EQ(UserManager::roomSize().Value(), 12);

    const Json made = Snapshot();
    // Listening starts after the first launch, so the log covers the second one, which must find
    // the stored player and not begin again.
    const EventLog firstPlays(DataHooks::onFirstPlay);
    Launch();
    EXPECT_EQ(Snapshot(), made);
    EXPECT_EQ(firstPlays.count(), 0);
}

TEST_F(Profile, FramesBeforeTheLoadLeaveTheStoredPointsAndCountsAlone) {
    for (int i = 0; i < 4; ++i) UnitGenerator::ReqGenUnit({});
    UnitGenerator::RefillSummonCount();

    // The profile is built without its services first, so frames run while nothing is loaded. If
    // those frames stored the empty state, the 6 points left from 10 after four summons would be
    // lost once the services arrive.
    Kill();
    BuildProfile();
    RunFrames(10);
    EXPECT_FALSE(UserManager::isLoadCompleted());
    EXPECT_EQ(UserManager::teamNormal()->memberCount(), 0);
    BuildServices();
    RunFrames(3);

    EXPECT_EQ(UnitGenerator::genPoint().Value(), 6);
    EXPECT_EQ(UnitGenerator::summonCountNormal().Value(), -996);
    EXPECT_EQ(UnitGenerator::summonDayNormalRefillPoint().value(), 2);
}

TEST_F(Profile, ARestoreBringsBackTheBackupAndCountsItsOptionsOnce) {
    UserManager::AddHero(kTinker, 1);
    GiveEveryCurrency(kFortune);
    ASSERT_TRUE(UserManager::ReqLabLevelUp(kAttackResearch));
    CloudManager::SaveCloud();
    RunFrames(2);
    const Json backedUp = Snapshot();

    // The second level and the new hero come after the backup, so the restore has to take both
    // away. Research options in the snapshot would come out too high if loading added them on top
    // of those already counted.
    ASSERT_TRUE(UserManager::ReqLabLevelUp(kAttackResearch));
    UserManager::AddHero(kVolta, 1);
    ASSERT_EQ(ShopRecord::limitPeriodItemCount(), 1);
    CloudManager::LoadCloud();
    RunFrames(2);

    EXPECT_EQ(Snapshot(), backedUp);
    EXPECT_EQ(ShopRecord::limitPeriodItemCount(), 0);
    EXPECT_FALSE(UserManager::GetHeroUpgradeIndicator(kVolta));
}

/// Each launch is a process of its own, on a real preference file.
class ProfileOnDisk : public Profile {
protected:
    // Leaves out the inherited set-up, so that the parent process starts no profile; the child
    // processes launch their own.
    void SetUp() override {}

    void LaunchOnDisk() {
        // The preferences are closed and reopened on the file before Launch, because the launch
        // reads the profile from them.
        Preferences::Close();
        Preferences::Open(std::make_unique<SqlitePreferenceFile>(folder / "preferences.sqlite"));
        Launch();
    }

    // Goes up the ranks once and merges at most one pair in each. A merged soldier of the next
    // rank is met later in the same pass, so one new recruit can set off a whole chain, like a
    // carry in binary addition.
    static void MergeAllPairs() {
        for (int rank = 1; const auto unit = UserManager::GetUnitRank(rank); ++rank) {
            // A rank without soldiers has no last instance to take.
            if (unit->amount() == 0) continue;
            const auto last = unit->instances().back();
            const auto targets = UserManager::GetMergeTargets(last);
            if (!targets.empty()) UserManager::MergeUnit(last, targets.front());
        }
    }

    ScratchFolder folder;
};

TEST_F(ProfileOnDisk, AHeroRaisedFromSummonsIsReadBackByANewProcess) {
    RunInChildProcess([this] {
        LaunchOnDisk();
        // 1024 is two to the tenth, so ten levels of pairing bring that many soldiers down to one.
        // Merging after each summon also keeps the waiting room, with its 12 places, from filling
        // up.
        for (int summons = 0; summons < 1024; ++summons) {
            if (UnitGenerator::genPoint().Value() == 0) PassTime(TimeSpan::FromMinutes(2));
            ASSERT_TRUE(UnitGenerator::ReqGenUnit({summons, -summons}));
            MergeAllPairs();
        }
        ASSERT_EQ(UserManager::heroes().size(), 1u);
        const auto hero = UserManager::heroes().begin()->second;
        const float attackAtFirst = hero->attackPower();

        GiveEveryCurrency(kFortune);
        // Evolving uses up copies of the hero, so the number that the first grade needs is given
        // beforehand.
        UserManager::AddHero(hero->characterID(), HalvekEvolvePrice::GetData(1)->needUnitCount());
        ASSERT_TRUE(UserManager::ReqUnitLevelUp(hero->characterID(), 10));
        ASSERT_TRUE(UserManager::ReqUnitEvolve(hero));
        ASSERT_TRUE(UserManager::ReqUnitUpgradeOption(hero, 1));
        ASSERT_TRUE(UserManager::AddTeamMember(UserManager::teamNormal(), 3, hero));
        EXPECT_GT(hero->attackPower(), attackAtFirst);

        folder.Write("expected", Snapshot().Dump());
        // The changes must be in the file before this process ends, since the next one has nothing
        // else to read them from.
        ASSERT_TRUE(Preferences::Flush());
    });
    RunInChildProcess([this] {
        LaunchOnDisk();
        const auto hero = UserManager::GetTeamHero(3);
        ASSERT_TRUE(hero);
        // Ten levels were added to the first, and one evolution raised grade 1 to 2.
        EXPECT_EQ(hero->level(), 11);
        EXPECT_EQ(hero->evolveGrade(), 2);
        EXPECT_EQ(Snapshot().Dump(), ContentsOfFile(folder / "expected"));
    });
}

/// Makes requests of every kind, sensible or not.
class RandomRequests : public Profile {
protected:
    template <class Rows>
    int AnyId(const Rows& rows) {
        // One draw in twenty gives -7 as an id that should be refused; the others pick a row of
        // the table.
        return _dice.Range(0, 20) == 0 ? -7
                                       : rows.begin()[_dice.Range(0, static_cast<int>(rows.size()))].first;
    }

    /// Soldiers that were merged away stay among the choices for a while.
    UserManager::Soldier AnySoldier() {
        // Each call adds the present soldiers to the list and keeps the latest 60, so merged ones
        // drop out gradually. At least one soldier must have been seen before the draw, which the
        // new player's recruit provides.
        for (const auto& [id, unit] : UserManager::units()) {
            _seen.insert(_seen.end(), unit->instances().begin(), unit->instances().end());
        }
        if (_seen.size() > 60) _seen.erase(_seen.begin(), _seen.end() - 60);
        return _seen[_dice.Range(0, static_cast<int>(_seen.size()))];
    }

    bool Merge() {
        const auto a = AnySoldier();
        // A fitting target is used about three times in four. Otherwise, or when there is none,
        // any soldier is tried, which may be the same one or one that is gone.
        const auto targets = UserManager::GetMergeTargets(a);
        return UserManager::MergeUnit(
                   a, targets.empty() || _dice.Range(0, 4) == 0 ? AnySoldier() : targets[0]) != nullptr;
    }

    bool Request(int kind) {
        const int hero = AnyId(HalvekCharHero::Table());
        // Values from -1 to 6 reach past both ends of what slots, options and amounts allow. Cubed
        // for the soldiers' level-up, they run from -1 to 216.
        const int small = _dice.Range(-1, 7);
        const auto team = UserManager::teamNormal();
        switch (kind) {
            case 0: return UnitGenerator::ReqGenUnit({}) != nullptr;
            case 1:
                return UserManager::ReqUnitLevelUp(AnyId(HalvekCharNormal::Table()), small * small * small);
            case 2: return UserManager::ReqUnitLevelUp(hero, small);
            case 3: return UserManager::ReqUnitEvolve(hero);
            case 4: return UserManager::ReqUnitUpgradeOption(hero, small);
            case 5: return UserManager::ReqHeroConversion({{hero, small}});
            case 6: return UserManager::AddTeamMember(team, small, AnySoldier());
            case 7: return UserManager::AddTeamMember(team, small, UserManager::GetHero(hero));
            case 8: return UserManager::DelTeamMember(team, small);
            case 9: return UserManager::ReqLabLevelUp(AnyId(HalvekLab::Table()));
            case 10: return UserManager::ReqBuyProduct(AnyId(HalvekShop::Table()));
            case 11: return UserManager::ReqSeasonDailyReward();
            case 12:
                return UserManager::ReqPlayerLevelReward(UserManager::playerRewardLevel().Value() + small);
            case 13: return UserManager::JumpStage(small) != nullptr;
            case 14:
                return UserManager::ReturnStage(
                    {UserManager::curBestStageNo(), 1, CharacterElement::Fire, 2});
            default: return Merge();
        }
    }

    void Windfall() {
        UserManager::ClearStage({0, 20'000, 10});
        // Mostly small sums keep the player short of money, so that requests fail for lack of it
        // as well as succeed.
        UserManager::AddMoney(static_cast<CURRENCY>(_dice.Range(1, 10)), _dice.Range(0, 3) == 0 ? 900 : 5);
        UserManager::AddUserGem(200);
        if (UserManager::unitInstanceCount() < 16) GiveSoldier(_dice.Range(9, 12));
        PassTime(TimeSpan::FromMinutes(_dice.Range(0, 90)));
    }

    // The ASSERT macros need a function returning void and leave only this function, so the caller
    // wraps it in ASSERT_NO_FATAL_FAILURE to stop as well.
    static void ExpectSoundState() {
        for (const CURRENCY currency : kOwnCurrencies) ASSERT_GE(UserManager::GetMoney(currency), 0);
        for (const auto& [id, hero] : UserManager::heroes()) ASSERT_GE(hero->amount(), 0);
        const auto team = UserManager::teamNormal();
        for (int slot = 0; slot < UserManager::MAX_TEAM_MEMBER_COUNT; ++slot) {
            // Looking a member up must lead back to its own slot. A unit standing in two slots
            // would give one index for both and fail at one of them.
            ASSERT_TRUE(!team->GetMember(slot) || team->GetMemberIndex(team->GetMemberUnit(slot)) == slot);
        }
    }

    RandomGenerator _dice{7};
    std::vector<UserManager::Soldier> _seen;
};

TEST_F(RandomRequests, KeepTheProfileSoundAndStoredAndChangeNothingWhenRefused) {
    constexpr int kKinds = 16;
    std::array<int, kKinds> done{}, refused{};
    Json before = Snapshot();
    for (int step = 1; step <= 8000; ++step) {
        if (step % 20 == 0) {
            // The player ends rich, so that every kind of request succeeds at any prices.
            if (step == 7000) GiveEveryCurrency(kFortune);
            Windfall();
            // The windfall changes the profile outside any request, so the state to compare with
            // is taken again.
            before = Snapshot();
        }
        // The draw runs from 0 to 19 and everything from 15 up becomes 15, so merging gets five
        // chances in twenty and each other kind one.
        const int kind = std::min(_dice.Range(0, kKinds + 4), kKinds - 1);
        const int points = UnitGenerator::genPoint().Value();
        const bool isDone = Request(kind);
        ++(isDone ? done : refused)[kind];

        SCOPED_TRACE(testing::Message() << "request " << kind << " at step " << step);
        ASSERT_NO_FATAL_FAILURE(ExpectSoundState());
        Json after = Snapshot();
        if (!isDone) {
            ASSERT_EQ(after, before);
            // The snapshot leaves the summon points out, so they are compared on their own.
            ASSERT_EQ(UnitGenerator::genPoint().Value(), points);
        } else if (step % 7 == 0) {
            // A restart after a successful request shows that the change was stored and not merely
            // held in memory. The snapshot stays valid for the next step because both are equal.
            Launch();
            ASSERT_EQ(Snapshot(), after);
        }
        before = std::move(after);
    }
    // Each kind must have succeeded and been refused at least once, or the checks above would have
    // passed without testing it.
    EXPECT_THAT(done, testing::Each(testing::Gt(0)));
    EXPECT_THAT(refused, testing::Each(testing::Gt(0)));
}

} // namespace

} // namespace halvek
