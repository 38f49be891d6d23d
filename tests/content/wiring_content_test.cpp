/*
 * Builds the game's scenes and templates and fails when a link that the code relies on is left
 * empty. A search walks each object tree, reads every component through its type description and
 * files each empty reference or asset under its "Class.field" name, together with the path of the
 * object. The first test compares those names with the list of fields that may stay empty. A
 * second test looks at the hooks through which parts of the game call each other, which no object
 * tree holds.
 */
#include "content/content_test.h"

#include "engine/scene/component.h"
#include "game/data/data_hooks.h"
#include "game/stage/stage_hooks.h"

#include <map>

namespace halvek {
namespace {

/// "Class.field", for the fields that content may leave empty.
const std::set<std::string> kOptionalFields = {
    // Set by code, from what is shown or played.
    "AudioSource.clip", "FastSpine.DataAsset", "HalvekSoundManager.m_audioElementBGMs", "Image.sprite",
    "SkeletonGraphic.skeletonDataAsset",
    // Found or made by the component itself when empty.
    "CameraFacingBillboard.RenderCamera", "GameCharacterController.m_animator",
    "PenetrationBulletHitType.m_moveType", "UIAchievement.m_makerItem", "UIAttendance.m_makerItem",
    "UIButtonLeaderboard.m_button", "UIButtonSocial.m_button", "UIDailyMission.m_makerItem",
    "UIDamageRank.m_makerIcon", "UILocalizedText.m_txtLocalized", "UIPopupBase.m_audioClose",
    "UIPopupBase.m_audioOpen", "UIPopupBase.m_objRoot", "UIPopupBase.m_soundObject",
    // One of two alternatives.
    "Effect.m_objEffect", "EffectOnEnable.m_objEffect", "EffectOnEnable.m_objPrefab",
    "UIGuideIndicatorAddTeam.m_uiRoomHero", "UIGuideIndicatorAddTeam.m_uiRoomNormal",
    "UIGuideIndicatorCharacter.m_uiUnit", "UIGuideIndicatorCharacter.m_uiUnitDetail",
    // Effects and looks that only some have.
    "BulletBase.BulletEffect", "BulletBase.CrashEffect", "BulletBase.DisappearEffect", "BulletBase.HitEffect",
    "BulletBase.MuzzleFlashEffect", "BulletBase.TailEffect", "BulletMoveTypeBase.m_fireTargetTracker",
    "ItemDrop.ItemEffect", "ParticleSystem.sprite", "TrailRenderer.sprite",
    // Parts that a layout may do without.
    "Slider.fill", "Slider.handle", "UIAchievementItem.m_txtProgressMax", "UIBaseIndicator.m_objIndicator",
    "UIBaseIndicator.m_txtIndicatorCount", "UIButtonRvDailyCount.m_btnInCount",
    "UIButtonRvDailyCount.m_objInCount", "UIButtonRvDailyCount.m_objNoCount",
    "UIButtonRvDailyCount.m_txtInitTime", "UIButtonRvDailyCount.m_txtRemainCount",
    "UICharRankObjSelector.m_txtRankName", "UICurrency.m_trBackground", "UICurrency.m_txtAmount",
    "UIDailyMissionItem.m_objAdRewarded", "UIHndButtonRV.m_objButton", "UIHndScreenShot.m_btnCancel",
    "UIShopSeasonTicketItem.m_txtDescMain", "UIUnitIcon.m_imgElement", "UIUnitIcon.m_txtAmount",
    // The detail popup's row cannot edit the team, and each of the two team bars does only one of editing
    // and dragging.
    "UITeam.m_objEditing", "UITeam.m_objNotEditing", "UITeam.m_trDragParent", "UIUnitListItem.m_imgElement",
    "UIUnitListItem.m_objAddButton", "UIUnitListItem.m_objCollectionIndicator",
    "UIUnitListItem.m_objDelButton", "UIUnitListItem.m_objEditing", "UIUnitListItem.m_uiIcon",
    // A guide pointer has marks only for the way that it shows.
    "UIGuideIndicatorAddTeam.m_objSwitchRoom", "UIGuideIndicatorDashboardMenu.m_objLaboratory",
    "UIGuideIndicatorDashboardMenu.m_objMenuButton", "UIGuideIndicatorDashboardMenu.m_objRoom",
    "UIGuideIndicatorDashboardMenu.m_objShop", "UIGuideIndicatorDashboardMenu.m_objUpgrade",
    // UITankHp shows the tank.
    "GameCoreInfoAccessor.HpBar", "GameCoreInfoAccessor.HpCount", "GameCoreInfoAccessor.SkillIcon",
    // Never shown by any code.
    "Dps.DpsObject", "Dps.TestDps", "GameCoreInfoAccessor.HitBg", "GameCoreInfoAccessor.SkillDescription",
    "UIHndButtonRV.m_txtReward", "UIUnitListItem.m_objLvLimit"};

/// Finds the references and assets that a tree of objects leaves empty.
class EmptyFieldSearch {
public:
    /// For each "Class.field", the objects on which it is empty.
    std::map<std::string, std::vector<std::string>> found;

    // Records the path first, then the object's own components, then its children. Each child
    // overwrites _path, so the components must be finished before the recursion starts, or their
    // empty fields would be filed under a descendant.
    void Visit(const Object& object) {
        _path = object.Path();
        for (Component& component : object.components()) {
            // typeid gives the class of the actual component, not Component, and the cast to void*
            // gives the start of that whole object. Field offsets count from there; the address of
            // the Component part may differ when a class has several bases.
            VisitFields(*Types::Find(typeid(component)), dynamic_cast<void*>(&component));
        }
        for (const Object& child : object.children()) Visit(child);
    }

private:
    // Goes up to the base class first, moving the pointer with toBase because a base part need not
    // start where the derived object does. Fields are named after the class that declares them, so
    // the single entry "UIPopupBase.m_objRoot" covers every popup derived from it.
    void VisitFields(const TypeInfo& type, void* record) {
        if (type.base) VisitFields(type.base(), type.toBase(record));
        // Drops template arguments, so "Name<int>" is filed as "Name". Without a '<' find gives
        // npos and substr keeps the whole name.
        const std::string owner = type.name.substr(0, type.name.find('<'));
        for (const FieldInfo& field : type.fields) {
            VisitValue(owner + "." + std::string(field.name), field.type(),
                       static_cast<std::byte*>(record) + field.offset);
        }
    }

    // Files an empty value, or goes into a filled one. The fields of a nested record are filed
    // under the record's own type, not under the field that holds it. The elements of a list keep
    // the list's name, so one empty slot in a filled list is reported as that list, and an object
    // with two such slots appears twice.
    void VisitValue(const std::string& name, const TypeInfo& type, void* value) {
        if (IsEmpty(type, value)) {
            found[name].push_back(_path);
        } else if (type.kind == TypeInfo::Kind::Record) {
            VisitFields(type, value);
        } else if (type.count) {
            for (std::size_t i = 0; i < type.count(value); ++i)
                VisitValue(name, type.element(), type.at(value, i));
        }
    }

    static bool IsLink(const TypeInfo& type) {
        return type.kind == TypeInfo::Kind::Reference || type.name.starts_with("Asset<");
    }

    // Only links can be empty: a list counts when its elements are links and it has none, while an
    // empty list of numbers passes, as does a zero or a blank text. A link with a referent
    // function is empty when that gives null; any other is written out and is empty when its text
    // is.
    static bool IsEmpty(const TypeInfo& type, void* value) {
        if (type.kind == TypeInfo::Kind::List) return IsLink(type.element()) && type.count(value) == 0;
        if (!IsLink(type)) return false;
        return type.referent ? !type.referent(value) : type.write(value).AsString().empty();
    }

    // The object being visited, kept here so that the nested calls need not pass it along.
    std::string _path;
};

// Gathers the "base" names at any depth of nested objects. Arrays are not entered, so a base named
// inside one would go unnoticed. Repeated names fall together in the set.
void CollectBases(const Json& node, std::set<std::string>& bases) {
    if (!node.IsObject()) return;
    if (const Json* base = node.Find("base")) bases.insert(base->AsString());
    for (const auto& [key, member] : node.members()) CollectBases(member, bases);
}

/// A template that others build on is only whole as a part of them.
std::vector<std::string> WholeTemplates() {
    std::set<std::string> bases;
    // Scenes are read too, since a template may serve as a base there and nowhere else.
    for (const char* folder : {"scenes", "templates"}) {
        for (const std::string& file : Resources::ListFiles(folder)) {
            CollectBases(Json::Parse(Resources::ReadFile(file).value()), bases);
        }
    }
    std::vector<std::string> paths = Templates::List("");
    // A base must be spelled exactly as the list spells its path; otherwise the template stays in
    // and is searched by itself.
    std::erase_if(paths, [&](const std::string& path) { return bases.contains(path); });
    return paths;
}

using WiringContent = ContentTest;

TEST_F(WiringContent, EveryReferenceThatTheCodeNeedsIsFilled) {
    EmptyFieldSearch search;
    for (const char* scene : {"title", "play"}) search.Visit(*Templates::BuildScene(scene));
    for (const std::string& path : WholeTemplates()) search.Visit(*Templates::Load(path));

    // The map groups the finds by field, so a field that is empty on ten objects gives one failure
    // naming all ten places. The expectation does not stop the test, and one run therefore shows
    // every unfilled field.
    for (const auto& [field, places] : search.found) {
        EXPECT_TRUE(kOptionalFields.contains(field))
            << field << " is empty on " << testing::PrintToString(places);
    }
}

// Only checks that the hooks are set; none is called. Each group is joined with &&, so a failure
// points to the group and not to the single hook.
TEST_F(WiringContent, EveryHookIsFilled) {
    EXPECT_TRUE(DataHooks::findSpawnGroup && DataHooks::isGameStarted && DataHooks::randomUnitGenPosition);
    EXPECT_TRUE(DataHooks::isChestReady && DataHooks::openChest);
    EXPECT_TRUE(DataHooks::dungeonKeyCount && DataHooks::setDungeonKeyCount &&
                DataHooks::onNotEnoughDungeonKeys);
    EXPECT_TRUE(DataHooks::scrollBalance && DataHooks::addScrolls);
    EXPECT_TRUE(DungeonHooks::reqEnterDungeon && DungeonHooks::dungeonData && DungeonHooks::betting);
    EXPECT_TRUE(DungeonHooks::addDungeonDrop && DungeonHooks::recordDungeon);
}

} // namespace
} // namespace halvek
