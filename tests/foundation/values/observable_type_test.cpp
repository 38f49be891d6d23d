/*
 * Describes how observable, masked and decimal numbers behave when changed, converted and watched.
 * `Watcher` objects append their letters to a shared log, so one string shows who was notified, in
 * which order and how often. A watcher can also act from inside its notification, which lets the
 * tests change the list or the value while the observers are being walked. The remaining tests
 * cover wrapping, conversion and precision without observers.
 */
#include "foundation/values/observable_type.h"

#include <cmath>

#include "support/engine_test.h"

namespace halvek {
namespace {

/// Writes its letter down when notified, and then does what the test asks.
struct Watcher : Tracked {
    Watcher(std::string& log, char letter) : log(log), letter(letter) {}

    ObInt::Observer Observer() { return {this, &Watcher::OnValue}; }
    void OnValue(const ObInt&) {
        log += letter;
        // Runs after the letter is logged, so a watcher that throws still shows up. Most watchers
        // leave it unset, and calling it then does nothing.
        then();
    }

    std::string& log;
    char letter;
    Handler<void()> then;
};

class ObservableTest : public EngineTest {
protected:
    ObservableTest() {
        for (Watcher* watcher : {&a, &b, &c}) value.AddObserver(watcher->Observer());
    }

    std::string CalledByNextChange() {
        log.clear();
        ++value;
        return log;
    }

    ObInt value{5};
    // Declared before the watchers, which hold a reference to it and are destroyed first.
    std::string log;
    Watcher a{log, 'a'}, b{log, 'b'}, c{log, 'c'}, d{log, 'd'};
};

TEST_F(ObservableTest, OnlyAChangeNotifiesAndMovesThePreviousValue) {
    EXPECT_EQ(value.PreValue(), 0);
    // `a` is already listed, so this neither notifies it nor lists it twice.
    value.AddObserver(a.Observer(), true);
    value.SetValue(7);
    value.SetValue(7);
    EXPECT_EQ(log, "abc");
    EXPECT_EQ(value.PreValue(), 5);
}

TEST_F(ObservableTest, TheWalkFollowsChangesToTheList) {
    a.then = [&] {
        value.DelObserver(a.Observer());
        value.AddObserver(d.Observer());
    };
    // When `a` removes itself, `b` moves into the place just visited and the walk goes on with
    // `c`. The appended `d` is still reached.
    EXPECT_EQ(CalledByNextChange(), "acd");
    EXPECT_EQ(CalledByNextChange(), "bcd");
}

TEST_F(ObservableTest, BrokenAndDestroyedObserversAreDropped) {
    auto gone = std::make_unique<Watcher>(log, 'g');
    value.AddObserver(gone->Observer());
    gone.reset();
    a.then = d.then = [] { throw std::runtime_error("broken"); };
    // `d` is notified on joining, throws and is not kept, so its letter is missing from the next
    // walk.
    value.AddObserver(d.Observer(), true);

    EXPECT_EQ(CalledByNextChange(), "abc");
    EXPECT_EQ(CalledByNextChange(), "bc");
    EXPECT_THAT(Errors::Take(), testing::SizeIs(1));
}

TEST_F(ObservableTest, AnObserverMaySetTheValueAgain) {
    b.then = [&] { value.SetValue(100); };
    // `b` starts an inner walk over a, b and c, in which setting 100 again changes nothing. The
    // outer walk then finishes with `c`.
    EXPECT_EQ(CalledByNextChange(), "ababcc");
    EXPECT_EQ(value.PreValue(), 6);
}

TEST_F(ObservableTest, ANestedWalkThatDropsNobodyLeavesTheOuterWalkItsPlace) {
    bool broken = true;
    a.then = [&] {
        if (std::exchange(broken, false)) throw std::runtime_error("broken once");
    };
    b.then = [&] { value.SetValue(100); };
    // `a` threw but stays listed until the outer walk ends, so the inner one calls it again. Had
    // the inner walk removed it, the list would have shifted and the outer walk would have missed
    // its `c`.
    EXPECT_EQ(CalledByNextChange(), "ababcc");
    EXPECT_EQ(CalledByNextChange(), "bbcc");
    EXPECT_THAT(Errors::Take(), testing::SizeIs(1));
}

TEST_F(ObservableTest, ReadingItsFieldsNotifies) {
    JsonReader().Read(value, Json::Parse(R"({"curValue": 9})"));
    EXPECT_EQ(value.Value(), 9);
    EXPECT_EQ(log, "abc");
}

TEST(ObservableNumbers, CountAndConvertWithoutOverflow) {
    static constinit ObEncLong largest(INT64_MAX);
    // The postfix form also gives the value after the step, wrapped round to the minimum.
    EXPECT_EQ((largest++).Value(), INT64_MIN);
    ObByte byte(255);
    EXPECT_EQ((++byte).Value(), 0);
    ObEncUInt zero;
    EXPECT_EQ((--zero).Value(), UINT32_MAX);

    // Narrowing keeps the low byte, 300 - 256 = 44. Fractions are cut towards zero, NaN becomes 0,
    // and a decimal that does not fit throws.
    EXPECT_EQ(static_cast<std::uint8_t>(ObInt(300)), 44);
    EXPECT_EQ(static_cast<std::uint64_t>(ObEncInt(-1)), UINT64_MAX);
    EXPECT_EQ(static_cast<int>(ObFloat(-2.7f)), -2);
    EXPECT_EQ(static_cast<int>(ObDouble(NAN)), 0);
    EXPECT_THROW(static_cast<void>(static_cast<int>(ObEncDecimal(3'000'000'000))), std::overflow_error);
}

TEST(MaskedNumbers, HideTheirValueAndBehaveAsThePlainOne) {
    constexpr EncInt maskedByTheCompiler = 123456;
    EncInt masked;
    EXPECT_EQ(masked, 0);
    masked += 123456;
    for (const EncInt& each : {masked, maskedByTheCompiler}) {
        // Looks at the two ints the object consists of; neither may be the plain number, even for
        // the compile-time constant.
        EXPECT_THAT((std::bit_cast<std::array<int, 2>>(each)), testing::Not(testing::Contains(123456)));
    }
    EXPECT_TRUE(masked.Equals(maskedByTheCompiler));
    EXPECT_EQ(Format("{0:n0}", masked), "123,456");

    EXPECT_TRUE(EncBool(true));
    EXPECT_FALSE(EncBool(false));
    EXPECT_EQ(++EncSByte(127), -128);
    EXPECT_FALSE(EncFloat(NAN).Equals(NAN));
    EXPECT_TRUE(EncFloat(-0.0f).Equals(0.0f));
    EXPECT_EQ(FromJson<EncFloat>(ToJson(EncFloat(1.5f))), 1.5f);
}

TEST(Decimal, AddsExactlyUntilItsDigitsRunOut) {
    EXPECT_EQ(Decimal(10, 1), Decimal(100, 2));
    EXPECT_EQ((--EncDecimal(Decimal(25, 2))).ToString(), "-0.75");
    // The exact sum needs 30 digits, more than fit. One decimal place is given up, and the 6
    // rounds up to 1 in the place before.
    EXPECT_EQ((Decimal(6, 28) + 10).ToString(), "10.000000000000000000000000001");

    Decimal sum = std::int64_t{1} << 62;
    // Doubles 33 times, from 2 to the power of 62 up to 95.
    for (int power = 62; power < 95; ++power) sum = sum + sum;
    // Subtracting first keeps the sum at 2 to the power of 96 less one, the largest value. Adding
    // the two directly goes one beyond it and throws.
    EXPECT_EQ((sum - 1 + sum).ToString(), "79228162514264337593543950335");
    EXPECT_THROW(sum + sum, std::overflow_error);
}

} // namespace
} // namespace halvek
