#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "bench/game/gauges.h"
#include "bench/game/scenario.h"
#include "bench/game/simulated_game.h"
#include "engine/core/errors.h"
#include "engine/math/random.h"
#include "engine/render/scene_painter.h"
#include "engine/resources/templates.h"
#include "game/battle/bullet/bullet_base.h"
#include "game/battle/game_character.h"
#include "game/battle/game_controller.h"
#include "game/battle/party_controller.h"
#include "game/monster/game_monster.h"
#include "game/stage/feedback/damage_label_manager.h"
#include "game/stage/waves/spawn_extension.h"
#include "game/stage/waves/wave_manager.h"

namespace halvek {
namespace {

constexpr int kCrowdKinds[] = {30000111, 30000221, 30000331, 30000441, 30000511, 30001521};
constexpr const char* kCrowdShots[] = {"Pebble", "Arrow", "Cork", "Bolt", "Slug", "Tracer"};
/// So tough that none of them dies.
constexpr int kCrowdLevel = 300;
constexpr float kCrowdHalfWidth = 60.0f;
constexpr float kCrowdFront = 100.0f;
constexpr float kCrowdBack = 220.0f;

/// The play scene with an endless march of monsters, which the team shoots at faster than any team can.
class CrowdedBattle {
public:
    CrowdedBattle() {
        _game.Give("team", "3");
        _game.Start();
        _game.Give("arena", "1");
        for (const int kind : kCrowdKinds) _game.Give("monster", std::to_string(kind) + ",0,200");
        for (const std::string shot : kCrowdShots)
            _shots.push_back(Templates::Load("GameResource/ShootingSkill/" + shot));
        _game.player().Wait(kSettlingSeconds);
    }

    struct Load {
        int monsters = 0;
        int bullets = 0;
    };

    struct Cost {
        double medianMs = 0.0;
        double slowMs = 0.0;
        double drawCalls = 0.0;
        double shotsASecond = 0.0;
    };

    /// Of frames that each hold a fixed step and build a draw list, at each load; slow is the 99th
    /// percentile. The two loads take turns in blocks of frames, so that the machine's changes of speed,
    /// which last seconds, fall on both alike, and each block follows a settling at its load.
    std::array<Cost, 2> Measure(const std::array<Load, 2>& loads) {
        std::array<Tally, 2> tallies;
        for (int block = 0; block < kBlocks; ++block) {
            for (std::size_t which = 0; which < loads.size(); ++which) {
                const Load& load = loads[which];
                const double settling = block == 0 && which == 0 ? kSettlingSeconds : kBlockSettlingSeconds;
                for (int frame = 0; frame < settling / Player::kFrameSeconds; ++frame) RunFrame(load);
                if (std::ssize(Waves().GetSpawnedMonsters()) != load.monsters ||
                    std::ssize(Waves().GetSpawnedBullets()) > load.bullets)
                    throw std::runtime_error("the crowd has not settled at its load");
                Tally& tally = tallies[which];
                const std::size_t firedBefore = _fired;
                for (std::size_t frame = 0; frame < kFramesABlock; ++frame) {
                    const double before = Gauges::ThreadSeconds();
                    tally.drawCalls = std::max(tally.drawCalls, RunFrame(load).Batches().size());
                    tally.times.push_back(1e3 * (Gauges::ThreadSeconds() - before));
                }
                tally.fired += _fired - firedBefore;
            }
        }
        std::array<Cost, 2> costs;
        for (std::size_t which = 0; which < costs.size(); ++which) {
            std::vector<double>& times = tallies[which].times;
            std::ranges::sort(times);
            const std::size_t count = times.size();
            costs[which] = {times[count / 2], times[count * 99 / 100],
                            static_cast<double>(tallies[which].drawCalls),
                            static_cast<double>(tallies[which].fired) / (count * Player::kFrameSeconds)};
        }
        return costs;
    }

    /// Plays the frames that settle the crowd at a load, as `Measure` does before its first block.
    void Settle(const Load& load) {
        for (int frame = 0; frame < kSettlingSeconds / Player::kFrameSeconds; ++frame) RunFrame(load);
    }

    const DrawList& RunFrame(const Load& load) {
        KeepMarching(load.monsters);
        KeepShooting(load.bullets);
        _game.RunFrame();
        return _painter.Paint();
    }

private:
    static constexpr double kSettlingSeconds = 3.0;
    /// Long enough for the monsters that a smaller load leaves out to have died and faded.
    static constexpr double kBlockSettlingSeconds = 2.0;
    static constexpr int kBlocks = 10;
    static constexpr std::size_t kFramesABlock = 50;

    struct Tally {
        std::vector<double> times;
        std::size_t drawCalls = 0;
        std::size_t fired = 0;
    };

    static WaveManager& Waves() { return GameController::instance()->WaveManager(); }

    void KeepMarching(int count) {
        // The monsters past the load, after a larger one, die without a drop; they count as marching until
        // they are gone. Walked in a copy, as a death may leave the list.
        if (std::ssize(Waves().GetSpawnedMonsters()) > count) {
            const std::vector<Ref<GameMonster>> marching = Waves().GetSpawnedMonsters();
            for (auto i = std::ssize(marching) - 1; i >= count; --i) {
                if (marching[i] && !marching[i]->IsDown()) marching[i]->TryDestroy(true, false, false);
            }
        }
        for (auto i = std::ssize(Waves().GetSpawnedMonsters()); i < count; ++i) {
            const Ref<Object> kind =
                SpawnExtension::GetMonsterPrefab(kCrowdKinds[i % std::size(kCrowdKinds)]);
            const Vector3 place(Random::Range(-kCrowdHalfWidth, kCrowdHalfWidth), 0.0f,
                                Random::Range(kCrowdFront, kCrowdBack));
            GameMonster::Spawn(*GameController::instance(), *kind, place, kCrowdLevel, 1.0f, false, {}, true)
                ->Movement.StartMovePattern("Walk");
        }
        for (const Ref<GameMonster>& monster : Waves().GetSpawnedMonsters()) {
            if (const Vector3 place = monster->Position(); place.z < kCrowdFront)
                monster->SetPosition({place.x, place.y, kCrowdBack});
        }
    }

    void KeepShooting(int count) {
        constexpr float kSpread = 20.0f;
        const auto& team = PartyController::playCharacters();
        for (auto i = std::ssize(Waves().GetSpawnedBullets()); i < count; ++i, ++_fired) {
            const auto bullet =
                BulletBase::Spawn(team[_fired % team.size()], _shots[_fired % _shots.size()], Vector3(0.0f),
                                  Euler(0.0f, Random::Range(-kSpread, kSpread), 0.0f));
            if (!bullet) throw std::runtime_error("the team cannot shoot");
        }
    }

    SimulatedGame _game{SimulatedGame::Sound::On};
    ScenePainter _painter;
    std::vector<Ref<Object>> _shots;
    std::size_t _fired = 0;
};

Scenario::Figures MeasureOnceAndTwice(CrowdedBattle& battle) {
    const auto [single, twice] = battle.Measure({{{200, 500}, {400, 1000}}});
    return {{"median_ms", single.medianMs},       {"p99_ms", single.slowMs},
            {"draw_calls", single.drawCalls},     {"shots_a_second", single.shotsASecond},
            {"twice_median_ms", twice.medianMs},  {"twice_p99_ms", twice.slowMs},
            {"twice_draw_calls", twice.drawCalls}};
}

/// FNV-1a over the bytes of what a draw list holds, so that two builds can be shown to paint alike.
class Digest {
public:
    template <class T>
    void Add(const T& value) {
        static_assert(std::has_unique_object_representations_v<T> || std::is_floating_point_v<T>);
        AddBytes(&value, sizeof value);
    }
    template <class T>
    void AddAll(std::span<const T> values) {
        AddBytes(values.data(), values.size_bytes());
    }
    std::uint64_t value() const { return _value; }

private:
    void AddBytes(const void* bytes, std::size_t count) {
        const auto* byte = static_cast<const unsigned char*>(bytes);
        for (std::size_t i = 0; i < count; ++i) _value = (_value ^ byte[i]) * 0x100000001b3u;
    }

    std::uint64_t _value = 0xcbf29ce484222325u;
};

void AddToDigest(Digest& digest, const PixelRect& rect) {
    for (const int side : {rect.x, rect.y, rect.width, rect.height}) digest.Add(side);
}

/// Textures by name and size, which stay the same from one process to the next where their addresses don't.
void AddToDigest(Digest& digest, const Texture* texture) {
    if (!texture) return digest.Add(std::uint8_t{0});
    digest.AddAll(std::span(texture->Name().data(), texture->Name().size()));
    digest.Add(texture->Width());
    digest.Add(texture->Height());
}

std::uint64_t DigestOf(const DrawList& list) {
    Digest digest;
    const Color background = list.Background();
    for (const float channel : {background.r, background.g, background.b, background.a}) digest.Add(channel);
    for (const View& view : list.Views()) {
        digest.AddAll(std::span(&view.worldToClip[0][0], 16));
        AddToDigest(digest, view.viewport);
        for (const Vector3& axis : {view.position, view.right, view.up, view.forward})
            digest.AddAll(std::span(&axis.x, 3));
        digest.Add(view.orthographic);
    }
    for (const DrawList::Batch& batch : list.Batches()) {
        digest.Add(batch.view);
        AddToDigest(digest, batch.clip);
        for (std::size_t i = 0; i < batch.textureCount; ++i) AddToDigest(digest, batch.textures[i]);
        digest.Add(batch.firstIndex);
        digest.Add(batch.indexCount);
    }
    digest.AddAll(list.Vertices());
    digest.AddAll(list.Indices());
    return digest.value();
}

/// Kept out of line, so that a counter of instructions can be told to count this call alone.
[[gnu::noinline]] const DrawList& PlayCountedCrowdFrame(CrowdedBattle& battle,
                                                        const CrowdedBattle::Load& load) {
    return battle.RunFrame(load);
}

} // namespace

int Scenario::PlayCrowdFrames(std::string_view kind, int frames) {
    // Sound is decoded and mixed as for a player, and not heard, as in `PlayHere`.
    setenv("ALSOFT_DRIVERS", "null", true);
    Errors::Guard(kind, [&] {
        if ((kind != "crowd" && kind != "bare") || frames <= 0)
            throw std::runtime_error("give crowd or bare, and a number of frames");
        CrowdedBattle battle;
        if (kind == "bare") {
            ParticleUtil::SpawnFlag = 0;
            DamageLabelManager::ShowDamage(false);
        }
        const CrowdedBattle::Load load{200, 500};
        battle.Settle(load);
        Digest all;
        for (int frame = 0; frame < frames; ++frame) {
            const std::uint64_t digest = DigestOf(PlayCountedCrowdFrame(battle, load));
            fmt::print("frame {} draw list {:016x}\n", frame, digest);
            all.Add(digest);
        }
        fmt::print("draw lists {:016x}\n", all.value());
    });
    return Errors::Count() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// Every bullet has its tail, and every hit its sparks and its number.
Scenario::Figures Scenario::Crowd() {
    CrowdedBattle battle;
    return MeasureOnceAndTwice(battle);
}

/// The same fight without particle effects and damage numbers.
Scenario::Figures Scenario::BareCrowd() {
    CrowdedBattle battle;
    ParticleUtil::SpawnFlag = 0;
    DamageLabelManager::ShowDamage(false);
    return MeasureOnceAndTwice(battle);
}

} // namespace halvek
