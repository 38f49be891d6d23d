#include "engine/pools/spawn_pool.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/pools/pool_listener.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"

namespace halvek {
namespace {

constinit std::vector<Ref<SpawnPool>> s_spawnPools;

Ref<SpawnPool> FirstPoolNamed(std::string_view name, const std::vector<Ref<SpawnPool>>& pools) {
    for (const Ref<SpawnPool>& pool : pools) {
        if (pool && pool->poolName() == name) return pool;
    }
    return {};
}

template <class List>
void DropDestroyed(List& list) {
    std::erase_if(list, [](const auto& entry) { return !entry; });
}

} // namespace

void SpawnPool::Describe(Fields<SpawnPool>& fields) {
    HALVEK_FIELDS(fields, _poolName);
}

void SpawnPool::OnCreate() {
    DropDestroyed(s_spawnPools);
    s_spawnPools.push_back(this);
}

Ref<SpawnPool> SpawnPool::Find(std::string_view poolName) {
    if (const Ref<SpawnPool> pool = FirstPoolNamed(poolName, s_spawnPools)) return pool;
    // While a scene is being created, a component can ask for a pool whose turn has not come yet.
    return FirstPoolNamed(poolName, Scene::FindComponents<SpawnPool>());
}

Ref<Object> SpawnPool::GetPrefab(const std::string& name) const {
    const auto found = _prefabPools.find(name);
    return found == _prefabPools.end() ? nullptr : found->second.prefab;
}

bool SpawnPool::CreatePrefabPool(Object& prefab, int preloadAmount) {
    const auto [entry, isNew] = _prefabPools.try_emplace(prefab.name());
    if (!isNew) return false;
    PrefabPool& home = entry->second;
    home.prefab = prefab;
    for (int i = 0; i < preloadAmount; ++i) home.waiting.push_back(MakeClone(home));
    return true;
}

Ref<Object> SpawnPool::Spawn(Object& prefab, const Vector3& position, const Quaternion& rotation) {
    PrefabPool& home = _prefabPools[prefab.name()];
    if (!home.prefab) home.prefab = prefab;
    return SpawnFrom(home, position, rotation);
}

Ref<Object> SpawnPool::Spawn(const std::string& name, const Vector3& position, const Quaternion& rotation) {
    const auto found = _prefabPools.find(name);
    return found == _prefabPools.end() ? nullptr : SpawnFrom(found->second, position, rotation);
}

Ref<Object> SpawnPool::SpawnFrom(PrefabPool& home, const Vector3& position, const Quaternion& rotation) {
    const Stocked taken = TakeClone(home);
    Object& instance = *taken.instance;
    Clone& clone = *taken.clone;
    const std::uint64_t serial = clone.serial = ++_lastSerial;
    ForgetEndedTrips();
    clone.trip = _tripsLeftFront + _spawned.size();
    _spawned.push_back({instance, serial, &clone});

    if (instance.parent() != &object()) instance.SetParent(object());
    instance.transform().SetPosition(position);
    instance.transform().SetRotation(rotation);
    instance.SetActive(true);
    instance.ForEachComponent<PoolListener>([&](PoolListener& listener) {
        // An earlier callback may have sent the clone back already.
        if (clone.serial == serial) Errors::Guard(instance.name(), [&] { listener.OnSpawned(); });
    });
    return instance;
}

bool SpawnPool::Despawn(Object& instance) {
    Clone* const clone = FindClone(instance);
    if (!clone || clone->serial == 0) return false;
    if (const std::size_t trip = clone->trip - _tripsLeftFront;
        trip < _spawned.size() && _spawned[trip].serial == clone->serial) {
        _spawned[trip].instance = nullptr;
    }
    for (; !_spawned.empty() && !_spawned.front().instance; ++_tripsLeftFront) _spawned.pop_front();
    clone->serial = 0;

    instance.ForEachComponent<PoolListener>(
        [&](PoolListener& listener) { Errors::Guard(instance.name(), [&] { listener.OnDespawned(); }); });
    instance.SetActive(false);
    // Only now, so that a spawn made by one of those callbacks gets another clone.
    clone->home->waiting.push_back({instance, clone});
    return true;
}

SpawnPool::Stocked SpawnPool::TakeClone(PrefabPool& home) {
    while (!home.waiting.empty()) {
        const Stocked stocked = home.waiting.front();
        home.waiting.pop_front();
        // A clone left under another object is destroyed with it.
        if (stocked.instance && !stocked.instance->isDoomed()) return stocked;
    }
    return MakeClone(home);
}

SpawnPool::Stocked SpawnPool::MakeClone(PrefabPool& home) {
    ForgetDestroyedClones();
    Object& instance = *InstantiateInactive(*home.prefab, object());
    // The map does not move its entries, and drops a record only once its clone is destroyed.
    const auto record = _clones.insert_or_assign(&instance, Clone{instance.lifetime(), &home}).first;
    return {instance, &record->second};
}

void SpawnPool::ForgetDestroyedClones() {
    // Swept once the record has doubled, so that it stays in proportion to the clones alive at a cost spread
    // over the clones made.
    constexpr std::size_t kFewClones = 64;
    if (_clones.size() < 2 * _clonesKept + kFewClones) return;
    std::erase_if(_clones, [](const auto& entry) { return !entry.second.lifetime.IsAlive(); });
    _clonesKept = _clones.size();
}

void SpawnPool::ForgetEndedTrips() {
    // Swept as the record of clones is, so that the list stays in proportion to the clones out.
    constexpr std::size_t kFewTrips = 64;
    if (_spawned.size() < 2 * _tripsKept + kFewTrips) return;
    std::erase_if(_spawned, [](const Trip& trip) { return !trip.instance; });
    _tripsKept = _spawned.size();
    _tripsLeftFront = 0;
    for (std::size_t i = 0; i < _spawned.size(); ++i) _spawned[i].clone->trip = i;
}

const SpawnPool::Clone* SpawnPool::FindClone(const Object& instance) const {
    // The address may have been a destroyed clone's.
    const auto found = _clones.find(&instance);
    return found != _clones.end() && found->second.lifetime == instance.lifetime() ? &found->second : nullptr;
}

std::uint64_t SpawnPool::SpawnSerial(const Object& instance) const {
    const Clone* clone = FindClone(instance);
    return clone ? clone->serial : 0;
}

const std::uint64_t* SpawnPool::SpawnSerialSlot(const Object& instance) const {
    // A record is dropped only once its clone is destroyed, and the map does not move its entries.
    const Clone* clone = FindClone(instance);
    return clone ? &clone->serial : nullptr;
}

Ref<Object> SpawnPool::PrefabOf(const Object& instance) const {
    const Clone* clone = FindClone(instance);
    return clone ? clone->home->prefab : nullptr;
}

std::vector<Ref<Object>> SpawnPool::Spawned() const {
    std::vector<Ref<Object>> spawned;
    spawned.reserve(_spawned.size());
    for (const Trip& trip : _spawned) {
        if (trip.instance) spawned.push_back(trip.instance);
    }
    return spawned;
}

int SpawnPool::WaitingCount(const std::string& name) const {
    const auto found = _prefabPools.find(name);
    return found == _prefabPools.end() ? 0 : static_cast<int>(found->second.waiting.size());
}

} // namespace halvek
