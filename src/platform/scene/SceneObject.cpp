/*
 * Holds the scene tree and its transforms. Parents own their children and the world owns the
 * roots, so moving or destroying an object means taking its unique_ptr out of one list and handing
 * it on. Whether an object is active in the hierarchy is stored and pushed down on a change, while
 * world transforms are worked out by climbing the parents on each call. Destroyed objects are
 * retired, marked dead and then passed to the world.
 */
#include "platform/scene/SceneObject.h"

#include "platform/scene/Camera.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"

namespace {

using Objects = std::vector<std::unique_ptr<SceneObject>>;

/// Depth first, until `visit` answers true.
template <class Visit>
SceneObject* search(const Objects& objects, Objects SceneObject::*children, bool includeInactive, const Visit& visit) {
    for (const auto& object : objects) {
        // Skipping an inactive object skips everything below it too.
        if (!includeInactive && !object->activeSelf())
            continue;
        if (visit(*object))
            return object.get();
        if (SceneObject* found = search((*object).*children, children, includeInactive, visit))
            return found;
    }
    return nullptr;
}

} // namespace

// The pair brackets a scope, so the assembly is ended even when the scope is left early.
Assembly::Assembly() {
    World::current().beginAssembly();
}

Assembly::~Assembly() {
    World::current().endAssembly();
}

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::create(std::string objectName) {
    return *World::current().roots.emplace_back(new SceneObject(std::move(objectName)));
}

SceneObject& SceneObject::addChild(std::string childName, Vec3 position) {
    SceneObject& child = *children_.emplace_back(new SceneObject(std::move(childName)));
    child.parent_ = this;
    // A new child has no components to tell, so the parent's flag is simply copied.
    child.activeInHierarchy_ = activeInHierarchy_;
    child.localPosition_ = position;
    return child;
}

SceneObject* SceneObject::find(std::string_view objectName) {
    return search(World::current().roots, &SceneObject::children_, false,
                  [objectName](const SceneObject& each) { return each.name == objectName; });
}

SceneObject* SceneObject::findWithTag(std::string_view objectTag) {
    return search(World::current().roots, &SceneObject::children_, false,
                  [objectTag](const SceneObject& each) { return each.tag == objectTag; });
}

std::vector<SceneObject*> SceneObject::findAllWithTag(std::string_view objectTag) {
    std::vector<SceneObject*> found;
    // The visitor answers false for every object, which keeps the search going through the whole
    // active tree.
    search(World::current().roots, &SceneObject::children_, false, [&](SceneObject& each) {
        if (each.tag == objectTag)
            found.push_back(&each);
        return false;
    });
    return found;
}

SceneObject* SceneObject::findChild(std::string_view childName) const {
    return search(children_, &SceneObject::children_, true,
                  [childName](const SceneObject& each) { return each.name == childName; });
}

void SceneObject::destroy() {
    // Stops a second call, including one made by a callback of the retiring components below.
    if (std::exchange(dying_, true))
        return;
    // All callbacks run while the subtree is still linked and alive, so onDestroy can reach the
    // children.
    for (Component* component : getAllInChildren<Component>(true))
        component->retire();
    // Collected after the callbacks, so that objects they added below this one are marked dead as
    // well.
    std::vector<SceneObject*> doomed;
    collect(doomed);
    for (SceneObject* each : doomed) {
        each->dying_ = true;
        each->activeInHierarchy_ = false;
        each->markDead();
        for (const auto& component : each->components_) {
            component->running_ = false;
            component->markDead();
        }
    }
    World::current().bury(detach());
}

void SceneObject::destroyAfter(float delay) {
    delayCall(delay, {this, &SceneObject::destroy});
}

void SceneObject::destroyChildren() {
    // Loops over the snapshot from children(), since each destroy takes the child out of
    // `children_`.
    for (SceneObject* child : children())
        child->destroy();
}

void SceneObject::makePersistent() {
    persistent_ = true;
}

void SceneObject::setActive(bool active) {
    if (std::exchange(activeSelf_, active) != active)
        refreshActive();
}

void SceneObject::refreshActive() {
    const auto shouldBeActive = [](const SceneObject& object) {
        return object.isAlive() && object.activeSelf_ && (!object.parent_ || object.parent_->activeInHierarchy_);
    };
    // Often nothing changes: an object switched on under an inactive parent stays inactive, and so
    // does all below it.
    if (shouldBeActive(*this) == activeInHierarchy_)
        return;
    // Every flag is right before any component hears of the change.
    std::vector<SceneObject*> objects;
    // collect lists a parent before its children, so each object reads a parent flag that is
    // already up to date.
    collect(objects);
    for (SceneObject* each : objects)
        each->activeInHierarchy_ = shouldBeActive(*each);
    // Counts by index and reads the size anew, because a callback may add components and so move
    // the vector's storage.
    for (SceneObject* each : objects)
        for (std::size_t i = 0; i < each->components_.size(); ++i)
            each->components_[i]->refresh();
}

void SceneObject::attach(std::unique_ptr<Component> component, bool updates, bool lateUpdates) {
    Component& added = *components_.emplace_back(std::move(component));
    added.object_ = this;
    if (auto* canvas = dynamic_cast<Canvas*>(&added))
        canvas_ = canvas;
    // A component added to a dead object is still owned by it, but marked dead, so refresh never
    // wakes it.
    if (isAlive())
        World::current().enlist(added, updates, lateUpdates);
    else
        added.markDead();
}

void SceneObject::remove(Component& component) {
    component.retire();
    component.markDead();
    // Searched after retire, whose callbacks may have changed the list or already removed this
    // component.
    const auto found = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
    if (found != components_.end()) {
        canvas_ = canvas_ == &component ? nullptr : canvas_;
        World::current().bury(std::move(*found));
        components_.erase(found);
    }
}

void SceneObject::visitComponents(bool includeInactive, const std::function<void(Component&)>& visit) const {
    for (const auto& component : components_)
        visit(*component);
    for (const auto& child : children_)
        if (includeInactive || child->activeSelf_)
            child->visitComponents(includeInactive, visit);
}

void SceneObject::collect(std::vector<SceneObject*>& objects) {
    objects.push_back(this);
    for (const auto& child : children_)
        child->collect(objects);
}

Objects& SceneObject::siblings() {
    return parent_ ? parent_->children_ : World::current().roots;
}

std::unique_ptr<SceneObject> SceneObject::detach() {
    Objects& list = siblings();
    const auto place = std::ranges::find(list, this, &std::unique_ptr<SceneObject>::get);
    std::unique_ptr<SceneObject> self = std::move(*place);
    list.erase(place);
    return self;
}

void SceneObject::setParent(SceneObject* newParent, bool keepWorldTransform) {
    if (!isAlive() || newParent == parent_)
        return;
    // Joining a dead parent means sharing its fate.
    if (newParent && !newParent->isAlive()) {
        destroy();
        return;
    }
    const auto worldScale = [this] {
        const Mat4 matrix = worldMatrix();
        return Vec3(glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2]));
    };
    const Vec3 oldPosition = position();
    const Quat oldRotation = rotation();
    const Vec3 oldScale = worldScale();

    // detach looks in the old parent's list and siblings() below in the new one's, so `parent_`
    // has to change between the two.
    std::unique_ptr<SceneObject> self = detach();
    parent_ = newParent;
    // Persistence does not survive a move, not even one to the roots.
    persistent_ = false;
    siblings().push_back(std::move(self));

    if (keepWorldTransform) {
        setPosition(oldPosition);
        setRotation(oldRotation);
        // Measured under the new parent with the old local scale. A world scale of 2 that became 8
        // under a parent scaled by 4 multiplies the local scale of 2 by 2 / 8, giving 0.5 and so 2
        // again. An axis of zero length keeps its local scale.
        const Vec3 newScale = worldScale();
        for (int axis = 0; axis < 3; ++axis)
            localScale[axis] *= newScale[axis] > 0 ? oldScale[axis] / newScale[axis] : 1;
    }
    refreshActive();
}

std::vector<SceneObject*> SceneObject::children() const {
    std::vector<SceneObject*> snapshot;
    for (const auto& child : children_)
        snapshot.push_back(child.get());
    return snapshot;
}

void SceneObject::setSiblingIndex(int index) {
    if (isAlive()) {
        // The index counts the siblings without this object: in a, b, c, moving a to 1 gives b, a,
        // c. An index past the end puts it last.
        std::unique_ptr<SceneObject> self = detach();
        Objects& list = siblings();
        list.insert(list.begin() + std::clamp(index, 0, static_cast<int>(list.size())), std::move(self));
    }
}

Vec3 SceneObject::localPosition() const {
    // With a rect, x and y come from the anchor and its offset, and `localPosition_` supplies just
    // z.
    return rect_ ? Vec3(rect_->anchorPoint() + rect_->anchoredPosition, localPosition_.z) : localPosition_;
}

void SceneObject::setLocalPosition(Vec3 value) {
    localPosition_ = value;
    if (rect_)
        rect_->anchoredPosition = Vec2(value) - rect_->anchorPoint();
}

Vec3 SceneObject::position() const {
    return worldMatrix()[3];
}

void SceneObject::setPosition(Vec3 value) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(value) : value);
}

Quat SceneObject::rotation() const {
    return parent_ ? parent_->rotation() * glm::normalize(localRotation) : glm::normalize(localRotation);
}

void SceneObject::setRotation(Quat value) {
    // The conjugate undoes the parent's rotation only because rotation() returns a unit
    // quaternion.
    localRotation = parent_ ? glm::conjugate(parent_->rotation()) * value : value;
}

float SceneObject::angle() const {
    // The angle is that of the turned x axis, from -180 to 180 degrees, and leaves the parents'
    // rotation out.
    const Vec3 right = glm::normalize(localRotation) * Vec3(1, 0, 0);
    return glm::degrees(std::atan2(right.y, right.x));
}

void SceneObject::setAngle(float degrees) {
    localRotation = math::turn(degrees);
}

Vec3 SceneObject::transformPoint(Vec3 local) const {
    return worldMatrix() * glm::vec4(local, 1);
}

Vec3 SceneObject::inverseTransformPoint(Vec3 world) const {
    const Mat4 matrix = worldMatrix();
    glm::mat3 axes(matrix);
    // An axis scaled to nothing has no inverse; any point along it will do.
    for (int axis = 0; axis < 3; ++axis)
        if (glm::length(axes[axis]) < 1e-9f)
            axes[axis][axis] = 1;
    return glm::inverse(axes) * (world - Vec3(matrix[3]));
}

Mat4 SceneObject::localMatrix() const {
    Mat4 matrix = localRotation == Quat() ? Mat4() : glm::mat4_cast(glm::normalize(localRotation));
    // Scaling the rotation's columns makes a point be scaled first, then turned, then moved.
    for (int axis = 0; axis < 3; ++axis)
        matrix[axis] *= localScale[axis];
    matrix[3] = glm::vec4(localPosition(), 1);
    return matrix;
}

Mat4 SceneObject::worldMatrix() const {
    // A root canvas takes its place from rootMatrix, so its own local transform and its parents'
    // do not count.
    if (canvas_ && canvas_->isRoot())
        return canvas_->rootMatrix();
    return parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix();
}

Vec2 SceneObject::screenPosition() const {
    // The nearest `viewCamera` at or above this object wins, as it does in Stage's walk.
    const SceneObject* viewed = this;
    while (viewed && !viewed->viewCamera)
        viewed = viewed->parent_;
    return (viewed ? *viewed->viewCamera : Camera::main()).worldToScreen(position());
}

RectTransform& SceneObject::rect() {
    if (!rect_) {
        rect_ = std::make_unique<RectTransform>(*this);
        // Carries the position set so far over into the new rect's offset, so that asking for a
        // rect does not move the object.
        setLocalPosition(localPosition_);
    }
    return *rect_;
}
