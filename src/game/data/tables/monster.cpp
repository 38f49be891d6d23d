/*
 * Loads the monster table on first use and keeps it for later lookups. When the normal read yields
 * no rows, a second pass goes through the file row by row and reports those that cannot be read.
 * That pass is only for diagnosis: it puts nothing into the table.
 */
#include "game/data/tables/monster.h"

#include "engine/core/errors.h"
#include "game/data/tables/read_rows.h"

namespace halvek {
namespace {

constexpr const char* kTablePath = "MonsterTable.json";

/// The table is read whole or not at all, and the reader counts rows in the baked file. This names each row
/// that fails by its id, which is what a developer looks for.
void ReportUnreadableRows() {
    // Reading the rows as plain `Json` first keeps one bad descriptor from failing the whole list.
    const auto rows = JsonAssetHelper::LoadFromJson<std::vector<Json>>(kTablePath);
    if (!rows) return;
    for (const Json& item : *rows) {
        // The `try` is inside the loop, so one run reports every failing row and not just the
        // first.
        try {
            // The result is dropped; only whether this throws matters.
            JsonHelper::DeserializeObject<std::shared_ptr<Monster>>(item.Dump());
        } catch (const std::exception& error) {
            // The id comes from the raw row, because a failed read leaves no `Monster` to ask.
            const Json* id = item.Find("Id");
            Errors::Report(
                Format("{0}: row {1}: {2} (the monster module registers each descriptor class in "
                       "MonsterRuntimes::RegisterAll)",
                       kTablePath, id ? id->Dump() : "without an Id", error.what()));
        }
    }
}

} // namespace

void Monster::Describe(Fields<Monster>& fields) {
    HALVEK_FIELDS(fields, Id, Name1, Name2, CharacterId, CollisionSize, Scale, Hp, HpRegenRatePerSec,
                  MoveSpeed, ReturnMoveSpeed, Flying, FlyingRespawn, Armor, SpawnInvincibleTime, EvasionCount,
                  ReviveCount, ReviveTime, GrowFactor, MaxActionCanceledCount, ImmuneCc, ImmuneKnockBack,
                  ImmuneSkill, ImmunePercentDamage, FreezeDuration, KnockBackOnHit, KnockBackDuration,
                  KnockBackDistance, HealDropPointMultiplier, CenterOffset, TopOffset, ShadowScale,
                  ShadowAlpha, EffectScale, HpBarScale, DeathAnimation, BalloonOffset, BossCutScenePosDelta,
                  BossCutSceneScale, DieComment, DieBalloonType, AttackSound, DieSound, SpawnSound,
                  WeaponSoundType, AiEngagePriority, BehaviourTree, Behaviours, Actions, Pattern);
}

void Monster::Load() {
    // Even an empty result counts as loaded, so a failed read is not repeated at each `Table`
    // call.
    s_dicTable = ReadRows(kTablePath, &Monster::Id);
    if (s_dicTable->empty()) ReportUnreadableRows();
}

const Monster::Rows& Monster::Table() {
    if (!s_dicTable) Load();
    return *s_dicTable;
}

} // namespace halvek
