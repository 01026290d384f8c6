#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Json.h"

#include <vector>

/// Takes the value of one reply key. It may throw FormatError: that is logged, and the other keys are still taken.
using IResponsibleManagerFunction = Callback<const Json&>;

struct UpdateKey {
    std::string key;
    IResponsibleManagerFunction handler;
};
using UpdateKeys = std::vector<UpdateKey>;

/// A registered manager that follows some top-level keys of every successful reply, whoever sent the request.
class IResponsibleManager {
public:
    virtual ~IResponsibleManager() = default;

    /// For example `return {{"userData", {this, &UserDataManager::UpdateData}}};`
    virtual UpdateKeys updateKeys() = 0;
};
