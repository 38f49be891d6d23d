#pragma once

#include "engine/resources/asset.h"
#include "engine/resources/text_asset.h"
#include "engine/scene/component.h"
#include "foundation/data/csv_grid.h"

namespace halvek {

/// Splits CSV text. As a component it logs the cells of one file when it starts.
class CSVReader : public Component {
public:
    static void Describe(Fields<CSVReader>& fields);

    /// Indexed by column, then line. Every line feed starts a line, so a final one adds an empty line.
    static CsvGrid SplitCsvGrid(std::string_view csvText);
    /// Indexed by line, then column.
    static CsvGrid SplitCsvGrid2(std::string_view csvText);

    /// A trailing comma adds no field, a trailing carriage return adds an empty one, and two quotes alone are
    /// plain text. Doubled quotes are still doubled.
    static std::vector<std::string> SplitCsvLine(std::string_view line);

    static void DebugOutputGrid(const CsvGrid& grid);

    Asset<TextAsset> csvFile;

private:
    void OnStart() override;
};

} // namespace halvek
