/*
 * Checks how saved values behave around the pull from local preferences: before it, saving or
 * updating them leaves the stored data alone; after it, they load, fall back to a default or move
 * on with the clock. The clock is set by hand and starts one minute before midnight, so the
 * remaining times can be compared exactly.
 */
#include "engine/storage/preferences.h"
#include "engine/time/wall_clock.h"
#include "framework/cloud/cloud_daily_observable_value.h"
#include "framework/cloud/cloud_data.h"
#include "framework/cloud/cloud_gen_point.h"
#include "framework/time/time_manager.h"
#include "support/engine_test.h"
#include "support/fake_platform.h"

namespace halvek {
namespace {

class CloudValueTest : public EngineTest {
protected:
    CloudValueTest() { CloudValue::ReqInitialize(); }

    FakePlatform _platform;
    ManualWallClock _device{DateTime(2030, 3, 1, 23, 59)};
};

TEST_F(CloudValueTest, AValueIsZeroAndUnsavedUntilPulled) {
    CloudObEncLong gold("gold", ConflictRule::Latest, 5, 7);
    gold.SaveLocal();
    EXPECT_EQ(gold.value(), 0);
    EXPECT_FALSE(EncryptPrefs::HasKey("gold"));
    CloudValue::ReqPullLocal();
    EXPECT_EQ(gold.observer().Value(), 7);
}

TEST_F(CloudValueTest, ADailyValueWaitsForItsPullAndResetsAtMidnight) {
    const auto make = [] {
        return CloudDailyObEncInt("summons", ConflictRule::Latest, 0, 3, &TimeManager::GetLocalTime, 90);
    };
    // The temporary leaves 2 in the store for the next object with the same key, and the Update()
    // before LoadLocal() must not replace it.
    make().SetValue(2);

    CloudDailyObEncInt summons = make();
    summons.Update();
    summons.LoadLocal();
    _device.Advance(TimeSpan(0, 0, 20));
    summons.Update();
    EXPECT_EQ(summons.value(), 2);
    // At 23:59:20 midnight is 40 s away, and 20 of the 90 s are spent, leaving 70. The next 40 s
    // reach midnight exactly, and the stored count returns to 3.
    EXPECT_EQ(summons.observerRemainInit().Value(), 40);
    EXPECT_EQ(summons.observerRemainCool().Value(), 70);

    _device.Advance(TimeSpan(0, 0, 40));
    summons.Update();
    EXPECT_EQ(EncryptPrefs::GetInt("summons"), 3);
}

TEST_F(CloudValueTest, PointsRegenerateFromTheFirstUseAndKeepThePartialPeriod) {
    EncryptPrefs::SetInt("keys", 25);
    CloudGenPoint keys("keys", 20, 1200, false);
    keys.Update();
    CloudValue::ReqPullLocal();
    EXPECT_EQ(keys.point(), 25) << "a step before the pull must not overwrite the stored count";

    EXPECT_FALSE(keys.UsePoint(0) || keys.UsePoint(26) || keys.AddPoint(-1));
    // 25 is above the limit of 20, so regeneration starts only here, when the count drops to 19.
    // After 1000 s, using 9 leaves 10 without restarting the period. At 3000 s two periods of 1200
    // s have passed, giving 12, with 600 s left of the third; the second Update() adds nothing.
    keys.UsePoint(6);
    _device.Advance(TimeSpan::FromSeconds(1000));
    keys.UsePoint(9);
    _device.Advance(TimeSpan::FromSeconds(2000));
    keys.Update();
    keys.Update();
    EXPECT_EQ(keys.point(), 12);
    EXPECT_EQ(keys.remainSeconds().Value(), 600);

    CloudGenPoint neverStarted("fast", 5, 0.5f, false);
    CloudValue::ReqPullLocal();
    neverStarted.Update();
    EXPECT_EQ(neverStarted.point(), 5);
}

TEST_F(CloudValueTest, DamagedEntriesAreKeptAsideAndTheOthersStillLoad) {
    using Numbers = std::vector<int>;
    const std::string undecryptable = Base64::Encode(Bytes(31, 7)) + "!I";
    // Written through Preferences, to place text that EncryptPrefs did not encrypt. The units
    // entry is encrypted properly and fails only when its content is turned into numbers.
    Preferences::SetString(EncryptPrefs::EncryptKey("gems"), undecryptable);
    Preferences::SetString(EncryptPrefs::EncryptKey("stage"), "not*base64!I");
    EncryptPrefs::SetString("units", "AAECAwQ=");
    EncryptPrefs::SetInt("gold", 9);
    Preferences::Flush();
    const PreferenceTable damaged = _platform.disk.stored;

    const CloudObEncInt gems("gems", ConflictRule::Latest, 0, 4);
    const CloudObEncInt stage("stage", ConflictRule::Latest, 0, 1);
    const CloudData<Numbers> units("units", ConflictRule::Latest, {}, std::make_shared<Numbers>(2, 8));
    const CloudObEncInt gold("gold", ConflictRule::Latest, 0, 0);
    CloudValue::ReqPullLocal();
    EXPECT_EQ(std::tuple(gems.value(), stage.value(), *units.value(), gold.value()),
              std::tuple(4, 1, Numbers{8, 8}, 9));
    // The pointers differ, so changing the fallback value in place cannot alter the default.
    EXPECT_NE(units.value(), units.defaultValue());
    EXPECT_THAT(Errors::Take(),
                testing::UnorderedElementsAre(testing::HasSubstr("gems"), testing::HasSubstr("stage"),
                                              testing::HasSubstr("units")));

    // The push writes over the damaged entries, so the table as it stood before has to be copied
    // aside first, and only once.
    CloudValue::ReqPushLocal();
    Preferences::Flush();
    EXPECT_THAT(_platform.disk.asideCopies, testing::ElementsAre(damaged));
    EXPECT_THAT(Errors::Take(), testing::ElementsAre(testing::HasSubstr("kept in")));
}

} // namespace
} // namespace halvek
