#pragma once

#include "playtest/script.h"
#include "playtest/vocabulary.h"

namespace halvek {

/// What `expect` and `until` ask: `visible PATH`, `hidden PATH`, `touchable PATH`, `text PATH OP TEXT`, or
/// `WATCHED OP VALUE`.
class Condition {
public:
    /// Throws for words that make no condition.
    Condition(const Words& words, const Vocabulary& vocabulary);

    bool Holds() const;

    /// What was found instead, for the report of a failure.
    std::string Finding() const;

private:
    std::function<Json()> _read;
    std::string _operator = "==";
    std::string _wanted;
};

} // namespace halvek
