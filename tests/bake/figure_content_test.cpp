/*
 * Walks the rows of the baked tables, works out which skeletons, animations, skins and icons each
 * row will call for, and checks that the baked content has them. Most tests build a list of needs
 * and hand it to one helper that loads the skeleton and reports what is lacking. The tables are
 * read as plain JSON, so what a row plays can be found at any depth.
 */
#include <fmt/format.h>

#include "engine/reflect/json.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "framework/skeleton/skeleton_data_asset.h"
#include "framework/skeleton/skeleton_types.h"
#include "support/engine_test.h"

namespace halvek {
namespace {

/// Checks the baked figures against what the tables and the screens will ask of them.
class FigureContent : public EngineTest {
protected:
    struct Needs {
        std::vector<std::string> animations;
        std::vector<std::string> skins = {};
    };

    FigureContent() {
        RegisterSkeletonTypes();
        MountBakedContent();
    }

    // A missing table throws here. An empty one is reported, since the loops over its rows would
    // otherwise pass without checking anything.
    static Json::Array Rows(const std::string& table) {
        Json rows = Json::Parse(Resources::ReadFile("data/" + table + ".json").value());
        EXPECT_FALSE(rows.items().empty()) << table;
        return rows.items();
    }

    static std::string Front(int id) { return fmt::format("CharacterSpine/{}/ModelFront", id); }

    // A row that names no character, or names 0, uses its own id less 20,000,000: a monster
    // 30,000,101 would show character 10,000,101.
    static std::string SkeletonOfMonster(const Json& row) {
        constexpr int kMonsterToCharacterId = -20'000'000;
        const int named = row["CharacterId"].IsNull() ? 0 : row["CharacterId"].AsInt();
        return Front(named != 0 ? named : row["Id"].AsInt() + kMonsterToCharacterId);
    }

    /// A type's name may stand alone or be qualified.
    static bool IsOfType(const Json& node, const std::string& type) {
        // The dot put before both names makes the match begin at a whole name.
        // "Game.StealthBehaviour" matches "StealthBehaviour" while "NoStealthBehaviour" does not.
        // Text after the name is not compared.
        return node["$type"].IsString() &&
               ("." + node["$type"].AsString()).find("." + type) != std::string::npos;
    }

    /// Adds what the behaviours and boss actions anywhere in a monster's row play.
    static void AddNeedsOfRow(const Json& node, Needs& needs) {
        if (node.IsArray()) {
            for (const Json& item : node.items()) AddNeedsOfRow(item, needs);
        }
        if (!node.IsObject()) return;
        // The members are searched before the object itself, so behaviours nested inside others
        // are found at any depth.
        for (const auto& [name, member] : node.members()) AddNeedsOfRow(member, needs);

        if (node["Animation"].IsString()) needs.animations.push_back(node["Animation"].AsString());
        // These behaviours need animations and a skin that follow from their type rather than from
        // an Animation member.
        if (IsOfType(node, "StealthBehaviour")) needs.animations.push_back("Burrow");
        if (IsOfType(node, "ShieldBehaviour")) {
            needs.animations.push_back("ShieldOff");
            needs.skins.push_back("ShieldOn");
        }
    }

    // Reports everything the skeleton lacks and returns it for further checks, or null when it
    // cannot be loaded. An animation without timelines counts as missing, since it would move
    // nothing.
    static std::shared_ptr<SkeletonData> ExpectSkeleton(const std::string& path, const Needs& needs) {
        const auto asset = Resources::Load<SkeletonDataAsset>(path);
        const auto data = asset ? asset->GetSkeletonData(false) : nullptr;
        EXPECT_TRUE(data) << path << " is missing";
        if (!data) return nullptr;
        for (const std::string& name : needs.animations) {
            const auto animation = data->FindAnimation(name);
            EXPECT_TRUE(animation && !animation->timelines.empty()) << path << " lacks " << name;
        }
        for (const std::string& name : needs.skins) {
            EXPECT_TRUE(data->FindSkin(name)) << path << " lacks the skin " << name;
        }
        return data;
    }
};

TEST_F(FigureContent, EveryUnitHasAFrontABackAndAnIcon) {
    for (const Json& row : Rows("CharacterTable")) {
        const int id = row["Id"].AsInt();
        ExpectSkeleton(Front(id), {{"Idle", "Idle2", "Victory", "Defeat"}});
        // The back view is asked for Move alone. The four animations above belong to the front.
        ExpectSkeleton(fmt::format("CharacterSpine/{}/ModelBack", id), {{"Move"}});
        EXPECT_TRUE(Sprite::Exists(fmt::format("CharacterIcon/{}", id))) << id;
    }
}

TEST_F(FigureContent, EveryMonsterHasWhatItsRowPlays) {
    for (const Json& row : Rows("MonsterTable")) {
        // These nine are asked of every monster. What its own row plays is added to them.
        Needs needs{{"Idle", "Move", "Attack", "Die", "Defeat", "Victory", "Defense", "Charge", "Special"}};
        AddNeedsOfRow(row, needs);
        ExpectSkeleton(SkeletonOfMonster(row), needs);
    }
}

// These keys are replayed over other animations, with one more added at 0.2 s to restore the face.
TEST_F(FigureContent, EveryMonsterWincesOnlyWithItsFaceAndInTime) {
    constexpr float kWinceSeconds = 0.2f;
    for (const Json& row : Rows("MonsterTable")) {
        SCOPED_TRACE(SkeletonOfMonster(row));
        const auto data = ExpectSkeleton(SkeletonOfMonster(row), {{"Attacked"}});
        // The helper only records a failure, so the test has to stop here before it follows a null
        // pointer.
        ASSERT_TRUE(data && data->FindAnimation("Attacked"));
        for (const auto& timeline : data->FindAnimation("Attacked")->timelines) {
            // A timeline's target is an index into the slots for attachments and colours and into
            // the bones for the other kinds. Looking in the wrong list would give an unrelated
            // name or run past its end.
            const bool onSlot =
                timeline->Kind() == TimelineKind::Attachment || timeline->Kind() == TimelineKind::Color;
            EXPECT_THAT(onSlot ? data->slots[timeline->target].name : data->bones[timeline->target].name,
                        testing::StartsWith("face"));
            // The last key must come strictly before 0.2 s, or it would collide with the one that
            // restores the face.
            EXPECT_LT(timeline->TimeOf(timeline->FrameCount() - 1), kWinceSeconds);
        }
    }
}

TEST_F(FigureContent, EveryTankHasItsDamageStatesAndIcons) {
    for (const Json& row : Rows("TankTable")) {
        const int id = row["Id"].AsInt();
        // All three idle animations have to be in the one model of the tank.
        ExpectSkeleton(fmt::format("TankSpine/TankSpine_{}/ModelTank", id), {{"Idle_A", "Idle_B", "Idle_C"}});
        for (const char* icon : {"HpIcon_Normal", "HpIcon_Hit", "HpIcon_Death", "SkillIcon"}) {
            EXPECT_TRUE(Texture::Exists(fmt::format("TankIcon/Tank{}_{}", icon, id))) << icon;
        }
    }
}

TEST_F(FigureContent, TheChestAndTheMachineHaveWhatTheirScreensPlay) {
    constexpr int kChest = 10002511;
    constexpr int kMachine = 10002611;
    ExpectSkeleton(Front(kChest), {{"Idle", "Move", "Die"}});
    ExpectSkeleton(Front(kMachine), {{"Idle", "Activate1"}});
}

} // namespace
} // namespace halvek
