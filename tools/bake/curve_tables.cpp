/*
 * Expands the JSON tables below the source's tables folder against one shared set of curves and
 * writes the results to data, where one source file may yield several.
 */
#include "bake/steps.h"
#include "bake/table_expander.h"

namespace halvek {

void BakeCurveTables(Workspace& workspace) {
    const FilePath curvesFile = workspace.Source() / "tables" / "_curves.json";
    // Without a curves file, tables are expanded against an empty object.
    const std::string curves = exists(curvesFile) ? ReadWholeFile(curvesFile) : "{}";

    for (const FilePath& file : workspace.Find("tables", ".json")) {
        const std::string source = ReadWholeFile(file);
        try {
            for (const auto& [name, text] : ExpandTable(file.stem().string(), source, curves)) {
                workspace.Write(FilePath("data") / (name + ".json"), text);
            }
        } catch (const std::exception& error) {
            throw BakeError(file, error.what());
        }
    }
}

} // namespace halvek
