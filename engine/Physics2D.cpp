/*
 * Answers which colliders lie under a world point. All four queries go through CollectHits, which
 * walks the objects, tests their colliders and sorts the hits topmost first; the single-result
 * queries take the front of that list. Nothing is cached, so each query walks the tree again.
 */
#include "engine/Physics2D.h"

#include <algorithm>

#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"

namespace engine {
namespace {

struct Hit {
    Collider2D* collider;
    int sortingOrder;
    float z;
    int treeIndex;
};

std::vector<Hit> CollectHits(Vector2 world) {
    std::vector<Hit> hits;
    // Counts visited objects, not hits, so two colliders on one object share an index.
    int index = 0;
    GameObject::ForEachObject(false, [&](GameObject& go) {
        ++index;
        for (const auto& c : go.components()) {
            auto* collider = dynamic_cast<Collider2D*>(c.get());
            if (!collider || !collider->enabled() || !collider->OverlapPoint(world)) continue;
            const SpriteRenderer* sprite = go.GetComponent<SpriteRenderer>();
            // An object without a sprite renderer ranks as sorting order 0.
            hits.push_back({collider, sprite ? sprite->sortingOrder() : 0,
                            go.transform()->position().z, index});
        }
        return true;
    });
    // Order 5 beats order 0 at any depth; at equal order z = -1 comes before z = 2. The sort is
    // stable, so colliders of one object keep their component order.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        if (a.z != b.z) return a.z < b.z;
        return a.treeIndex > b.treeIndex;
    });
    return hits;
}

}  // namespace

Collider2D* Physics2D::OverlapPoint(Vector2 world) {
    std::vector<Hit> hits = CollectHits(world);
    return hits.empty() ? nullptr : hits.front().collider;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 world) {
    std::vector<Collider2D*> result;
    for (const Hit& hit : CollectHits(world)) result.push_back(hit.collider);
    return result;
}

RaycastHit2D Physics2D::Raycast(Vector2 world) {
    // A miss still carries the point; only the null collider marks it.
    return {OverlapPoint(world), world};
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 world) {
    std::vector<RaycastHit2D> result;
    for (const Hit& hit : CollectHits(world)) result.push_back({hit.collider, world});
    return result;
}

}  // namespace engine
