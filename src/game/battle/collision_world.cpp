/*
 * Sorts boxes into a grid of cells, each of which lists pointers to the entities that touch it.
 * Coordinates become whole units counted from the field's near corner, and a shift turns units
 * into cell indexes. A move relists an entity only when its cells change, then raises the boundary
 * event if the box is not within the field. Entities know their world and leave it when they are
 * destroyed.
 */
#include "game/battle/collision_world.h"

#include <algorithm>
#include <cstdint>

#include "engine/math/lanes.h"
#include "game/battle/collision_gizmo.h"

namespace halvek {
namespace {

constexpr int kLastStamp = 0x10000;

int CountSegments(float length, float scale, int shift) {
    // A length of 100 at scale 10 is 1000 units; a shift of 6 makes that 15.6 cells, rounded up to
    // 16. Even an empty field gets one cell.
    return std::max(CeilToInt(std::ldexp(length * scale, -shift)), 1);
}

using IntLanes = std::int32_t __attribute__((vector_size(4 * sizeof(std::int32_t))));

/// As `ToInt` of each lane. Values well inside the integers, as every box on the field is, are truncated
/// together.
IntLanes ToInts(Lanes values) {
    constexpr float kLimit = 2147483648.0f;
    // A lane that passes has all its bits set, so the joint `&` is nonzero only if all four pass.
    // NaN fails both comparisons and is converted lane by lane.
    const IntLanes inside = (values > -kLimit) & (values < kLimit);
    if ((inside[0] & inside[1] & inside[2] & inside[3]) != 0)
        return __builtin_convertvector(values, IntLanes);
    return IntLanes{ToInt(values[0]), ToInt(values[1]), ToInt(values[2]), ToInt(values[3])};
}

bool CoverSameSegments(const CollisionBounds& a, const CollisionBounds& b) {
    return a.SmX0 == b.SmX0 && a.SmY0 == b.SmY0 && a.SmX1 == b.SmX1 && a.SmY1 == b.SmY1;
}

} // namespace

CollisionWorld::Entity::~Entity() {
    // Otherwise the cells would keep a pointer to a dead entity.
    if (_world) _world->Destroy(*this);
}

void CollisionWorld::Entity::SetEnable(bool enable) {
    // Repeating a state changes nothing; a second enable would otherwise list the entity twice in
    // each cell.
    if (std::exchange(_enabled, enable) == enable || !_world) return;
    enable ? _world->List(*this) : _world->Unlist(*this);
}

CollisionWorld::CollisionWorld(float x0, float y0, float x1, float y1, float segmentScale, int segmentShift)
    : _realRect(Rect::FromCorners({x0, y0}, {x1, y1})),
      _segmentScale(segmentScale),
      _segmentOffsetX(-x0),
      _segmentOffsetY(-y0),
      _segmentShift(segmentShift),
      _x1(ToInt((x1 - x0) * segmentScale)),
      _y1(ToInt((y1 - y0) * segmentScale)),
      _segmentCountX(CountSegments(x1 - x0, segmentScale, segmentShift)),
      _segmentCountY(CountSegments(y1 - y0, segmentScale, segmentShift)),
      _segments(_segmentCountX * _segmentCountY) {}

CollisionBounds CollisionWorld::GetSegmentBound(float left, float bottom, float right, float top) const {
    // The four edges side by side: each lane adds, scales and truncates as the lone value would.
    const Lanes offsets{_segmentOffsetX, _segmentOffsetY, _segmentOffsetX, _segmentOffsetY};
    // The offsets are the negated near corner. With x0 at -50, scale 10 and shift 6, a left edge
    // of -17 gives 330 units and cell 5.
    const Lanes scaled = (offsets + Lanes{left, bottom, right, top}) * _segmentScale;
    const IntLanes units = ToInts(scaled);
    const IntLanes zero{};
    const IntLanes last{_segmentCountX - 1, _segmentCountY - 1, _segmentCountX - 1, _segmentCountY - 1};
    const IntLanes shifted = units >> _segmentShift;
    // Units left of the field stay negative through the shift, so -5 becomes cell -1 and is
    // clamped to 0. Boxes outside the field thus stay listed in the edge cells, while the
    // unclamped units still show that they are outside.
    const IntLanes cells = shifted < zero ? zero : shifted > last ? last : shifted;
    return {units[0], units[1], units[2], units[3], cells[0], cells[1], cells[2], cells[3]};
}

CollisionBounds CollisionWorld::GetSegmentBounds(const CollisionInfo& info) const {
    const float halfWidth = info.Width * 0.5f;
    const float halfHeight = info.Height * 0.5f;
    return GetSegmentBound(info.X - halfWidth, info.Y - halfHeight, info.X + halfWidth, info.Y + halfHeight);
}

template <class Visit>
void CollisionWorld::ForEachSegment(const CollisionBounds& bounds, Visit visit) {
    for (int sy = bounds.SmY0; sy <= bounds.SmY1; ++sy) {
        // Cells lie row by row and both ends count: with 16 columns, column 2 of row 1 is index
        // 18.
        for (int sx = bounds.SmX0; sx <= bounds.SmX1; ++sx) visit(_segments[sx + sy * _segmentCountX]);
    }
}

void CollisionWorld::List(Entity& e) {
    // While it was out of the cells the stamps may have wrapped without it.
    e.HitCache = 0;
    ForEachSegment(e.Info.Bounds, [&](Segment& segment) { segment.Entities.push_back(&e); });
}

void CollisionWorld::Unlist(Entity& e) {
    // An entity is listed once in each of its cells, so the search can stop at it, and the rest close up in
    // one move.
    ForEachSegment(e.Info.Bounds, [&](Segment& segment) {
        std::vector<Entity*>& entities = segment.Entities;
        if (const auto at = std::ranges::find(entities, &e); at != entities.end()) entities.erase(at);
    });
}

void CollisionWorld::Create(Entity& e) {
    e._world = this;
    // Must come before `List`, which takes the cells from these bounds.
    e.Info.Bounds = GetSegmentBounds(e.Info);
    List(e);
    ++_entityCount;
}

void CollisionWorld::Destroy(Entity& e) {
    // Makes a second call harmless: the first one clears the world, so the count drops once.
    if (e._world != this) return;
    if (e._enabled) Unlist(e);
    e._world = {};
    --_entityCount;
}

inline void CollisionWorld::UpdateSegment(Entity& e) {
    const CollisionBounds bounds = GetSegmentBounds(e.Info);
    const bool relist = e._enabled && !CoverSameSegments(bounds, e.Info.Bounds);
    // `Unlist` needs the old bounds to find the cells and `List` the new ones, so the assignment
    // stands between them. It runs even without a relist, since the units can change within the
    // same cells.
    if (relist) Unlist(e);
    e.Info.Bounds = bounds;
    if (relist) List(e);
}

void CollisionWorld::SetPosition(Entity& e, float x, float y) {
    e.Info.X = x;
    e.Info.Y = y;
    UpdateSegment(e);
    // Raised last, when the box is already in its new cells, so a listener that moves or destroys
    // it finds the lists in order.
    if (e._enabled && !Contains(e.Info.Bounds)) RaiseBoundary(e);
}

void CollisionWorld::RaiseBoundary(const Entity& e) const {
    using enum CollisionBoundaryDirection;
    const CollisionBounds& box = e.Info.Bounds;
    // One edge is reported per call, the first that matches: a box past both the left and lower
    // edges gives `Left`. `Up` needs no test, being what remains for a box that is not contained.
    e.OnHitBoundaryEvent.Call(e.Info.Go, box.X0 < 0 ? Left : box.Y0 < 0 ? Down : box.X1 > _x1 ? Right : Up);
}

void CollisionWorld::AdvanceStamp() {
    if (++_hitCache <= kLastStamp) return;
    // An old stamp would hide its entity from the query that is given the same number again.
    for (Segment& segment : _segments) {
        for (Entity* e : segment.Entities) e->HitCache = 0;
    }
    // Stamps run from 1 to 65536 and then start over, which leaves 0 to mean not yet stamped.
    _hitCache = 1;
}

Ref<CollisionGizmo> CollisionWorld::CreateGizmo(bool isDrawRegion, Color drawColor) {
    const Ref<CollisionGizmo> gizmo = Object::Create("Gizmo")->AddComponent<CollisionGizmo>();
    gizmo->object().SetLayer(RenderLayer::VeryVeryNear);
    gizmo->World = this;
    gizmo->DrawColor = drawColor;
    gizmo->IsDrawRegion = isDrawRegion;
    gizmo->CollisionRegion = _realRect;
    gizmo->SliceCountX = _segmentCountX;
    gizmo->SliceCountY = _segmentCountY;
    return gizmo;
}

} // namespace halvek
