#pragma once

#include "engine/widgets/graphic.h"
#include "engine/widgets/pointer_event.h"

namespace halvek {

/// A window onto a larger child. The content follows a drag, glides on after it, springs back from beyond its
/// ends and answers the wheel, all in real time. Content smaller than the window rests at the top left.
class ScrollView : public Widget, public IDragHandler, public IWheelHandler {
public:
    static void Describe(Fields<ScrollView>& fields);

    const Ref<RectTransform>& content() const { return _content; }
    bool horizontal() const { return _horizontal; }
    bool vertical() const { return _vertical; }

    /// 0 is the left end.
    float horizontalNormalizedPosition() const { return NormalizedPosition(kHorizontal); }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(kHorizontal, position); }
    /// 1 is the top.
    float verticalNormalizedPosition() const { return NormalizedPosition(kVertical); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(kVertical, position); }

    /// Scrolls at once, and no further than needed, until a rectangle of the content is in the window.
    void Reveal(const RectTransform& item);
    void StopMovement() { _velocity = Vector2(0.0f); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    bool ClipsChildren() const override { return true; }

protected:
    void OnDisable() override;

private:
    /// The anchored positions of the content between which it rests.
    struct Travel {
        Vector2 low;
        Vector2 high;

        Vector2 Nearest(Vector2 position) const { return glm::clamp(position, low, high); }
    };

    void LateUpdate() override;

    Travel FindTravel() const;
    void MoveTo(Vector2 position);
    void Glide(float seconds);
    void PlaceThumb();
    float NormalizedPosition(Axis axis) const;
    void SetNormalizedPosition(Axis axis, float position);

    Ref<RectTransform> _content;
    /// Shows which part of a vertical list is in the window, by its anchors.
    Ref<RectTransform> _thumb;
    bool _horizontal = false;
    bool _vertical = true;

    Vector2 _velocity{0.0f};
    Vector2 _lastPosition{0.0f};
    /// While dragged: from the touch to the content's position.
    std::optional<Vector2> _grip;
};

} // namespace halvek
