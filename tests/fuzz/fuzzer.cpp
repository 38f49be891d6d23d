/*
 * Feeds a reader randomly damaged copies of known good inputs until both a count and a time limit
 * are met. Fuzz first requires the good inputs to be accepted, then loops: Mutator damages a seed,
 * Evidence writes the result to disk, and Accepts runs the reader under an alarm. Accepted results
 * join the seeds, so damage builds up over many rounds. The replaced global operator new aborts on
 * one huge request, which turns an absurd count taken from damaged bytes into a failure.
 */
#include "fuzz/fuzzer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <new>

#include "engine/core/errors.h"
#include "engine/math/random.h"

namespace {

constexpr std::size_t kLargeAllocation = 32 << 20;

} // namespace

// Standard containers and the default array new come through here too. A request of exactly 32 MiB
// still passes, as the comparison is strict. The abort skips destructors, so the Evidence file
// stays on disk.
[[gnu::noinline]] void* operator new(std::size_t size) {
    if (size > kLargeAllocation) {
        std::fprintf(stderr, "a reader asked for %zu bytes at once\n", size);
        std::abort();
    }
    return std::malloc(size);
}
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return operator new(size);
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace halvek {
namespace {

using namespace std::string_view_literals;

constexpr int kShortRunInputs = 600;
constexpr unsigned kHangSeconds = 60;
constexpr std::size_t kMostKeptInputs = 400;

/// Extreme counts in the binary formats, and the punctuation of the text ones.
constexpr std::string_view kAwkwardBytes[] = {
    "\xff\xff\xff\x7f",
    "\x00\x00\x00\x80"sv,
    "\xff\xff\xff\xff\x07",
    "\x00\x00\xc0\x7f"sv,
    "\x00"sv,
    "\xff",
    "\"",
    ",",
    "\r\n",
    "//",
};
constexpr std::string_view kAwkwardValues[] = {
    "0",     "-1",   "2147483647", "-2147483648", "9223372036854775807", "1e38", "1e-38",
    "99999", "null", "[]",         "{}",
};

class Mutator {
public:
    // The list must not be empty. Damage stops early once an erase has emptied the string, because
    // Change indexes into it.
    std::string Mutate(const std::vector<std::string>& inputs) {
        std::string input = Pick(inputs);
        for (int changes = _random.Range(1, 4); changes > 0 && !input.empty(); --changes) {
            Change(input, Pick(inputs));
        }
        return input;
    }

    std::size_t Below(std::size_t end) { return end ? _random.Next() % end : 0; }

private:
    template <class List>
    auto Pick(const List& list) -> decltype(list[0]) {
        return list[Below(std::size(list))];
    }

    void Change(std::string& input, const std::string& other) {
        const std::size_t at = Below(input.size());
        const std::string_view bytes = Pick(kAwkwardBytes);
        switch (_random.Range(0, 9)) {
            // The shift binds tighter than the xor, so this flips a single bit of the byte.
            case 0: input[at] = static_cast<char>(input[at] ^ 1 << Below(8)); break;
            case 1: input[at] = static_cast<char>(Below(24)); break;
            // A zero from Below(8) cuts off everything from this position on; otherwise up to 31
            // bytes go.
            case 2: input.erase(at, Below(8) ? Below(32) : input.npos); break;
            case 3: input.replace(at, bytes.size(), bytes); break;
            case 4: input.insert(at, other, Below(other.size()), Below(96)); break;
            case 5: DropMember(input, at); break;
            default: ReplaceNumber(input, at); break;
        }
    }

    // These two keep JSON well formed, and so get past the parser to whatever uses the values.

    void ReplaceNumber(std::string& input, std::size_t from) {
        const std::size_t first = input.find_first_of("-0123456789", from);
        if (first == input.npos) return;
        // Turns "Hp": -12.5 into, say, "Hp": null. When the number ends the string the search
        // gives npos, and replace clamps the oversized length.
        input.replace(first, input.find_first_not_of("-.0123456789", first) - first, Pick(kAwkwardValues));
    }

    static void DropMember(std::string& input, std::size_t from) {
        // Renames the key instead of removing it: {"Hp": 5} becomes {"Hp_": 5}, so a lookup of Hp
        // finds nothing.
        if (const std::size_t end = input.find("\":", from); end != input.npos) input.insert(end, "_");
    }

    RandomGenerator _random{1};
};

/// Holds the input being read, so that it is still there after a crash.
class Evidence {
public:
    Evidence() : _file(open(_name.c_str(), O_CREAT | O_WRONLY, 0644)) {}
    ~Evidence() {
        close(_file);
        unlink(_name.c_str());
    }
    void Keep(const std::string& input) const {
        ASSERT_EQ(pwrite(_file, input.data(), input.size(), 0), std::ssize(input));
        // Without this, a 300-byte input written after a 500-byte one would keep the last 200
        // bytes of the older.
        ASSERT_EQ(ftruncate(_file, std::ssize(input)), 0);
    }

private:
    std::string _name = std::string("fuzz-") + testing::UnitTest::GetInstance()->current_test_info()->name();
    int _file;
};

bool Accepts(const Handler<bool(const std::string&)>& read, const std::string& input) {
    alarm(kHangSeconds);
    bool accepted = false;
    try {
        accepted = read(input);
    } catch (const std::exception&) {
        // One of the ways to refuse.
    }
    alarm(0);
    // Take stands before the && so that it is called for refused inputs as well. An input that
    // reported an error counts as refused even if the reader returned true.
    return Errors::Take().empty() && accepted;
}

} // namespace

void Fuzz(const std::vector<std::string>& goodInputs, const Handler<bool(const std::string&)>& read) {
    ASSERT_FALSE(goodInputs.empty());
    for (const std::string& input : goodInputs) ASSERT_TRUE(Accepts(read, input)) << input.substr(0, 200);

    const char* seconds = std::getenv("HALVEK_FUZZ_SECONDS");
    const auto end =
        std::chrono::steady_clock::now() + std::chrono::seconds(seconds ? std::atoi(seconds) : 0);
    const Evidence evidence;
    Mutator mutator;
    std::vector<std::string> inputs = goodInputs;
    int tried = 0;
    int accepted = 0;
    // Without the variable the end time has already passed and the count alone decides; with it,
    // at least 600 inputs still run.
    for (; tried < kShortRunInputs || std::chrono::steady_clock::now() < end; ++tried) {
        std::string input = mutator.Mutate(inputs);
        evidence.Keep(input);
        if (!Accepts(read, input)) continue;

        // What was accepted is damaged further.
        ++accepted;
        if (inputs.size() < goodInputs.size() + kMostKeptInputs) {
            inputs.push_back(std::move(input));
        } else {
            // The good inputs at the front are never overwritten: with 3 of them, slots 3 to 402
            // are the ones replaced.
            inputs[goodInputs.size() + mutator.Below(kMostKeptInputs)] = std::move(input);
        }
    }
    std::printf("%d inputs, %d accepted\n", tried, accepted);
}

} // namespace halvek
