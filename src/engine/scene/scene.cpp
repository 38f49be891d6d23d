#include "engine/scene/scene.h"

#include <algorithm>
#include <unordered_set>

#include "engine/resources/templates.h"

namespace halvek {
namespace {

/// The components that take one of the steps, in the order they were enabled. One that leaves makes a gap,
/// so that a walk under way is not disturbed. The walks step over gaps, and one closes them only once they
/// make up half the list: closing them renumbers every component behind the first, and pooled clones leave
/// every frame.
struct StepList {
    std::vector<Component*> components;
    std::size_t gaps = 0;
    /// The lowest place that was emptied since the gaps were last closed; those before it keep their places.
    std::size_t firstGap = 0;
};

struct SceneState {
    std::string name;
    std::optional<std::string> requested;
    std::array<StepList, 3> steps;
    std::vector<Ref<Component>> starting;
    std::vector<Ref<Object>> doomedObjects;
};

/// Never freed, like the roots: objects go at `Loop::Quit`, while everything they use still stands.
SceneState& State() {
    static SceneState& state = *new SceneState;
    return state;
}

} // namespace

Object& Scene::Root() {
    static Object& root = []() -> Object& {
        auto* object = new Object("", TypeOf<Transform>());
        object->_activeInHierarchy = true;
        return *object;
    }();
    return root;
}

Object& Scene::Shelf() {
    static Object& shelf = *new Object("", TypeOf<Transform>());
    return shelf;
}

const std::string& Scene::name() {
    return State().name;
}

void Scene::Load(std::string name) {
    State().requested = std::move(name);
}

void Scene::LoadRequested() {
    if (auto name = std::exchange(State().requested, std::nullopt)) LoadNow(std::move(*name));
}

void Scene::LoadNow(std::string name) {
    const Ref<Object> built = Templates::BuildScene(name);
    if (!built) return;

    for (Object& object : objects()) {
        if (!object._keptAcrossScenes) object.Destroy();
    }
    RunDestructions();
    State().name = std::move(name);

    // All objects are in place before any is created, so that each can find the others.
    std::vector<Component*> arrived;
    for (const Ref<Object>& object : built->CopyChildren()) {
        Root().Adopt(object->Release());
        if (object->_activeSelf) object->MarkActive(true, arrived);
    }
    built->Destroy();
    for (Component* component : arrived) component->Create();
    for (Component* component : arrived) component->SyncEnabled();
}

void Scene::List(Component& component) {
    for (int step = 0; step < Component::kStepCount; ++step) {
        if (component._stepSlots[step] == Component::kNotWanted) continue;
        std::vector<Component*>& listed = State().steps[step].components;
        component._stepSlots[step] = static_cast<int>(listed.size());
        listed.push_back(&component);
    }
    if (!component._started) State().starting.push_back(component);
}

void Scene::Unlist(Component& component) {
    for (int step = 0; step < Component::kStepCount; ++step) {
        if (component._stepSlots[step] < 0) continue;
        Drop(component, static_cast<Component::Step>(step));
        component._stepSlots[step] = Component::kUnlisted;
    }
}

void Scene::Drop(Component& component, Component::Step step) {
    StepList& list = State().steps[step];
    const auto slot =
        static_cast<std::size_t>(std::exchange(component._stepSlots[step], Component::kNotWanted));
    list.components[slot] = nullptr;
    list.firstGap = list.gaps++ == 0 ? slot : std::min(list.firstGap, slot);
}

void Scene::Doom(Object& object) {
    State().doomedObjects.push_back(object);
}

void Scene::RunStarts() {
    std::vector<Ref<Component>>& starting = State().starting;
    for (std::size_t i = 0; i < starting.size(); ++i) {
        Component* component = starting[i].Get();
        if (!component || !component->_live || component->_started) continue;
        component->_started = true;
        component->Guarded([component] { component->OnStart(); });
    }
    starting.clear();
}

void Scene::CloseGaps(Component::Step step) {
    StepList& list = State().steps[step];
    std::vector<Component*>& components = list.components;
    const auto first = components.begin() + static_cast<std::ptrdiff_t>(list.firstGap);
    components.erase(std::remove(first, components.end(), nullptr), components.end());
    for (std::size_t slot = list.firstGap; slot < components.size(); ++slot)
        components[slot]->_stepSlots[step] = static_cast<int>(slot);
    list.gaps = 0;
    list.firstGap = 0;
}

template <void (Component::*kCallback)()>
void Scene::RunStep(Component::Step step) {
    RunStarts();
    StepList& list = State().steps[step];
    if (list.gaps * 2 > list.components.size()) CloseGaps(step);

    // Those enabled during the walk join the next one, after their start.
    const std::size_t count = list.components.size();
    // The components lie apart in memory, and each would keep the walk waiting for it.
    constexpr std::size_t kFetchAhead = 4;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kFetchAhead < count) __builtin_prefetch(list.components[i + kFetchAhead]);
        if (Component* component = list.components[i]) {
            component->Guarded([component] { (component->*kCallback)(); });
        }
    }
}

void Scene::RunFixedStep() {
    RunStep<&Component::FixedUpdate>(Component::kFixedStep);
}

void Scene::RunFrameStep() {
    RunStep<&Component::Update>(Component::kFrameStep);
}

void Scene::RunLateStep() {
    RunStep<&Component::LateUpdate>(Component::kLateStep);
}

template <class Callback>
void Scene::Broadcast(Callback callback) {
    for (const Ref<Component>& component : FindComponents<Component>()) {
        if (component->_stage != Component::Stage::Created) continue;
        component->Guarded([&] { callback(*component); });
    }
}

void Scene::NotifyPause(bool paused) {
    Broadcast([paused](Component& component) { component.OnAppPause(paused); });
}

void Scene::NotifyFocus(bool focused) {
    Broadcast([focused](Component& component) { component.OnAppFocus(focused); });
}

void Scene::NotifyQuit() {
    Broadcast([](Component& component) { component.OnAppQuit(); });
}

void Scene::RunDestructions() {
    SceneState& state = State();
    while (!state.doomedObjects.empty()) {
        // Objects that go together can all still reach each other in their last callbacks.
        const std::vector<Ref<Object>> doomed = std::exchange(state.doomedObjects, {});
        for (const Ref<Object>& object : doomed) {
            if (object) object->Finish();
        }
        // All leave their parents first, each parent closing its gaps in one pass, so that a long list of
        // siblings is not shifted once for every one that goes. The trees then end in the order they were
        // doomed; one under a tree already taken out goes with that tree.
        std::vector<std::unique_ptr<Object>> released;
        std::vector<Object*> gapped;
        std::unordered_set<Object*> listed;
        released.reserve(doomed.size());
        for (const Ref<Object>& object : doomed) {
            if (!object || !object->IsInScene()) continue;
            Object& parent = *object->_parent;
            if (listed.insert(&parent).second) gapped.push_back(&parent);
            released.push_back(object->Extract());
        }
        for (Object* parent : gapped) {
            parent->CloseGaps();
            parent->NotifyOfChildrenChange();
        }
        for (std::unique_ptr<Object>& owned : released) {
            owned->Expire();
            owned.reset();
        }
    }
}

void Scene::Clear() {
    State().requested.reset();
    State().name.clear();
    for (Object* root : {&Root(), &Shelf()}) {
        while (!root->children().empty()) {
            for (Object& object : root->children()) Doom(object);
            RunDestructions();
        }
    }
}

} // namespace halvek
