/*
 * Finds objects by path and works out whether, and where, a player could see and touch them.
 * AreaOf projects an object's rectangle to screen pixels through its canvas's camera, and
 * TouchPoint tries points in that area against the pointer's hit test. The rest builds on these
 * two: the search for something touchable, the reasons given when a touch fails, and the printed
 * tree. Nothing is kept between calls, so an answer holds only for the current frame.
 */
#include "playtest/sight.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/text/text_mesh.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/label.h"
#include "engine/widgets/pointer.h"
#include "playtest/object_search.h"

#include <fmt/format.h>

namespace halvek::Sight {
namespace {

/// Where in a rectangle a touch is tried, along each axis.
constexpr float kAimFractions[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

/// A pool's hundreds of bullets would bury the rest of a tree.
constexpr int kMostListedChildren = 40;

// A hit on something below the target counts as the target's. One on an object above it counts
// only if that object handles presses and the target takes no pointer events itself.
bool Reaches(Vector2 point, const Object& target) {
    const Ref<Object> hit = Pointer::HitTest(point);
    if (!hit) return false;
    if (hit->IsUnder(target)) return true;
    // A caption or an icon takes no touches itself: they fall through to its button.
    return target.IsUnder(*hit) && hit->GetComponent<IPressHandler>() &&
           !target.GetComponent<IPointerHandler>();
}

// An empty text differs from none: an enabled label without words gives "", an object without
// label or mesh gives nothing.
std::optional<std::string> OwnText(const Object& object) {
    if (const Ref<Label> label = object.GetComponent<Label>(); label && label->enabled())
        return label->text();
    if (const Ref<TextMesh> mesh = object.GetComponent<TextMesh>(); mesh && mesh->enabled())
        return mesh->text;
    return {};
}

void Describe(const Object& object, int depth, std::string& lines) {
    lines += std::string(depth * 2, ' ') + object.name();
    if (const std::optional<Rect> area = AreaOf(object)) {
        // Pixels per canvas unit. On a canvas 1000 high shown 500 pixels high it is 0.5, so a top
        // edge at pixel 400 is printed as 1000 - 800 = 200 from the top.
        const float unit = Screen::Size().y / Screen::kCanvasHeight;
        lines += fmt::format(" [{},{} {}x{}]", RoundToInt(area->x / unit),
                             RoundToInt(Screen::kCanvasHeight - area->yMax() / unit),
                             RoundToInt(area->width / unit), RoundToInt(area->height / unit));
    }
    // A star marks a control that can be touched at some point, "(covered)" one where each point
    // tried goes elsewhere.
    if (object.GetComponent<IPointerHandler>()) lines += TouchPoint(object) ? " *" : " (covered)";
    if (const std::optional<std::string> text = OwnText(object)) lines += " " + Json(*text).Dump();
    lines += '\n';

    int visible = 0;
    for (const Object& child : object.children()) {
        // Visible children beyond the limit are still counted: of 45, the first 40 are described
        // and the last line says "and 5 more".
        if (IsVisible(child) && ++visible <= kMostListedChildren) Describe(child, depth + 1, lines);
    }
    if (visible > kMostListedChildren)
        lines += fmt::format("{:{}}and {} more\n", "", depth * 2 + 2, visible - kMostListedChildren);
}

} // namespace

// An object outside a canvas is judged by its active state alone.
bool IsVisible(const Object& object) {
    const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>();
    return object.activeInHierarchy() && (!canvas || canvas->enabled());
}

std::vector<Ref<Object>> FindAll(std::string_view path) {
    std::vector<Ref<Object>> found = FindActiveObjects(path);
    std::erase_if(found, [](const Ref<Object>& object) { return !IsVisible(*object); });
    return found;
}

Ref<Object> Find(std::string_view path) {
    const std::vector<Ref<Object>> found = FindAll(path);
    return found.empty() ? Ref<Object>() : found.front();
}

// Empty for an object without a RectTransform, a canvas or a camera on that canvas. Corners 0 and
// 2 lie opposite each other, which is enough to span the area.
std::optional<Rect> AreaOf(const Object& object) {
    const RectTransform* rect = RectTransform::Of(object);
    const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>();
    if (!rect || !canvas || !canvas->worldCamera()) return {};

    const std::array<Vector3, 4> corners = rect->WorldCorners();
    const Camera& camera = *canvas->worldCamera();
    return Rect::FromCorners(camera.WorldToScreenPoint(corners[0]), camera.WorldToScreenPoint(corners[2]))
        .Normalized();
}

// Tries up to 25 points, the centre first and then the rest of the middle row, so a partly covered
// object can still be touched. In an area of 100x40 at the origin the first two are 50,20 and
// 30,20.
std::optional<Vector2> TouchPoint(const Object& object) {
    const std::optional<Rect> area = AreaOf(object);
    if (!area) return {};
    for (const float y : kAimFractions) {
        for (const float x : kAimFractions) {
            const Vector2 point = area->min() + area->size() * Vector2(x, y);
            if (Reaches(point, object)) return point;
        }
    }
    return {};
}

// Several objects may share a path. Find takes the first visible one, this the first that a touch
// reaches.
Ref<Object> FindTouchable(std::string_view path) {
    for (const Ref<Object>& object : FindAll(path)) {
        if (TouchPoint(*object)) return object;
    }
    return {};
}

// Meant for an object that has already failed TouchPoint. Only the centre is probed here, so the
// answer names what lies over the middle.
std::string WhyUntouchable(const Object& object) {
    const std::optional<Rect> area = AreaOf(object);
    if (!IsVisible(object)) return object.Path() + " is hidden";
    if (!area) return object.Path() + " is not on a canvas";
    const Ref<Object> hit = Pointer::HitTest(area->center());
    return hit ? fmt::format("a touch on {} goes to {}", object.Path(), hit->Path())
               : "nothing takes a touch on " + object.Path();
}

std::string WhyUntouchable(std::string_view path) {
    const Ref<Object> object = Find(path);
    return object ? WhyUntouchable(*object) : fmt::format("nothing visible is called {}", path);
}

// An object's own text wins, and its children are then not read. Otherwise the visible children's
// texts are joined by single spaces, and empty ones add none: "Buy", "" and "5" give "Buy 5".
std::string TextOf(const Object& object) {
    if (const std::optional<std::string> own = OwnText(object)) return *own;
    std::string text;
    for (const Object& child : object.children()) {
        const std::string part = IsVisible(child) ? TextOf(child) : "";
        text += text.empty() || part.empty() ? part : " " + part;
    }
    return text;
}

std::string DescribeTree(std::string_view path) {
    std::string lines;
    if (path.empty()) {
        for (const Object& object : Scene::objects()) {
            if (IsVisible(object)) Describe(object, 0, lines);
        }
    } else if (const Ref<Object> root = Find(path)) {
        Describe(*root, 0, lines);
    } else {
        throw std::runtime_error(WhyUntouchable(path));
    }
    return lines;
}

} // namespace halvek::Sight
