/*
 * Runs the game's readers on damaged saves, skeletons, tables, levels and remote records. Each
 * test collects good inputs and hands Fuzz a lambda that reads one text and then uses what came
 * out, because bad values often do harm only after parsing. Results of that use are mostly thrown
 * away: what counts is that nothing crashes, hangs or allocates hugely. A lambda must accept its
 * good inputs, or Fuzz fails before damaging anything.
 */
#include "app/boot.h"
#include "engine/resources/text_asset.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/text_layout.h"
#include "foundation/data/csv_data.h"
#include "foundation/data/serializer.h"
#include "framework/skeleton/skeleton_data_asset.h"
#include "fuzz/fuzzer.h"
#include "game/data/profile/user_manager.h"
#include "game/data/tables/halvek_stage.h"
#include "game/data/tables/monster.h"
#include "game/data/units/team.h"
#include "game/data/units/unit_hero.h"
#include "game/data/units/unit_normal.h"
#include "game/meta/mail/mail_manager.h"
#include "game/stage/level/level_analyzer.h"
#include "game/stage/level/level_descriptor.h"
#include "game/stage/level/spawn_descriptors.h"
#include "services/config/firebase_notice_data.h"
#include "services/coupon/firebase_coupon_data.h"
#include "services/promotion/cross_promotion_info.h"
#include "support/profile_test.h"

namespace halvek {
namespace {

class ReaderFuzz : public ProfileTest {
protected:
    // The types are registered in the constructor, so they are known before SetUp and the test
    // body run.
    ReaderFuzz() { Boot::RegisterAllTypes(); }

    static std::string BakedText(const std::string& name) { return Resources::Load<TextAsset>(name)->text; }

    template <class T>
    static std::string Saved(const T& value) {
        return std::string(TextOf(Serializer::Serialize(value)));
    }

    /// What loads must also save again.
    template <class T>
    static bool Loads(const std::string& bytes) {
        // A null pointer means refusal. Saving the loaded value again walks through the data that
        // the damaged bytes filled in.
        const auto value = Serializer::DeSerialize<std::shared_ptr<T>>(BytesOf(bytes));
        return value && !Saved(value).empty();
    }

    /// Each row is a table of its own, since small inputs are read more often.
    template <class Row>
    static void FuzzTable(const std::string& table) {
        std::vector<std::string> inputs;
        const Json rows = Json::Parse(BakedText(table));
        // A table [{a}, {b}] becomes two inputs, [{a}] and [{b}].
        for (const Json& row : rows.items()) inputs.push_back(Json(Json::Array{row}).Dump());
        Fuzz(inputs, [](const std::string& text) {
            // The rounds all share one resource name, so unused assets are let go between the put
            // and the load, before the new text is asked for.
            Resources::Put("data/Fuzzed.json", text);
            Resources::UnloadUnused();
            return static_cast<bool>(
                JsonAssetHelper::LoadFromJson<std::vector<std::shared_ptr<Row>>>("Fuzzed"));
        });
    }
};

TEST_F(ReaderFuzz, Saves) {
    for (const int rank : {1, 1, 4}) GiveSoldier(rank);
    UserManager::AddHero(10020111, 2);
    Fuzz({Saved(UserManager::units()), Saved(UserManager::heroes()), Saved(UserManager::teamNormal())},
         [](const std::string& bytes) {
             // The types are tried in turn until one loads. A throw or a reported error makes
             // Accepts refuse the input whatever a later type would say, so the good hero and team
             // saves depend on the earlier types not complaining about them.
             return Loads<UserManager::ById<UnitNormal>>(bytes) ||
                    Loads<UserManager::ById<UnitHero>>(bytes) || Loads<Team>(bytes);
         });
}

TEST_F(ReaderFuzz, CompactSkeletons) {
    const auto asset = Resources::Load<SkeletonDataAsset>("CharacterSpine/10000711/ModelFront");
    // Damaged text would not match a checksum taken from the original, so it is dropped before the
    // first round.
    asset->checksum.reset();
    Fuzz({CopyOf(asset->skeletonJSON->text)}, [&](const std::string& bytes) {
        // The same asset serves all the rounds. Reset has to come before the new text is read, or
        // data built from the last input could be handed out again.
        asset->Reset();
        asset->skeletonJSON->text = bytes;
        const auto data = asset->GetSkeletonData(true);
        if (!data) return false;

        Skeleton skeleton(data);
        AnimationState state(asset->GetAnimationStateData());
        // The steps build on one another: time advances, the pose is applied, bones get world
        // transforms, and the quads are computed from them. Indices and names in the damaged data
        // are followed this way; the corners themselves are not checked.
        for (const auto& animation : data->animations) {
            state.SetAnimation(0, animation->name, true);
            state.Update(0.3f);
            state.Apply(skeleton);
            skeleton.UpdateWorldTransform();
            QuadCorners corners;
            for (std::size_t i = 0; i < skeleton.slots.size(); ++i)
                skeleton.ComputeQuad(skeleton.SlotAt(i), corners);
        }
        return true;
    });
}

TEST_F(ReaderFuzz, Csv) {
    const std::string strings = BakedText("StringTable");
    // The first input is the table cut at the first line end from offset 1500 on, so it stops on a
    // whole line. The second has a quoted cell that reads 1,"2" and a negative number.
    Fuzz({strings.substr(0, strings.find('\n', 1500) + 1), "A,B\r\n\"1,\"\"2\"\"\",-3\r\n"},
         [](const std::string& text) {
             CSVData table;
             if (!table.ParseCSV(text)) return false;
             for (int line = 1; line < table.GetLineCount(); ++line) {
                 table.GetString(line, "TEXT_ENG");
                 table.GetInt(line, "B");
                 table.GetFloat(line, 0);
             }
             return true;
         });
}

TEST_F(ReaderFuzz, MonsterTable) {
    FuzzTable<Monster>("MonsterTable");
}

TEST_F(ReaderFuzz, HeroTable) {
    FuzzTable<HalvekCharHero>("HalvekCharHero");
}

TEST_F(ReaderFuzz, Levels) {
    SpawnGroupDetailDescriptor::LoadTable();
    std::vector<std::string> inputs;
    for (const std::string& file : Resources::ListFiles("data/Stage"))
        inputs.push_back(*Resources::ReadFile(file));

    const auto stage = HalvekStage::GetData(CharacterElement::Neutral, 1000);
    Fuzz(inputs, [&](const std::string& text) {
        const auto level = LevelDescriptor::LoadFromResource(TextAsset{"Fuzzed", text});
        if (!level) return false;
        level->GenerateHordeWave(0, 0);
        if (!level->WaveMap.empty()) level->GenerateEndlessWave();
        // A level without wave spawns counts as refused, so each stage file listed above must
        // yield at least one.
        return !LevelAnalyzer(*level, stage.get()).WaveSpawns.empty();
    });
}

TEST_F(ReaderFuzz, RemoteRecords) {
    // One record carries members for mail, coupon, notice and promotion alike. The title is JSON
    // inside a JSON string, so damage can reach the inner text while the outer parse still
    // succeeds.
    const std::string record = R"({"m_iID": 1, "m_szID": "A", "m_iExpireHours": 24, "m_bRepeat": true,
        "m_szTitle": "{\"kor\": \"k\", \"eng\": \"e\"}", "m_szBody": "<size=20><color=#ff0000>Hi</color></size>",
        "m_dateStart": {"value": 638396640000000000}, "m_dateSendMail": {"value": 638396640000000000},
        "m_lstAttachments": [{"m_szKey": "GOLD", "m_szValue": "500"}, {"m_szKey": "UNIT_10010111", "m_szValue": "2"}],
        "items": [{"name": "Other", "imageUrl": "http://127.0.0.1/a%20b.png"}]})";
    Fuzz({record}, [](const std::string& text) {
        const Json json = Json::Parse(text);
        const DateTime now = DateTime::Now();
        const auto mail = FromJson<std::shared_ptr<FirebaseMailData>>(json);
        // A null mail refuses the input here. Past this point only a throw or a reported error
        // can, since the results of the calls below are ignored.
        if (!mail) return false;
        mail->IsExpired(now);
        MailManager::GetCurrencyAmounts(mail);
        MailManager::GetUnitAmounts(mail);
        FromJson<FirebaseCouponData>(json).IsAvailable(now);
        FromJson<CrossPromotionInfo>(json).GetItem("Other");
        const auto notice = FromJson<FirebaseNoticeData>(json);
        TextLayout(notice.title() + notice.body(), TextStyle(), Rect{0, 0, 300, 200});
        return true;
    });
}

} // namespace
} // namespace halvek
