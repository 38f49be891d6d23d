#pragma once

#include "bake/workspace.h"

namespace halvek {

/// Copies what the game reads as it was written: levels, templates, scenes, sound and settings.
void CopyPlainContent(Workspace& workspace);

/// Joins the text files of all features into the one string table.
void BakeStringTable(Workspace& workspace);

/// Expands the tables from their presets, ranges and curves.
void BakeCurveTables(Workspace& workspace);

} // namespace halvek
