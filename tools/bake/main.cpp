#include <fmt/format.h>

#include "bake/steps.h"

using namespace halvek;

int main(int argc, char** argv) try {
    if (argc != 4) throw std::runtime_error("usage: bake content SOURCE OUTPUT");
    Workspace workspace(argv[2], argv[3]);
    CopyPlainContent(workspace);
    BakeStringTable(workspace);
    BakeCurveTables(workspace);
    workspace.RemoveLeftovers();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "bake: error: {}\n", error.what());
    return 1;
}
