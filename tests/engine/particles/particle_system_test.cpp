#include "engine/particles/particle_system.h"

#include "engine/render/draw_list.h"
#include "engine/scene/transform.h"
#include "support/draw_list_room.h"
#include "support/engine_test.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace halvek {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    static Ref<ParticleSystem> BuildEffect(std::string_view description) {
        return Build(description)->GetComponent<ParticleSystem>();
    }

    /// The box that the first particle is drawn in, seen along +z.
    static Rect FirstQuad(ParticleSystem& system) {
        DrawList list;
        list.BeginView({});
        system.Draw(list);
        return Rect::FromCorners(list.Vertices()[0].position, list.Vertices()[2].position);
    }

    /// The middle of the first particle's quad, and the diagonal from its first corner to its third.
    static std::pair<Vector3, Vector3> FirstQuadMiddleAndDiagonal(ParticleSystem& system) {
        DrawList list;
        list.BeginView({});
        system.Draw(list);
        const Vector3 first = list.Vertices()[0].position, third = list.Vertices()[2].position;
        return {(first + third) / 2.0f, third - first};
    }
};

// A curve reads the stretch between the stops around a point and carries its end stretches on beyond its
// ends; NaN reads as the first stretch.
TEST(ParticleCurveTest, ReadsEachStretchAndCarriesTheEndOnesOn) {
    const std::vector<float> stops{0, 10, 30, 60};
    const Stops<float> curve(stops, -1);
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const std::pair<float, float> cases[] = {{0, 0},
                                             {0.25f, 7.5f},
                                             {0.5f, 20},
                                             {0.75f, 37.5f},
                                             {1, 60},
                                             {1.5f, 105},
                                             {-0.5f, -15},
                                             {kInfinity, kInfinity},
                                             {-kInfinity, -kInfinity}};
    for (const auto& [fraction, value] : cases) EXPECT_EQ(curve.Sample(fraction), value) << fraction;
    EXPECT_TRUE(std::isnan(curve.Sample(std::nanf(""))));
    EXPECT_EQ(Stops<float>({7}, -1).Sample(0.3f), 7);
    EXPECT_EQ(Stops<float>({}, -1).Sample(0.3f), -1);
}

TEST_F(ParticleSystemTest, EmitsAfterItsDelayForItsDurationAndThenDiesOut) {
    const auto effect = BuildEffect(
        R"({"ParticleSystem": {"startDelay": 0.5, "duration": 1, "burst": 5, "rate": 10.5, "startLifetime": 2}})");
    RunSeconds(0.48);
    EXPECT_EQ(effect->particleCount(), 0);
    RunSeconds(0.06);
    EXPECT_EQ(effect->particleCount(), 5);
    RunSeconds(1.5);
    EXPECT_EQ(effect->particleCount(), 15);
    EXPECT_EQ(effect->time(), 1);
    RunSeconds(1.5);
    EXPECT_FALSE(effect->IsAlive());
}

TEST_F(ParticleSystemTest, StopClearAndShowingAgainReachTheWholeEffect) {
    const auto effect = BuildEffect(R"({"ParticleSystem": {"emissionEnabled": false, "burst": 9},
        "children": {"Sparks": {"ParticleSystem": {"loop": true, "burst": 2, "maxParticles": 7, "startLifetime": 9}}}})");
    const auto sparks = effect->object().Find("Sparks")->GetComponent<ParticleSystem>();
    RunSeconds(0.14);
    effect->Stop();
    RunSeconds(1);
    EXPECT_EQ(effect->particleCount(), 0);
    EXPECT_EQ(sparks->particleCount(), 4);
    EXPECT_TRUE(effect->IsAlive());
    effect->Clear();
    EXPECT_FALSE(effect->IsAlive());

    effect->object().SetActive(false);
    effect->object().SetActive(true);
    RunSeconds(1);
    EXPECT_EQ(sparks->particleCount(), 7);
}

TEST_F(ParticleSystemTest, ParticlesScaleWithTheirObjectAndFollowItUnlessInWorldSpace) {
    for (const bool worldSpace : {false, true}) {
        const auto effect =
            BuildEffect(R"({"scale": 2, "rotation": [0, 0, 180], "ParticleSystem": {"burst": 1,
            "startSize": 3, "startLifetime": 2, "sizeOverLife": [1, 0], "velocity": [5, 0, 0], "gravityModifier": 10}})");
        effect->worldSpace = worldSpace;
        RunFrames();
        effect->transform().SetPosition({100, 0, 0});
        RunSeconds(1);

        const Rect quad = FirstQuad(*effect);
        EXPECT_NEAR(quad.center().x, worldSpace ? -10 : 90, 0.01f);
        EXPECT_NEAR(quad.center().y, -10, 0.3f) << "gravity pulls down however the object is turned";
        EXPECT_NEAR(quad.width, 3, 0.01f);
    }
}

// Drag takes the same share of the speed away each second, across the field and down it alike; without it
// the speed is kept.
TEST_F(ParticleSystemTest, DragSlowsParticlesDownAndNoDragKeepsTheirSpeed) {
    for (const float drag : {0.0f, 2.0f}) {
        for (const int axis : {0, 2}) {
            const auto effect = BuildEffect(std::string(R"({"ParticleSystem": {"burst": 1, "startLifetime": 3,
                "velocity": )") + (axis == 0 ? "[5, 0, 0]" : "[0, 0, 5]") +
                                            "}}");
            effect->drag = drag;
            RunSeconds(1);
            const float travelled = drag == 0 ? 5.0f : 5.0f * (1.0f - std::exp(-drag)) / drag;
            EXPECT_NEAR(FirstQuadMiddleAndDiagonal(*effect).first[axis], travelled, 0.2f) << drag << axis;
        }
    }
}

// A particle's quad is turned by its rotation, which follows its spin from one drawing to the next.
TEST_F(ParticleSystemTest, EachParticleIsTurnedByItsRotationAsItSpins) {
    // Degrees at the start and a second later, with the diagonal of a quad of size 2 turned by each.
    const std::pair<float, Vector2> turns[] = {{0, {2, 2}}, {90, {-2, 2}}, {180, {-2, -2}}, {-90, {2, -2}}};
    for (const auto& [degrees, diagonal] : turns) {
        const auto effect = BuildEffect(R"({"ParticleSystem": {"burst": 1, "startLifetime": 3, "startSize": 2,
            "startRotation": )" + std::to_string(degrees) +
                                        R"(, "spin": 90}})");
        RunFrames();
        const Vector3 start = FirstQuadMiddleAndDiagonal(*effect).second;
        EXPECT_NEAR(start.x, diagonal.x, 0.2f) << degrees;
        EXPECT_NEAR(start.y, diagonal.y, 0.2f) << degrees;
        RunSeconds(1);
        // Ninety degrees on, the diagonal turns a quarter the same way.
        const Vector3 later = FirstQuadMiddleAndDiagonal(*effect).second;
        EXPECT_NEAR(later.x, -diagonal.y, 0.2f) << degrees;
        EXPECT_NEAR(later.y, diagonal.x, 0.2f) << degrees;
    }
}

// Each frame the oldest particle dies and those after it close up behind it, each keeping its own age:
// none is drawn larger than its size curve reaches at the end of its life.
TEST_F(ParticleSystemTest, ParticlesThatCloseUpBehindADeadOneKeepTheirOwnAges) {
    const auto effect = BuildEffect(R"({"ParticleSystem": {"rate": 50, "duration": 2, "startLifetime": 0.1,
        "startSize": 1, "sizeOverLife": [1, 2], "startRotation": [0, 360], "spin": [-90, 90]}})");
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames();
        DrawList list;
        list.BeginView({});
        effect->Draw(list);
        const std::span<const Vertex> vertices = list.Vertices();
        ASSERT_GE(vertices.size(), 4u) << frame;
        for (std::size_t quad = 0; quad < vertices.size(); quad += 4) {
            EXPECT_LE(Distance(vertices[quad].position, vertices[quad + 3].position), 2.001f)
                << frame << quad;
        }
    }
}

TEST_F(ParticleSystemTest, ParticlesTakeTheirColourAlongTheCurveOfTheirLife) {
    const auto effect = BuildEffect(
        R"({"ParticleSystem": {"burst": 1, "startLifetime": 2, "colorOverLife": ["#ff0000", "#0000ff"]}})");
    RunSeconds(1);
    DrawList list;
    list.BeginView({});
    effect->Draw(list);
    const Color32 color = list.Vertices()[0].color;
    EXPECT_NEAR(color.r, 128, 4);
    EXPECT_EQ(color.g, 0);
    EXPECT_NEAR(color.b, 128, 4);
    EXPECT_EQ(color.a, 255);
}

TEST_F(ParticleSystemTest, ParticlesDrawnEveryFrameEndAsThoseDrawnOnlyAtTheEnd) {
    // Evenly spread, so that both systems make the same particles whatever their random sources.
    constexpr std::string_view kSpinning = R"({"rotation": [0, 0, 30], "ParticleSystem": {"shape": "Circle",
        "evenly": true, "burst": 6, "startSpeed": 5, "startLifetime": 2, "startRotation": 40, "spin": 90}})";
    const auto watched = BuildEffect(kSpinning);
    const auto unseen = BuildEffect(kSpinning);
    DrawList list;
    list.BeginView({});
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames();
        watched->Draw(list);
    }
    const auto drawn = [](ParticleSystem& system) {
        DrawList once;
        once.BeginView({});
        system.Draw(once);
        std::vector<Vector3> corners;
        for (const Vertex& vertex : once.Vertices()) corners.push_back(vertex.position);
        return corners;
    };
    ASSERT_EQ(watched->particleCount(), 6);
    EXPECT_EQ(drawn(*watched), drawn(*unseen));
}

// The quads are written over the room of an earlier frame, whose vertices held other values in every member:
// none of them may show, and each vertex takes the slot that its batch gives the picture.
TEST_F(ParticleSystemTest, QuadsWrittenOverAnEarlierFrameLeaveNothingOfIt) {
    const auto effect =
        BuildEffect(R"({"ParticleSystem": {"burst": 3, "startLifetime": 2, "startSize": [1, 2],
        "colorOverLife": ["#ff8040", "#2080ff"], "alphaOverLife": [1, 0.2], "spin": 90}})");
    RunSeconds(0.5);
    const Texture before(2, 2, "before");
    const DrawnOverJunk drawn = DrawOverJunk(8, &before, [&](DrawList& list) { effect->Draw(list); });
    const DrawList& fresh = drawn.fresh;
    ASSERT_EQ(drawn.freshBytes.size(), 16 * sizeof(Vertex));
    EXPECT_EQ(drawn.reusedBytes, drawn.freshBytes);
    EXPECT_EQ(fresh.Vertices()[4].textureSlot, 1u);
    EXPECT_EQ(fresh.Vertices()[4].tint, Color32{});

    // Indexed and batched as quads added the usual way.
    DrawList usual;
    usual.BeginView({});
    usual.AddQuads(before, 1);
    usual.AddQuads(*Texture::White(), 3);
    EXPECT_TRUE(std::ranges::equal(fresh.Indices(), usual.Indices()));
    ASSERT_EQ(fresh.Batches().size(), 1u);
    EXPECT_EQ(fresh.Batches()[0].indexCount, usual.Batches()[0].indexCount);
    EXPECT_EQ(fresh.Batches()[0].textures, usual.Batches()[0].textures);
}

// A played-out system takes no part in the steps, and drawing passes it by, until it is played again; a
// system that is emitting but has no particles yet is stepped and still passed by.
TEST_F(ParticleSystemTest, APlayedOutSystemRestsUntilPlayedAgain) {
    const auto effect =
        BuildEffect(R"({"ParticleSystem": {"startDelay": 0.1, "burst": 2, "startLifetime": 0.2}})");
    EXPECT_TRUE(effect->IsBlank());
    RunSeconds(0.15);
    EXPECT_FALSE(effect->IsBlank());
    RunSeconds(0.3);
    EXPECT_TRUE(effect->IsBlank());
    EXPECT_FALSE(effect->IsAlive());

    for (const bool clearedAtOnce : {false, true}) {
        effect->Play();
        EXPECT_TRUE(effect->IsBlank());
        EXPECT_TRUE(effect->IsAlive());
        RunSeconds(0.15);
        EXPECT_EQ(effect->particleCount(), 2);
        EXPECT_FALSE(effect->IsBlank());
        if (clearedAtOnce) {
            effect->Stop();
            effect->Clear();
            EXPECT_TRUE(effect->IsBlank());
            EXPECT_FALSE(effect->IsAlive());
            RunFrames();
            EXPECT_EQ(effect->particleCount(), 0);
        } else {
            RunSeconds(0.3);
            EXPECT_TRUE(effect->IsBlank());
        }
    }
}

TEST_F(ParticleSystemTest, PausesWithTheGameAndNeverDrawsOnItsRandomSource) {
    const auto scaled = BuildEffect(R"({"ParticleSystem": {"burst": 3}})");
    const auto unscaled =
        BuildEffect(R"({"ParticleSystem": {"burst": 3, "startSpeed": [1, 2], "unscaledTime": true}})");
    RandomGenerator untouched = Random::generator();
    Time::SetTimeScale(0);
    RunFrames(2);
    EXPECT_EQ(scaled->particleCount(), 0);
    EXPECT_EQ(unscaled->particleCount(), 3);
    EXPECT_EQ(Random::generator().Next(), untouched.Next());
}

} // namespace
} // namespace halvek
