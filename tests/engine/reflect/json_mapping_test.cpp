/*
 * Checks the mapping between JSON and described structs by reading text into a Dish, whose sides
 * may hold the derived Soup. Good text must come back identical when written again, and bad text
 * must throw a JsonError that says where the fault lies.
 */
#include <gmock/gmock.h>

#include "engine/reflect/fields.h"

namespace halvek {
namespace {

enum class Flavour : std::uint8_t { Plain, Spicy };
HALVEK_ENUM(Flavour, Plain, Spicy);

struct Dish {
    virtual ~Dish() = default;
    static void Describe(Fields<Dish>& fields) { HALVEK_FIELDS(fields, ticks, prices, place, sides); }

    std::int64_t ticks = 5;
    OrderedMap<Flavour, float> prices;
    std::optional<Vector3> place;
    std::vector<std::shared_ptr<Dish>> sides;
};

struct Soup : Dish {
    // The base fields are added first, which puts heat last in the written text.
    static void Describe(Fields<Soup>& fields) { fields.Base<Dish>().Add("heat", &Soup::heat); }
    std::uint8_t heat = 0;
};

// Registered below but no Dish, so its name is known and the refusal rests on its type alone.
struct Spoon {};

TEST(JsonMapping, ValuesSurviveARoundTripWithTheirOrderClassAndPrecision) {
    Types::Register<Soup>();
    // The ticks value is odd and above 2^53, so a double could not hold it. "Spicy" stays ahead of
    // "Plain" against the enum's order.
    const std::string text =
        R"({"ticks":638000000000000001,"prices":{"Spicy":0.1,"Plain":2.0},"place":[1.0,2.0,0.0],)"
        R"("sides":[null,{"$type":"Soup","ticks":5,"prices":{},"place":null,"sides":[],"heat":9}]})";
    EXPECT_EQ(ToJson(FromJson<Dish>(Json::Parse(text))).Dump(), text);
    EXPECT_EQ(FromJson<Dish>(Json::Parse(R"({"unknown": 1 /* kept */})")).ticks, 5);
}

TEST(JsonMapping, BadInputIsRefusedWithTheWayToTheField) {
    Types::Register<Soup, Spoon>();
    // 256 is one more than a uint8_t holds, and 1e30 is far beyond int64_t.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"sides": [{"$type": "Soup", "heat": 256}]})", "sides[0].heat: 256 does not fit"},
        {R"({"sides": [{"$type": "Spoon"}]})", "Spoon cannot be made as a Dish"},
        {R"({"prices": {"Sweet": 1}})", "prices.Sweet:"},
        {R"({"ticks": 1e30})", "ticks: expected an integer"},
        {std::string(100000, '['), "nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { FromJson<Dish>(Json::Parse(text)); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr(message)));
    }
}

} // namespace
} // namespace halvek
