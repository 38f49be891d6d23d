/*
 * Queues posted events and replays them, in order, into a per-frame record that the query methods
 * read. Posting changes nothing visible until `BeginFrame` clears the record and feeds the queue
 * to the `Take` overloads. The first event refused ends the frame's intake, so order survives
 * across frames. The pointer's position, its held state and the wish for text outlive a frame.
 */
#include "engine/input/input.h"

#include <bitset>
#include <deque>
#include <variant>

namespace halvek {
namespace {

// Sizes the key bitsets, so `End` must stay the last enumerator; a key added after it would fall
// outside them.
constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::End) + 1;

struct PointerMoved {
    Vector2 position;
};
struct PointerChanged {
    Vector2 position;
    bool down;
};
struct WheelTurned {
    float notches;
};
struct KeyChanged {
    Key key;
    bool down;
};
struct TextTyped {
    std::string text;
};
using InputEvent = std::variant<PointerMoved, PointerChanged, WheelTurned, KeyChanged, TextTyped>;

/// What happened in one frame.
struct InputChanges {
    bool pointerMoved = false;
    bool pointerDown = false;
    bool pointerUp = false;
    float wheel = 0.0f;
    std::bitset<kKeyCount> keysDown;
    std::bitset<kKeyCount> keysUp;
    std::string text;
};

/// Each `Take` applies an event to the frame, or refuses one whose order or count the frame would lose; that
/// event and those behind it wait for the next frame.
struct InputState {
    std::deque<InputEvent> waiting;
    InputChanges frame;
    // Outside the screen until the first pointer event is taken, so nothing at the origin seems
    // pointed at.
    Vector2 pointer{-1.0f, -1.0f};
    bool held = false;
    bool wantsText = false;

    bool ButtonChanged() const { return frame.pointerDown || frame.pointerUp; }

    bool Take(const PointerMoved& event) {
        // A move after a press or release waits, so `pointer` stays where the button changed for
        // that whole frame.
        if (ButtonChanged()) return false;
        pointer = event.position;
        frame.pointerMoved = true;
        return true;
    }

    bool Take(const PointerChanged& event) {
        // A repeat of the present state is consumed without effect; refusing it would only hold up
        // the queue.
        if (event.down == held) return true;
        // The last stretch of a drag is seen before its release.
        if (ButtonChanged() || (held && frame.pointerMoved)) return false;
        pointer = event.position;
        held = event.down;
        (held ? frame.pointerDown : frame.pointerUp) = true;
        return true;
    }

    bool Take(const WheelTurned& event) {
        frame.wheel += event.notches;
        return true;
    }

    bool Take(const KeyChanged& event) {
        auto& changed = event.down ? frame.keysDown : frame.keysUp;
        // A frame holds one press and one release of keys at most, and neither is taken after
        // text. Typing "ab", Backspace, "c" therefore spans three frames: the text "ab", the key,
        // then the text "c".
        if (changed.any() || !frame.text.empty()) return false;
        changed.set(static_cast<std::size_t>(event.key));
        return true;
    }

    bool Take(const TextTyped& event) {
        // Text behind a key press waits, since the frame could not tell which came first.
        // Successive texts simply join.
        if (frame.keysDown.any()) return false;
        frame.text += event.text;
        return true;
    }
};

InputState& TheInput() {
    static InputState state;
    return state;
}

} // namespace

Vector2 Input::PointerPosition() {
    return TheInput().pointer;
}

bool Input::PointerHeld() {
    return TheInput().held;
}

bool Input::PointerWentDown() {
    return TheInput().frame.pointerDown;
}

bool Input::PointerWentUp() {
    return TheInput().frame.pointerUp;
}

int Input::TouchCount() {
    // On the frame of release `held` is already false, so the went-up flag keeps the count at 1.
    return PointerHeld() || PointerWentUp() ? 1 : 0;
}

float Input::Wheel() {
    return TheInput().frame.wheel;
}

bool Input::KeyWentDown(Key key) {
    return TheInput().frame.keysDown.test(static_cast<std::size_t>(key));
}

bool Input::KeyWentUp(Key key) {
    return TheInput().frame.keysUp.test(static_cast<std::size_t>(key));
}

// The reference is to the frame's own string, which the next `BeginFrame` replaces; copy it to
// keep the text longer.
const std::string& Input::TypedText() {
    return TheInput().frame.text;
}

bool Input::WantsText() {
    return TheInput().wantsText;
}

void Input::SetWantsText(bool wanted) {
    TheInput().wantsText = wanted;
}

void Input::PostPointerMove(Vector2 position) {
    TheInput().waiting.emplace_back(PointerMoved{position});
}

void Input::PostPointerButton(Vector2 position, bool down) {
    TheInput().waiting.emplace_back(PointerChanged{position, down});
}

void Input::PostWheel(float notches) {
    TheInput().waiting.emplace_back(WheelTurned{notches});
}

void Input::PostKey(Key key, bool down) {
    TheInput().waiting.emplace_back(KeyChanged{key, down});
}

void Input::PostText(std::string_view text) {
    TheInput().waiting.emplace_back(TextTyped{std::string(text)});
}

// Call once a frame, before anything reads the input. Posting move, press, move, release takes
// three calls: the first takes the move and press, the second the drag, the third the release.
void Input::BeginFrame() {
    InputState& input = TheInput();
    input.frame = {};
    const auto take = [&](const auto& event) { return input.Take(event); };
    while (!input.waiting.empty() && std::visit(take, input.waiting.front())) input.waiting.pop_front();
}

void Input::Reset() {
    TheInput() = {};
}

} // namespace halvek
