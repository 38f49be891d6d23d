#pragma once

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
        /// Raised at every move that leaves the box over an edge. A handler may free the entity.
        CollisionCallbackDelegate OnHitBoundaryEvent;

    private:
        friend class CollisionWorld;

        /// The stamp of the last query that looked at it, so that one spanning cells is found once.
        int HitCache = 0;
        bool _enabled = true;
        Ref<CollisionWorld> _world;
    };

    /// A cell is 2^`segmentShift` integer units wide, and a world unit is `segmentScale` of those.
    CollisionWorld(float x0, float y0, float x1, float y1, float segmentScale, int segmentShift);
    CollisionWorld(const CollisionWorld&) = delete;

    /// Lists a new entity where its info places it. Its owner keeps it, and it leaves the grid by itself when
    /// it is freed.
    void Create(Entity& e);
    void Destroy(Entity& e);
    void SetPosition(Entity& e, float x, float y);

    /// Each fills `result` from its start until it is full, and returns how many it found.
    int QueryByBox(const CollisionBounds& bounds, const CollisionCondition& condition,
                   std::span<CollisionInfo> result);
    int QueryByBox(float x0, float y0, float x1, float y1, const CollisionCondition& condition,
                   std::span<CollisionInfo> result);
    /// Of the boxes that touch the circle's square, those whose centre is within `radius` plus their whole
    /// width.
    int QueryByCircle(float cx, float cy, float radius, const CollisionCondition& condition,
                      std::span<CollisionInfo> result);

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
    /// Brings its bounds up to date, and moves it if it now covers other cells.
    void UpdateSegment(Entity& e);
    void CheckBoundary(const Entity& e) const;
    void AdvanceStamp();
    template <class Accept>
    int Query(const CollisionBounds& box, std::span<CollisionInfo> result, Accept accept);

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

} // namespace halvek
