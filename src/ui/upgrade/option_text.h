#pragma once

#include "engine/scene/component.h"
#include "game/data/types/option.h"

namespace halvek {

class Label;

/// Binds labels to an option's name and to values of it. An option without a row has no name and no unit.
namespace OptionText {

void ShowName(Ref<Label> label, OPTION option);

/// A percentage, or the number followed by the option's unit.
void ShowValue(Ref<Label> label, OPTION option, float value, const std::string& prefix = {});

} // namespace OptionText
} // namespace halvek
