#pragma once

#include <memory>
#include <stdexcept>

namespace halvek {

/// The state of a manager of static members, which lives from `Create` to the end of the process or to the
/// next `Create`. It is read as `state()`, and until it has been made that throws `unmade` as a programming
/// error.
///
/// The state holds saved values, which claim their keys as they are made, so another `Create` drops the old
/// values before it makes new ones. The new ones are unloaded, as a new process has them, which is how tests
/// start each case afresh.
template <class State>
class ManagerState {
public:
    explicit constexpr ManagerState(const char* unmade) : _unmade(unmade) {}

    void Create() {
        _state.reset();
        _state = std::make_unique<State>();
    }
    bool isCreated() const { return _state != nullptr; }

    State& operator()() const {
        if (!_state) throw std::logic_error(_unmade);
        return *_state;
    }

private:
    const char* _unmade;
    std::unique_ptr<State> _state;
};

} // namespace halvek
