#pragma once

#include "engine/widgets/rect_transform.h"

namespace halvek {

struct WidgetPainter;

/// A component of an object with a rectangle, somewhere below a canvas.
class Widget : public Component {
public:
    Widget() : Component(kWidgetRole) {}

    /// Throws when the object has a plain transform.
    RectTransform& Rectangle() const { return *Ref(RectTransform::Of(object())); }
    /// The rectangle's `LocalRect()` while the object is drawn.
    const Rect& LocalRect(const WidgetPainter& painter) const;

    /// Changes how the object and all below it are drawn. Places and touch areas stay as they are.
    virtual void Style(WidgetPainter& /*painter*/) const {}

    /// Frames may go undrawn, so nothing here may move the game on.
    virtual void Draw(WidgetPainter& /*painter*/) {}

    /// Whether touches inside the rectangle stop here although it handles none.
    virtual bool BlocksTouches() const { return false; }

    /// Whether the objects below are seen and touched only inside the rectangle.
    virtual bool ClipsChildren() const { return false; }
};

/// A widget that draws something in one colour. Touches pass through it unless it is `blocking`.
class Graphic : public Widget {
public:
    static void Describe(Fields<Graphic>& fields);

    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }

    bool BlocksTouches() const override { return _blocking; }
    void SetBlocking(bool blocking) { _blocking = blocking; }

private:
    Color _color = Color::White();
    bool _blocking = false;
};

/// Fills its rectangle with its colour.
class ColorFill : public Graphic {
public:
    void Draw(WidgetPainter& painter) override;
};

/// Takes touches and shows nothing.
class HitArea : public Graphic {
public:
    HitArea() { SetBlocking(true); }
};

/// Cuts the objects below it off at its rectangle.
class Clip : public Widget {
public:
    bool ClipsChildren() const override { return true; }
};

} // namespace halvek
