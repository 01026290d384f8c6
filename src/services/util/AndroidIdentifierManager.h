#pragma once

#include <string>

/// The device's ids for the login. Off Android both are empty.
namespace Korvane::NativeUtils::AndroidIdentifierManager {

std::string GetAndroidID();
std::string GetGoogleAID();

} // namespace Korvane::NativeUtils::AndroidIdentifierManager

namespace AndroidIdentifierManager = Korvane::NativeUtils::AndroidIdentifierManager;
