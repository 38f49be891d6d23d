#pragma once

#include <map>
#include <optional>

#include "bake/workspace.h"

namespace halvek {

/// A rectangle in a drawing's units, y down.
struct SvgBox {
    double x = 0, y = 0, width = 0, height = 0;
};

std::vector<std::string> SplitWords(std::string_view text);

/// The attributes of an SVG element.
struct SvgAttributes {
    bool Has(const std::string& name) const { return values.contains(name); }
    std::string Text(const std::string& name, const std::string& fallback = {}) const;
    bool Flag(const std::string& name) const { return Text(name, "false") != "false"; }
    /// Exactly `count` numbers, for all of which a single one may stand. None without the attribute.
    std::optional<std::vector<double>> Numbers(const std::string& name, size_t count) const;
    std::optional<SvgBox> Box(const std::string& name) const;

    std::map<std::string, std::string> values;
};

/// An SVG file with its includes spliced in, ready to be drawn whole or one top-level group at a time.
class SvgSource {
public:
    /// Where the shared style sheet goes in `Text()`.
    static constexpr std::string_view kStyleMark = "@shared-style@";

    /// Includes are looked for beside the file and in the folders above it, as far as `top`.
    /// An element with `data-only` stays only when that names one of `tags`, and `data-not` is the opposite.
    SvgSource(FilePath file, const FilePath& top, const std::set<std::string>& tags = {});

    /// The id that a top-level group can be drawn by.
    static std::string LayerId(size_t group) { return "layer." + std::to_string(group); }

    const FilePath& File() const { return _file; }
    const std::string& Text() const { return _text; }
    const SvgBox& ViewBox() const { return _viewBox; }
    const SvgAttributes& Root() const { return _root; }
    const std::vector<SvgAttributes>& Groups() const { return _groups; }

private:
    FilePath _file;
    std::string _text;
    SvgBox _viewBox;
    SvgAttributes _root;
    std::vector<SvgAttributes> _groups;
};

} // namespace halvek
