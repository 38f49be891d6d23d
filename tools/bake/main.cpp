/*
 * Offers three subcommands: one bakes a content folder, one draws desktop icons and one draws a
 * contact sheet of what was baked. The options are bound to variables of main, and each
 * subcommand's callback hands them to the bake steps while the command line is being parsed.
 * Failures of those steps travel as exceptions up to main, which prints them and returns 1.
 */
#include <fstream>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "bake/contact_sheet.h"
#include "bake/steps.h"

using namespace halvek;

namespace {

void BakeContent(const FilePath& source, const FilePath& output, const FilePath& ledger) {
    Workspace workspace(source, output);
    // Comes before the first write, and before RemoveLeftovers deletes files in the output folder.
    workspace.RequireSafeOutput();
    CopyPlainContent(workspace);
    BakeStringTable(workspace);
    BakeCurveTables(workspace);
    BakeArt(workspace, ledger);
    // Comes last because what is left over is known only when each step has written its files. A
    // step that throws keeps it from running.
    workspace.RemoveLeftovers();
}

void WriteContactSheet(const FilePath& content, const SheetRequest& request, const FilePath& file) {
    const std::string png = MakeContactSheet(content, request);
    // The flush brings out write errors while they can still be reported; the destructor would
    // swallow them. A file that could not be opened fails here too.
    if (!(std::ofstream(file, std::ios::binary) << png).flush()) throw BakeError(file, "cannot be written");
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App app("Turns Halvek's content sources into what the game reads.");
    app.require_subcommand(1);

    std::string source, ledger, picture;
    // For a program at build/bake this is build/content. It serves as a default for the sheet
    // only, since the content subcommand requires its output.
    std::string baked = FilePath(argv[0]).replace_filename("content");
    CLI::App* content = app.add_subcommand("content", "Bake whatever has changed.");
    content->add_option("source", source, "The content sources")->required()->check(CLI::ExistingDirectory);
    content->add_option("output", baked, "Where the result goes; other files there are removed")->required();
    content->add_option("ledger", ledger, "The file that remembers the last bake")->required();
    content->callback([&] { BakeContent(source, baked, ledger); });

    std::string art, name, icons;
    std::vector<int> sizes;
    CLI::App* icon = app.add_subcommand("icons", "Draw the program's icon for the desktop.");
    icon->add_option("source", source, "The content sources")->required()->check(CLI::ExistingDirectory);
    icon->add_option("art", art, "The drawing, below art/ and without its extension")->required();
    icon->add_option("name", name, "The icon's name on the desktop")->required();
    icon->add_option("output", icons, "The folder that the icon theme's folders go into")->required();
    icon->add_option("--sizes", sizes, "The pictures' widths in pixels")->check(CLI::Range(16, 1024));
    icon->callback([&] {
        Workspace workspace(source, icons);
        BakeDesktopIcons(workspace, art, name, sizes);
    });

    SheetRequest request;
    CLI::App* sheet = app.add_subcommand("sheet", "Draw baked figures and sprites side by side.");
    sheet->add_option("picture", picture, "The PNG file to write")->required();
    sheet->add_option("pattern", request.pattern, "A regular expression for the resource paths to show");
    sheet->add_flag("--frames", request.frames, "A row of frames for each animation");
    sheet->add_option("--animation", request.animation, "With --frames: only this animation");
    sheet->add_option("--skin", request.skin, "The skin that figures wear");
    sheet->add_option("--zoom", request.zoom, "Pixels for each canvas unit")->check(CLI::Range(0.1, 20.0));
    sheet->add_option("--content", baked, "The baked content");
    sheet->callback([&] { WriteContactSheet(baked, request, picture); });

    CLI11_PARSE(app, argc, argv);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "bake: error: {}\n", error.what());
    return 1;
}
