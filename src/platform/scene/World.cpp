/*
 * Drives each frame in a fixed order: starts, updates, delayed calls, routines, tweens and
 * animators, then late updates, freeing and a requested scene load. A component comes in through
 * enlist, is refreshed when the outermost assembly ends, and must be started by runStarts before
 * runHook calls it. What is destroyed waits in the graveyard until freeDestroyed, which also
 * sweeps the dead references out of the lists.
 */
#include "platform/scene/World.h"

#include "platform/core/Log.h"
#include "platform/motion/Animator.h"
#include "platform/scene/Collider.h"
#include "platform/scene/Scenes.h"

#include <stdexcept>

namespace {

World* currentWorld = nullptr;

template <class T>
void dropDead(std::vector<Ref<T>>& refs) {
    std::erase_if(refs, [](const Ref<T>& each) { return !each; });
}

} // namespace

World::World() {
    currentWorld = this;
}

World::~World() {
    clear();
    // The helpers that these keep alive may still reach for the world as they go.
    delayedCalls.cancelIf([](const DelayedCalls::Call&) { return true; });
    // The old value is destroyed after the member already holds an empty one, so a destructor that
    // reaches for it finds a usable object.
    std::exchange(tweens, {});
    std::exchange(routines, {});
    sceneLoaded.clear();
    clear();
    currentWorld = nullptr;
}

World& World::current() {
    if (!currentWorld)
        throw std::logic_error("no engine is running");
    return *currentWorld;
}

void World::step() {
    runStarts();
    runHook(updating_, &Component::update);
    delayedCalls.run();
    routines.run(false);
    tweens.run();
    for (std::size_t i = 0, count = animators.size(); i < count; ++i)
        if (Animator* animator = animators[i]; animator && animator->isActiveAndEnabled())
            animator->advance();
    // Components made during the updates start here, in time for this frame's late update; their
    // first update comes in the next frame.
    runStarts();
    runHook(lateUpdating_, &Component::lateUpdate);
    routines.run(true);
    freeDestroyed();
    // Emptied before the load, so a scene that asks for another while it is built or started keeps
    // that request for the next frame.
    if (const auto name = std::exchange(nextScene, std::nullopt))
        loadScene(*name);
}

void World::clear() {
    destroyRoots(true);
    freeDestroyed();
}

void World::endAssembly() {
    if (--assemblyDepth_ > 0)
        return;
    for (const Ref<Component>& component : std::exchange(unassembled_, {})) {
        if (Component* living = component) {
            living->assembled_ = true;
            living->refresh();
        }
    }
}

void World::enlist(Component& component, bool updates, bool lateUpdates) {
    // Outside any other assembly, its end at the return brings the component to life. Inside one,
    // the depth only falls from 2 to 1 and the component waits.
    const Assembly assembly;
    unassembled_.emplace_back(component);
    if (updates)
        updating_.emplace_back(component);
    if (lateUpdates)
        lateUpdating_.emplace_back(component);
}

void World::runStarts() {
    // A start may queue further components, so this repeats until none is left.
    while (!unstarted_.empty()) {
        for (const Ref<Component>& each : std::exchange(unstarted_, {})) {
            if (Component* component = each; component && component->running_ && !component->started_) {
                component->started_ = true;
                component->start();
            }
        }
    }
}

void World::runHook(const Components& components, void (Component::*hook)()) {
    // The count is fixed first: with five components, one appended by a hook is not visited in
    // this pass. Indexing stays valid when the vector grows.
    for (std::size_t i = 0, count = components.size(); i < count; ++i)
        if (Component* component = components[i]; component && component->running_ && component->started_)
            (component->*hook)();
}

void World::destroyRoots(bool persistentToo) {
    // The newest go first, so what they were built on is still there. A goodbye may itself make an object.
    const auto goes = [persistentToo](const auto& root) { return persistentToo || !root->persistent_; };
    // Searches afresh each time, since destroy() may change the roots.
    for (;;) {
        const auto last = std::find_if(roots.rbegin(), roots.rend(), goes);
        if (last == roots.rend())
            return;
        (*last)->destroy();
    }
}

void World::freeDestroyed() {
    if (graveyard_.empty())
        return;
    // Destructors may bury more, which land in the fresh list and go in the next turn.
    while (!graveyard_.empty())
        std::exchange(graveyard_, {});
    dropDead(updating_);
    dropDead(lateUpdating_);
    dropDead(animators);
    dropDead(colliders);
}

void World::loadScene(const std::string& name) {
    const auto scene = scenes.find(name);
    if (scene == scenes.end()) {
        Log::error("there is no scene named {}", name);
        return;
    }
    destroyRoots(false);
    delayedCalls.cancelIf([](const DelayedCalls::Call& call) { return !call.callback; });
    freeDestroyed();
    activeScene = name;
    {
        const Assembly assembly;
        scene->second();
    }
    sceneLoaded(name);
    // Started at once, so that no frame shows the scene half set up.
    runStarts();
}

namespace Scenes {

void add(std::string name, std::function<void()> build) {
    World::current().scenes[std::move(name)] = std::move(build);
}

void load(std::string name) {
    World::current().nextScene = std::move(name);
}

const std::string& activeName() {
    return World::current().activeScene;
}

Event<const std::string&>& loaded() {
    return World::current().sceneLoaded;
}

} // namespace Scenes
