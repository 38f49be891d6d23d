/*
 * Pins down how handler slots, paired toggles and observed values deliver their calls. The tests
 * attach `SlotListener` methods or lambdas, raise values and compare what was heard or answered,
 * so both the order and the number of calls matter. An owner derived from `Tracked` may be
 * destroyed while its handler is still listed. An observed value tells its observers from the
 * setter, or from `Update` when it may be set on another thread.
 */
#include "foundation/events/event_ex.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "foundation/events/event_toggle.h"
#include "foundation/events/observed_value.h"

namespace halvek {
namespace {

using testing::ElementsAre;

struct SlotListener : Tracked {
    void OnNumber(int number) { heard.push_back(number); }
    int Answer() { return 7; }

    std::vector<int> heard;
};

TEST(EventSlot, HandlersAreTheSameByOwnerAndMethod) {
    EventEx::Type<int> slot;
    SlotListener first, second;
    EXPECT_TRUE(slot.Add(nullptr));
    EXPECT_FALSE(slot.Call(0));

    EXPECT_TRUE(slot.Add({&first, &SlotListener::OnNumber}));
    // Copied while `first` alone is listed. Later changes to `slot` do not reach the copy, so it
    // still calls `first` with 3 after `first` was deleted from `slot`.
    const EventEx::Type<int> earlierCopy = slot;
    EXPECT_FALSE(slot.Add({&first, &SlotListener::OnNumber}));
    EXPECT_FALSE(slot.Add(nullptr));
    EXPECT_TRUE(slot.Add({&second, &SlotListener::OnNumber}));
    EXPECT_TRUE(slot.Call(1));
    slot.Delete({&first, &SlotListener::OnNumber});
    slot.Call(2);
    earlierCopy.Call(3);
    slot.Delete({&second, &SlotListener::OnNumber});

    EXPECT_THAT(first.heard, ElementsAre(1, 3));
    EXPECT_THAT(second.heard, ElementsAre(1, 2));
    EXPECT_TRUE(slot.isEmpty());
}

TEST(EventSlot, ACallKeepsItsListEvenWhenTheSlotIsDestroyed) {
    auto slot = std::make_unique<EventEx::Type<int>>();
    SlotListener deleted, added;
    slot->Add([&](int) {
        slot->Delete({&deleted, &SlotListener::OnNumber});
        slot->Add({&added, &SlotListener::OnNumber});
        // Destroys the slot in the middle of its own call. The call goes on with the list it began
        // with: `deleted` still hears 1 and `added` hears nothing.
        slot.reset();
    });
    slot->Add({&deleted, &SlotListener::OnNumber});

    slot->Call(1);
    EXPECT_THAT(deleted.heard, ElementsAre(1));
    EXPECT_THAT(added.heard, ElementsAre());
}

TEST(EventSlot, AnErrorEndsTheCall) {
    EventEx::Type<int> slot;
    SlotListener later;
    slot.Add([](int) { throw std::runtime_error("broken"); });
    slot.Add({&later, &SlotListener::OnNumber});
    EXPECT_THROW(slot.Call(1), std::runtime_error);
    EXPECT_THAT(later.heard, ElementsAre());
}

TEST(EventSlot, TheLastLivingHandlerAnswersAQuery) {
    EventEx::TypeCheck<int> query;
    EXPECT_EQ(query.Call(), 0);
    query.Add([] { return 3; });
    {
        SlotListener shortLived;
        query.Add({&shortLived, &SlotListener::Answer});
        EXPECT_EQ(query.Call(), 7);
    }
    // `shortLived` went away without a Delete. Its handler is passed over, and the 3 added before
    // it becomes the answer.
    EXPECT_EQ(query.Call(), 3);
}

TEST(EventSlot, BatchCallSkipsAbsentElementsButNotZeros) {
    SlotListener listener;
    EventEx::Type<std::shared_ptr<int>> pointers(
        [&](std::shared_ptr<int> number) { listener.OnNumber(*number); });
    pointers.BatchCall(std::vector<std::shared_ptr<int>>{nullptr, std::make_shared<int>(5)});
    EventEx::Type<int> numbers({&listener, &SlotListener::OnNumber});
    numbers.BatchCall(std::vector{0, 1});
    EXPECT_THAT(listener.heard, ElementsAre(5, 0, 1));
    EXPECT_THAT(EventEx::ToLogString(numbers.Get()), testing::StartsWith("'EventOn<int> : Target = [0x"));
}

TEST(EventToggle, RaisesItsPairWithOppositeValues) {
    std::vector<bool> raised;
    EventToggle toggle;
    toggle.enabled.Add([&](bool on) { raised.push_back(on); });
    toggle.disabled.Add([&](bool on) { raised.push_back(on); });
    toggle.Set(true);
    EXPECT_THAT(raised, ElementsAre(true, false));
}

TEST(ObservedValue, ObserversGetWhatTheUpdaterLeft) {
    EventEx::Value<int> value;
    SlotListener listener;
    value.AddObserver({&listener, &SlotListener::OnNumber}, true);
    // Joining twice gives two immediate zeros but one place in the list, since 5 is heard once.
    value.AddObserver({&listener, &SlotListener::OnNumber}, true);
    value.SetUpdater([&] { value.SetValue(std::min(value.value(), 10)); });
    value.SetValue(0);
    value.SetValue(5);
    // The updater lowers 99 to 10 from inside the setter. That inner set tells the listener 10,
    // then the outer one tells it the value now held, 10 again. For 5 the updater sets an equal
    // value, which ends the recursion.
    value.SetValue(99);
    EXPECT_THAT(listener.heard, ElementsAre(0, 0, 5, 10, 10));
}

TEST(ObservedValue, AStagedValueIsPublishedOnlyByUpdate) {
    EventEx::ValueThreadSafe<int> value;
    SlotListener listener;
    std::thread([&] { value.SetValue(4); }).join();
    // A joining observer hears the published 0, although `value()` already gives the staged 4.
    value.AddObserver({&listener, &SlotListener::OnNumber}, true);
    EXPECT_EQ(value.value(), 4);
    value.Update();
    value.Update();
    EXPECT_THAT(listener.heard, ElementsAre(0, 4));
}

} // namespace
} // namespace halvek
