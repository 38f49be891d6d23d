#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/loop.h"

namespace halvek {

/// Holds a back end's answers until the next frame begins, so that none arrives inside its own request.
class NextFrameQueue : public Tracked {
public:
    NextFrameQueue() { Loop::Add(Loop::Stage::Input, {this, &NextFrameQueue::Deliver}); }
    ~NextFrameQueue() override { Loop::Remove(Loop::Stage::Input, {this, &NextFrameQueue::Deliver}); }

    void Post(std::function<void()> answer) { _answers.push_back(std::move(answer)); }

private:
    void Deliver() {
        for (const auto& answer : std::exchange(_answers, {})) answer();
    }

    std::vector<std::function<void()>> _answers;
};

} // namespace halvek
