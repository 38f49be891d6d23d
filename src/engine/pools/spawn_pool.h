#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/transform.h"

namespace halvek {

/// A named store of reusable clones, with one stock for each template ("prefab"), known by the template's
/// name. Clones wait inactive under the pool's object, and are created (`OnCreate`) at their first spawn.
/// Once the stocks are large enough, spawning and despawning allocate nothing.
class SpawnPool : public Component {
public:
    static void Describe(Fields<SpawnPool>& fields);

    /// Empty when the scene has none. The first pool of a name wins.
    static Ref<SpawnPool> Find(std::string_view poolName);

    /// The name of its object, unless content gives another.
    const std::string& poolName() const { return _poolName.empty() ? object().name() : _poolName; }

    bool HasPrefab(const std::string& name) const { return _prefabPools.contains(name); }
    Ref<Object> GetPrefab(const std::string& name) const;

    /// Starts a stock of `preloadAmount` clones. Returns false, and changes nothing, when the name is taken.
    bool CreatePrefabPool(Object& prefab, int preloadAmount);

    /// Places a clone in the world, activates it and tells its `PoolListener`s. A missing stock is started,
    /// and an empty one grows.
    Ref<Object> Spawn(Object& prefab, const Vector3& position = {}, const Quaternion& rotation = {});
    /// Empty when the pool has no template of that name.
    Ref<Object> Spawn(const std::string& name, const Vector3& position = {}, const Quaternion& rotation = {});

    /// Tells the clone's `PoolListener`s and deactivates it where it hangs. Returns false, and does nothing,
    /// for an object that is not spawned from this pool.
    bool Despawn(Object& instance);

    bool IsSpawned(const Object& instance) const { return SpawnSerial(instance) != 0; }

    /// Tells one trip of a clone from the next: a number that no other spawn from this pool has, or 0 while
    /// it is not spawned.
    std::uint64_t SpawnSerial(const Object& instance) const;
    /// Where the pool keeps that number for a clone, valid while both the clone and the pool live; null for
    /// any other object. Spares a look-up to one that asks often.
    const std::uint64_t* SpawnSerialSlot(const Object& instance) const;

    /// The template that a clone of this pool was made from; empty for any other object.
    Ref<Object> PrefabOf(const Object& instance) const;

    /// A copy of the list of spawned clones, oldest first.
    std::vector<Ref<Object>> Spawned() const;

    /// How many clones of that template wait to be spawned.
    int WaitingCount(const std::string& name) const;
    /// Clones the pool keeps a record of: the living ones and perhaps some destroyed lately.
    int RecordedClones() const { return static_cast<int>(_clones.size()); }

protected:
    void OnCreate() override;

private:
    struct PrefabPool;

    struct Clone {
        Lifetime lifetime;
        PrefabPool* home = nullptr;
        std::uint64_t serial = 0;
        /// Where its trip stands in the list of them while it is spawned, counted from the first trip kept
        /// at the last sweep, so that a return finds its trip without a search.
        std::size_t trip = 0;
    };

    /// A clone with its record, which lasts at least as long as the clone.
    struct Stocked {
        Ref<Object> instance;
        Clone* clone = nullptr;
    };

    struct PrefabPool {
        Ref<Object> prefab;
        /// Longest waiting first, so that a clone rests as long as it can before its next trip.
        std::deque<Stocked> waiting;
    };

    /// One spawn, in the list of them. Its clone is emptied out when the clone comes back.
    struct Trip {
        Ref<Object> instance;
        std::uint64_t serial = 0;
        /// Valid while `instance` is.
        Clone* clone = nullptr;
    };

    const Clone* FindClone(const Object& instance) const;
    Clone* FindClone(const Object& instance) {
        return const_cast<Clone*>(std::as_const(*this).FindClone(instance));
    }
    Stocked MakeClone(PrefabPool& home);
    void ForgetDestroyedClones();
    void ForgetEndedTrips();
    Stocked TakeClone(PrefabPool& home);
    Ref<Object> SpawnFrom(PrefabPool& home, const Vector3& position, const Quaternion& rotation);

    std::string _poolName;
    std::unordered_map<std::string, PrefabPool> _prefabPools;
    std::unordered_map<const Object*, Clone> _clones;
    /// In the order of spawning, and so of serials. A clone that comes back leaves a gap, which is dropped
    /// at once at the front and otherwise at the next sweep, so that no return moves the rest.
    std::deque<Trip> _spawned;
    /// How many trips have left the front of the list since the last sweep.
    std::size_t _tripsLeftFront = 0;
    std::uint64_t _lastSerial = 0;
    /// The record's size after it was last rid of destroyed clones.
    std::size_t _clonesKept = 0;
    /// The list's size after it was last rid of gaps and destroyed clones.
    std::size_t _tripsKept = 0;
};

} // namespace halvek
