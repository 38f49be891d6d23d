/*
 * Saves object graphs to bytes and loads them back, checking values, order, shared objects and
 * cycles. Some tests compare with streams written out byte by byte, which fixes the format apart
 * from the code that reads and writes it. Others feed in cut, altered or oversized input, where
 * loading has to end in the default value instead of a crash or a huge allocation. The sample
 * types describe their own fields, and a derived class has to be registered before it can be saved
 * through a pointer to its base.
 */
#include "foundation/data/serializer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "engine/math/random.h"
#include "engine/time/date_time.h"
#include "foundation/data/nrbf.h"
#include "foundation/values/masked.h"
#include "support/scratch_folder.h"

namespace halvek {
namespace {

enum class SavedElement { Neutral, Fire };

struct SavedUnit {
    static void Describe(Fields<SavedUnit>& fields) { HALVEK_FIELDS(fields, level, position); }
    virtual ~SavedUnit() = default;

    int level = 0;
    Vector3 position;
};

// The inherited fields are added by the Base call; the macro names only the class's own.
struct SavedHero : SavedUnit {
    static void Describe(Fields<SavedHero>& fields) {
        fields.Base<SavedUnit>();
        HALVEK_FIELDS(fields, element, hp);
    }

    SavedElement element = SavedElement::Neutral;
    EncFloat hp;
};

struct SavedTeam {
    static void Describe(Fields<SavedTeam>& fields) {
        HALVEK_FIELDS(fields, name, notes, scores, bought, rest, units, slots);
    }

    std::string name;
    std::vector<std::optional<std::string>> notes;
    std::vector<std::optional<std::int64_t>> scores;
    DateTime bought;
    TimeSpan rest;
    OrderedMap<int, std::shared_ptr<SavedUnit>> units;
    std::array<std::shared_ptr<SavedUnit>, 3> slots;
};

struct SavedPoint {
    static void Describe(Fields<SavedPoint>& fields) {
        fields.Name("P");
        HALVEK_FIELDS(fields, x, tag);
    }

    int x = 0;
    std::string tag;
};

/// The same class in a later version of the game.
struct GrownPoint {
    // Uses the same stored name with one field added, one dropped and x widened to 64 bits, so
    // bytes of the older class load into this one.
    static void Describe(Fields<GrownPoint>& fields) {
        fields.Name("P");
        HALVEK_FIELDS(fields, added, x);
    }

    int added = 42;
    std::int64_t x = 0;
};

// Refers to itself both by pointer, which can close a cycle, and by value, where each reference
// becomes a copy of its own.
struct SavedChain {
    static void Describe(Fields<SavedChain>& fields) { HALVEK_FIELDS(fields, next, copies); }

    std::shared_ptr<SavedChain> next;
    std::vector<SavedChain> copies;
};

// Fills a team with values that are easy to lose: a missing note beside an empty one, the smallest
// 64-bit number, a negative time span, keys out of order and a null unit. One hero sits in three
// places, to show whether sharing survives.
SavedTeam MakeSavedTeam() {
    Types::Register<SavedHero>();
    const auto hero = std::make_shared<SavedHero>();
    hero->level = -9;
    hero->position = {1.5f, -2, 3};
    hero->element = SavedElement::Fire;
    hero->hp = 0.25f;
    return {.name = "불",
            .notes = {std::nullopt, "", "note"},
            .scores = {INT64_MIN, std::nullopt},
            .bought = DateTime::MaxValue.WithKind(DateTimeKind::Local),
            .rest = TimeSpan(-5),
            .units = {{30, hero}, {10, std::make_shared<SavedUnit>()}, {20, nullptr}},
            .slots = {hero, nullptr, hero}};
}

// Wraps records in the same opening and closing bytes, so a test lists only those that matter to
// it. The root has to be object 1.
Bytes StreamOf(std::initializer_list<Bytes> records) {
    Bytes bytes{0, 1, 0, 0, 0, 255, 255, 255, 255, 1, 0, 0, 0, 0, 0, 0, 0};
    for (const Bytes& record : records) bytes.insert(bytes.end(), record.begin(), record.end());
    bytes.push_back(11);
    return bytes;
}

// Asks for a pointer because its default is null, which tells a failed load from an object that
// loaded with default values.
template <class T>
bool Loads(const Bytes& bytes) {
    return Serializer::DeSerialize<std::shared_ptr<T>>(bytes) != nullptr;
}

TEST(Serializer, AGraphKeepsItsValuesOrderAndSharing) {
    const SavedTeam saved = MakeSavedTeam();
    const auto loaded = Serializer::DeSerialize<SavedTeam>(Serializer::Serialize(saved));
    EXPECT_EQ(ToJson(loaded).Dump(), ToJson(saved).Dump());
    EXPECT_EQ(loaded.bought.Kind(), DateTimeKind::Local);
    // Equal JSON cannot show that two places hold the same object, so the pointers are compared as
    // well.
    EXPECT_EQ(loaded.slots[0], loaded.units.at(30));
    EXPECT_EQ(loaded.slots[2], loaded.units.at(30));
}

TEST(Serializer, ACycleComesBackClosed) {
    const auto ring = std::make_shared<SavedChain>();
    ring->next = ring;
    const auto loaded = Serializer::DeSerialize<std::shared_ptr<SavedChain>>(Serializer::Serialize(ring));
    EXPECT_EQ(loaded->next, loaded);
    // Each ring owns itself through its shared pointer and would never be freed unless it is
    // opened here.
    ring->next = loaded->next = nullptr;
}

TEST(Serializer, WritesThePublishedRecords) {
    const Bytes expected = StreamOf({
        {12, 3, 0, 0, 0, 6, 'H', 'a', 'l', 'v', 'e', 'k'},             // library 3
        {5, 1, 0, 0, 0, 1, 'P', 2, 0, 0, 0, 1, 'x', 3, 't', 'a', 'g'}, // class, its member names,
        {0, 2, 8, 3, 0, 0, 0},                                         // their types, its library,
        {7, 0, 0, 0, 9, 2, 0, 0, 0},                                   // 7 and a reference
        {6, 2, 0, 0, 0, 1, 'A'},                                       // to a string
    });
    EXPECT_EQ(Serializer::Serialize(SavedPoint{7, "A"}), expected);
}

TEST(Serializer, ReadsRecordsThatItNeverWrites) {
    const Bytes stream = StreamOf({
        {12, 2, 0, 0, 0, 1, 'L'},
        {7, 1, 0, 0, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0, 4, 1, 'P', 2, 0, 0, 0},    // four of class P:
        {5, 3, 0, 0, 0, 1, 'P', 1, 0, 0, 0, 3, 't', 'a', 'g', 1, 2, 0, 0, 0}, // one written in place,
        {6, 4, 0, 0, 0, 1, 'A'},                                              // with its string,
        {13, 2},                                                              // a run of empty slots,
        {1, 5, 0, 0, 0, 3, 0, 0, 0, 9, 4, 0, 0, 0},                           // and one sharing the string
    });
    const auto points = Serializer::DeSerialize<std::vector<std::shared_ptr<SavedPoint>>>(stream);
    // The class in the stream has no x, so x keeps its initial 0. The run fills slots 1 and 2, and
    // the last object refers to string 4, which was read with the first.
    EXPECT_EQ(ToJson(points).Dump(), R"([{"x":0,"tag":"A"},null,null,{"x":0,"tag":"A"}])");
}

TEST(Serializer, ARecordStillLoadsAfterItsClassChanged) {
    const auto loaded = Serializer::DeSerialize<GrownPoint>(Serializer::Serialize(SavedPoint{-7, "dropped"}));
    EXPECT_EQ(loaded.x, -7);
    EXPECT_EQ(loaded.added, 42);
}

TEST(Serializer, AnotherTypeGivesTheDefaultButNothingStaysNothing) {
    // Registered, the stored class is known by name, so only its not being a SavedUnit can cause
    // the fallback.
    Types::Register<SavedPoint>();
    const auto fallback = std::make_shared<SavedUnit>();
    EXPECT_EQ(Serializer::DeSerialize(Serializer::Serialize(SavedPoint()), fallback), fallback);
    // A stored null is a valid value and is returned as such, not replaced by the fallback.
    EXPECT_EQ(Serializer::DeSerialize(Serializer::Serialize(std::shared_ptr<SavedUnit>()), fallback),
              nullptr);
    EXPECT_THROW(Serializer::Serialize(std::set{1}), std::runtime_error);
}

TEST(Serializer, RefusesADerivedClassThatWouldNotComeBack) {
    struct Unregistered : SavedUnit {};
    const std::shared_ptr<SavedUnit> unit = std::make_shared<Unregistered>();
    // The failure comes while saving, before there are any bytes that could not be loaded again.
    EXPECT_THROW(Serializer::Serialize(unit), std::logic_error);
    EXPECT_THROW(ToJson(unit), std::logic_error);
}

TEST(Serializer, CutBytesGiveTheDefaultAndAlteredOnesNeverCrash) {
    const Bytes whole = Serializer::Serialize(MakeSavedTeam());
    // Without this check the loop below would also pass if nothing could be loaded.
    ASSERT_TRUE(Loads<SavedTeam>(whole));
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_FALSE(Loads<SavedTeam>(Bytes(whole.begin(), whole.begin() + size))) << size;
    }

    RandomGenerator random(1);
    for (int trial = 0; trial < 10'000; ++trial) {
        Bytes altered = whole;
        // The upper bound is exclusive, so this draws 0 to 2 and changes one to three bytes. Odd
        // trials write any byte value and even ones only 0 to 17. The fixed seed makes a failure
        // repeatable.
        for (int change = random.Range(0, 3); change >= 0; --change) {
            altered[random.Range(0, static_cast<int>(whole.size()))] = random.Range(0, trial % 2 ? 256 : 18);
        }
        // The result is ignored, since altered bytes may still form a loadable graph.
        EXPECT_NO_THROW(Loads<SavedTeam>(altered));
    }
}

TEST(Serializer, SmallInputsCannotAskForHugeGraphs) {
    const Bytes twoBillionEmptySlots =
        StreamOf({{16, 1, 0, 0, 0, 255, 255, 255, 127}, {14, 255, 255, 255, 127}});
    BinaryReader reader(twoBillionEmptySlots);
    // Calls the reader directly because loading through Serializer would give a default and hide
    // the message. The few bytes claim 2147483647 slots, which must be refused before room is made
    // for them.
    EXPECT_THAT([&] { Nrbf::Read(reader); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("count")));

    // Each level holds the next one twice by value, and the last holds the first.
    const auto info = std::make_shared<Nrbf::ClassInfo>(Nrbf::ClassInfo{"SavedChain", {"copies"}});
    // Odd ids are chain objects and even ids their arrays. Three levels unfold into 1 + 2 + 4 = 7
    // objects, but 60 levels would need 2^60 - 1 of them from only 120 nodes.
    const auto doubling = [&](int levels, bool endless) {
        Nrbf::Graph graph{.root = 1};
        for (int id = 1; id < 2 * levels; id += 2) {
            graph.nodes[id] = Nrbf::Instance{info, {id + 1}};
            graph.nodes[id + 1] = Nrbf::Array{{id + 2, id + 2}};
        }
        // The flag serves as the element count: false leaves the last array empty, and true puts
        // one reference to object 1 in it, which by value would never end.
        graph.nodes[2 * levels] = Nrbf::Array{std::vector<Nrbf::Value>(endless, 1)};
        return Nrbf::Write(graph);
    };
    EXPECT_TRUE(Loads<SavedChain>(doubling(3, false)));
    EXPECT_FALSE(Loads<SavedChain>(doubling(60, false)));
    EXPECT_FALSE(Loads<SavedChain>(doubling(3, true)));
}

TEST(Serializer, ServesFilesAndStreams) {
    const ScratchFolder folder;
    EXPECT_EQ(Serializer::DeSerialize(folder / "missing", 5), 5);
    EXPECT_FALSE(Serializer::Serialize(folder / "no/folder", 1));
    EXPECT_TRUE(Serializer::Serialize(folder / "number", 1));
    EXPECT_EQ(Serializer::DeSerialize(folder / "number", 5), 1);

    std::stringstream stream;
    // Two values lie back to back, so the first load must stop exactly at its own end for the
    // second to work.
    stream << TextOf(Serializer::Serialize(2)) << TextOf(Serializer::Serialize(3));
    EXPECT_EQ(Serializer::DeSerialize(stream, 0), 2);
    EXPECT_EQ(Serializer::DeSerialize(stream, 0), 3);
}

} // namespace
} // namespace halvek
