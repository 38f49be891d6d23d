/*
 * Turns a skeleton's JSON text into the data that its skeletons share. Sections are read in order
 * of dependence, bones, slots, skins, events and then animations, because later ones look up names
 * in what earlier ones have stored. Most names become indexes on the way, and an unknown one ends
 * the reading with an exception. Lengths are multiplied by the caller's scale as they are read,
 * while angles, scale factors and times stay as given.
 */
#include "engine/skeleton/skeleton_json.h"

#include <algorithm>
#include <numeric>

#include "engine/reflect/fields.h"
#include "engine/skeleton/timelines.h"

namespace halvek {
namespace {

using BezierHandles = std::array<float, 4>;

constexpr std::pair<std::string_view, BezierHandles> kNamedKeyEases[] = {
    {"smooth", {0.42f, 0.0f, 0.58f, 1.0f}},
    {"in", {0.5f, 0.0f, 0.85f, 0.55f}},
    {"out", {0.15f, 0.45f, 0.5f, 1.0f}},
    {"back", {0.34f, 1.56f, 0.64f, 1.0f}},
};

// Region is absent because a plain Attachment can't be made with that type; regions take the
// longer path through the loader.
constexpr std::pair<std::string_view, AttachmentType> kUndrawnAttachmentTypes[] = {
    {"boundingBox", AttachmentType::BoundingBox},
    {"mesh", AttachmentType::Mesh},
    {"skinnedMesh", AttachmentType::SkinnedMesh},
};

/// Calls `read(name, value)` for each member of an object, if there is one, and adds the name to any error.
template <class Read>
void ReadEachMember(const Json& object, Read read) {
    // A null section counts as an empty one.
    if (object.IsNull()) return;
    for (const auto& [name, value] : object.members()) {
        try {
            read(name, value);
        } catch (const std::exception& error) {
            // Nested calls each put their own name in front, so a fault in the "rotate" keys of
            // bone "arm" in animation "walk" is reported under "walk: arm: rotate: ".
            throw JsonError(name + ": " + error.what());
        }
    }
}

// A null leaves `value` untouched, so the defaults set by the caller or by the struct stand.
template <class T>
void ReadIfPresent(T& value, const Json& json) {
    if (!json.IsNull()) value = FromJson<T>(json);
}

int RequireFound(int index, std::string_view kind, const std::string& name) {
    if (index == SkeletonData::kNotFound)
        throw JsonError("there is no " + std::string(kind) + " \"" + name + "\"");
    return index;
}

// A key is an array with its time first, then its values and, for timelines with curves, an
// optional ease.
const Json& ItemOfKey(const Json& key, size_t index) {
    if (index >= key.items().size()) throw JsonError("a key has too few values: " + key.Dump());
    return key.items()[index];
}

// Sets how the timeline runs from key `segment` to the next. Null and "linear" leave the segment
// as the timeline was built; otherwise the ease is "step", an array of four handles, or a name
// from the table. The array has to be ruled out before the ease is read as a string.
void SetKeyEase(CurveTimeline& timeline, int segment, const Json& ease) {
    if (ease.IsNull() || ease == Json("linear")) return;
    if (ease == Json("step")) return timeline.SetStepped(segment);

    const auto setBezier = [&](const BezierHandles& h) {
        timeline.SetBezier(segment, h[0], h[1], h[2], h[3]);
    };
    if (ease.IsArray()) return setBezier(FromJson<BezierHandles>(ease));
    for (const auto& [name, handles] : kNamedKeyEases) {
        if (name == ease.AsString()) return setBezier(handles);
    }
    throw JsonError("there is no ease " + ease.Dump());
}

/// Reads the timelines of one animation.
class AnimationJsonReader {
public:
    // Keeps references to the data and the animation, so both must outlive the reader.
    AnimationJsonReader(const SkeletonData& data, float scale, Animation& animation)
        : _data(data), _scale(scale), _animation(animation) {}

    void Read(const Json& json) {
        // Read ahead of the timelines, since keys without an ease of their own fall back to it.
        _defaultEase = json["ease"];
        ReadEachMember(json["bones"], [&](const std::string& name, const Json& timelines) {
            const int bone = RequireFound(_data.FindBoneIndex(name), "bone", name);
            ReadEachMember(timelines,
                           [&](const auto& kind, const Json& keys) { ReadBoneKeys(bone, kind, keys); });
        });
        ReadEachMember(json["slots"], [&](const std::string& name, const Json& timelines) {
            const int slot = RequireFound(_data.FindSlotIndex(name), "slot", name);
            ReadEachMember(timelines,
                           [&](const auto& kind, const Json& keys) { ReadSlotKeys(slot, kind, keys); });
        });
        if (const Json* keys = json.Find("drawOrder")) ReadDrawOrders(*keys);
        if (const Json* keys = json.Find("events")) ReadEvents(*keys);
        // Comes last so that a given duration replaces the one gathered from the keys, whether
        // longer or shorter: with a last key at 1.5, a duration of 2 gives 2.
        ReadIfPresent(_animation.duration, json["duration"]);
    }

private:
    /// Adds a timeline with the times of `keys`, and has `read(timeline, frame, key)` fill in each of them.
    template <class Kind, class ReadKey, class... Target>
    void AddTimeline(const Json& keys, ReadKey read, Target... target) {
        // The target, a bone or slot index, goes before the frame count; draw order and event
        // timelines pass none.
        auto timeline = std::make_unique<Kind>(target..., static_cast<int>(keys.items().size()));
        for (int frame = 0; frame < timeline->FrameCount(); ++frame) {
            const Json& key = keys.items()[frame];
            const float time = ItemOfKey(key, 0).AsFloat();
            // The first time may not be negative, and later ones may repeat but not go back: 0,
            // 0.5, 0.5 passes, while 0.5, 0.4 throws.
            if (time < (frame > 0 ? timeline->TimeOf(frame - 1) : 0))
                throw JsonError("keys are out of order");
            // The time is stored before `read` runs, because some readers fetch it again with
            // TimeOf to set the whole frame.
            timeline->SetFrame(frame, time);
            read(*timeline, frame, key);
            _animation.duration = std::max(_animation.duration, time);
        }
        _animation.timelines.push_back(std::move(timeline));
    }

    // `index` is the place just past the key's values. The last key has no segment after it, so an
    // ease written there is ignored.
    void ReadEase(CurveTimeline& timeline, int frame, const Json& key, size_t index) const {
        if (frame + 1 == timeline.FrameCount()) return;
        SetKeyEase(timeline, frame, index < key.items().size() ? key.items()[index] : _defaultEase);
    }

    void ReadBoneKeys(int bone, const std::string& kind, const Json& keys) {
        // Only a translation is a length; angles and scale factors must not be scaled.
        const float factor = kind == "translate" ? _scale : 1;
        const auto readNumbers = [&](CurveTimeline& timeline, int frame, const Json& key) {
            // Each frame takes Stride() floats, of which the first is the time already stored.
            // With a stride of 3, frame 2 fills floats 7 and 8 from items 1 and 2 of its key, and
            // its ease is item 3.
            for (int i = 1; i < timeline.Stride(); ++i) {
                timeline.frames[frame * timeline.Stride() + i] = ItemOfKey(key, i).AsFloat() * factor;
            }
            ReadEase(timeline, frame, key, timeline.Stride());
        };
        // A flip is kept as 1 or 0 and has no ease.
        const auto readFlip = [](Timeline& timeline, int frame, const Json& key) {
            timeline.SetFrame(frame, timeline.TimeOf(frame), {ItemOfKey(key, 1).AsBool() ? 1.0f : 0.0f});
        };

        if (kind == "translate") {
            AddTimeline<TranslateTimeline>(keys, readNumbers, bone);
        } else if (kind == "rotate") {
            AddTimeline<RotateTimeline>(keys, readNumbers, bone);
        } else if (kind == "scale") {
            AddTimeline<ScaleTimeline>(keys, readNumbers, bone);
        } else if (kind == "flipX") {
            AddTimeline<FlipXTimeline>(keys, readFlip, bone);
        } else {
            throw JsonError("bones have no such timeline");
        }
    }

    void ReadSlotKeys(int slot, const std::string& kind, const Json& keys) {
        const auto readColor = [&](CurveTimeline& timeline, int frame, const Json& key) {
            const Json& value = ItemOfKey(key, 1);
            // An "alpha" key holds one number and takes red, green and blue from the slot's setup
            // color, so both kinds can share one timeline type.
            const Color color =
                kind == "alpha" ? _data.slots[slot].color.WithAlpha(value.AsFloat()) : FromJson<Color>(value);
            timeline.SetFrame(frame, timeline.TimeOf(frame), {color.r, color.g, color.b, color.a});
            ReadEase(timeline, frame, key, 2);
        };
        // The item must be there but may be null, which leaves the frame's name as the timeline
        // made it.
        const auto readName = [](AttachmentTimeline& timeline, int frame, const Json& key) {
            ReadIfPresent(timeline.attachmentNames[frame], ItemOfKey(key, 1));
        };

        if (kind == "color" || kind == "alpha") {
            AddTimeline<ColorTimeline>(keys, readColor, slot);
        } else if (kind == "attachment") {
            AddTimeline<AttachmentTimeline>(keys, readName, slot);
        } else {
            throw JsonError("slots have no such timeline");
        }
    }

    void ReadDrawOrders(const Json& keys) {
        AddTimeline<DrawOrderTimeline>(keys, [&](DrawOrderTimeline& timeline, int frame, const Json& key) {
            std::vector<int>& order = timeline.drawOrders[frame];
            order.resize(_data.slots.size());
            // Every key starts from the setup order, not from the key before, so it lists all the
            // slots that differ from setup.
            std::iota(order.begin(), order.end(), 0);
            ReadEachMember(ItemOfKey(key, 1), [&](const std::string& name, const Json& places) {
                const int slot = RequireFound(_data.FindSlotIndex(name), "slot", name);
                const auto from = order.erase(std::ranges::find(order, slot));
                // Erasing leaves `from` at the slot's old place, and the shift counts from there.
                // With order 0 1 2 3, moving slot 1 by 2 leaves 0 2 3, goes to place 3 and gives 0
                // 2 3 1. The clamp holds larger shifts at either end. Moves in one key apply in
                // turn, each to the order left by the last.
                const std::ptrdiff_t to = from - order.begin() + places.AsInt();
                order.insert(order.begin() + Clamp(to, 0, std::ssize(order)), slot);
            });
        });
    }

    void ReadEvents(const Json& keys) {
        AddTimeline<EventTimeline>(keys, [&](EventTimeline& timeline, int frame, const Json& key) {
            const std::string& name = ItemOfKey(key, 1).AsString();
            const int index = RequireFound(_data.FindEventIndex(name), "event", name);
            const EventData& defaults = _data.events[index];
            // The key gives only a time and a name; the values are copied from the event's
            // defaults.
            timeline.events[frame] = {index, defaults.intValue, defaults.floatValue, defaults.stringValue};
        });
    }

    const SkeletonData& _data;
    float _scale;
    Animation& _animation;
    // Null when the animation names none, which SetKeyEase treats as linear.
    Json _defaultEase;
};

// Shared by bones and regions. Only the position is a length, so only x and y are multiplied by
// `scale`.
template <class Placed>
void ReadPlacement(Placed& placed, const Json& json, float scale) {
    ReadIfPresent(placed.x, json["x"]);
    ReadIfPresent(placed.y, json["y"]);
    ReadIfPresent(placed.rotation, json["rotation"]);
    ReadIfPresent(placed.scaleX, json["scaleX"]);
    ReadIfPresent(placed.scaleY, json["scaleY"]);
    placed.x *= scale;
    placed.y *= scale;
}

// `data` holds just the bones read so far, so a parent listed later, or the bone itself, is not
// found. This keeps parents ahead of their children, as Bone::UpdateWorldTransforms needs.
BoneData ReadJsonBone(const std::string& name, const Json& json, const SkeletonData& data, float scale) {
    BoneData bone;
    bone.name = name;
    if (const Json* parent = json.Find("parent")) {
        bone.parent =
            RequireFound(data.FindBoneIndex(parent->AsString()), "earlier bone", parent->AsString());
    }
    ReadPlacement(bone, json, scale);
    ReadIfPresent(bone.length, json["length"]);
    bone.length *= scale;
    ReadIfPresent(bone.flipX, json["flipX"]);
    ReadIfPresent(bone.flipY, json["flipY"]);
    ReadIfPresent(bone.inheritScale, json["inheritScale"]);
    ReadIfPresent(bone.inheritRotation, json["inheritRotation"]);
    return bone;
}

SlotData ReadJsonSlot(const std::string& name, const Json& json, const SkeletonData& data) {
    const std::string& bone = json["bone"].AsString();
    SlotData slot{.name = name, .bone = RequireFound(data.FindBoneIndex(bone), "bone", bone)};
    ReadIfPresent(slot.color, json["color"]);
    ReadIfPresent(slot.attachmentName, json["attachment"]);
    return slot;
}

std::unique_ptr<Attachment> ReadJsonAttachment(const std::string& name, const Json& json,
                                               const AtlasAttachmentLoader& loader, float scale) {
    std::string type = "region";
    ReadIfPresent(type, json["type"]);
    for (const auto& [typeName, undrawn] : kUndrawnAttachmentTypes) {
        // Undrawn types return before the atlas is consulted, so they need no region there.
        if (type == typeName) return std::make_unique<Attachment>(name, undrawn);
    }
    if (type != "region") throw JsonError("there is no attachment type \"" + type + "\"");

    // The attachment's name doubles as its atlas path unless the JSON gives another.
    std::string path = name;
    ReadIfPresent(path, json["path"]);
    std::unique_ptr<RegionAttachment> region = loader.NewRegionAttachment(name, path);
    ReadPlacement(*region, json, scale);
    ReadIfPresent(region->width, json["width"]);
    ReadIfPresent(region->height, json["height"]);
    ReadIfPresent(region->color, json["color"]);
    region->width *= scale;
    region->height *= scale;
    // Has to follow the last change to placement and size, since the corner offsets are not
    // refreshed by setting the fields.
    region->UpdateOffset();
    return region;
}

// Needs the slots in `data` already, as attachments are stored under slot indexes.
Skin ReadJsonSkin(const std::string& name, const Json& json, const SkeletonData& data,
                  const AtlasAttachmentLoader& loader, float scale) {
    Skin skin(name);
    ReadEachMember(json, [&](const std::string& slotName, const Json& attachments) {
        const int slot = RequireFound(data.FindSlotIndex(slotName), "slot", slotName);
        ReadEachMember(attachments, [&](const std::string& key, const Json& attachment) {
            skin.AddAttachment(slot, key, ReadJsonAttachment(key, attachment, loader, scale));
        });
    });
    return skin;
}

EventData ReadJsonEvent(const std::string& name, const Json& json) {
    EventData event{.name = name};
    ReadIfPresent(event.intValue, json["int"]);
    ReadIfPresent(event.floatValue, json["float"]);
    // Without a "string" member this stays unset, which is distinct from an empty string.
    ReadIfPresent(event.stringValue, json["string"]);
    return event;
}

} // namespace

std::shared_ptr<SkeletonData> ReadSkeletonJson(std::string_view text, const AtlasAttachmentLoader& loader,
                                               float scale) {
    const Json json = Json::Parse(text);
    // Bones are the one required section; the others may be missing.
    if (!json["bones"].IsObject()) throw JsonError("a skeleton needs bones");

    auto data = std::make_shared<SkeletonData>();
    ReadEachMember(json["bones"], [&](const std::string& name, const Json& bone) {
        // The bone is added only after it has been read, so its parent is sought among the earlier
        // ones.
        data->bones.push_back(ReadJsonBone(name, bone, *data, scale));
    });
    ReadEachMember(json["slots"], [&](const std::string& name, const Json& slot) {
        data->slots.push_back(ReadJsonSlot(name, slot, *data));
    });
    ReadEachMember(json["skins"], [&](const std::string& name, const Json& skin) {
        data->skins.push_back(ReadJsonSkin(name, skin, *data, loader, scale));
    });
    ReadEachMember(json["events"], [&](const std::string& name, const Json& event) {
        data->events.push_back(ReadJsonEvent(name, event));
    });
    ReadEachMember(json["animations"], [&](const std::string& name, const Json& description) {
        auto animation = std::make_shared<Animation>();
        animation->name = name;
        // The reader fills in the animation through a reference, and the animation joins the data
        // only once it has been read without an error.
        AnimationJsonReader(*data, scale, *animation).Read(description);
        data->animations.push_back(std::move(animation));
    });
    return data;
}

} // namespace halvek
