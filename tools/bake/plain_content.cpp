/*
 * Copies files that need no conversion from the content sources to their places in the output.
 */
#include "bake/steps.h"

namespace halvek {
namespace {

struct CopiedFolder {
    const char* source;
    const char* suffix;
    const char* output;
};

constexpr CopiedFolder kCopiedFolders[] = {
    {"levels", "", "data/Stage"},  {"tables", ".bytes", "data"}, {"templates", ".json", "templates"},
    {"scenes", ".json", "scenes"}, {"sound", ".ogg", "sound"},
};

} // namespace

void CopyPlainContent(Workspace& workspace) {
    for (const CopiedFolder& folder : kCopiedFolders) {
        const FilePath root = (workspace.Source() / folder.source).lexically_normal();
        for (const FilePath& file : workspace.Find(folder.source, folder.suffix)) {
            // Subfolders are kept: levels/a/b.txt goes to data/Stage/a/b.txt. The relative path is
            // worked out on the text of the paths alone, which is why the root is normalised
            // first.
            workspace.Write(folder.output / file.lexically_relative(root), ReadWholeFile(file));
        }
    }
    for (const char* name : {"settings.json", "remote_config.json"}) {
        const FilePath file = workspace.Source() / name;
        if (exists(file)) workspace.Write(name, ReadWholeFile(file));
    }
}

} // namespace halvek
