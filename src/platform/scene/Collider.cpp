/*
 * Tests colliders against the finger by taking the screen point back through the main camera into
 * each object's local space, where the box is upright. Colliders join the world's list on awake;
 * allAt passes over empty entries.
 */
#include "platform/scene/Collider.h"

#include "platform/scene/Camera.h"
#include "platform/scene/World.h"

std::vector<Collider*> Collider::allAt(Vec2 screenPoint) {
    std::vector<Collider*> hits;
    for (Collider* collider : World::current().colliders)
        if (collider && collider->isActiveAndEnabled() && collider->contains(screenPoint))
            hits.push_back(collider);
    std::ranges::stable_sort(hits, {}, [screenPoint](const Collider* collider) {
        const Vec3 centre = Camera::main().worldToScreen(collider->object().transformPoint({collider->offset, 0}));
        return std::pair(centre.z, glm::distance(Vec2(centre), screenPoint));
    });
    return hits;
}

bool Collider::contains(Vec2 screenPoint) const {
    const Camera& camera = Camera::main();
    const Vec3 origin = object().position();
    // Points behind the camera have a plane position too, and inverseTransformPoint would patch a
    // zero scale, so both are turned away first.
    if (camera.worldToScreen(origin).z <= 0 || object().localScale.x == 0)
        return false;
    const Vec2 local = object().inverseTransformPoint(camera.screenToPlane(screenPoint, origin.z));
    return Rect{offset - size / 2.f, offset + size / 2.f}.contains(local);
}

void Collider::awake() {
    World::current().colliders.emplace_back(this);
}
