/*
 * Drives PendingDespawns and a plain front-to-back search through one random sequence of adds,
 * removals and object deaths, then compares what is left. The same entry goes into both lists and
 * the same handle is removed from both, so a difference in names or order means that the two
 * picked different entries. The plain list searches by handle equality, which makes it the
 * reference for duplicates and for handles whose object is gone. The fixed seed makes a failing
 * sequence repeatable.
 */
#include "support/engine_test.h"

#include "engine/math/random.h"
#include "game/battle/pending_despawns.h"

namespace halvek {
namespace {

class PendingDespawnsTest : public EngineTest {};

/// What the list must do: take out the first entry that equals, by walking from the front.
struct PlainList {
    void RemoveOldestOf(const Ref<Transform>& tf) {
        const auto found = std::ranges::find(entries, tf, &PendingDespawns::Entry::tf);
        if (found != entries.end()) entries.erase(found);
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const PendingDespawns::Entry& entry : entries) names.push_back(entry.poolName);
        return names;
    }
    std::deque<PendingDespawns::Entry> entries;
};

std::vector<std::string> NamesOf(const std::vector<PendingDespawns::Entry>& entries) {
    std::vector<std::string> names;
    for (const PendingDespawns::Entry& entry : entries) names.push_back(entry.poolName);
    return names;
}

// Objects are entered more than once, freed while they wait, and replaced by new ones that may be given a
// freed one's address; an empty handle counts as freed.
TEST_F(PendingDespawnsTest, TakesOutTheSameEntriesAsAWalkFromTheFront) {
    RandomGenerator dice(5);
    std::vector<Ref<Object>> objects(6);
    const auto renew = [&](Ref<Object>& object) {
        if (object) object->Destroy();
        RunFrames();
        object = Object::Create("Waiting");
    };
    for (Ref<Object>& object : objects) renew(object);

    PendingDespawns list;
    PlainList plain;
    const auto pick = [&]() -> Ref<Transform> {
        // Range leaves its upper bound out, so with six objects this draws 0 to 6, and 6 stands
        // for the empty handle.
        const int at = dice.Range(0, static_cast<int>(objects.size()) + 1);
        if (at == std::ssize(objects)) return {};
        return objects[at] ? Ref<Transform>(objects[at]->transform()) : Ref<Transform>();
    };
    int entered = 0;
    for (int round = 0; round < 30; ++round) {
        for (int step = 0; step < 60; ++step) {
            const float roll = dice.Value();
            if (roll < 0.45f) {
                // The running number gives every entry its own name, so taking out the wrong one
                // of two entries for the same transform shows up in the comparison.
                const PendingDespawns::Entry entry{pick(), std::to_string(entered++), {}};
                list.Add(entry);
                plain.entries.push_back(entry);
            } else if (roll < 0.9f) {
                const Ref<Transform> tf = pick();
                list.RemoveOldestOf(tf);
                plain.RemoveOldestOf(tf);
            } else {
                Ref<Object>& object = objects[dice.Range(0, static_cast<int>(objects.size()))];
                if (dice.Value() < 0.5f) {
                    renew(object);
                } else if (object) {
                    object->Destroy();
                    RunFrames();
                }
            }
        }
        // Comparing empties the tested list, so the plain one has to be cleared as well. The next
        // round then also checks that the list still works after TakeAll.
        ASSERT_EQ(NamesOf(list.TakeAll()), plain.Names());
        plain.entries.clear();
    }
}

} // namespace
} // namespace halvek
