/*
 * Writes skeletons in a compact binary form, reads them back and compares the poses they draw,
 * then feeds the reader damaged bytes. Hand-made byte strings pin the layout, while a sampled list
 * of quads stands for the look of a whole skeleton, so two skeletons can be compared without
 * matching their fields. The key reduction is tested on its own and ahead of the writer. The last
 * tests go through SkeletonDataAsset, which accepts both the JSON and the binary form.
 */
#include "engine/skeleton/timelines.h"
#include "framework/skeleton/skeleton_alt_binary_reader.h"
#include "framework/skeleton/skeleton_alt_binary_writer.h"
#include "framework/skeleton/skeleton_data_asset.h"
#include "framework/skeleton/skeleton_lesser.h"
#include "support/engine_test.h"
#include "support/test_figure.h"

namespace halvek {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class CompactSkeletonTest : public EngineTest {
protected:
    static std::string Compact(const SkeletonData& data) {
        BinaryWriter writer;
        SkeletonAltBinaryWriter::Write(writer, data);
        return std::string(TextOf(writer.Written()));
    }

    std::shared_ptr<SkeletonData> Read(const std::string& bytes) const {
        return SkeletonAltBinaryReader::Read(BytesOf(bytes), AtlasAttachmentLoader(_atlas));
    }

    /// The corners, texture coordinates and opacity of every quad, in draw order, through every animation.
    static std::vector<float> Poses(const std::shared_ptr<SkeletonData>& data) {
        std::vector<float> drawn;
        Skeleton skeleton(data);
        skeleton.SetSkin("ShieldOn");
        for (const auto& animation : data->animations) {
            // Starting each animation from the setup pose keeps what the one before it left behind
            // out of the samples.
            skeleton.SetToSetupPose();
            // This takes 37 samples, from 0 to about 1.08.
            for (float time = 0; time < 1.1f; time += 0.03f) {
                animation->Apply(skeleton, time, false);
                skeleton.UpdateWorldTransform();
                for (size_t place = 0; place < skeleton.slots.size(); ++place) {
                    const Slot& slot = skeleton.SlotAt(place);
                    QuadCorners corners;
                    // A slot without a quad adds nothing, so a slot shown in one skeleton and
                    // hidden in the other makes the lists differ in length.
                    if (!skeleton.ComputeQuad(slot, corners)) continue;
                    drawn.insert(drawn.end(), corners.begin(), corners.end());
                    drawn.insert(drawn.end(), {slot.Region()->uvs[0], slot.color.a});
                }
            }
        }
        return drawn;
    }

    // The s suffix keeps the zero bytes, at which a plain literal would be cut off. These four
    // bytes are 1.0f with its lowest byte first.
    const std::string kOne = "\0\0\x80\x3F"s;
    const std::string kZero = "\0\0\0\0"s;
    /// A root bone "r" as far as its flags.
    const std::string kBone = "\1r\xFF\xFF\xFF\xFF\x0F"s + kZero + kZero + kZero + kOne + kOne;
    // After the signature and version 2 come section 1, a count of one and the bone. Its four flag
    // bytes are two flips that are off and two inherit flags that are on.
    const std::string kOneBoneFile = "SKEL\0\0\0\2\1\1"s + kBone + "\0\0\1\1"s;

private:
    Atlas _atlas = Atlas::Parse(kTestAtlas);
};

TEST_F(CompactSkeletonTest, PosesAsItsJsonFormDoesAlsoAfterKeyReduction) {
    const auto data = ReadTestSkeleton();
    const std::vector<float> expected = Poses(data);
    const size_t fullSize = Compact(*data).size();
    // The reduction alters the data in place, so the expected poses and the full size have to be
    // taken before it.
    SkeletonLesser::LessAnimation(*data);
    EXPECT_EQ(Poses(data), expected) << "only keys that change nothing are dropped";
    // Two more timelines join after the reduction. The file must still be smaller than the
    // unreduced one, and the poses read back from it must still match.
    data->animations[0]->timelines.push_back(std::make_unique<DeformTimeline>(2));
    data->animations[0]->timelines.push_back(std::make_unique<FlipYTimeline>(0));
    EXPECT_LT(Compact(*data).size(), fullSize);

    const auto read = Read(Compact(*data));
    // 1/255 is one step of a value from 0 to 1 kept in a byte. The reduction alone was held to
    // exact equality above.
    EXPECT_THAT(Poses(read), testing::Pointwise(testing::FloatNear(1.0f / 255), expected));
    EXPECT_EQ(read->DefaultSkin()->GetAttachment(1, "cloth"), nullptr);
    EXPECT_EQ(read->events[0].stringValue, "left");
    std::vector<SkeletonEvent> fired;
    // The range begins before zero, so that a key at time 0 lies inside it and not on its edge.
    read->FindAnimation("Move")->CollectEvents(-1, 0.1f, false, fired);
    EXPECT_THAT(fired, ElementsAre(testing::Field(&SkeletonEvent::intValue, 0)));
}

TEST_F(CompactSkeletonTest, KeepsItsByteLayout) {
    const auto data = ReadTestSkeleton(R"({"bones": {"r": {}}, "slots": {"s": {"bone": "r"}},
        "animations": {"A": {"bones": {"r": {"rotate": [[0, 1, "step"], [1, 0]]}},
                             "slots": {"s": {"attachment": [[1, null]]}}}}})");
    // Section 2 holds slot "s" on bone 0, and sections 3 and 4 are empty. Section 5 holds
    // animation "A", one second long, with two timelines. The first is of kind 2 on bone 0 with
    // two keys, (0, 1) and (1, 0), then a single curve byte, 1 for the step, as two keys have one
    // gap between them. The second is of kind 5 on slot 0 with one key and a list of one name,
    // which is null; the key gives its time and then index 0 into that list.
    EXPECT_EQ(Compact(*data), kOneBoneFile + "\2\1\1s\0\xFF\xFF\xFF\xFF\0"s + "\3\0\4\0"s + "\5\1\1A" + kOne +
                                  "\2" + "\2\0\2"s + kZero + kOne + kOne + kZero + "\1" + "\5\0\1\1\0"s +
                                  kOne + "\0"s);

    const auto old = Read("SKEL\0\0\0\1\x63\1\1"s + kBone + "\0\1"s);
    EXPECT_FALSE(old->bones.at(0).inheritScale) << "version 1 has no flips, and tag 0x63 is skipped";
    EXPECT_TRUE(old->bones.at(0).inheritRotation);
    // A foreign signature gives null and does not throw, unlike damage behind a good header.
    EXPECT_EQ(Read("SKIN\0\0\0\2"s), nullptr);
}

TEST_F(CompactSkeletonTest, RefusesBadCountsAndIndexes) {
    const std::string slot = "\2\1\1s\0\xFF\xFF\xFF\xFF\0"s;
    // Ends just after a timeline count of one, so that a case only has to add the faulty timeline.
    const std::string animation = slot + "\5\1\1A" + kOne + "\1";
    // The file has one bone and at most one slot, so index 1 is the first one out of range. The
    // bytes FF FF FF FF 07 are the varint for 2147483647, the largest positive 32-bit count. A
    // 32-bit varint needs no more than five bytes, so a fifth byte that still asks for another is
    // an error.
    const std::pair<const char*, std::string> cases[] = {
        {"a huge count", "\5\xFF\xFF\xFF\xFF\7"},
        {"an endless varint", "\5\x80\x80\x80\x80\x80\0"s},
        {"a slot's bone", "\2\1\1s\1\xFF\xFF\xFF\xFF\0"s},
        {"a skin's slot", "\3\1\1k\1\0\1a\2"s},
        {"no keys", animation + "\2\0\0"s},
        {"huge keys", animation + "\1\0\xFF\xFF\xFF\xFF\7"s},
        {"huge unstored keys", animation + "\x08\xFF\xFF\xFF\xFF\7"s},
        {"a timeline's bone", animation + "\2\1\1" + kZero + kZero},
        {"a timeline's slot", animation + "\4\1\1" + kZero + kZero},
        {"an attachment name", animation + "\5\0\1\1\0"s + kZero + "\1"},
        {"an event", animation + "\6\1" + kZero + "\0"s},
        {"a drawn slot", animation + "\7\1" + kZero + "\1"},
    };
    for (const auto& [fault, bytes] : cases) EXPECT_ANY_THROW(Read(kOneBoneFile + bytes)) << fault;
}

TEST_F(CompactSkeletonTest, ACutFileFailsAndAnAlteredOneFailsOrStaysSafeToPose) {
    const std::string whole = Compact(*ReadTestSkeleton());
    int cutsRead = 0;
    // The cuts run from zero bytes to one byte short of the whole, so the undamaged file is never
    // counted. The shortest cut that reads is the eight-byte header alone.
    for (size_t i = 0; i < whole.size(); ++i) {
        try {
            cutsRead += Read(whole.substr(0, i)) != nullptr;
        } catch (const std::exception&) {
        }
        // These are zero, the largest varint of a single byte, and a byte that makes a varint run
        // on into the next.
        for (const char byte : {'\0', '\x7F', '\xFF'}) {
            try {
                // Data that still reads is posed as well, because a bad index might only do harm
                // once it is used. An exception is an accepted outcome, a crash is not.
                if (const auto data = Read(std::string(whole).replace(i, 1, 1, byte))) Poses(data);
            } catch (const std::exception&) {
            }
        }
    }
    EXPECT_EQ(cutsRead, 5) << "only a cut just before one of the five sections leaves a whole file";
}

TEST_F(CompactSkeletonTest, KeyReductionDropsTheInsideOfEachRunWithTheCurveBeforeIt) {
    const auto data =
        ReadTestSkeleton(R"({"bones": {"r": {}}, "slots": {"s": {"bone": "r"}}, "animations": {"A": {
        "bones": {"r": {"translate": [[0, 0, 0], [1, 1, 0], [2, 1, 0, "step"], [3, 1, 0], [4, 2, 0]],
                        "rotate": [[0, 5], [1, 5]],
                        "flipX": [[0, true], [1, true], [2, true]]}},
        "slots": {"s": {"alpha": [[0, 1], [1, 0.5], [2, 1]],
                        "attachment": [[0, "a"], [1, "a"], [2, "a"], [3, "a"], [4, "b"]]}}}}})");
    SkeletonLesser::LessAnimation(*data);

    const auto& timelines = data->animations[0]->timelines;
    // Each key is a time, an x and a y. The value (1, 0) is held from 1 to 3, so the key at 2 goes
    // while both ends of the run stay.
    EXPECT_THAT(timelines[0]->frames, ElementsAre(0, 0, 0, 1, 1, 0, 3, 1, 0, 4, 2, 0));
    const std::vector<float>& curves = static_cast<CurveTimeline&>(*timelines[0]).curves;
    // Four keys leave three gaps of six numbers each. Index 6 begins the gap from 1 to 3, which
    // has the step of the dropped key: of the two curves that met there, the later one survives.
    ASSERT_EQ(curves.size(), 18);
    EXPECT_EQ(curves[6], CurveTimeline::kStepped);
    // Two equal keys are both ends of their run, so neither goes. The flip keys stay although all
    // three are equal, and the alpha keys have no equal neighbours.
    EXPECT_EQ(timelines[1]->FrameCount(), 2);
    EXPECT_EQ(timelines[2]->FrameCount(), 3);
    EXPECT_EQ(timelines[3]->FrameCount(), 3);
    EXPECT_THAT(timelines[4]->frames, ElementsAre(0, 3, 4));
    EXPECT_THAT(static_cast<AttachmentTimeline&>(*timelines[4]).attachmentNames, ElementsAre("a", "a", "b"));
}

TEST_F(CompactSkeletonTest, AnAssetScalesOnlyJsonAndKeepsTheDataButNotTheFileUntilReset) {
    const std::string fields = R"(, "scale": 2, "defaultMix": 0.5, "fromAnimation": ["", "Move"],
                                  "toAnimation": ["Move", "Attack"], "duration": [9, 0.25])";
    PutTestFigure("Json", kTestSkeleton, fields);
    PutTestFigure("Compact", Compact(*ReadTestSkeleton()), fields);
    // The bone's y of 30 is doubled here, while the binary asset below keeps 30 despite the same
    // scale.
    EXPECT_EQ(Resources::Load<SkeletonDataAsset>("Json")->GetSkeletonData(false)->bones[1].y, 60);

    const auto asset = Resources::Load<SkeletonDataAsset>("Compact");
    // With only a weak pointer, the test does not keep the file alive itself.
    const std::weak_ptr<TextAsset> file = asset->skeletonJSON.Get();
    const auto mixes = asset->GetAnimationStateData();
    const auto data = asset->GetSkeletonData(false);
    EXPECT_TRUE(file.expired());
    EXPECT_EQ(asset->GetSkeletonData(false), data);
    EXPECT_EQ(data, mixes->Data());
    EXPECT_EQ(data->bones[1].y, 30);
    // Only the way from "Move" to "Attack" has a duration of its own. The way back is not listed
    // and takes the default of 0.5.
    EXPECT_EQ(mixes->GetMix(*data->animations[0], *data->animations[1]), 0.25f);
    EXPECT_EQ(mixes->GetMix(*data->animations[1], *data->animations[0]), 0.5f);
    asset->Reset();
    const auto again = asset->GetSkeletonData(false);
    ASSERT_NE(again, nullptr);
    // The old data is still held here, so the new object cannot have landed at the same address.
    EXPECT_NE(again, data);
    EXPECT_EQ(again->bones[1].y, 30);
}

TEST_F(CompactSkeletonTest, AnAssetNamesItselfWhenItsFileIsDamaged) {
    int number = 0;
    for (const std::string& file : {""s, "{"s, "SOMETHING"s, Compact(*ReadTestSkeleton()).substr(0, 40)}) {
        const std::string path = "Broken" + std::to_string(++number);
        PutTestFigure(path, file);
        const auto asset = Resources::Load<SkeletonDataAsset>(path);
        // The quiet call leaves no error behind. The second call must nevertheless try again and
        // report, so the first failure may not be remembered in silence.
        EXPECT_EQ(asset->GetSkeletonData(true), nullptr);
        EXPECT_EQ(Errors::Count(), 0);
        EXPECT_EQ(asset->GetSkeletonData(false), nullptr);
        EXPECT_THAT(Errors::Take(), ElementsAre(HasSubstr("SkeletonData asset: " + path)));
    }
}

} // namespace
} // namespace halvek
