#pragma once

#include <optional>
#include <string>
#include <vector>

namespace halvek {

/// A rectangle of cells, each of which holds a text or nothing.
class CsvGrid {
public:
    using Cell = std::optional<std::string>;

    CsvGrid() = default;
    CsvGrid(int width, int height) : _cells(width, std::vector<Cell>(height)), _height(height) {}

    int Width() const { return static_cast<int>(_cells.size()); }
    int Height() const { return _height; }

    /// Throws `std::out_of_range` outside the grid.
    Cell& At(int x, int y) { return _cells.at(x).at(y); }
    const Cell& At(int x, int y) const { return _cells.at(x).at(y); }

private:
    std::vector<std::vector<Cell>> _cells;
    int _height = 0;
};

} // namespace halvek
