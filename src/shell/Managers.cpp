/*
 * Keeps one list of managers by role name, on a persistent object made by the first instance()
 * call. Both SetManager forms go through store, which replaces an entry of the same name.
 */
#include "shell/Managers.h"

namespace {
Ref<Managers> registry;
}

Managers& Managers::instance() {
    if (!registry) {
        SceneObject& object = SceneObject::create("Managers");
        object.makePersistent();
        registry = object.add<Managers>();
    }
    return *registry;
}

bool Managers::init() {
    return registry;
}

void Managers::SetManager(const std::string& type, std::shared_ptr<Object> manager) {
    // The entry shares ownership here; a component's entry owns nothing, as its scene object does.
    store({type, manager.get(), manager});
}

void Managers::SetManager(const std::string& type, Component& manager) {
    manager.object().setParent(&object());
    store({type, manager, nullptr});
}

Object* Managers::find(std::string_view type) const {
    const auto entry = std::ranges::find(managers, type, &Entry::type);
    return entry == managers.end() ? nullptr : entry->manager.get();
}

void Managers::store(Entry entry) {
    const auto place = std::ranges::find(managers, entry.type, &Entry::type);
    if (place == managers.end()) {
        managers.push_back(std::move(entry));
        return;
    }
    // After the swap entry holds the old manager, so lookups already find the new one while the
    // old is taken down. Registering the same component again must not destroy it.
    std::swap(*place, entry);
    // Left alone, a replaced component would go on counting and listening beside its successor.
    if (auto* replaced = dynamic_cast<Component*>(entry.manager.get()); replaced && replaced != place->manager)
        replaced->object().destroy();
}
