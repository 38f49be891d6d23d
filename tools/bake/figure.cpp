/*
 * Turns the groups of a figure's drawing and a shared rig into the JSON of one skeleton.
 * ReadFigureParts takes names, slots, bones and pivots from the groups' attributes, and
 * AssembleSkeleton combines them with the rig. The assembler does all its work in its constructor:
 * bone plans first, then bones, slots and skins for the parts, and animations last, since these
 * are cut down to what the figure turned out to have.
 */
#include "bake/figure.h"

#include <algorithm>
#include <ranges>

#include "engine/skeleton/skeleton_data.h"

namespace halvek {
namespace {

constexpr const char* kRootBone = "root";

/// Builds the JSON form of one figure's skeleton.
class SkeletonAssembler {
public:
    SkeletonAssembler(const std::vector<FigurePart>& parts, const SourceJson& rig)
        : _bonePlans(rig.value("bones", SourceJson::object())) {
        // Going backwards lets the first part win where several give the same bone a pivot or a
        // parent. Either way, a part overrides the rig.
        for (const FigurePart& part : parts | std::views::reverse) {
            _namedBones.insert(part.bone);
            if (part.pivot) _bonePlans[part.bone]["pivot"] = *part.pivot;
            if (!part.parentBone.empty()) _bonePlans[part.bone]["parent"] = part.parentBone;
        }
        AddBone(kRootBone, 0);
        for (const FigurePart& part : parts) {
            // A part without a region gets no slot, but its bone name, pivot and parent have
            // already counted above.
            if (!part.region.empty()) AddPart(part);
        }
        const SourceJson animations = rig.value("animations", SourceJson::object());
        for (const auto& [name, animation] : animations.items()) AddAnimation(name, animation);
    }

    SourceJson Result() const {
        return {{"bones", _bones},
                {"slots", _slots},
                {"skins", _skins},
                {"events", _events},
                {"animations", _animations}};
    }

private:
    /// In the drawing, so y down.
    using Joint = std::array<double, 2>;

    // Adds a bone after its ancestors and returns its joint. Known bones are returned at once, so
    // calling it again for the same bone costs little.
    Joint AddBone(const std::string& name, size_t depth) {
        if (_joints.contains(name)) return _joints[name];
        // A chain without a loop cannot be this deep, so the parents must form a circle.
        if (depth > _bonePlans.size() + 1) throw std::runtime_error("bone \"" + name + "\" hangs on itself");

        SourceJson bone = _bonePlans.value(name, SourceJson::object());
        if (name != kRootBone) bone["parent"] = NearestAncestor(name);
        const Joint parent = bone.contains("parent") ? AddBone(bone["parent"], depth + 1) : Joint{};
        // A bone without a pivot sits on its parent's joint.
        const Joint joint = bone.value("pivot", parent);
        bone.erase("pivot");
        bone["x"] = joint[0] - parent[0];
        // Turns the drawing's y upside down. With the parent at (100, 200) and the joint at (110,
        // 170), the bone gets x = 10 and y = 30.
        bone["y"] = parent[1] - joint[1];
        _bones[name] = bone;
        return _joints[name] = joint;
    }

    /// Passes over the rig's bones that neither a part nor a pivot gives a place in this figure.
    std::string NearestAncestor(std::string name) const {
        // If a hand hangs on a forearm that has no place here, the hand goes to the arm above it.
        // The root counts as named, which ends the search, and the step limit ends it when parents
        // form a circle.
        for (size_t step = 0; step <= _bonePlans.size(); ++step) {
            name = _bonePlans.value(name, SourceJson::object()).value("parent", kRootBone);
            if (_namedBones.contains(name) || _bonePlans.value(name, SourceJson()).contains("pivot")) break;
        }
        return name;
    }

    void AddPart(const FigurePart& part) {
        // The first part in a slot decides its bone and what it shows at first. Later ones only
        // add attachments, and a hidden first part leaves the slot empty.
        if (!_slots.contains(part.slot)) {
            _slots[part.slot] = {{"bone", part.bone}};
            if (!part.hidden) _slots[part.slot]["attachment"] = part.name;
        }
        const Joint joint = AddBone(_slots[part.slot]["bone"], 0);
        _skins[part.skin][part.slot][part.name] = {{"path", part.region},
                                                   {"x", part.box.x + part.box.width / 2 - joint[0]},
                                                   {"y", joint[1] - part.box.y - part.box.height / 2}};
    }

    void AddAnimation(const std::string& name, SourceJson animation) {
        // An animation lasts as long on every figure, whichever of its keys each of them keeps.
        animation.emplace("duration", LastKeyTime(animation));
        if (animation.contains("bones")) KeepOnly(animation["bones"], _bones);
        if (animation.contains("slots")) {
            KeepOnly(animation["slots"], _slots);
            for (auto& [slot, timelines] : animation["slots"].items())
                DropMissingAttachments(slot, timelines);
        }
        if (animation.contains("drawOrder")) {
            for (SourceJson& key : animation["drawOrder"]) KeepOnly(key.at(1), _slots);
        }
        for (const SourceJson& key : animation.value("events", SourceJson::array())) {
            _events[key.at(1).get<std::string>()] = SourceJson::object();
        }
        _animations[name] = std::move(animation);
    }

    void DropMissingAttachments(const std::string& slot, SourceJson& timelines) const {
        if (!timelines.contains("attachment")) return;
        SourceJson kept = SourceJson::array();
        for (const SourceJson& key : timelines["attachment"]) {
            const auto hasIt = [&](const SourceJson& skin) {
                return skin.contains(slot) && skin[slot].contains(key[1]);
            };
            // A null key empties the slot, so it is kept. Others stay if at least one skin has the
            // attachment.
            if (key.at(1).is_null() || std::ranges::any_of(_skins, hasIt)) kept.push_back(key);
        }
        timelines["attachment"] = kept;
        if (kept.empty()) timelines.erase("attachment");
    }

    static void KeepOnly(SourceJson& byName, const SourceJson& known) {
        for (auto entry = byName.begin(); entry != byName.end();) {
            entry = known.contains(entry.key()) ? std::next(entry) : byName.erase(entry);
        }
    }

    static double LastKeyTime(const SourceJson& node) {
        double last = 0;
        for (const SourceJson& child : node) {
            if (child.is_structured()) {
                // In a list of keys, the first element of each key is its time; objects are
                // searched deeper. Keys at 0 and 0.5 give 0.5.
                last = std::max(last, node.is_array() ? child.at(0).get<double>() : LastKeyTime(child));
            }
        }
        return last;
    }

    SourceJson _bonePlans;
    std::set<std::string> _namedBones{kRootBone};
    std::map<std::string, Joint> _joints;
    SourceJson _bones = SourceJson::object();
    SourceJson _slots = SourceJson::object();
    SourceJson _skins = {{Skin::kDefaultName, SourceJson::object()}};
    SourceJson _events = SourceJson::object();
    SourceJson _animations = SourceJson::object();
};

} // namespace

std::vector<FigurePart> ReadFigureParts(const SvgSource& source) {
    std::vector<FigurePart> parts;
    for (size_t layer = 0; layer < source.Groups().size(); ++layer) {
        const SvgAttributes& group = source.Groups()[layer];
        // The region and the box are not set here. They must be filled in before AssembleSkeleton,
        // which makes no slot for a part without a region.
        FigurePart part{.layer = layer};
        part.name = group.Text("data-name", group.Text("id"));
        if (part.name.empty()) throw std::runtime_error("each part of a figure needs an id");
        // Each name falls back on the one before, so a group with only the id "arm" gets a part, a
        // slot and a bone called "arm".
        part.slot = group.Text("data-slot", part.name);
        part.bone = group.Text("data-bone", part.slot);
        part.skin = group.Text("data-skin", std::string(Skin::kDefaultName));
        part.parentBone = group.Text("data-parent");
        part.pivot = group.Numbers("data-pivot", 2);
        part.hidden = group.Flag("data-hidden");
        parts.push_back(std::move(part));
    }
    return parts;
}

SourceJson AssembleSkeleton(const std::vector<FigurePart>& parts, const SourceJson& rig) {
    return SkeletonAssembler(parts, rig).Result();
}

} // namespace halvek
