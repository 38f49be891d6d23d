#pragma once

#include <cstdint>

namespace halvek {

/// Tells whether one particular object still exists, even after its memory has been reused.
class Lifetime {
public:
    constexpr Lifetime() = default;

    bool IsAlive() const { return _generation != 0 && s_generations[_slot] == _generation; }

    /// False for a lifetime that never belonged to anything.
    bool IsSet() const { return _generation != 0; }

    friend constexpr bool operator==(Lifetime, Lifetime) = default;

private:
    friend class Tracked;

    static Lifetime Begin();
    void End() const;

    static inline constinit std::uint32_t* s_generations = nullptr;

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// The base of whatever a `Ref` can hold and whose handlers must fall silent when it goes: objects and
/// components, and any plain class that subscribes to events. Main thread only.
class Tracked {
public:
    Tracked() : _lifetime(Lifetime::Begin()) {}
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { _lifetime.End(); }

    Lifetime lifetime() const { return _lifetime; }

protected:
    /// Makes every handle read as empty ahead of the destructor.
    void EndLifetime() { _lifetime.End(); }

private:
    Lifetime _lifetime;
};

} // namespace halvek
