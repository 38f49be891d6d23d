#pragma once

#include "bake/workspace.h"

namespace halvek {

/// Copies what the game reads as it was written: tables, levels, templates, scenes, sound and settings.
void CopyPlainContent(Workspace& workspace);

/// Joins the text files of all features into the one string table.
void BakeStringTable(Workspace& workspace);

/// Expands the long regular tables from the few curves that describe them.
void BakeCurveTables(Workspace& workspace);

} // namespace halvek
