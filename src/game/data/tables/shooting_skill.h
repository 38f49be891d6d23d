#pragma once

#include "game/data/tables/keyed_row.h"

namespace halvek {

/// The base of the descriptors of shooting forms. The battle defines the concrete kinds.
struct IClassShootingForm {
    virtual ~IClassShootingForm() = default;
};

/// The forms that a character with this skill shoots with.
struct ShootingSkill : EntityRow<ShootingSkill> {
    static void Describe(Fields<ShootingSkill>& fields);
    static void LoadTable();

    std::vector<std::shared_ptr<IClassShootingForm>> ShootingForm;

    // Part of the file format; the game does not read these.
    std::string Description;
    std::shared_ptr<IClassShootingForm> MainShootingForm;
    std::shared_ptr<IClassShootingForm> SubShootingForm;
};

} // namespace halvek
