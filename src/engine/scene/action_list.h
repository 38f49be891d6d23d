#pragma once

#include <algorithm>

#include "engine/scene/component.h"

namespace halvek {

/// An action of some component, bound by name in a scene or template. Content writes "Name" for the nearest
/// object at or above the holder that has the action, "Path:Name" for another object, and
/// {"call": ..., "with": 3} to fix the argument. Every object also has the action "SetActive".
struct BoundAction {
    static void Describe(Fields<BoundAction>& fields);

    /// The event's own argument is passed when content has fixed none.
    void Invoke(const Json& eventArgument) const;

    Ref<Component> target;
    std::string name;
    Json argument;
};

template <>
struct JsonForm<BoundAction> {
    static void Read(BoundAction& action, const Json& json, JsonReader& reader);
};

/// An event that content can bind actions to and code can add handlers to. It has at most one argument.
template <class... Args>
class ActionList {
public:
    using Listener = Handler<void(Args...)>;

    static void Describe(Fields<ActionList>& fields) { HALVEK_FIELDS(fields, _authored); }

    void Add(Listener listener) { _listeners.push_back(std::move(listener)); }
    void Remove(const Listener& listener) { std::erase(_listeners, listener); }
    /// Authored actions stay.
    void Clear() { _listeners.clear(); }

    bool empty() const { return _authored.empty() && _listeners.empty(); }

    /// Calls the authored actions, then the handlers that were listed when the call began.
    void Invoke(Args... args) const {
        const std::vector<Listener> listeners = _listeners;
        for (const BoundAction& action : _authored) action.Invoke(Json(args...));
        for (const Listener& listener : listeners) listener(args...);
    }

private:
    friend struct JsonForm<ActionList>;

    std::vector<BoundAction> _authored;
    std::vector<Listener> _listeners;
};

/// One action, or an array of them.
template <class... Args>
struct JsonForm<ActionList<Args...>> {
    static void Read(ActionList<Args...>& list, const Json& json, JsonReader& reader) {
        reader.Read(list._authored, json.IsArray() || json.IsNull() ? json : Json(Json::Array{json}));
    }
};

} // namespace halvek
