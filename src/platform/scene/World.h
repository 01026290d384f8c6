#pragma once

#include "platform/motion/DelayedCalls.h"
#include "platform/motion/Routines.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/SceneObject.h"

class Animator;
class Collider;

/// The objects of one run and the lists that drive them. Only the engine layer uses it.
class World {
public:
    World();
    World(const World&) = delete;
    ~World();

    static World& current();

    /// A frame, from the starts to the scene load.
    void step();
    /// Destroys every object, the persistent ones too.
    void clear();

    void beginAssembly() { ++assemblyDepth_; }
    void endAssembly();
    void enlist(Component& component, bool updates, bool lateUpdates);
    void startLater(Component& component) { unstarted_.emplace_back(component); }
    /// Frees it at the end of the frame.
    void bury(std::unique_ptr<Object> object) { graveyard_.push_back(std::move(object)); }

    std::vector<std::unique_ptr<SceneObject>> roots;
    DelayedCalls delayedCalls;
    Routines routines;
    Tweens tweens;
    std::vector<Ref<Animator>> animators;
    std::vector<Ref<Collider>> colliders;
    Ref<Camera> mainCamera;

    std::map<std::string, std::function<void()>> scenes;
    std::string activeScene;
    std::optional<std::string> nextScene;
    Event<const std::string&> sceneLoaded;

private:
    using Components = std::vector<Ref<Component>>;

    void runStarts();
    static void runHook(const Components& components, void (Component::*hook)());
    void destroyRoots(bool persistentToo);
    void freeDestroyed();
    void loadScene(const std::string& name);

    int assemblyDepth_ = 0;
    Components unassembled_;
    Components unstarted_;
    Components updating_;
    Components lateUpdating_;
    std::vector<std::unique_ptr<Object>> graveyard_;
};
