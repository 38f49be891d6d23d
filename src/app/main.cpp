/*
 * Reads the command line and runs the game with a random seed until it quits. A standard
 * exception, from the start or from a later frame, is printed and shown in a box, and the program
 * then returns failure.
 */
#include "app/desktop_game.h"
#include "platform/graphics/message_box.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <random>

int main(int argc, char** argv) {
    halvek::Boot::Options options{.seed = std::random_device()(), .openLinks = true};

    CLI::App app("Halvek, an idle defence game.");
    app.add_option("--data-dir", options.dataDir, "Where the player's data is kept [$XDG_DATA_HOME/halvek]");
    CLI11_PARSE(app, argc, argv);

    try {
        halvek::DesktopGame(options).Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "Halvek cannot start: {}\n", error.what());
        halvek::ShowErrorBox("Halvek cannot start", error.what());
        return EXIT_FAILURE;
    }
}
