/*
 * Moves a content rectangle behind a window by its anchored position. FindTravel works out the
 * positions between which the content rests; dragging, the wheel, revealing and gliding measure
 * themselves against it and then move through MoveTo, which leaves an axis that does not scroll
 * where it is. While a grip is set, LateUpdate measures the velocity from the drag, and once the
 * grip is gone, Glide spends that velocity.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/time/time.h"

namespace halvek {
namespace {

// Rates are per second, and lengths in canvas units.
constexpr float kGlideFriction = 2.6f;
constexpr float kOverrunFriction = 30.0f;
constexpr float kSpringRate = 14.0f;
constexpr float kVelocityResponse = 20.0f;
constexpr float kRestingSpeed = 4.0f;
constexpr float kRestingDistance = 0.1f;
constexpr float kMostOverrun = 70.0f;
constexpr float kWheelStep = 44.0f;

} // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
    HALVEK_FIELDS(fields, _content, _thumb, _horizontal, _vertical);
    HALVEK_ACTIONS(fields, SetHorizontalNormalizedPosition, SetVerticalNormalizedPosition);
}

void ScrollView::Reveal(const RectTransform& item) {
    const std::array<Vector3, 4> corners = item.WorldCorners();
    const Rect window = Rectangle().LocalRect();
    const Rect area = Rect::FromCorners(transform().InverseTransformPoint(corners[0]),
                                        transform().InverseTransformPoint(corners[2]))
                          .Normalized();
    // An item 50 below the window moves the content up by 50, and one already inside gives zero.
    // The outer minimum has the last word, so an item too large for the window shows its top and
    // right edges.
    const Vector2 shift =
        glm::min(glm::max(Vector2(0.0f), window.min() - area.min()), window.max() - area.max());
    StopMovement();
    MoveTo(FindTravel().Nearest(_content->AnchoredPosition() + shift));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    PointerEvent press = event;
    // The grip is measured from where the press began, so movement between the press and the start
    // of the drag still counts.
    press.position = event.pressPosition;
    _lastPosition = _content->AnchoredPosition();
    _grip = _lastPosition - press.LocalPosition(Rectangle());
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_grip) return;
    const Vector2 wanted = event.LocalPosition(Rectangle()) + *_grip;
    const Vector2 allowed = FindTravel().Nearest(wanted);
    // An excess of 140 is shown as 140 * 70 / 280 = 35, and however far the pull goes, the shown
    // part stays below 70.
    const Vector2 excess = wanted - allowed;
    // Beyond an end the content gives less and less.
    MoveTo(allowed + excess * kMostOverrun / (glm::abs(excess) + 2 * kMostOverrun));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _grip.reset();
}

void ScrollView::OnWheel(const PointerEvent& event) {
    const Vector2 step = _vertical ? Vector2(0.0f, -kWheelStep) : Vector2(kWheelStep, 0.0f);
    StopMovement();
    MoveTo(FindTravel().Nearest(_content->AnchoredPosition() + step * event.wheel));
}

void ScrollView::OnDisable() {
    _grip.reset();
    StopMovement();
}

void ScrollView::LateUpdate() {
    const float seconds = Time::unscaledDeltaTime();
    if (!_content || seconds <= 0.0f) return;
    if (_grip) {
        const Vector2 position = _content->AnchoredPosition();
        const Vector2 speed = (position - std::exchange(_lastPosition, position)) / seconds;
        _velocity = Lerp(_velocity, speed, kVelocityResponse * seconds);
    } else {
        Glide(seconds);
    }
    if (_thumb) PlaceThumb();
}

ScrollView::Travel ScrollView::FindTravel() const {
    const Rect window = Rectangle().LocalRect();
    const Rect area = _content->LocalRect();
    // This is the offset from anchored to local position, taken off below because the travel is
    // given in anchored positions.
    const Vector2 origin = Vector2(_content->localPosition()) - _content->AnchoredPosition();
    const Vector2 topLeft = Vector2(window.xMin() - area.xMin(), window.yMax() - area.yMax()) - origin;
    // Content that fits has nothing hidden, so both ends coincide at the top left. Content 1000
    // high in a window of 300 can rise by 700.
    const Vector2 hidden = glm::max(area.size() - window.size(), 0.0f);
    return {{topLeft.x - hidden.x, topLeft.y}, {topLeft.x, topLeft.y + hidden.y}};
}

void ScrollView::MoveTo(Vector2 position) {
    const Vector2 current = _content->AnchoredPosition();
    _content->SetAnchoredPosition({_horizontal ? position.x : current.x, _vertical ? position.y : current.y});
}

void ScrollView::Glide(float seconds) {
    const Vector2 position = _content->AnchoredPosition() + _velocity * seconds;
    const Vector2 allowed = FindTravel().Nearest(position);
    Vector2 excess =
        glm::clamp(position - allowed, -kMostOverrun, kMostOverrun) * std::exp(-kSpringRate * seconds);
    for (const Axis axis : {kHorizontal, kVertical}) {
        _velocity[axis] *= std::exp(-(excess[axis] == 0.0f ? kGlideFriction : kOverrunFriction) * seconds);
        // An exponential decay does not reach zero by itself, so small remainders are cut off to
        // let the content come to rest.
        if (std::abs(_velocity[axis]) < kRestingSpeed) _velocity[axis] = 0.0f;
        if (std::abs(excess[axis]) < kRestingDistance) excess[axis] = 0.0f;
    }
    MoveTo(allowed + excess);
}

void ScrollView::PlaceThumb() {
    const float shown = Rectangle().Size().y / _content->Size().y;
    _thumb->object().SetActive(shown < 1.0f);
    // Written this way round, the test also returns when both heights are zero and the ratio is
    // not a number.
    if (!(shown < 1.0f)) return;
    const float bottom = Clamp01(verticalNormalizedPosition()) * (1.0f - shown);
    _thumb->SetAnchorMin({_thumb->AnchorMin().x, bottom});
    _thumb->SetAnchorMax({_thumb->AnchorMax().x, bottom + shown});
}

float ScrollView::NormalizedPosition(Axis axis) const {
    const Travel travel = FindTravel();
    // With both ends in one place there is no fraction to work out, so the answer is the top or
    // the left end.
    if (travel.low[axis] == travel.high[axis]) return axis == kVertical ? 1.0f : 0.0f;
    return InverseLerp(travel.high[axis], travel.low[axis], _content->AnchoredPosition()[axis]);
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    if (!_content) return;
    const Travel travel = FindTravel();
    Vector2 place = _content->AnchoredPosition();
    place[axis] = Lerp(travel.high[axis], travel.low[axis], position);
    _velocity[axis] = 0.0f;
    MoveTo(place);
}

} // namespace halvek
