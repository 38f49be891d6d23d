/*
 * Fills templates from JSON held in memory and checks what they become: how one extends another,
 * how references and actions resolve inside a clone, how broken files are reported, and when
 * assets load and go. The fixture puts two templates that refer to each other, Spare and Kit/Box,
 * and the tests build, load or clone from these or from objects and text of their own. Gadget
 * offers fields of several kinds to fill, and its power and createdUnder record what ran.
 */
#include "engine/resources/asset.h"
#include "engine/resources/text_asset.h"
#include "engine/scene/action_list.h"
#include "support/engine_test.h"

namespace halvek {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct Gadget : Component {
    static void Describe(Fields<Gadget>& fields) {
        HALVEK_FIELDS(fields, power, text, peers, spare, manual, onUse);
        // Both overloads go by the name Boost: a call that carries a value reaches the int
        // version, a plain call the other.
        fields.ActionWith("Boost", &Gadget::Boost).ActionWithout("Boost", &Gadget::Boost);
    }
    void Boost() { ++power; }
    void Boost(int amount) { power += amount; }
    // An empty createdUnder means that OnCreate has not run, while "top" means that it ran with no
    // parent set.
    void OnCreate() override { createdUnder = object().parent() ? object().parent()->name() : "top"; }

    int power = 0;
    std::string text;
    std::vector<Ref<Gadget>> peers;
    Ref<Object> spare;
    Asset<TextAsset> manual;
    ActionList<> onUse;
    std::string createdUnder;
};

class TemplatesTest : public EngineTest {
protected:
    TemplatesTest() {
        Types::Register<Gadget>();
        Resources::Put("templates/Spare.json", R"({"Gadget": {"spare": "@Kit/Box"}})");
        // "Knob" is found by name alone although it lies under Lid, and Gadget#2 is the second
        // Gadget there. The path ../.. in the action climbs from Knob past Lid to the box itself.
        Resources::Put("templates/Kit/Box.json", R"({
            "params": {"text": "plain"},
            "layer": "UI",
            "Gadget": {"power": 1, "text": "$text", "peers": ["Knob", "Lid/Knob:Gadget#2"], "spare": "@Spare"},
            "children": {
                "Lid": {"children": {"Knob": {
                    "Gadget": {"onUse": ["Boost", {"call": "../..:Boost", "with": 10}]}, "Gadget#2": {}}}},
                "Tag": {}}})");
    }
    static Gadget& At(const Ref<Object>& root, std::string_view path) {
        return *root->Find(path)->GetComponent<Gadget>();
    }
};

TEST_F(TemplatesTest, OneTemplateBuildsOnAnother) {
    // A key may be a path to a child the base made, null takes a child away, and a new name adds
    // one. Extra sets no layer, so its UI can only come from the root.
    const Ref<Object> box = Build(R"({"base": "Kit/Box", "with": {"text": "fancy"}, "Gadget": {"power": 2},
        "children": {"Lid/Knob": {"Gadget": {"power": 3}}, "Tag": null, "Extra": {}}})");
    EXPECT_EQ(At(box, ".").text, "fancy");
    EXPECT_EQ(At(box, ".").power, 2);
    EXPECT_EQ(At(box, "Lid/Knob").power, 3);
    EXPECT_FALSE(box->Find("Tag"));
    EXPECT_EQ(box->Find("Extra")->layer(), RenderLayer::UI);
}

TEST_F(TemplatesTest, ACloneRefersToItsOwnPartsAndIsCreatedBeforeItGetsItsParent) {
    const Ref<Object> original = Templates::Load("Kit/Box");
    const Ref<Object> hidden = Build(R"({"active": false})");
    const Ref<Object> clone = Instantiate(*original, hidden);

    EXPECT_EQ(At(original, ".").createdUnder, "");
    EXPECT_EQ(At(clone, ".").createdUnder, "top");
    EXPECT_EQ(At(clone, ".").peers, clone->Find("Lid/Knob")->GetComponents<Gadget>());
    EXPECT_EQ(At(clone, ".").spare, Templates::Load("Spare"));
    EXPECT_EQ(At(Templates::Load("Spare"), ".").spare, original);

    At(clone, "Lid/Knob").onUse.Invoke();
    EXPECT_EQ(At(clone, "Lid/Knob").power, 1);
    // The box began at 1 and got 10 from the second call in onUse. The template stays at 1, as the
    // path was resolved within the clone.
    EXPECT_EQ(At(clone, ".").power, 11);
    EXPECT_EQ(At(original, ".").power, 1);
}

TEST_F(TemplatesTest, AnInactiveTemplateBuiltAtRunTimeIsClonedWithoutRunning) {
    const Ref<Object> original = Object::Create("Built");
    original->SetActive(false);
    original->AddComponent<Gadget>()->spare = Object::Create("Body", original);

    const Ref<Object> clone = Instantiate(*original);
    EXPECT_EQ(At(clone, ".").createdUnder, "");
    EXPECT_EQ(At(clone, ".").spare, clone->Find("Body"));
    clone->SetActive(true);
    EXPECT_EQ(At(clone, ".").createdUnder, "top");
}

TEST_F(TemplatesTest, AMalformedFileIsReportedWithItsNameAndTheField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Gadget": {"power": "high"}})", "Gadget: power:"},
        {R"({"children": {"A": {"Gadget": {"powr": 1}}}})", "/A: Gadget: powr:"},
        {R"({"Gadget": {"peers": [".", "Nobody"]}})", "peers[1]: there is no object"},
        {R"({"Gadget": {"manual": "Lost"}})", "manual: there is no asset"},
        {R"({"Gadget": {"onUse": "Explode"}})", "there is no action"},
        {R"({"Gadget": {"spare": "@Kit/Lost"}})", "spare: there is no template"},
        {R"({"Gizmo": {}})", "Gizmo: there is no such component"},
        {R"({"layer": "Sky"})", "layer:"},
        {R"({"base": "Bad"})", "builds on itself"},
        {R"({"base": "Kit/Box", "with": {"txt": 1}})", "no parameter \"txt\""},
        {R"({"children": {"A": 3}})", "A: expected an object"},
        {"{\n\"Gadget\" {}}", "line 2"},
    };
    for (const auto& [text, message] : cases) {
        Loop::Reset();
        Resources::Put("templates/Bad.json", text);
        Templates::Load("Bad");
        // ElementsAre with one matcher also demands that a broken file gives a single error, not a
        // trail of them.
        EXPECT_THAT(Errors::Take(), ElementsAre(AllOf(HasSubstr("templates/Bad.json"), HasSubstr(message))));
    }
}

TEST_F(TemplatesTest, AssetsLoadOnceInALaterFrameAndGoWhenUnused) {
    Resources::Put("data/Manual.json", "text");
    auto request = Resources::LoadAsync<TextAsset>("Manual");
    EXPECT_FALSE(request->isDone);
    RunFrames();
    ASSERT_TRUE(request->asset);

    Resources::UnloadUnused();
    EXPECT_EQ(Resources::Load<TextAsset>("Manual"), request->asset);
    // A weak pointer does not keep the asset in use, so once the request is gone nothing here
    // holds it.
    const std::weak_ptr<TextAsset> watch = request->asset;
    request.reset();
    Resources::UnloadUnused();
    EXPECT_TRUE(watch.expired());

    EXPECT_THAT(Templates::List("Kit"), ElementsAre("Kit/Box"));
    MountBakedContent();
    EXPECT_FALSE(Resources::ReadFile("../CMakeCache.txt"));
}

} // namespace
} // namespace halvek
