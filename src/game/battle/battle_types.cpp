/*
 * Registers the component types used in battle, in groups by role: targets, drawing, control of
 * teams and characters, shooting forms with their behaviours, and bullets with their ways of
 * moving and hitting.
 */
#include "game/battle/battle_types.h"

#include "game/battle/bullet/bullet_arc_move_types.h"
#include "game/battle/bullet/bullet_extras.h"
#include "game/battle/bullet/bullet_hit_types.h"
#include "game/battle/bullet/bullet_sprite.h"
#include "game/battle/camera_facing_billboard.h"
#include "game/battle/character_animator.h"
#include "game/battle/draw_layer_changer.h"
#include "game/battle/game_character_controller.h"
#include "game/battle/melee_form.h"
#include "game/battle/party_controller.h"
#include "game/battle/shadow_draw.h"
#include "game/battle/skill_base.h"
#include "game/battle/target_tracker.h"
#include "game/battle/team_controller.h"
#include "game/battle/touch_plate.h"

namespace halvek {

void RegisterBattleTypes() {
    Types::Register<Targetable, TargetTracker, PenetrationResistance>();
    Types::Register<CameraFacingBillboard, DrawLayerChanger, ShadowDraw>();
    Types::Register<PartyController, TeamNormalController, TouchPlate, UITouchPlay>();
    Types::Register<GameCharacterController, CharacterAnimator, SkillBase>();

    Types::Register<BasicShootingForm, DetectShootingForm, MeleeForm>();
    Types::Register<BasicShootingFormBehaviour, DetectShootingFormBehaviour, MeleeFormBehaviour>();

    // BulletBase looks for a BulletTargetableType on its own object and works without one, so that
    // type is an optional companion.
    Types::Register<BulletBase, BulletSprite, BulletTargetableType, NewSpawnBulletType, TimeBombBulletType>();
    Types::Register<StraightBulletMoveType, TrackingBulletMoveType, GuidedBulletMoveType>();
    // These three lobs share ArcBulletMoveTypeBase, which is not registered itself. The two with
    // fields of their own pass on the base's fields in their Describe.
    Types::Register<TargetCurvedBulletMoveType, CurvedBulletMoveType, FixedDistCurvedBulletMoveType>();
    Types::Register<SingleTargetBulletHitType, RangeTargetBulletHitType, PenetrationBulletHitType>();
    Types::Register<FragmentBulletHitType, SpawnBulletHitType>();
}

} // namespace halvek
