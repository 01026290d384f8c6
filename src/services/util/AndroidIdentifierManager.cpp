#include "services/util/AndroidIdentifierManager.h"

#include "platform/io/Device.h"

// The login knows a player by these ids alone, so they stay out of the log.
namespace Korvane::NativeUtils::AndroidIdentifierManager {

std::string GetAndroidID() {
    return device().isAndroid() ? device().androidId() : "";
}

std::string GetGoogleAID() {
    return device().isAndroid() ? device().advertisingId() : "";
}

} // namespace Korvane::NativeUtils::AndroidIdentifierManager
