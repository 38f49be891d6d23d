#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "engine/resources/resources.h"
#include "engine/resources/templates.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"

namespace halvek {

/// Gives a test an empty scene with the clocks at zero, and fails it on any engine error that it has not
/// taken with `Errors::Take`.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Each frame lasts one fixed step.
    static void RunFrames(int count = 1);
    static void RunSeconds(double seconds);

    /// Runs frames until `condition` holds; false when it still does not after `seconds`.
    static bool RunUntil(const Handler<bool()>& condition, double seconds);

    static void MountBakedContent();

    /// An active object from a description in the template format.
    static Ref<Object> Build(std::string_view description, std::string name = "Test");

    /// A component on a new object of its own.
    template <class T>
    static Ref<T> Spawn(Ref<Object> parent = {}) {
        return Object::Create(TypeOf<T>().name, parent)->template AddComponent<T>();
    }
};

} // namespace halvek
