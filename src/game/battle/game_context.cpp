/*
 * Gives access to one shared record, built when first asked for, and resolves its stage and
 * character ids through the data tables.
 */
#include "game/battle/game_context.h"

#include "foundation/util/debug.h"
#include "game/data/tables/character.h"
#include "game/data/tables/stage.h"
#include "game/data/types/eid_helper.h"

namespace halvek {

GameContext& G::GameContext() {
    // Qualified because inside `G` the plain name means this function.
    return halvek::GameContext::Instance();
}

GameContext& GameContext::Instance() {
    static GameContext context;
    return context;
}

std::shared_ptr<Character> GameContext::Member::CharacterDesc() const {
    return Character::GetData(CharacterId);
}

int GameContext::StageId() const {
    return StageDesc ? StageDesc->Id : 0;
}

void GameContext::SetStageId(int id) {
    if (auto row = Stage::GetData(id)) {
        StageDesc = std::move(row);
    } else {
        Debug::LogErrorFormat("해당 StageId의 Stage Data가 존재하지 않습니다, {0}", id);
    }
}

int GameContext::GetOverrideCid(int cid) const {
    if (!StageDesc || StageDesc->Type() != RegionType::Horde) return cid;
    // The index counts on from `Fire`, so the element's values must follow one another in the
    // order of the days' indices.
    const int element = static_cast<int>(CharacterElement::Fire) + DailyElementIndex;
    return EidHelper::GetElementConvertedCharacterId(cid, static_cast<CharacterElement>(element));
}

} // namespace halvek
