/*
 * Loads a rig in two passes. First the chain of base rigs is merged, each rig over its base, after
 * shorthands have been written out so that the keys of both sides match. Then each animation is
 * resolved within the merged rig, so one that a rig overrides also changes the animations built on
 * it.
 */
#include "bake/figure.h"

namespace halvek {
namespace {

constexpr int kDeepestRigBase = 16;

/// Writes a key that names several bones or slots ("armL armR") out as one for each.
SourceJson SplitTargets(const SourceJson& targets) {
    SourceJson split = SourceJson::object();
    for (const auto& [names, timelines] : targets.items()) {
        for (const std::string& name : SplitWords(names)) {
            // A later key adds to an earlier one and wins where both have the same timeline: after
            // "armL armR", a key "armL" changes that one bone and leaves armR as it was.
            if (timelines.is_object() && split.contains(name)) {
                split[name].update(timelines);
            } else {
                split[name] = timelines;
            }
        }
    }
    return split;
}

SourceJson ReadRigChain(const FilePath& folder, const std::string& name, int depth) {
    const FilePath file = folder / (name + ".json");
    // A loop of bases shows up as a chain deeper than the limit.
    if (depth > kDeepestRigBase) throw BakeError(file, "builds on itself");
    SourceJson rig = ReadSourceJson(file);
    return Blaming(file, [&] {
        rig.emplace("bones", SourceJson::object());
        rig.emplace("animations", SourceJson::object());
        for (SourceJson& bone : rig["bones"]) {
            if (bone.is_string()) bone = SourceJson{{"parent", bone}};
        }
        for (SourceJson& animation : rig["animations"]) {
            for (const char* kind : {"bones", "slots"}) {
                if (animation.contains(kind) && animation[kind].is_object()) {
                    animation[kind] = SplitTargets(animation[kind]);
                }
            }
        }
        if (!rig.contains("base")) return rig;
        SourceJson merged = ReadRigChain(folder, rig["base"], depth + 1);
        merged.merge_patch(rig);
        return merged;
    });
}

void ScaleKeyTimes(SourceJson& node, double factor) {
    for (SourceJson& child : node) {
        if (node.is_array()) {
            // An array holds keys, and each key is an array that starts with its time.
            child.at(0) = child.at(0).get<double>() * factor;
        } else if (child.is_structured()) {
            ScaleKeyTimes(child, factor);
        }
    }
}

void ApplySpeed(SourceJson& animation) {
    // A speed of 2 gives a factor of 0.5, which moves a key from 0.8 to 0.4.
    const double factor = 1 / animation.value("speed", 1.0);
    animation.erase("speed");
    for (auto& [key, value] : animation.items()) {
        if (key == "duration") value = value.get<double>() * factor;
        if (key != "ease" && value.is_structured()) ScaleKeyTimes(value, factor);
    }
}

SourceJson ResolveAnimation(const SourceJson& animations, const std::string& name, int depth) {
    if (depth > kDeepestRigBase) throw std::runtime_error("animation \"" + name + "\" builds on itself");
    if (!animations.contains(name)) throw std::runtime_error("there is no animation \"" + name + "\"");
    const SourceJson& own = animations[name];
    if (own.is_string()) return ResolveAnimation(animations, own, depth + 1);

    SourceJson animation = SourceJson::object();
    if (own.contains("base")) animation = ResolveAnimation(animations, own["base"], depth + 1);
    animation.merge_patch(own);
    animation.erase("base");
    // The base arrives with its own speed already applied. A speed here scales the merged result,
    // so on a base at speed 2 another speed of 2 makes the inherited keys 4 times as fast.
    ApplySpeed(animation);
    return animation;
}

} // namespace

SourceJson LoadRig(const FilePath& folder, const std::string& name) {
    SourceJson rig = ReadRigChain(folder, name, 0);
    // A copy, so results written back below don't affect animations still to be resolved.
    const SourceJson written = rig["animations"];
    Blaming(folder / (name + ".json"), [&] {
        for (auto& [key, animation] : rig["animations"].items())
            animation = ResolveAnimation(written, key, 0);
    });
    return rig;
}

} // namespace halvek
