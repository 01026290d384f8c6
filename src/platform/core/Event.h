#pragma once

#include "platform/core/Callback.h"

#include <algorithm>
#include <vector>

/// A list of callbacks, raised with `event(args...)`. A raise walks a snapshot in subscription order and skips dead
/// owners. A handler added twice runs twice, and a removal takes off one.
template <class... Args>
class Event {
public:
    using Handler = Callback<Args...>;

    /// `add(this, &Class::Method)`, `add(weak(this), &Class::Method)` or `add(this, lambda)`.
    template <class Holder, class Function>
    void add(const Holder& owner, Function function) {
        add(Handler(owner, std::move(function)));
    }

    void add(Handler handler) {
        if (handler) {
            auto& list = edit();
            std::erase_if(list, [](const Handler& each) { return !each; });
            list.push_back(std::move(handler));
        }
    }

    template <class Method>
    void remove(const Object* owner, Method method) {
        const MethodId id = MethodId::of(method);
        for (std::size_t i = handlers_ ? handlers_->size() : 0; i-- > 0;) {
            if ((*handlers_)[i].is(owner, id)) {
                auto& list = edit();
                const Handler removed = std::move(list[i]); // may be the last holder of a helper
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    /// Detach, then attach: the handler ends up last and is not doubled.
    template <class Holder, class Method>
    void reattach(const Holder& owner, Method method) {
        Handler handler(owner, method);
        remove(&*owner, method);
        add(std::move(handler));
    }

    /// Takes off every handler of `owner`, lambdas included.
    void removeAll(const Object* owner) {
        if (const auto before = handlers_)
            std::erase_if(edit(), [owner](const Handler& each) { return each.belongsTo(owner); });
    }

    void clear() { handlers_.reset(); }

    /// Whether anyone listens.
    explicit operator bool() const {
        return handlers_ &&
               std::any_of(handlers_->begin(), handlers_->end(), [](const Handler& each) { return !!each; });
    }

    void operator()(Args... args) const {
        if (const auto snapshot = handlers_)
            for (const Handler& handler : *snapshot)
                handler(args...);
    }

private:
    /// The list is copied only when a raise is walking it.
    std::vector<Handler>& edit() {
        if (!handlers_)
            handlers_ = std::make_shared<std::vector<Handler>>();
        else if (handlers_.use_count() > 1)
            handlers_ = std::make_shared<std::vector<Handler>>(*handlers_);
        return *handlers_;
    }

    std::shared_ptr<std::vector<Handler>> handlers_;
};
