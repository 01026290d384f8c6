#include "platform/core/Callback.h"

#include <stdexcept>

void Owner::bind(Object& object) {
    // A helper may arrive through an interface, which hides what it is.
    if (auto* helper = dynamic_cast<Helper*>(&object)) {
        bind(*helper, true);
        return;
    }
    address_ = &object;
    object_ = object;
}

void Owner::bind(Helper& helper, bool keepAlive) {
    address_ = &helper;
    object_ = helper;
    helper_ = helper.weak_from_this();
    if (keepAlive) {
        keptAlive_ = helper_.lock();
        if (!keptAlive_)
            throw std::logic_error("a Helper owns callbacks only once a shared_ptr owns it");
    }
}
