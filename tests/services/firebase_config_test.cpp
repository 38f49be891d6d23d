/*
 * Publishes remote configurations as JSON, launches the game with them and checks what it makes of
 * versions, broken values and notices. Notices are built up in one document, where a list names
 * the ids and each id has its own record. Launching again on the same scratch folder shows what
 * the game remembers.
 */
#include "support/event_log.h"
#include "support/online_test.h"

namespace halvek {

class RemoteConfigTest : public OnlineTest {
protected:
    void AddNotice(DateTime start, const std::string& title, const Json& more = Json::Members()) {
        // A notice's id is its start time in ticks, so two notices with the same start would share
        // one record.
        const std::string id = std::to_string(start.Ticks());
        Json record = Json::Members{{"m_dateStart", Ticks(start)}, {"m_szTitle", title}};
        // Merged last, so a test can add fields to the record or replace the two set above.
        record.Merge(more);
        document.Set("NOTICE_ID_" + id, record);
        document.Set("NOTICE_ID_LIST", document["NOTICE_ID_LIST"].AsString() + "," + id);
    }

    static std::string PopAllNotices() {
        FirebaseConfig::RefreshNoticeBoard();
        std::string titles;
        while (const auto notice = FirebaseConfig::PopNextNotice()) titles += notice->title() + " ";
        return titles;
    }

    // The list starts with entries that must be passed over: an empty one, a word, a negative
    // number, and 77, whose record has no start time to match its id.
    Json document = Json::Members{{"NOTICE_ID_LIST", ",nonsense,-4,77"},
                                  {"NOTICE_ID_77", Json::Members{{"m_szTitle", "Misfiled"}}}};
};

TEST_F(RemoteConfigTest, OnlyAnOlderVersionIsToldToUpdate) {
    // Only the parts that both versions have are compared, so 1.2.5 does not outdate 1.2. Parts
    // compare as numbers, 10 being more than 9, and a remote version that cannot be read demands
    // nothing.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"1.2", "1.2.5", 0}, {"1.2.5", "1.2", 0}, {"1.3.0", "1.2.9", 1}, {"1.2.9", "1.3.0", 0},
        {"2", "1.9.9", 1},   {"1.x", "1.0", 0},   {"1.10", "1.9", 1},    {"", "0", 0},
    };
    for (const auto& [remote, own, demands] : cases) {
        EventLog invalid(FirebaseConfig::onInvalidClientVersion);
        Settings::Set("application.version", std::string(own));
        LaunchWith(Json::Members{{"VALID_CLIENT_VERSION", remote}});
        EXPECT_EQ(invalid.count(), demands) << remote << " against " << own;
    }
}

TEST_F(RemoteConfigTest, FetchesAreThrottledAndAFailedOneKeepsTheValues) {
    LaunchWith(Json::Members{{"LEVEL", "7"}});
    std::vector<bool> results;
    const EventEx::On<bool> note = [&](bool success) { results.push_back(success); };
    RunSeconds(3);
    EXPECT_FALSE(FirebaseConfig::FetchAsync(note));

    folder.Write("remote.json", "{ broken");
    // A fetch 3 seconds after the launch was refused; now 3 + 2.1 = 5.1 seconds have passed and
    // one is let through.
    RunSeconds(2.1);
    EXPECT_TRUE(FirebaseConfig::FetchAsync(note));
    RunFrames(2);
    // The refused call never reached its callback, so the single result comes from the broken
    // file.
    EXPECT_EQ(results, std::vector{false});

    Kill();
    EXPECT_EQ(FirebaseConfig::GetInt("LEVEL", -1), -1);
    // The published file is still broken, so the 7 can only come from what an earlier run stored.
    Launch();
    RunFrames(3);
    EXPECT_EQ(FirebaseConfig::GetInt("LEVEL", -1), 7);
}

TEST_F(RemoteConfigTest, UnreadableValuesGiveTheDefault) {
    LaunchWith(Json::Members{
        {"TICKS", "640000000000000001"},
        {"WORD", "12 monkeys"},
        {"MISSHAPEN", R"({"m_szTitle": []})"},
        {"SECRET", AesEncryptor::Encrypt(std::string_view(R"({"m_szTitle": "Hush"})"))},
    });
    EXPECT_EQ(FirebaseConfig::GetLong("TICKS"), 640000000000000001);
    // A number followed by other text does not count as 12; the whole value has to be readable.
    EXPECT_EQ(FirebaseConfig::GetDouble("WORD", 2.5), 2.5);
    EXPECT_EQ(FirebaseConfig::GetEncryptedValue<FirebaseNoticeData>("SECRET")->title(), "Hush");
    // WORD and MISSHAPEN are present but unencrypted, so the encrypted reader has to give up on
    // them just as the plain one does.
    for (const char* key : {"ABSENT", "WORD", "MISSHAPEN"}) {
        EXPECT_FALSE(FirebaseConfig::GetValue<FirebaseNoticeData>(key)) << key;
        EXPECT_FALSE(FirebaseConfig::GetEncryptedValue<FirebaseNoticeData>(key)) << key;
    }
}

TEST_F(RemoteConfigTest, CurrentNoticesAreHandedOutOnceUnlessTheyRepeat) {
    const DateTime now = TimeManager::LocalNow();
    AddNotice(now.AddDays(-5), "Expired", Json::Members{{"m_dateExpire", Ticks(now.AddDays(-1))}});
    AddNotice(now.AddDays(-4), "Repeating", Json::Members{{"m_bRepeat", true}});
    // This title is itself JSON with one text per language, and the test expects the one under
    // eng.
    AddNotice(now.AddDays(-2).AddTicks(1), R"({"kor": "새 소식", "eng": "Newer"})");
    AddNotice(now.AddDays(-3), "Older");
    AddNotice(now.AddDays(1), "Future");

    LaunchWith(document);
    // Older is current too, but it is passed over in favour of Newer and does not turn up in the
    // later launch either.
    EXPECT_EQ(PopAllNotices(), "Repeating Newer ");
    EXPECT_EQ(FirebaseConfig::notices().size(), 3u);

    // Two days on, Future has begun a day ago. Newer was handed out before and stays away, while
    // Repeating comes again.
    clock.Advance(TimeSpan::FromDays(2));
    LaunchWith(document);
    EXPECT_EQ(PopAllNotices(), "Repeating Future ");
}

} // namespace halvek
