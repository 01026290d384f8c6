#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace detail {
/// Outlives an Object for as long as a Ref still asks about it.
struct Life {
    int holders = 1;
    bool alive = true;
};

[[noreturn]] void failOnNullRef(const char* typeName);
} // namespace detail

/// Anything that can own callbacks and be watched through a Ref: scene objects, components, managers, helpers.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    bool isAlive() const { return life_->alive; }

protected:
    /// From now on every Ref to this object reads null, though its memory is still there.
    void markDead() { life_->alive = false; }

private:
    template <class T>
    friend class Ref;

    detail::Life* life_ = new detail::Life;
};

/// An object that lives only through callbacks. Make it with std::make_shared. Every callback bound to it keeps it
/// alive (so bind none in its constructor), unless it was bound with weak(this).
class Helper : public Object, public std::enable_shared_from_this<Helper> {};

/// A weak pointer that reads null once its target is destroyed. T is an Object, or an interface of one.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), life_(lifeOf(target)) { retain(); }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}
    Ref(const Ref& other) : target_(other.target_), life_(other.life_) { retain(); }
    Ref(Ref&& other) noexcept
        : target_(std::exchange(other.target_, nullptr)), life_(std::exchange(other.life_, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(target_, other.target_);
        std::swap(life_, other.life_);
        return *this;
    }
    ~Ref() {
        if (life_ && --life_->holders == 0)
            delete life_;
    }

    T* get() const { return life_ && life_->alive ? target_ : nullptr; }
    operator T*() const { return get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = get();
        if (!target)
            detail::failOnNullRef(typeid(T*).name());
        return target;
    }

private:
    static detail::Life* lifeOf(T* target) {
        if (!target)
            return nullptr;
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<const Object*>(target)->life_;
        else
            return dynamic_cast<const Object&>(*target).life_;
    }

    void retain() {
        if (life_)
            ++life_->holders;
    }

    T* target_ = nullptr;
    detail::Life* life_ = nullptr;
};
