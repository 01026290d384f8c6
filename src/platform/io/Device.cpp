/*
 * Lets only web addresses through to the browser, and makes a random id on first use, which the
 * settings keep for later calls.
 */
#include "platform/io/Device.h"

#include "platform/io/Http.h"
#include "platform/io/SettingsStore.h"

void Device::openUrl(const std::string& url) {
    if (isWebAddress(url))
        openBrowser(url);
}

std::string deviceUniqueId() {
    constexpr const char* key = "deviceId";
    std::string id = settingsStore().getString(key);
    if (id.empty()) {
        id = device().newRandomId();
        settingsStore().setString(key, id);
    }
    return id;
}

std::string App::identifier() {
    return "example.bonbontrail";
}

std::string App::version() {
    return MATCH3_VERSION;
}
