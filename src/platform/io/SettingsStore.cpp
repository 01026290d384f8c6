/*
 * Holds all settings as one JSON object in memory, read from the data folder when the store is
 * made. Getters look only at that object, and the setters change it and raise a flag. Until save
 * finds the flag raised and writes the whole object, a change exists in memory only.
 */
#include "platform/io/SettingsStore.h"

#include "platform/io/DataFolder.h"

SettingsStore::SettingsStore(DataFolder& folder) : folder_(folder) {
    if (!folder_.exists(FILE_NAME))
        return;
    auto saved = parseJson(folder_.read(FILE_NAME).value_or(""));
    // An array or a bare number is valid JSON but can't hold keys, so it is set aside like broken
    // text and the store starts empty.
    if (saved && saved->is_object())
        values_ = std::move(*saved);
    else
        folder_.setAside(FILE_NAME);
}

bool SettingsStore::has(std::string_view key) const {
    return findMember(values_, key);
}

int SettingsStore::getInt(std::string_view key, int fallback) const {
    const Json& value = member(values_, key);
    return value.is_number_integer() ? value.get<int>() : fallback;
}

std::string SettingsStore::getString(std::string_view key, std::string fallback) const {
    const Json& value = member(values_, key);
    return value.is_string() ? value.get<std::string>() : std::move(fallback);
}

void SettingsStore::setInt(const std::string& key, int value) {
    values_[key] = value;
    changed_ = true;
}

void SettingsStore::setString(const std::string& key, std::string value) {
    values_[key] = std::move(value);
    changed_ = true;
}

void SettingsStore::remove(const std::string& key) {
    values_.erase(key);
    changed_ = true;
}

void SettingsStore::clear() {
    values_.clear();
    changed_ = true;
}

void SettingsStore::save() {
    // After a failure, the next change writes everything again.
    if (std::exchange(changed_, false))
        folder_.replace(FILE_NAME, toJsonText(values_));
}
