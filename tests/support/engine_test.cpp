/*
 * Resets the shared loop and the random seed before a test, clears the loop and resources after
 * it, and turns seconds into whole frames of one fixed step.
 */
#include "support/engine_test.h"

#include "engine/engine_types.h"
#include "engine/math/random.h"
#include "support/test_paths.h"

namespace halvek {
namespace {

constexpr double kTestFrameSeconds = 0.02;

} // namespace

EngineTest::EngineTest() {
    RegisterEngineTypes();
    Loop::Reset();
    Random::Seed(1);
}

EngineTest::~EngineTest() {
    Loop::Reset();
    Resources::Clear();
    // Taken after the teardown above, so errors reported during it count too.
    EXPECT_THAT(Errors::Take(), testing::IsEmpty());
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Loop::RunFrame(kTestFrameSeconds);
}

void EngineTest::RunSeconds(double seconds) {
    RunFrames(RoundToInt(seconds / kTestFrameSeconds));
}

bool EngineTest::RunUntil(const Handler<bool()>& condition, double seconds) {
    // Half a second allows 25 frames; the condition is checked before each and once after the
    // last, so zero seconds still checks it once.
    for (int left = RoundToInt(seconds / kTestFrameSeconds); !condition(); --left) {
        if (left == 0) return false;
        RunFrames();
    }
    return true;
}

void EngineTest::MountBakedContent() {
    Resources::Mount(BuildPath("content"));
}

Ref<Object> EngineTest::Build(std::string_view description, std::string name) {
    return Templates::Build(std::move(name), Json::Parse(description));
}

} // namespace halvek
