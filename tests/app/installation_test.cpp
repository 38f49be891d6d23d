#include "support/scratch_folder.h"
#include "support/test_paths.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstring>
#include <filesystem>
#include <set>

namespace halvek {
namespace {

namespace fs = std::filesystem;

/// Starts a virtual display of its own, plays the game given as $1 in it for a few seconds, leaves a picture
/// of the screen in screen.xwd and quits the game as the desktop would. Exits with the game's status.
/// The display picks a free number itself, so no other test waits for it.
constexpr const char* kPlayScript = R"(
    trap 'kill $game $server 2>/dev/null' EXIT
    trap 'exit 1' TERM INT
    Xvfb -displayfd 3 -screen 0 800x700x24 -br -nolisten tcp 3>display 2>/dev/null & server=$!
    until [ -s display ]; do kill -0 $server || exit 1; sleep 0.1; done
    # A sanitized game would list the system libraries' leaks that it has been told to overlook.
    export DISPLAY=:$(cat display) SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null LSAN_OPTIONS=print_suppressions=0
    "$1" --data-dir data 2>game.err & game=$!
    # A game that cannot start shows an error box, which would wait for someone to close it.
    tries=0
    until xdotool search --onlyvisible --name '^Halvek$' >/dev/null; do
        kill -0 $game && [ $((tries += 1)) -le 600 ] || exit 1
        sleep 0.1
    done
    sleep 5
    xwd -root -silent >screen.xwd
    kill -TERM $game
    wait $game)";

/// The number of different pixel values in an X window dump: one for an empty screen.
size_t CountColours(const std::string& dump) {
    constexpr size_t kHeaderFields = 25;
    std::uint32_t header[kHeaderFields];
    if (dump.size() < sizeof(header)) return 0;
    std::memcpy(header, dump.data(), sizeof(header));
    for (std::uint32_t& field : header) field = ntohl(field);
    const auto [headerSize, width, height, bitsPerPixel, bytesPerLine, colourCount] =
        std::tuple{header[0], header[4], header[5], header[11], header[12], header[19]};

    const size_t bytesPerPixel = bitsPerPixel / 8;
    const size_t start = headerSize + colourCount * size_t{12};
    if (bytesPerPixel == 0 || bytesPerPixel > 4 || dump.size() < start + size_t{height} * bytesPerLine)
        return 0;
    std::set<std::uint32_t> colours;
    for (size_t row = 0; row < height; ++row) {
        for (size_t column = 0; column < width; ++column) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, dump.data() + start + row * bytesPerLine + column * bytesPerPixel,
                        bytesPerPixel);
            colours.insert(pixel);
        }
    }
    return colours.size();
}

/// Installs the game as a player would, into a prefix of its own.
class InstallationTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Run(fmt::format("'{}' --install '{}' --prefix '{}'", CMakeCommand(), BuildPath("."),
                                  _prefix.string())),
                  0)
            << Output();
    }

    /// Runs a command in the scratch folder and gives its exit status.
    int Run(const std::string& command) const {
        const int status = std::system(
            fmt::format("cd '{}' && timeout 200 {} >output 2>&1", _folder.path(), command).c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Output() const { return ContentsOfFile(_folder / "output"); }

    ScratchFolder _folder;
    const fs::path _prefix = _folder / "prefix";
};

TEST_F(InstallationTest, PutsTheGameItsContentAnEntryAndIconsWhereTheDesktopLooks) {
    std::vector<std::string> programs;
    for (const auto& entry : fs::directory_iterator(_prefix / "bin"))
        programs.push_back(entry.path().filename());
    EXPECT_THAT(programs, testing::ElementsAre("halvek")) << "the tools and tests stay in the build";

    const fs::path share = _prefix / "share";
    EXPECT_TRUE(fs::is_regular_file(share / "games/halvek/settings.json"));
    EXPECT_TRUE(fs::is_directory(share / "games/halvek/atlas"));
    for (const char* size : {"32x32", "48x48", "256x256"}) {
        EXPECT_GT(fs::file_size(share / "icons/hicolor" / size / "apps/halvek.png"), 0u) << size;
    }
    EXPECT_TRUE(fs::is_regular_file(share / "icons/hicolor/scalable/apps/halvek.svg"));

    const fs::path entry = share / "applications/halvek.desktop";
    EXPECT_EQ(Run(fmt::format("desktop-file-validate '{}'", entry.string())), 0) << Output();
    const std::string text = ContentsOfFile(entry);
    EXPECT_THAT(text, testing::HasSubstr(fmt::format("\nExec=\"{}/bin/halvek\"\n", _prefix.string())));
    EXPECT_THAT(text, testing::HasSubstr("\nIcon=halvek\n"));
}

TEST_F(InstallationTest, TheInstalledGamePlaysInAWindowWhereverItsFolderIsMoved) {
    // Moved, it can find its content only by where it now lies.
    const fs::path moved = _folder / "moved";
    fs::rename(_prefix, moved);
    _folder.Write("play.sh", kPlayScript);

    EXPECT_EQ(Run(fmt::format("sh play.sh '{}'", (moved / "bin/halvek").string())), 0) << Output();
    EXPECT_EQ(ContentsOfFile(_folder / "game.err"), "") << "the game reported trouble";
    EXPECT_GT(CountColours(ContentsOfFile(_folder / "screen.xwd")), 100u) << "the window shows nothing";
}

} // namespace
} // namespace halvek
