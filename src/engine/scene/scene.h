#pragma once

#include "engine/scene/transform.h"

namespace halvek {

/// The tree of all objects, and the order in which their components are called.
class Scene {
public:
    /// Replaces every object that is not kept across scenes by those of "scenes/<name>.json", at the end of
    /// the frame.
    static void Load(std::string name);
    /// The same at once; not for use inside a callback.
    static void LoadNow(std::string name);
    static const std::string& name();

    /// The top-level objects, in order.
    static OwnedRange<Object> objects() { return Root().children(); }

    /// The object at a path from the top, active or not.
    static Ref<Object> Find(std::string_view path) { return Root().Find(path); }

    template <class T>
    static Ref<T> FindComponent(Search search = Search::Active) {
        return Root().GetComponentInChildren<T>(search);
    }
    template <class T>
    static std::vector<Ref<T>> FindComponents(Search search = Search::Active) {
        return Root().GetComponentsInChildren<T>(search);
    }

    /// The parent for templates, loaded or built at run time: what hangs under it never becomes active, and
    /// outlives the scene.
    static Object& Shelf();

private:
    friend class Component;
    friend class Loop;
    friend class Object;

    static Object& Root();

    static void List(Component& component);
    static void Unlist(Component& component);
    static void Drop(Component& component, Component::Step step);
    /// Closes the gaps in the list of a step, renumbering only the components that move.
    static void CloseGaps(Component::Step step);
    static void Doom(Object& object);

    static void RunStarts();
    static void RunFixedStep();
    static void RunFrameStep();
    static void RunLateStep();
    template <void (Component::*kCallback)()>
    static void RunStep(Component::Step step);

    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();
    template <class Callback>
    static void Broadcast(Callback callback);

    static void RunDestructions();
    static void LoadRequested();
    static void Clear();
};

} // namespace halvek
