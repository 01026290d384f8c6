#pragma once

#include <stdexcept>

/// A menu was handed another menu's record. MenuManager::AddMenu catches it and opens nothing.
struct WrongMenuParams : std::logic_error {
    WrongMenuParams() : std::logic_error("wrong parameter record") {}
};

/// The base of every menu's parameter record; by itself it means "no parameters". A record lasts only for the call
/// of Init, so a menu copies what it keeps.
struct MenuParams {
    virtual ~MenuParams() = default;

    /// The first line of an Init: `const auto& params = param.as<AlertMenuParams>();`
    template <class Record>
    const Record& as() const {
        const auto* record = dynamic_cast<const Record*>(this);
        if (!record)
            throw WrongMenuParams();
        return *record;
    }
};
