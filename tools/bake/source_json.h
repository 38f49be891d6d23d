#pragma once

#include <nlohmann/json.hpp>

#include "bake/workspace.h"

namespace halvek {

using SourceJson = nlohmann::ordered_json;

/// Runs `work`, and reports whatever it throws as a fault of `file` unless it already names one.
template <class Work>
auto Blaming(const FilePath& file, Work work) {
    try {
        return work();
    } catch (const BakeError&) {
        throw;
    } catch (const std::exception& error) {
        throw BakeError(file, error.what());
    }
}

/// Comments are allowed.
inline SourceJson ReadSourceJson(const FilePath& file) {
    return Blaming(file, [&] { return SourceJson::parse(ReadWholeFile(file), nullptr, true, true); });
}

} // namespace halvek
