#pragma once

#include "platform/scene/SceneObject.h"

#include <stdexcept>

namespace ManagerType {
constexpr const char* NETWORK_MANAGER = "network_manager";
constexpr const char* ERRORS_MANAGER = "errors_manager";
constexpr const char* USER_DATA_MANAGER = "user_data_manager";
constexpr const char* UI_MANAGER = "ui_manager";
constexpr const char* LEVEL_MANAGER = "level_manager";
constexpr const char* MENU_MANAGER = "menu_manager";
constexpr const char* STATISCTIC_MANAGER = "statictic_manager";
constexpr const char* GAME_PROGRESS_MANAGER = "game_progress_manager";
constexpr const char* BOOSTERS_MANAGER = "boosters_manager";
constexpr const char* PURCHASABLE_PACKAGE_MANAGER = "purchasable_package_manager";
constexpr const char* EPISODES_MANAGER = "episodes_manager";
constexpr const char* OFFER_MANAGER = "offer_manager";
constexpr const char* TUTORIAL_MANAGER = "tutorial_manager";
constexpr const char* POSTING_MANAGER = "posting_manager";
constexpr const char* EFFECTS_MANAGER = "effects_manager";
constexpr const char* COMICS_MANAGER = "comics_manager";
constexpr const char* QUESTS_MANAGER = "quests_manager";
constexpr const char* HIDDEN_QUEST_MANAGER = "hidden_quest_manager";
constexpr const char* AD_MANAGER = "ad_manager";
} // namespace ManagerType

/// The registry: the one object that serves each role, kept across scenes. A manager is a Component or any Object.
class Managers final : public Component {
public:
    /// Made on first use.
    static Managers& instance();
    /// Whether the registry exists; a scene that finds it false was started without start-up.
    static bool init();

    void SetManager(const std::string& type, std::shared_ptr<Object> manager);
    /// Takes the component's object under the registry. The object of a component that it replaces is destroyed.
    void SetManager(const std::string& type, Component& manager);

    /// Null when the name is not registered, or holds another class.
    template <class T = Object>
    T* GetManager(std::string_view type) const {
        return dynamic_cast<T*>(find(type));
    }

    /// The first manager that is a T.
    template <class T>
    T* GetManager() const {
        for (const Entry& entry : managers)
            if (T* found = dynamic_cast<T*>(entry.manager.get()))
                return found;
        return nullptr;
    }

private:
    struct Entry {
        std::string type;
        Ref<Object> manager;
        std::shared_ptr<Object> owned;
    };

    Object* find(std::string_view type) const;
    void store(Entry entry);

    std::vector<Entry> managers;
};

/// The registered manager of class (or interface) T, or null. It does not create the registry.
template <class T>
T* findManager() {
    return Managers::init() ? Managers::instance().GetManager<T>() : nullptr;
}

/// The same, for callers that run only after start-up has registered it.
template <class T>
T& manager() {
    T* found = findManager<T>();
    if (!found)
        throw std::logic_error(std::string("no manager is registered for ") + typeid(T).name());
    return *found;
}
