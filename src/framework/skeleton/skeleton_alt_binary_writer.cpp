/*
 * Turns a SkeletonData into the bytes that SkeletonAltBinaryReader takes apart. Write puts down
 * the magic and the version group, then five sections, each a tag, a count and that many records.
 * Bones, slots and events go out before the records that name them by index, because the reader
 * checks an index against what it has already read. Apart from timeline kinds and curve codes,
 * little in the stream says what comes next, so a change to the order or width of a field has to
 * be made in the reader too.
 */
#include "framework/skeleton/skeleton_alt_binary_writer.h"

#include <algorithm>

#include "engine/skeleton/timelines.h"
#include "framework/skeleton/compact_format.h"

namespace halvek {
namespace {

// Takes counts, indices and iterator differences alike and narrows them to 32 bits without a
// check, so they must fit. A bone's kNoParent goes through here as well.
void WriteVarint(BinaryWriter& s, std::integral auto value) {
    BinaryIOExtensions::Write7BitEncodedInt(s, static_cast<std::int32_t>(value));
}

template <class Code>
void WriteCode(BinaryWriter& s, Code code) {
    // The enum's number is what lands in the file, so renumbering an enumerator changes the
    // meaning of files already written. Codes have to fit in one byte.
    s.Write(static_cast<std::uint8_t>(code));
}

void WriteTint(BinaryWriter& s, const Color& color) {
    BinaryIOExtensions::WriteColor(s, color.r, color.g, color.b, color.a);
}

void WriteAttachment(BinaryWriter& s, const Attachment& attachment) {
    using CompactSkeleton::Entry;
    switch (attachment.Type()) {
        case AttachmentType::BoundingBox: return WriteCode(s, Entry::BoundingBox);
        case AttachmentType::Mesh: return WriteCode(s, Entry::Mesh);
        case AttachmentType::SkinnedMesh: return WriteCode(s, Entry::SkinnedMesh);
        case AttachmentType::Region: break;
    }
    // Only regions get this far, since the other types return after their code, so AsRegion is
    // dereferenced without a test. The seven numbers below follow the order of the list in
    // ReadRegion.
    const RegionAttachment& region = *attachment.AsRegion();
    WriteCode(s, Entry::Region);
    s.WriteString(region.path);
    for (float value :
         {region.x, region.y, region.scaleX, region.scaleY, region.rotation, region.width, region.height}) {
        s.Write(value);
    }
    WriteTint(s, region.color);
}

void WriteBoneKeys(BinaryWriter& s, const Timeline& timeline) {
    WriteCode(s, timeline.Kind());
    WriteVarint(s, timeline.target);
    // This counts keys, not floats. The reader works out the number of floats from the kind of
    // timeline.
    WriteVarint(s, timeline.FrameCount());
    for (float value : timeline.frames) s.Write(value);
    if (const auto* curved = dynamic_cast<const CurveTimeline*>(&timeline)) {
        SkeletonAltBinaryWriter::WriteAnimationCurve(s, curved->FrameCount(), curved->curves);
    }
}

void WriteColorKeys(BinaryWriter& s, const Timeline& timeline) {
    WriteCode(s, timeline.Kind());
    WriteVarint(s, timeline.target);
    WriteVarint(s, timeline.FrameCount());
    for (int frame = 0; frame < timeline.FrameCount(); ++frame) {
        // A key is its time followed by red, green, blue and alpha. With a stride of 5, frame 2
        // starts at float 10 and its colour is in floats 11 to 14.
        const float* key = &timeline.frames[frame * timeline.Stride()];
        s.Write(key[0]);
        WriteTint(s, {key[1], key[2], key[3], key[4]});
    }
}

void WriteAttachmentKeys(BinaryWriter& s, const AttachmentTimeline& timeline) {
    // Each different name is written once, in order of first use, and keys refer to it by place:
    // a, b, a gives the table {a, b} and the indices 0, 1, 0. The views point into the timeline's
    // own strings, so nothing is copied.
    std::vector<std::string_view> names;
    for (const std::string& name : timeline.attachmentNames) {
        if (std::ranges::find(names, name) == names.end()) names.push_back(name);
    }
    WriteCode(s, timeline.Kind());
    WriteVarint(s, timeline.target);
    WriteVarint(s, timeline.FrameCount());
    WriteVarint(s, names.size());
    for (std::string_view name : names) s.WriteString(name);
    for (int frame = 0; frame < timeline.FrameCount(); ++frame) {
        s.Write(timeline.TimeOf(frame));
        WriteVarint(s, std::ranges::find(names, timeline.attachmentNames[frame]) - names.begin());
    }
}

void WriteEventKeys(BinaryWriter& s, const EventTimeline& timeline) {
    WriteCode(s, timeline.Kind());
    WriteVarint(s, timeline.FrameCount());
    for (int frame = 0; frame < timeline.FrameCount(); ++frame) {
        s.Write(timeline.TimeOf(frame));
        WriteVarint(s, timeline.events[frame].data);
    }
}

void WriteDrawOrderKeys(BinaryWriter& s, const DrawOrderTimeline& timeline, size_t slotCount) {
    WriteCode(s, timeline.Kind());
    WriteVarint(s, timeline.FrameCount());
    for (int frame = 0; frame < timeline.FrameCount(); ++frame) {
        s.Write(timeline.TimeOf(frame));
        const std::vector<int>& order = timeline.drawOrders[frame];
        for (size_t place = 0; place < slotCount; ++place) {
            // The reader expects exactly one index for each slot, so places that the order does
            // not cover are filled with their own number. With 3 slots, an empty order becomes 0,
            // 1, 2 and {1, 0} becomes 1, 0, 2.
            WriteVarint(s, place < order.size() ? order[place] : static_cast<int>(place));
        }
    }
}

void WriteKeyCountOnly(BinaryWriter& s, const Timeline& timeline) {
    WriteCode(s, timeline.Kind());
    WriteVarint(s, timeline.FrameCount());
}

void WriteTimeline(BinaryWriter& s, const SkeletonData& data, const Timeline& timeline) {
    // The casts below rely on Kind() naming the timeline's real class. A new kind needs a case
    // here and in ReadTimeline: without one it would write nothing, although WriteAnimation has
    // already counted it, and the reader would take the next bytes for its record.
    switch (timeline.Kind()) {
        case TimelineKind::Translate:
        case TimelineKind::Rotate:
        case TimelineKind::Scale:
        case TimelineKind::FlipX: return WriteBoneKeys(s, timeline);
        case TimelineKind::Color: return WriteColorKeys(s, timeline);
        case TimelineKind::Attachment:
            return WriteAttachmentKeys(s, static_cast<const AttachmentTimeline&>(timeline));
        case TimelineKind::Event: return WriteEventKeys(s, static_cast<const EventTimeline&>(timeline));
        case TimelineKind::DrawOrder:
            return WriteDrawOrderKeys(s, static_cast<const DrawOrderTimeline&>(timeline), data.slots.size());
        case TimelineKind::Deform:
        case TimelineKind::FlipY: return WriteKeyCountOnly(s, timeline);
    }
}

// An empty list gets a head too, its tag and a count of 0, so all five sections are present in
// what Write produces.
void WriteSectionHead(BinaryWriter& s, CompactSkeleton::Section tag, size_t count) {
    WriteCode(s, tag);
    WriteVarint(s, count);
}

} // namespace

void SkeletonAltBinaryWriter::Write(BinaryWriter& stream, const SkeletonData& data) {
    using CompactSkeleton::Section;
    // The version goes last because the reader takes the last byte of the group.
    constexpr std::uint8_t kVersionGroup[CompactSkeleton::kVersionGroupSize] = {0, 0, 0,
                                                                                CompactSkeleton::kVersion};
    stream.WriteBytes(BytesOf(CompactSkeleton::kMagic));
    stream.WriteBytes(kVersionGroup);

    WriteSectionHead(stream, Section::Bones, data.bones.size());
    for (const BoneData& bone : data.bones) WriteBone(stream, data, bone);
    WriteSectionHead(stream, Section::Slots, data.slots.size());
    for (const SlotData& slot : data.slots) WriteSlot(stream, data, slot);
    WriteSectionHead(stream, Section::Skins, data.skins.size());
    for (const Skin& skin : data.skins) WriteSkin(stream, data, skin);
    WriteSectionHead(stream, Section::Events, data.events.size());
    for (const EventData& event : data.events) WriteEvent(stream, data, event);
    WriteSectionHead(stream, Section::Animations, data.animations.size());
    for (const auto& animation : data.animations) WriteAnimation(stream, data, *animation);
}

void SkeletonAltBinaryWriter::WriteBone(BinaryWriter& s, const SkeletonData&, const BoneData& bone) {
    s.WriteString(bone.name);
    WriteVarint(s, bone.parent);
    for (float value : {bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY}) s.Write(value);
    // The flips are written unconditionally, which fits only while kVersion is at least
    // kFirstVersionWithFlips; for a lower version the reader expects just the two inherit flags.
    for (bool flag : {bone.flipX, bone.flipY, bone.inheritScale, bone.inheritRotation}) s.Write(flag);
}

void SkeletonAltBinaryWriter::WriteSlot(BinaryWriter& s, const SkeletonData&, const SlotData& slot) {
    s.WriteString(slot.name);
    WriteVarint(s, slot.bone);
    WriteTint(s, slot.color);
    s.WriteString(slot.attachmentName);
}

void SkeletonAltBinaryWriter::WriteSkin(BinaryWriter& s, const SkeletonData&, const Skin& skin) {
    // Sorting pointers leaves the skin itself as it was. The sort is stable, so entries of one
    // slot keep their order: slots 2, 0, 2 come out as 0, then the two of slot 2 as they stood.
    std::vector<const Skin::Entry*> entries;
    for (const Skin::Entry& entry : skin.Entries()) entries.push_back(&entry);
    std::ranges::stable_sort(entries, {}, &Skin::Entry::slot);

    s.WriteString(skin.Name());
    WriteVarint(s, entries.size());
    for (const Skin::Entry* entry : entries) {
        WriteVarint(s, entry->slot);
        s.WriteString(entry->name);
        WriteAttachment(s, *entry->attachment);
    }
}

void SkeletonAltBinaryWriter::WriteEvent(BinaryWriter& s, const SkeletonData&, const EventData& event) {
    s.WriteString(event.name);
    s.Write<std::int32_t>(event.intValue);
    s.Write(event.floatValue);
    // ReadEvent reads a string here for every event, so one is written even when the event has
    // none.
    s.WriteString(event.stringValue.value_or(""));
}

void SkeletonAltBinaryWriter::WriteAnimation(BinaryWriter& s, const SkeletonData& data,
                                             const Animation& animation) {
    s.WriteString(animation.name);
    s.Write(animation.duration);
    WriteVarint(s, animation.timelines.size());
    for (const auto& timeline : animation.timelines) WriteTimeline(s, data, *timeline);
}

void SkeletonAltBinaryWriter::WriteAnimationCurve(BinaryWriter& s, int frameCount,
                                                  std::span<const float> curves) {
    // There is one curve fewer than there are keys, so a timeline with a single key writes nothing
    // here.
    for (int segment = 0; segment < frameCount - 1; ++segment) {
        const auto curve = curves.subspan(segment * CurveTimeline::kCurveSize, CurveTimeline::kCurveSize);
        // The first float doubles as a marker. Linear and stepped curves shrink to one byte, and
        // only the rest carry their floats.
        if (curve.front() == CurveTimeline::kLinear) {
            WriteCode(s, CompactSkeleton::Curve::Linear);
        } else if (curve.front() == CurveTimeline::kStepped) {
            WriteCode(s, CompactSkeleton::Curve::Stepped);
        } else {
            WriteCode(s, CompactSkeleton::Curve::Bezier);
            for (float value : curve) s.Write(value);
        }
    }
}

} // namespace halvek
