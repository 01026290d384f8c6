#pragma once

#include "platform/core/Object.h"

#include <array>
#include <cstring>
#include <functional>

/// Whose a callback, tween or delayed call is. It is dropped when a scene object or a manager dies; it keeps a Helper
/// alive.
class Owner {
public:
    template <class T>
    Owner(T* owner) {
        if constexpr (std::is_base_of_v<Helper, T>)
            bind(*owner, true);
        else if constexpr (std::is_base_of_v<Object, T>)
            bind(*owner);
        else
            bind(dynamic_cast<Object&>(*owner));
    }

    /// For code that outlives the call by construction: static functions and tests.
    static Owner none() { return {}; }

    bool isAlive() const { return !address_ || object_; }
    const Object* address() const { return address_; }

    /// Holds a Helper for the length of a call; null for any other owner.
    std::shared_ptr<Helper> pin() const { return helper_.lock(); }

private:
    template <class T>
    friend struct Weak;

    Owner() = default;
    void bind(Object& object);
    void bind(Helper& helper, bool keepAlive);

    const Object* address_ = nullptr;
    Ref<Object> object_;
    std::weak_ptr<Helper> helper_;
    std::shared_ptr<Helper> keptAlive_;
};

template <class T>
struct Weak {
    T* target;

    T& operator*() const { return *target; }
    operator Owner() const {
        Owner owner;
        owner.bind(*target, false);
        return owner;
    }
};

/// Binds a Helper without keeping it alive: for the event bus, and for what the helper itself holds.
template <class T>
Weak<T> weak(T* helper) {
    return {helper};
}

/// Tells one member function from another.
struct MethodId {
    std::array<char, 2 * sizeof(void*)> bytes{};

    template <class Method>
    static MethodId of(Method method) {
        static_assert(sizeof method == sizeof bytes);
        MethodId id;
        std::memcpy(id.bytes.data(), &method, sizeof method);
        return id;
    }
    bool operator==(const MethodId&) const = default;
};

/// A function with an owner: `{this, &Menu::Close}` or `{this, [this](int id) { ... }}`. The function may also take
/// no arguments at all. Calling an empty callback, or one whose owner has died, does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Holder, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(const Holder& holder, Method method) {
        auto* target = &*holder;
        auto call = [target, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, decltype(target), Args...>)
                (target->*method)(std::forward<Args>(args)...);
            else
                (target->*method)();
        };
        if constexpr (std::is_convertible_v<Holder, Owner>)
            bound_ = std::make_shared<const Bound>(Bound{holder, MethodId::of(method), call});
        else
            bound_ = std::make_shared<const Bound>(Bound{target, MethodId::of(method), call});
    }

    template <class Function>
    requires(!std::is_member_function_pointer_v<Function>) Callback(Owner owner, Function function) {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            bound_ = std::make_shared<const Bound>(Bound{std::move(owner), {}, std::move(function)});
        } else {
            auto call = [inner = std::move(function)](Args...) mutable { inner(); };
            bound_ = std::make_shared<const Bound>(Bound{std::move(owner), {}, std::move(call)});
        }
    }

    /// Whether a call would reach anyone.
    explicit operator bool() const { return bound_ && bound_->owner.isAlive(); }

    void operator()(Args... args) const {
        if (*this) {
            const auto bound = bound_; // the callback may replace itself
            const auto pinned = bound->owner.pin();
            bound->function(std::forward<Args>(args)...);
        }
    }

    bool belongsTo(const Object* owner) const { return bound_ && bound_->owner.address() == owner; }
    bool is(const Object* owner, const MethodId& method) const { return belongsTo(owner) && bound_->method == method; }

private:
    struct Bound {
        Owner owner;
        MethodId method;
        std::function<void(Args...)> function;
    };

    std::shared_ptr<const Bound> bound_;
};

/// A callback that nobody owns and that is never dropped: for static functions and tests.
template <class... Args, class Function>
Callback<Args...> unowned(Function function) {
    return {Owner::none(), std::move(function)};
}

using OnComplete = Callback<>;
