#pragma once

#include "game/data/units/unit_instance_key.h"

namespace halvek {

class Unit;

/// A figure of the unit room: one copy of a soldier, or a hero.
class IUnitInstance {
public:
    virtual ~IUnitInstance() = default;

    virtual bool isNormalUnit() const = 0;
    virtual bool isHeroUnit() const = 0;
    virtual std::string uniqueID() const = 0;
    virtual int characterID() const = 0;

    /// In canvas world units.
    virtual Vector2 position() const = 0;
    virtual void SetPosition(Vector2 position) = 0;
    /// Where the figure goes back to when a drag is cancelled.
    virtual Vector2 positionPrev() const = 0;
    virtual void SetPositionPrev(Vector2 position) = 0;

    UnitInstanceKey GetKey() const { return UnitInstanceKey(this); }
    /// The player's unit of this character, or null.
    virtual std::shared_ptr<Unit> GetUserUnit() const = 0;
};

/// One copy of a soldier.
class UnitInstance final : public IUnitInstance {
public:
    static void Describe(Fields<UnitInstance>& fields);

    UnitInstance() = default;
    /// Takes a fresh GUID.
    UnitInstance(int characterId, Vector2 position);

    bool isNormalUnit() const override { return true; }
    bool isHeroUnit() const override { return false; }
    std::string uniqueID() const override { return _uniqueID; }
    int characterID() const override { return _characterID; }
    Vector2 position() const override { return _position; }
    void SetPosition(Vector2 position) override { _position = position; }
    Vector2 positionPrev() const override { return _positionPrev; }
    void SetPositionPrev(Vector2 position) override { _positionPrev = position; }
    std::shared_ptr<Unit> GetUserUnit() const override;

    std::string charName() const;

private:
    std::string _uniqueID;
    int _characterID = 0;
    Vector2 _position{};
    Vector2 _positionPrev{};
};

} // namespace halvek
