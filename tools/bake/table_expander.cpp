/*
 * Expands a compact JSON source, in which one row may stand for many, into plain JSON tables.
 * ExpandTable parses the source and sends it through a TableExpander, either as one value or as a
 * list of rows. A row first takes over its presets, is then multiplied by element and by key
 * range, and at last Object resolves its members and Add files it by key. A RowVariant travels
 * along by value and tells the deeper calls which element and position are being made.
 */
#include "bake/table_expander.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace halvek {
namespace {

using TableJson = nlohmann::ordered_json;

struct ElementSpelling {
    const char* digit;
    const char* name;
    const char* capitals;
};

// The index, counted from 0, selects from `$byElement` and `fileOfElement`, while `{e}` gives the
// digit: Fire is index 1 but digit 2.
constexpr std::array<ElementSpelling, 4> kElementSpellings = {
    {{"1", "Neutral", "NEUTRAL"}, {"2", "Fire", "FIRE"}, {"3", "Water", "WATER"}, {"4", "Wood", "WOOD"}}};
constexpr int kMaxPresetDepth = 16;
constexpr long kMaxRangeLength = 100'000;

/// Which of the rows that one source row stands for is being made.
struct RowVariant {
    std::optional<std::size_t> element;
    /// Counts the rows of a range from 0.
    std::optional<std::size_t> position;
};

TableJson ParseWithComments(std::string_view text) {
    return TableJson::parse(text, nullptr, true, true);
}

void ReplaceMark(std::string& text, std::string_view mark, std::string_view replacement) {
    // The search resumes where the replacement begins, so a replacement must not contain its own
    // mark, or the loop would not end.
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
        text.replace(at, mark.size(), replacement);
    }
}

/// A text of digits alone, as "300001{e}1" leaves, becomes a number.
TableJson WithElement(const std::string& pattern, const ElementSpelling& element) {
    std::string text = pattern;
    ReplaceMark(text, "{e}", element.digit);
    ReplaceMark(text, "{Element}", element.name);
    ReplaceMark(text, "{ELEMENT}", element.capitals);
    // For Fire, "300001{e}1" becomes the number 30000121. A text without a mark, such as "12",
    // stays a text.
    const bool isNumber = text != pattern && text.find_first_not_of("0123456789") == std::string::npos;
    return isNumber ? TableJson(std::stoll(text)) : TableJson(text);
}

const char* KeyMemberOf(const TableJson& row) {
    return row.contains("Key") ? "Key" : "Id";
}

class TableExpander {
public:
    TableExpander(TableJson presets, TableJson curves)
        : _presets(std::move(presets)), _curves(std::move(curves)) {}

    TableJson Rows(const TableJson& sources, RowVariant variant) {
        // Rows and keys are both reset, so one expander can make a table per element without their
        // keys clashing.
        _rows = TableJson::array();
        _placeOfKey.clear();
        for (const TableJson& source : sources) AddForEachElement(WithPresets(source), variant);
        return _rows;
    }

    TableJson Value(const TableJson& source, RowVariant variant) const {
        if (source.is_string() && variant.element) {
            return WithElement(source.get<std::string>(), kElementSpellings[*variant.element]);
        }
        if (source.is_array()) {
            TableJson items = TableJson::array();
            for (const TableJson& item : source) items.push_back(Value(item, variant));
            return items;
        }
        return source.is_object() ? Object(WithPresets(source), variant) : source;
    }

private:
    TableJson WithPresets(const TableJson& source, int depth = 0) const {
        if (!source.contains("$like")) return source;
        if (depth > kMaxPresetDepth) throw std::runtime_error("presets are like each other in a circle");

        const TableJson& like = source["$like"];
        TableJson merged = TableJson::object();
        // Later presets win over earlier ones, and the source's own members over both. Members are
        // replaced whole, not merged: presets {x: 1, y: 1} and {y: 2} with an own y of 3 give {x:
        // 1, y: 3}.
        for (const std::string name : like.is_array() ? like : TableJson::array({like})) {
            if (!_presets.contains(name)) throw std::runtime_error(fmt::format("no preset \"{}\"", name));
            merged.update(WithPresets(_presets[name], depth + 1));
        }
        merged.update(source);
        merged.erase("$like");
        return merged;
    }

    void AddForEachElement(TableJson row, RowVariant variant) {
        if (!row.contains("$each")) return AddRange(row, variant);
        if (row["$each"] != "element") throw std::runtime_error("\"$each\" can only be \"element\"");

        row.erase("$each");
        for (std::size_t element = 0; element < kElementSpellings.size(); ++element) {
            AddRange(row, {element, std::nullopt});
        }
    }

    void AddRange(TableJson row, RowVariant variant) {
        const char* key = KeyMemberOf(row);
        if (!row.contains(key) || !row[key].contains("$range")) return Add(Object(row, variant), false);

        // The bounds pass through Value, so with Water "10{e}01" is the key 10301.
        const std::vector<long> range = Value(row[key]["$range"], variant);
        const long step = range.size() > 2 ? range[2] : 1;
        if (range.size() < 2 || step < 1 || range[1] < range[0] || range[1] - range[0] > kMaxRangeLength) {
            throw std::runtime_error(fmt::format("{} is no range of keys", row[key].dump()));
        }
        variant.position = 0;
        // A range of [101, 109, 3] gives the keys 101, 104 and 107 at the positions 0, 1 and 2.
        for (long value = range[0]; value <= range[1]; value += step, ++*variant.position) {
            // Puts the key in the place of the `$range` object, which Object would refuse as an
            // unknown name.
            row[key] = value;
            Add(Object(row, variant), true);
        }
    }

    void Add(TableJson row, bool mayOverride) {
        const char* key = KeyMemberOf(row);
        if (!row.contains(key)) throw std::runtime_error(fmt::format("{} has no Key or Id", row.dump()));

        // Keys are compared as JSON text, so 101 and "101" are different keys.
        const auto [place, isNew] = _placeOfKey.emplace(row[key].dump(), _rows.size());
        if (isNew) return _rows.push_back(std::move(row));
        if (!mayOverride) throw std::runtime_error(fmt::format("two rows have the key {}", place->first));
        // A range row is laid over the earlier row of the same key and keeps that row's place:
        // members it names are replaced, the others stay. A single row may not do this, so it has
        // to come before the range that refines it.
        _rows[place->second].update(row);
    }

    TableJson Object(const TableJson& source, RowVariant variant) const {
        // `$byElement`, `$cycle` and `$curve` each replace the whole object, and members beside
        // them are ignored.
        if (source.contains("$byElement")) {
            if (!variant.element) throw std::runtime_error("\"$byElement\" in a row that has no element");
            return Value(source["$byElement"].at(*variant.element), variant);
        }
        if (source.contains("$cycle")) {
            const TableJson& cycle = source["$cycle"];
            if (cycle.empty()) throw std::runtime_error("an empty \"$cycle\"");
            return Value(cycle.at(PositionOf(variant) % cycle.size()), variant);
        }
        if (source.contains("$curve")) return CurveValue(Curve(source["$curve"]), variant);

        TableJson members = TableJson::object();
        for (const auto& [name, value] : source.items()) {
            if (name.ends_with('*')) {
                AddCoefficients(members, name.substr(0, name.size() - 1), value);
            } else if (name.starts_with('$') && name != "$type") {
                throw std::runtime_error(fmt::format("\"{}\" means nothing here", name));
            } else {
                members[name] = Value(value, variant);
            }
        }
        return members;
    }

    const TableJson& Curve(const std::string& name) const {
        if (!_curves.contains(name)) throw std::runtime_error(fmt::format("no curve \"{}\"", name));
        return _curves[name];
    }

    static std::size_t PositionOf(RowVariant variant) {
        if (!variant.position) throw std::runtime_error("a cycle or curve in a row that is no range");
        return *variant.position;
    }

    static TableJson CurveValue(const TableJson& curve, RowVariant variant) {
        // A curve that is a single value needs no position, so it also works outside a range.
        if (!curve.is_array()) return curve;
        const std::array<double, 3> growth = curve;
        const auto steps = static_cast<double>(PositionOf(variant));
        // The curve [10, 2, 1] gives 10, 13, 17 and 22 at the positions 0 to 3: the step from row
        // to row itself grows by the third number.
        return std::llround(growth[0] + growth[1] * steps + growth[2] * steps * (steps + 1) / 2);
    }

    /// Members that count gold are integers, so theirs are rounded.
    void AddCoefficients(TableJson& row, const std::string& prefix, const TableJson& use) const {
        constexpr std::array kSuffixes = {"Base", "Add", "Add2"};
        const TableJson& curve = Curve(use.at(0));
        const double factor = use.at(1);
        const bool isWhole = prefix.find("Gold") != std::string::npos;
        for (std::size_t i = 0; i < kSuffixes.size(); ++i) {
            // With the curve [10, 2, 1] and the factor 0.5, `Power*` becomes PowerBase 5, PowerAdd
            // 1 and PowerAdd2 0.5; for `Gold*` the last is rounded to 1.
            const double value = curve.at(i).get<double>() * factor;
            row[prefix + kSuffixes[i]] = isWhole ? TableJson(std::llround(value)) : TableJson(value);
        }
    }

    TableJson _presets;
    TableJson _curves;
    TableJson _rows;
    std::map<std::string, std::size_t> _placeOfKey;
};

} // namespace

std::map<std::string, std::string> ExpandTable(const std::string& name, std::string_view source,
                                               std::string_view curves) {
    TableJson document = ParseWithComments(source);
    if (document.is_array()) document = {{"rows", std::move(document)}};
    TableExpander expander(document.value("presets", TableJson::object()), ParseWithComments(curves));
    document.erase("presets");

    if (!document.contains("rows")) return {{name, expander.Value(document, {}).dump()}};
    if (!document.contains("fileOfElement")) return {{name, expander.Rows(document["rows"], {}).dump()}};

    std::map<std::string, std::string> tables;
    // The same rows are expanded once per element, each time into the table named at that index;
    // `name` plays no part here.
    for (std::size_t element = 0; element < kElementSpellings.size(); ++element) {
        tables[document["fileOfElement"].at(element)] =
            expander.Rows(document["rows"], {element, std::nullopt}).dump();
    }
    return tables;
}

} // namespace halvek
