#pragma once

#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/scene/Component.h"

#include <string_view>
#include <vector>

class Camera;
class Canvas;
class RectTransform;

/// While one exists, new components do not awake: they all do, in order, when the outermost one ends. A function that
/// builds a template starts with `Assembly assembly;`, so that awake() finds every field wired. Scenes are built in
/// one.
class Assembly {
public:
    Assembly();
    Assembly(const Assembly&) = delete;
    ~Assembly();
};

/// A node of the scene: a name, a transform, components and children. x is right, y is up, z is away from the camera.
class SceneObject final : public Object {
public:
    /// A new root of the current scene.
    static SceneObject& create(std::string objectName);
    SceneObject& addChild(std::string childName, Vec3 position = {});
    ~SceneObject() override;

    /// The first active object of that name or tag, anywhere.
    static SceneObject* find(std::string_view objectName);
    static SceneObject* findWithTag(std::string_view objectTag);
    static std::vector<SceneObject*> findAllWithTag(std::string_view objectTag);

    /// Every Ref to it, its children and their components reads null at once; the memory goes at the end of the frame.
    void destroy();
    void destroyAfter(float delay);
    void destroyChildren();
    /// This root and its children survive scene loads.
    void makePersistent();

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // Components

    template <class T, class... Args>
    T& add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        constexpr bool skipsUpdate = requires {
            requires std::is_same_v<decltype(&T::update), void (Component::*)()>;
        };
        constexpr bool skipsLateUpdate = requires {
            requires std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>;
        };
        attach(std::move(component), !skipsUpdate, !skipsLateUpdate);
        return added;
    }
    void remove(Component& component);

    template <class T>
    T* get() const {
        for (const auto& component : components_)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    /// Here or in the nearest ancestor that has one.
    template <class T>
    T* getInParents() const {
        T* found = get<T>();
        return found || !parent_ ? found : parent_->getInParents<T>();
    }

    /// Here and below, depth first.
    template <class T>
    std::vector<T*> getAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        visitComponents(includeInactive, [&found](Component& component) {
            if (T* match = dynamic_cast<T*>(&component))
                found.push_back(match);
        });
        return found;
    }

    template <class T>
    T* getInChildren(bool includeInactive = false) const {
        const std::vector<T*> found = getAllInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }

    // Hierarchy

    SceneObject* parent() const { return parent_; }
    /// Null makes it a root of the scene.
    void setParent(SceneObject* newParent, bool keepWorldTransform = false);
    /// A snapshot, in drawing order.
    std::vector<SceneObject*> children() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    /// The first object of that name below this one, at any depth, active or not.
    SceneObject* findChild(std::string_view childName) const;
    void setSiblingIndex(int index);

    // Transform

    Vec3 localPosition() const;
    void setLocalPosition(Vec3 value);
    Vec3 position() const;
    void setPosition(Vec3 value);
    Quat rotation() const;
    void setRotation(Quat value);
    /// The local turn in the screen's plane: degrees, anticlockwise, in (-180, 180].
    float angle() const;
    void setAngle(float degrees);
    void setScale(float uniform) { localScale = Vec3(uniform); }
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    Mat4 localMatrix() const;
    Mat4 worldMatrix() const;

    /// Where it appears, in screen pixels.
    Vec2 screenPosition() const;

    /// Its box, when it is part of a user interface; an object without one gets a centred 100 x 100 box.
    RectTransform& rect();
    RectTransform* findRect() const { return rect_.get(); }

    std::string name;
    std::string tag;
    Vec3 localScale{1, 1, 1};
    Quat localRotation;
    /// Multiplies the alpha of all that is drawn here and below.
    float opacity = 1;
    /// A further scale that only drawing sees, so that a button's dip does not fight the game's tweens.
    float drawScale = 1;
    /// Draws this object and its children through another camera than the main one.
    Ref<Camera> viewCamera;

private:
    friend class Canvas;
    friend class RectTransform;
    friend class Stage;
    friend class World;

    explicit SceneObject(std::string objectName);
    void attach(std::unique_ptr<Component> component, bool updates, bool lateUpdates);
    void visitComponents(bool includeInactive, const std::function<void(Component&)>& visit) const;
    void collect(std::vector<SceneObject*>& objects);
    void refreshActive();
    std::vector<std::unique_ptr<SceneObject>>& siblings();
    std::unique_ptr<SceneObject> detach();

    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::unique_ptr<RectTransform> rect_;
    Canvas* canvas_ = nullptr;
    Vec3 localPosition_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    bool dying_ = false;
};
