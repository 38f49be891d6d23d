/*
 * Labels a rank with its localized name and activates one of the rank objects, chosen by the
 * rank's type.
 */
#include "ui/upgrade/ui_char_rank_obj_selector.h"

#include "engine/widgets/label.h"
#include "foundation/util/game_object_extensions.h"
#include "framework/localization/text_ex.h"
#include "game/data/types/game_constants.h"
#include "game/data/units/unit.h"

namespace halvek {

void UICharRankObjSelector::Describe(Fields<UICharRankObjSelector>& fields) {
    HALVEK_FIELDS(fields, m_txtRankName, m_objRanks);
}

void UICharRankObjSelector::SetRank(int argRank) {
    TextEx::SetLocalizedText(m_txtRankName, Constants::Text::GetRankName(argRank));
    // The rank's type, not the rank itself, is the index, so ranks of one type share an object.
    GameObjectExtensions::SetActiveIndex(m_objRanks, Unit::GetRankType(argRank));
}

} // namespace halvek
