/*
 * Turns a JSON description of edge distances, sizes and shifts into the anchors, size delta, pivot
 * and anchored position that RectTransform stores. The placement members are taken out first, and
 * each axis is then solved alone by the same arithmetic. What is left over goes to the reader as
 * plain members, and the layout is invalidated last, once everything is set.
 */
#include "engine/widgets/rect_transform.h"

namespace halvek {
namespace {

/// What content says about one axis of a rectangle.
struct AxisPlacement {
    std::optional<float> low;
    std::optional<float> high;
    std::optional<float> extent;
    bool fits = false;
    float shift = 0.0f;

    // Two given edges win over an extent or a fit. With neither extent nor fit the axis stretches
    // even if only one edge is given, and the other edge then falls back to the inset.
    bool Stretches() const { return (low && high) || (!extent && !fits); }

    /// The side of the parent that the rectangle holds on to, as a fraction.
    float Side() const { return Stretches() ? 0.5f : low ? 0.0f : high ? 1.0f : 0.5f; }
};

/// Hands out the members of a rectangle's description, and keeps those that nobody asked for.
class PlacementMembers {
public:
    explicit PlacementMembers(const Json& json) : _rest(json) {}

    Json Take(std::string_view name) {
        Json value = _rest[name];
        _rest.Remove(name);
        return value;
    }

    AxisPlacement TakeAxis(std::string_view low, std::string_view high, std::string_view extent,
                           std::string_view shift) {
        AxisPlacement axis;
        axis.low = FromJson<std::optional<float>>(Take(low));
        axis.high = FromJson<std::optional<float>>(Take(high));
        axis.shift = FromJson<std::optional<float>>(Take(shift)).value_or(0.0f);
        const Json size = Take(extent);
        axis.fits = size == Json("fit");
        if (!axis.fits) axis.extent = FromJson<std::optional<float>>(size);
        return axis;
    }

    const Json& rest() const { return _rest; }

private:
    Json _rest;
};

} // namespace

void JsonForm<RectTransform>::Read(RectTransform& rect, const Json& json, JsonReader& reader) {
    PlacementMembers members(json);
    std::array axes{members.TakeAxis("left", "right", "width", "x"),
                    members.TakeAxis("bottom", "top", "height", "y")};
    const float inset = FromJson<std::optional<float>>(members.Take("inset")).value_or(0.0f);
    const auto area = FromJson<std::optional<Vector4>>(members.Take("area")).value_or(Vector4(0, 0, 1, 1));
    const auto pivot = FromJson<std::optional<Vector2>>(members.Take("pivot"));

    for (const Axis axis : {kHorizontal, kVertical}) {
        const AxisPlacement& place = axes[axis];
        const float from = area[axis];
        const float to = area[axis + 2];
        const float low = place.low.value_or(inset);
        const float high = place.high.value_or(inset);
        rect._pivot[axis] = pivot ? (*pivot)[axis] : place.Side();
        rect._fit[axis] = place.fits && !place.Stretches();

        float start = low;
        if (place.Stretches()) {
            rect._anchorMin[axis] = from;
            rect._anchorMax[axis] = to;
            // Left 10 and right 20 give -30, so the rectangle is 30 narrower than its area. With a
            // pivot of 0.5 its anchored position is 10 - 15 = -5.
            rect._sizeDelta[axis] = -low - high;
        } else {
            const float extent = place.extent.value_or(0.0f);
            rect._anchorMin[axis] = rect._anchorMax[axis] = LerpUnclamped(from, to, place.Side());
            rect._sizeDelta[axis] = extent;
            // The inset plays no part here. With right 20 and width 100 the start is -120 from the
            // right anchor, and the default pivot of 1 brings the anchored position to -20.
            start = place.low ? low : place.high ? -high - extent : -extent / 2;
        }
        rect._anchoredPosition[axis] = start + rect._sizeDelta[axis] * rect._pivot[axis] + place.shift;
    }
    reader.ReadMembers(rect.AsValue(), members.rest());
    rect.InvalidateLayout();
}

} // namespace halvek
