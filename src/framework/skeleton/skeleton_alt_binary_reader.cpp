/*
 * Turns the bytes of a compact skeleton file into a SkeletonData. Read checks the magic, takes the
 * version, then goes through tagged sections until the bytes run out, appending their records to
 * the data's lists. The functions share the position of one BinaryReader, so each must consume
 * exactly what its counterpart in the writer put there. Records name others by index, so bones
 * have to come before slots, slots before skins, and bones, slots and events before the animations
 * that use them. Damage ends the whole read with an exception.
 */
#include "framework/skeleton/skeleton_alt_binary_reader.h"

#include <cmath>
#include <stdexcept>

#include "engine/skeleton/timelines.h"
#include "framework/skeleton/compact_format.h"

namespace halvek {
namespace {

using BinaryIOExtensions::Read7BitEncodedInt;

/// Deform and flip-Y records claim keys that take no bytes, so the file's length cannot vouch for them.
constexpr int kMostUnstoredKeys = 4096;

// NaN makes every ordering comparison false, so a key time that is NaN could not be placed before
// or after another.
float ReadFinite(BinaryReader& s) {
    const float value = s.Read<float>();
    if (!std::isfinite(value)) throw std::runtime_error("a number is not finite");
    return value;
}

Color ReadTint(BinaryReader& s) {
    Color color;
    BinaryIOExtensions::ReadColor(s, color.r, color.g, color.b, color.a);
    return color;
}

int CheckedIndex(int index, size_t count, const char* kind) {
    if (index >= 0 && static_cast<size_t>(index) < count) return index;
    throw std::runtime_error(std::string("there is no ") + kind + " " + std::to_string(index));
}

int ReadIndex(BinaryReader& s, size_t count, const char* kind) {
    return CheckedIndex(Read7BitEncodedInt(s), count, kind);
}

/// A count of records, of which 0 or less means none.
int ReadRecordCount(BinaryReader& s) {
    return static_cast<int>(s.CheckedCount(std::max(Read7BitEncodedInt(s), 0)));
}

// Each key stores at least its time, a 4-byte float, so a claim of 1000 keys is checked against
// 4000 bytes before a timeline of that size is made.
int ReadKeyCount(BinaryReader& s) {
    return static_cast<int>(s.CheckedCount(Read7BitEncodedInt(s), sizeof(float)));
}

// All floats of all keys come in one run. The loop relies on the constructor having sized `frames`
// from the key count, so the number of floats follows from Kind and is not in the file.
template <class Kind>
std::unique_ptr<Timeline> ReadBoneTimeline(BinaryReader& s, const SkeletonData& data) {
    const int bone = ReadIndex(s, data.bones.size(), "bone");
    auto timeline = std::make_unique<Kind>(bone, ReadKeyCount(s));
    for (float& value : timeline->frames) value = ReadFinite(s);
    // WriteBoneKeys makes the same test with a dynamic_cast. The two must agree, or whatever
    // follows the keys is misread.
    if constexpr (std::is_base_of_v<CurveTimeline, Kind>) {
        timeline->curves = SkeletonAltBinaryReader::ReadAnimationCurve(s, timeline->FrameCount());
    }
    return timeline;
}

std::unique_ptr<Timeline> ReadColorTimeline(BinaryReader& s, const SkeletonData& data) {
    const int slot = ReadIndex(s, data.slots.size(), "slot");
    auto timeline = std::make_unique<ColorTimeline>(slot, ReadKeyCount(s));
    for (int frame = 0; frame < timeline->FrameCount(); ++frame) {
        const float time = ReadFinite(s);
        const Color color = ReadTint(s);
        timeline->SetFrame(frame, time, {color.r, color.g, color.b, color.a});
    }
    return timeline;
}

// The names come once, in a table, and each key holds its time and an index into it. With the
// table {a, b}, keys with the indices 0, 1, 0 show a, b, a.
std::unique_ptr<Timeline> ReadAttachmentTimeline(BinaryReader& s, const SkeletonData& data) {
    const int slot = ReadIndex(s, data.slots.size(), "slot");
    auto timeline = std::make_unique<AttachmentTimeline>(slot, ReadKeyCount(s));
    std::vector<std::string> names(ReadRecordCount(s));
    for (std::string& name : names) name = s.ReadString();
    for (int frame = 0; frame < timeline->FrameCount(); ++frame) {
        timeline->SetFrame(frame, ReadFinite(s));
        timeline->attachmentNames[frame] = names[ReadIndex(s, names.size(), "attachment name")];
    }
    return timeline;
}

std::unique_ptr<Timeline> ReadEventTimeline(BinaryReader& s, const SkeletonData& data) {
    auto timeline = std::make_unique<EventTimeline>(ReadKeyCount(s));
    for (int frame = 0; frame < timeline->FrameCount(); ++frame) {
        timeline->SetFrame(frame, ReadFinite(s));
        timeline->events[frame].data = ReadIndex(s, data.events.size(), "event");
    }
    return timeline;
}

std::unique_ptr<Timeline> ReadDrawOrderTimeline(BinaryReader& s, const SkeletonData& data) {
    auto timeline = std::make_unique<DrawOrderTimeline>(ReadKeyCount(s));
    for (int frame = 0; frame < timeline->FrameCount(); ++frame) {
        timeline->SetFrame(frame, ReadFinite(s));
        // Every key stores a whole order, one index for each slot read so far. With 3 slots, a key
        // is its time and 3 indices.
        timeline->drawOrders[frame].resize(data.slots.size());
        for (int& slot : timeline->drawOrders[frame]) slot = ReadIndex(s, data.slots.size(), "slot");
    }
    return timeline;
}

// The file holds only a count for these kinds, with no target, times or values. 4096 keys pass and
// 4097 throw; without a limit, a few bytes could ask for a huge timeline.
template <class Kind>
std::unique_ptr<Timeline> ReadKeylessTimeline(BinaryReader& s) {
    const int count = Read7BitEncodedInt(s);
    if (count > kMostUnstoredKeys) throw std::runtime_error("a timeline claims too many keys");
    return std::make_unique<Kind>(count);
}

/// None for a tag that the format does not know.
std::unique_ptr<Timeline> ReadTimeline(BinaryReader& s, const SkeletonData& data) {
    using enum TimelineKind;
    switch (TimelineKind{s.Read<std::uint8_t>()}) {
        case Translate: return ReadBoneTimeline<TranslateTimeline>(s, data);
        case Rotate: return ReadBoneTimeline<RotateTimeline>(s, data);
        case Scale: return ReadBoneTimeline<ScaleTimeline>(s, data);
        case Color: return ReadColorTimeline(s, data);
        case Attachment: return ReadAttachmentTimeline(s, data);
        case Event: return ReadEventTimeline(s, data);
        case DrawOrder: return ReadDrawOrderTimeline(s, data);
        case Deform: return ReadKeylessTimeline<DeformTimeline>(s);
        case FlipX: return ReadBoneTimeline<FlipXTimeline>(s, data);
        case FlipY: return ReadKeylessTimeline<FlipYTimeline>(s);
    }
    return nullptr;
}

std::unique_ptr<RegionAttachment> ReadRegion(BinaryReader& s, const std::string& name,
                                             const AtlasAttachmentLoader& loader) {
    std::unique_ptr<RegionAttachment> region = loader.NewRegionAttachment(name, s.ReadString());
    for (float* value : {&region->x, &region->y, &region->scaleX, &region->scaleY, &region->rotation,
                         &region->width, &region->height}) {
        *value = ReadFinite(s);
    }
    // This takes no arguments and so works from the region's own fields, which is why it waits
    // until the seven numbers are in.
    region->UpdateOffset();
    region->color = ReadTint(s);
    return region;
}

/// A figure's data stays for as long as the game runs, so its lists are trimmed to their size once read. They
/// are not reserved from the counts, which a damaged file could make many times larger than itself.
template <class Record, class ReadRecord>
void ReadSection(BinaryReader& s, std::vector<Record>& records, ReadRecord read) {
    // Records are appended one at a time because `read` may look at the list being filled, as
    // ReadBone does. A section that appears twice adds to the same list.
    for (int left = ReadRecordCount(s); left > 0; --left) records.push_back(read());
    records.shrink_to_fit();
}

} // namespace

std::shared_ptr<SkeletonData> SkeletonAltBinaryReader::Read(ByteView stream,
                                                            const AtlasAttachmentLoader& attachmentLoader) {
    // Null says that this is another kind of file, while damage found after this point throws.
    // SkeletonDataAsset::GetSkeletonData handles the two separately.
    if (!TextOf(stream).starts_with(CompactSkeleton::kMagic)) return nullptr;
    BinaryReader s(stream.subspan(CompactSkeleton::kMagic.size()));
    const int version = s.ReadBytes(CompactSkeleton::kVersionGroupSize).back();

    auto result = std::make_shared<SkeletonData>();
    SkeletonData& data = *result;
    while (s.Remaining() > 0) {
        using enum CompactSkeleton::Section;
        // An unknown tag is skipped by itself.
        switch (CompactSkeleton::Section{s.Read<std::uint8_t>()}) {
            case Bones: ReadSection(s, data.bones, [&] { return ReadBone(s, data, version); }); break;
            case Slots: ReadSection(s, data.slots, [&] { return ReadSlot(s, data); }); break;
            case Skins:
                ReadSection(s, data.skins, [&] { return ReadSkin(s, data, attachmentLoader); });
                break;
            case Events: ReadSection(s, data.events, [&] { return ReadEvent(s, data); }); break;
            case Animations: ReadSection(s, data.animations, [&] { return ReadAnimation(s, data); }); break;
        }
    }
    return result;
}

BoneData SkeletonAltBinaryReader::ReadBone(BinaryReader& s, const SkeletonData& data, int version) {
    BoneData bone;
    bone.name = s.ReadString();
    bone.parent = Read7BitEncodedInt(s);
    // The bone being read is not in the list yet, so its parent must come earlier: the third bone,
    // index 2, may name 0 or 1. That keeps parents ahead of their children and rules out cycles.
    if (bone.parent != BoneData::kNoParent) CheckedIndex(bone.parent, data.bones.size(), "bone");
    for (float* value : {&bone.x, &bone.y, &bone.rotation, &bone.scaleX, &bone.scaleY})
        *value = ReadFinite(s);
    // Older files have no bytes for the flips. Reading them anyway would take the two inherit
    // flags as flips and shift everything after them.
    if (version >= CompactSkeleton::kFirstVersionWithFlips) {
        bone.flipX = s.Read<bool>();
        bone.flipY = s.Read<bool>();
    }
    bone.inheritScale = s.Read<bool>();
    bone.inheritRotation = s.Read<bool>();
    return bone;
}

SlotData SkeletonAltBinaryReader::ReadSlot(BinaryReader& s, const SkeletonData& data) {
    // Initialisers in braces run from left to right, so this is also the order of the bytes and
    // has to match WriteSlot. ReadEvent depends on the same rule.
    return {.name = s.ReadString(),
            .bone = ReadIndex(s, data.bones.size(), "bone"),
            .color = ReadTint(s),
            .attachmentName = s.ReadString()};
}

Skin SkeletonAltBinaryReader::ReadSkin(BinaryReader& s, const SkeletonData& data,
                                       const AtlasAttachmentLoader& attachmentLoader) {
    Skin skin(s.ReadString());
    for (int left = ReadRecordCount(s); left > 0; --left) {
        const int slot = ReadIndex(s, data.slots.size(), "slot");
        const std::string name = s.ReadString();
        // An entry of another type ends with its code, so there is nothing to skip and the skin
        // goes without it.
        if (CompactSkeleton::Entry{s.Read<std::uint8_t>()} == CompactSkeleton::Entry::Region) {
            skin.AddAttachment(slot, name, ReadRegion(s, name, attachmentLoader));
        }
    }
    skin.ShrinkToFit();
    return skin;
}

EventData SkeletonAltBinaryReader::ReadEvent(BinaryReader& s, const SkeletonData&) {
    return {.name = s.ReadString(),
            .intValue = s.Read<std::int32_t>(),
            .floatValue = s.Read<float>(),
            .stringValue = s.ReadString()};
}

std::shared_ptr<Animation> SkeletonAltBinaryReader::ReadAnimation(BinaryReader& s, const SkeletonData& data) {
    auto animation = std::make_shared<Animation>();
    animation->name = s.ReadString();
    animation->duration = ReadFinite(s);
    for (int left = ReadRecordCount(s); left > 0; --left) {
        // An unknown kind uses up one of the counted records but leaves no null in the list, which
        // WriteAnimation dereferences without a test.
        if (auto timeline = ReadTimeline(s, data)) animation->timelines.push_back(std::move(timeline));
    }
    animation->timelines.shrink_to_fit();
    return animation;
}

// A curve belongs to the gap between two neighbouring keys, so 3 keys have 2 curves, starting at
// floats 0 and kSize. Each takes at least its code byte, hence the check of the count.
std::vector<float> SkeletonAltBinaryReader::ReadAnimationCurve(BinaryReader& s, int frameCount) {
    constexpr size_t kSize = CurveTimeline::kCurveSize;
    std::vector<float> curves(s.CheckedCount(frameCount - 1) * kSize, CurveTimeline::kLinear);
    for (size_t first = 0; first < curves.size(); first += kSize) {
        const CompactSkeleton::Curve code{s.Read<std::uint8_t>()};
        // The list starts out linear, so a linear code needs no work, and a stepped one sets only
        // the first float, the one that WriteAnimationCurve looks at. Any other code is followed
        // by kSize floats.
        if (code == CompactSkeleton::Curve::Stepped) {
            curves[first] = CurveTimeline::kStepped;
        } else if (code != CompactSkeleton::Curve::Linear) {
            for (float& value : std::span(curves).subspan(first, kSize)) value = ReadFinite(s);
        }
    }
    return curves;
}

} // namespace halvek
