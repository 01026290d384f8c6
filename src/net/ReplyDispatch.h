#pragma once

#include "platform/core/Json.h"

/// Hands each top-level key of a successful reply to the registered manager that declares it.
void RequestGateWay(const Json& response);
