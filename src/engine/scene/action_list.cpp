/*
 * Turns the text that content writes into a component and an action name, and later calls that
 * action. Reading resolves the target once, starting from the object that holds the data, and
 * throws when nothing there has the action; invoking then goes through the target's type
 * description. `SetActive` needs no description: the transform stands in as target, and the call
 * is passed on to its object.
 */
#include "engine/scene/action_list.h"

#include "engine/scene/object_path.h"
#include "engine/scene/transform.h"

namespace halvek {
namespace {

constexpr std::string_view kSetActiveAction = "SetActive";

Component* FindPerformer(const Object& object, std::string_view action) {
    for (Component& component : object.components()) {
        if (component.typeInfo().HasAction(action)) return &component;
    }
    return action == kSetActiveAction ? &object.transform() : nullptr;
}

} // namespace

void BoundAction::Describe(Fields<BoundAction>& fields) {
    HALVEK_FIELDS(fields, target, name, argument);
}

void BoundAction::Invoke(const Json& eventArgument) const {
    if (!target) return;
    const Json& passed = argument.IsNull() ? eventArgument : argument;
    if (target->typeInfo().Invoke(target->AsValue().address, name, passed)) return;
    if (name != kSetActiveAction) throw std::logic_error("the action " + name + " needs an argument");
    target->object().SetActive(passed.AsBool());
}

void JsonForm<BoundAction>::Read(BoundAction& action, const Json& json, JsonReader& reader) {
    if (!reader.holder()) throw JsonError("only scenes and templates can bind actions");
    const std::string& call = (json.IsObject() ? json["call"] : json).AsString();
    // The last colon splits, so "A/B:Open" gives the path "A/B" and the action "Open".
    const auto colon = call.rfind(':');
    action.name = call.substr(colon == call.npos ? 0 : colon + 1);
    action.argument = json["with"];
    action.target = nullptr;

    if (colon != call.npos) {
        action.target =
            FindPerformer(ResolveObjectPath(*reader.holder(), call.substr(0, colon)), action.name);
    } else {
        // As every object answers to `SetActive`, that name without a path stops at the holder
        // itself.
        for (const Object* object = reader.holder(); object && !action.target; object = object->parent()) {
            action.target = FindPerformer(*object, action.name);
        }
    }
    if (!action.target) throw JsonError("there is no action \"" + call + "\"");
}

} // namespace halvek
