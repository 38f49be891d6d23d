#pragma once

#include <span>

#include "bake/workspace.h"

namespace halvek {

/// Copies what the game reads as it was written: levels, templates, scenes, sound and settings.
void CopyPlainContent(Workspace& workspace);

/// Joins the text files of all features into the one string table.
void BakeStringTable(Workspace& workspace);

/// Expands the tables from their presets, ranges and curves.
void BakeCurveTables(Workspace& workspace);

/// Rasterises sprites and figures onto atlas pages and writes the figures' skeletons. `ledgerFile` records
/// what was made from what, so that the next bake redoes only the page groups that changed.
void BakeArt(Workspace& workspace, const FilePath& ledgerFile);

/// Draws `art/<art>.svg` as the program's icon in the folders of a desktop icon theme: the drawing itself,
/// made to stand alone, and a square picture for each of `sizes`, all called `name`.
void BakeDesktopIcons(Workspace& workspace, const FilePath& art, const std::string& name,
                      std::span<const int> sizes);

} // namespace halvek
