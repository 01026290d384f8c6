/*
 * The object counts as one holder of its Life, so its destructor frees the Life only when no Ref
 * is left; otherwise the last Ref does.
 */
#include "platform/core/Object.h"

#include "platform/core/Log.h"

#include <cstdlib>

void detail::failOnNullRef(const char* typeName) {
    Log::error("an empty Ref was followed: {}", typeName);
    std::abort();
}

Object::~Object() {
    life_->alive = false;
    if (--life_->holders == 0)
        delete life_;
}
