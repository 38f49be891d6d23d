#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace halvek {

/// `dynamic_cast<To*>(&from)` for the main thread's hot paths. The real one walks the class tree comparing
/// names; its answer is the same for all objects of a class, so this one remembers it.
template <class To, class From>
To* CachedCast(From& from) {
    if constexpr (std::is_convertible_v<From*, To*>) {
        return &from;
    } else {
        struct Answer {
            const std::type_info* kind = nullptr;
            bool fits = false;
            std::ptrdiff_t offset = 0;
        };
        // A prime, so that aligned addresses spread over all the places.
        static constinit std::array<Answer, 127> answers;

        const auto address = reinterpret_cast<std::intptr_t>(&from);
        const std::type_info* kind = &typeid(from);
        Answer& answer = answers[reinterpret_cast<std::uintptr_t>(kind) % answers.size()];
        if (answer.kind != kind) {
            To* found = dynamic_cast<To*>(&from);
            answer = {kind, found != nullptr, reinterpret_cast<std::intptr_t>(found) - address};
        }
        return answer.fits ? reinterpret_cast<To*>(address + answer.offset) : nullptr;
    }
}

} // namespace halvek
