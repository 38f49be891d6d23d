#pragma once

#include <utility>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "foundation/events/event_ex.h"
#include "game/battle/collision_layer.h"

namespace halvek {

class CollisionGizmo;
class Targetable;

/// A box in the grid's integer units, and the range of cells that it covers. Both are inclusive.
struct CollisionBounds {
    int X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
    int SmX0 = 0, SmY0 = 0, SmX1 = 0, SmY1 = 0;
};

/// An object's box on the battle plane: `X` is the world's x and `Y` the world's z.
struct CollisionInfo {
    Ref<Object> Go;
    Ref<halvek::Targetable> Targetable;
    float X = 0.0f, Y = 0.0f;
    float Width = 0.0f, Height = 0.0f;
    CollisionBounds Bounds = {};
};

/// Answers whether a query wants an entity; an empty one wants all. It must not query the grid itself.
using CollisionCondition = Handler<bool(const CollisionInfo&)>;

/// A uniform grid of boxes. Queries find them by rows of increasing z, then columns of increasing x, then in
/// the order in which they entered the cell, and allocate nothing.
class CollisionWorld : public Tracked {
public:
    class Entity;
    using CollisionCallbackDelegate = EventEx::Type<Ref<Object>, CollisionBoundaryDirection>;

    /// One cell.
    struct Segment {
        std::vector<Entity*> Entities;
    };

    /// One registered box. It leaves the grid by itself when it is freed.
    class Entity {
    public:
        explicit Entity(const CollisionInfo& info) : Info(info) {}
        Entity(const Entity&) = delete;
        Entity& operator=(const Entity&) = delete;
        ~Entity();

        /// A disabled entity still follows its moves, but no query finds it.
        void SetEnable(bool enable);
        bool Enabled() const { return _enabled; }

        /// Empty once the entity has been taken out, or its world is gone.
        const Ref<CollisionWorld>& world() const { return _world; }

        CollisionInfo Info;

    private:
        friend class CollisionWorld;

        /// The stamp of the last query whose box it overlapped, so that one spanning cells is found once. It
        /// follows the box, which a query reads with it, so that the two most often share a line of memory.
        int HitCache = 0;
        bool _enabled = true;
        /// Ahead of the event, which only a move over an edge reads: every move reaches its world through
        /// here, and then the box.
        Ref<CollisionWorld> _world;

    public:
        /// Raised at every move that leaves the box over an edge. A handler may free the entity.
        CollisionCallbackDelegate OnHitBoundaryEvent;
    };

    /// A cell is 2^`segmentShift` integer units wide, and a world unit is `segmentScale` of those.
    CollisionWorld(float x0, float y0, float x1, float y1, float segmentScale, int segmentShift);
    CollisionWorld(const CollisionWorld&) = delete;

    /// Lists a new entity where its info places it. Its owner keeps it, and it leaves the grid by itself when
    /// it is freed.
    void Create(Entity& e);
    void Destroy(Entity& e);
    void SetPosition(Entity& e, float x, float y);

    /// Hands `visit` the info of each entity whose box overlaps `box`, in query order and once each, until it
    /// answers false. `visit` must not query this world itself.
    template <class Visit>
    void ForEachOverlapping(const CollisionBounds& box, Visit visit);
    /// The same for those of the boxes that touch the circle's square whose centre is within `radius` plus
    /// their whole width.
    template <class Visit>
    void ForEachOverlappingCircle(float cx, float cy, float radius, Visit visit);

    CollisionBounds GetSegmentBound(float left, float bottom, float right, float top) const;

    const std::vector<Segment>& Segments() const { return _segments; }
    /// An object that draws this world's boxes, and its cells if asked, for a developer to look at.
    Ref<CollisionGizmo> CreateGizmo(bool isDrawRegion, Color drawColor);

private:
    CollisionBounds GetSegmentBounds(const CollisionInfo& info) const;
    template <class Visit>
    void ForEachSegment(const CollisionBounds& bounds, Visit visit);
    void List(Entity& e);
    void Unlist(Entity& e);
    /// Brings its bounds up to date, and moves it if it now covers other cells. Inline: every move asks it.
    inline void UpdateSegment(Entity& e);
    /// Inline, as nearly every move stays inside, and the event's call is then not prepared for.
    bool Contains(const CollisionBounds& box) const {
        return box.X0 >= 0 && box.Y0 >= 0 && box.X1 <= _x1 && box.Y1 <= _y1;
    }
    /// Tells the entity's handlers over which edge its box lies.
    void RaiseBoundary(const Entity& e) const;
    void AdvanceStamp();

    Rect _realRect;
    float _segmentScale;
    float _segmentOffsetX, _segmentOffsetY;
    int _segmentShift;
    /// The far corner in integer units; the near one is the origin.
    int _x1, _y1;
    int _segmentCountX, _segmentCountY;
    std::vector<Segment> _segments;
    int _hitCache = 0;
    int _entityCount = 0;
};

template <class Visit>
void CollisionWorld::ForEachOverlappingCircle(float cx, float cy, float radius, Visit visit) {
    const CollisionBounds square = GetSegmentBound(cx - radius, cy - radius, cx + radius, cy + radius);
    ForEachOverlapping(square, [&](const CollisionInfo& info) {
        const float reach = info.Width + radius;
        const bool within = SqrLength(Vector2(info.X - cx, info.Y - cy)) <= reach * reach;
        return !within || visit(info);
    });
}

template <class Visit>
void CollisionWorld::ForEachOverlapping(const CollisionBounds& box, Visit visit) {
    if (_entityCount == 0) return;
    AdvanceStamp();
    // Held apart from the world and the box, as the stamps written on the way could otherwise be theirs.
    const int stamp = _hitCache;
    const int x0 = box.X0, y0 = box.Y0, x1 = box.X1, y1 = box.Y1;
    const int column0 = box.SmX0, column1 = box.SmX1, row1 = box.SmY1;
    for (int sy = box.SmY0; sy <= row1; ++sy) {
        const Segment* row = _segments.data() + sy * _segmentCountX;
        for (int sx = column0; sx <= column1; ++sx) {
            for (Entity* e : row[sx].Entities) {
                if (e->HitCache == stamp) continue;
                const CollisionBounds& at = e->Info.Bounds;
                // The boxes alone give the same answer in every cell, so only an entity that overlaps needs
                // the stamp, and the others' memory is left unwritten.
                if (at.X0 > x1 || at.Y0 > y1 || at.X1 < x0 || at.Y1 < y0) continue;
                e->HitCache = stamp;
                if (!visit(std::as_const(e->Info))) return;
            }
        }
    }
}

} // namespace halvek
