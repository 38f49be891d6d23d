/*
 * Turns the words of a condition into a reader, an operator and a wanted text. Holds and Finding
 * call the reader afresh each time, so one Condition can be asked again and again while the game
 * moves on.
 */
#include "playtest/condition.h"

#include "playtest/sight.h"

#include <algorithm>

namespace halvek {
namespace {

constexpr std::string_view kOperators[] = {"==", "!=", "<", "<=", ">", ">=", "contains"};

// For "<=", a smaller value passes by the leading '<' and an equal one by the trailing '='.
// Unordered values, such as NaN, satisfy only "!=".
bool Satisfies(std::partial_ordering order, std::string_view op) {
    if (op == "!=") return order != 0;
    return (order < 0 && op.starts_with('<')) || (order > 0 && op.starts_with('>')) ||
           (order == 0 && op.ends_with('='));
}

} // namespace

Condition::Condition(const Words& words, const Vocabulary& vocabulary) {
    const std::string subject = words.empty() ? "" : words.front();
    if (words.size() == 2 && (subject == "visible" || subject == "hidden")) {
        // The operator stays "==", so the condition holds when the reader returns the very word
        // asked for.
        _read = [path = words[1]] { return Json(Sight::Find(path) ? "visible" : "hidden"); };
        _wanted = subject;
        return;
    }
    if (words.size() == 2 && subject == "touchable") {
        _read = [path = words[1]] {
            return Json(Sight::FindTouchable(path) ? "touchable" : Sight::WhyUntouchable(path));
        };
        _wanted = subject;
        return;
    }

    if (words.size() == 4 && subject == "text") {
        _read = [path = words[1]] {
            const Ref<Object> object = Sight::Find(path);
            // A missing object reads as null, which fails every operator in Holds, even "!=".
            return object ? Json(Sight::TextOf(*object)) : Json();
        };
    } else if (words.size() != 3) {
        throw std::runtime_error("this is not a condition");
    } else if (vocabulary.watched.contains(subject)) {
        _read = vocabulary.watched.at(subject);
    } else {
        throw std::runtime_error("there is no watched value \"" + subject + "\"");
    }
    // Counted from the end, since `text` has a path in front of the operator.
    _operator = words[words.size() - 2];
    _wanted = words.back();
    if (std::ranges::count(kOperators, _operator) == 0)
        throw std::runtime_error("there is no operator " + _operator);
}

bool Condition::Holds() const {
    const Json value = _read();
    if (value.IsNull()) return false;

    const std::string text = value.IsString() ? value.AsString() : value.Dump();
    if (_operator == "contains") return text.find(_wanted) != std::string::npos;
    // As numbers 9 < 10 holds; as text "9" would come after "10".
    if (value.IsNumber()) return Satisfies(value.AsDouble() <=> ParseNumber(_wanted), _operator);
    return Satisfies(text <=> _wanted, _operator);
}

std::string Condition::Finding() const {
    return "found " + _read().Dump();
}

} // namespace halvek
