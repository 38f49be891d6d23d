/*
 * Plays the game in child processes that share one scratch folder, so that whatever one session
 * leaves on disk is what the next one loads. Each test spoils the files or the disk between or
 * during sessions, then reads the popup the player would see and checks that the gems survived.
 * The order of sessions matters, because each depends on the files left by those before it.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "app/boot.h"
#include "engine/core/errors.h"
#include "engine/scene/loop.h"
#include "engine/storage/preferences.h"
#include "engine/widgets/label.h"
#include "foundation/prefs/encrypt_prefs.h"
#include "framework/cloud/cloud_manager.h"
#include "game/data/profile/user_manager.h"
#include "support/child_process.h"
#include "support/scratch_folder.h"
#include "ui/system/ui_system_popup.h"

namespace halvek {

using testing::AllOf;
using testing::HasSubstr;

/// The whole game on its real files, for a player who has 777 gems and never sees stderr.
class SaveTroubleTest : public testing::Test {
protected:
    // The first session of each test puts 777 gems on disk, which gives later sessions a known
    // amount to look for.
    SaveTroubleTest() {
        Play([] { UserManager::AddUserGem(777); });
    }

    // The game lives inside the child's lambda, so it is torn down after the session returns and
    // the next call starts from the files alone. A second of frames passes before the session,
    // which gives a popup raised while loading time to open.
    void Play(const std::function<void()>& session) const {
        RunInChildProcess([&] {
            Boot boot({.dataDir = folder.path(), .sound = false});
            boot.Start(Boot::kFirstScene);
            RunASecond();
            session();
        });
    }

    static void RunASecond() {
        for (int frame = 0; frame < 10; ++frame) Loop::RunFrame(0.1);
    }

    /// Closes the popup. Empty when none is open.
    static std::string ReadPopup() {
        Errors::Take();
        if (!UISystemPopup::instance->isOpend()) return {};
        UISystemPopup::instance->Close();
        return UISystemPopup::instance->object()
            .Find("Root/Window/Body/Box/Message")
            ->GetComponent<Label>()
            ->text();
    }

    const ScratchFolder folder;
};

TEST_F(SaveTroubleTest, AFullDiskIsToldOnceAndSoIsItsEnd) {
    Play([] {
        // The default action of SIGXFSZ ends the process. When it is ignored, a write beyond the
        // limit fails with an error instead, as it would on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit roomy{};
        getrlimit(RLIMIT_FSIZE, &roomy);
        // Only the soft limit drops to 0. The hard limit stays as it was, so the process may raise
        // the soft one again later.
        const rlimit full{0, roomy.rlim_max};

        setrlimit(RLIMIT_FSIZE, &full);
        UserManager::AddUserGem(1);
        RunASecond();
        const std::string first = ReadPopup();
        // The disk is still full for this second, so a popup here would mean the same trouble was
        // told twice.
        RunASecond();
        const std::string second = ReadPopup();
        setrlimit(RLIMIT_FSIZE, &roomy);
        EXPECT_THAT(first, HasSubstr("not being saved"));
        EXPECT_EQ(second, "");

        RunASecond();
        EXPECT_THAT(ReadPopup(), HasSubstr("works again"));
    });
    // A fresh process finds 777 + 1 = 778, so the gem added while the disk was full was written
    // once there was room.
    Play([] { EXPECT_EQ(UserManager::userGem().Value(), 778); });
}

TEST_F(SaveTroubleTest, DamageIsToldWithThePlaceWhereTheFileIsKept) {
    RunInChildProcess([&] {
        const Boot boot({.dataDir = folder.path(), .sound = false});
        // The key is encrypted but the value is plain text, so this one entry is damaged in a
        // database that can still be read.
        Preferences::SetString(EncryptPrefs::EncryptKey("CLOUD_USER_GOLD"), "scribble");
    });
    Play([] {
        EXPECT_THAT(ReadPopup(), AllOf(HasSubstr("Part of your save"), HasSubstr("sqlite.damaged-1")));
        EXPECT_EQ(UserManager::userGem().Value(), 777);
    });

    // The text is not valid JSON. Only the backup is hurt, so the gems must stay at 777.
    folder.Write("cloud.json", "{scribble");
    Play([] {
        CloudManager::LoadCloud();
        RunASecond();
        EXPECT_THAT(ReadPopup(), AllOf(HasSubstr("backup is damaged"), HasSubstr("cloud.json")));
        EXPECT_EQ(UserManager::userGem().Value(), 777);
    });

    // This time the whole database is replaced by bytes that are no database. The copy kept from
    // the first damage holds the number 1, so this one gets 2.
    const std::string scribble(9000, 'x');
    folder.Write("preferences.sqlite", scribble);
    Play([] { EXPECT_THAT(ReadPopup(), AllOf(HasSubstr("new game"), HasSubstr("sqlite.damaged-2"))); });
    // Comparing inside EXPECT_TRUE keeps 9000 characters out of a failure message.
    EXPECT_TRUE(ContentsOfFile(folder / "preferences.sqlite.damaged-2") == scribble);
    Play([] { EXPECT_EQ(ReadPopup(), ""); });
}

} // namespace halvek
