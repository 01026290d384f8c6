#include "platform/io/DataFolder.h"

#include "platform/core/Json.h"
#include "platform/core/Log.h"

// A change of several files is first written, as a whole, to a journal. From then on it counts as made: reads see it,
// and it is copied into the files now or, failing that, before the next change or at the next launch.

namespace {

const std::string JOURNAL = "journal";

std::string encode(const DataFolder::Files& files) {
    Json journal = Json::object();
    for (const auto& [name, bytes] : files) {
        journal[name] = Json::binary({bytes.begin(), bytes.end()});
    }
    std::string packed;
    Json::to_cbor(journal, packed);
    return packed;
}

std::optional<DataFolder::Files> decode(const std::string& packed) {
    const Json journal = Json::from_cbor(packed, true, false);
    if (!journal.is_object()) {
        return std::nullopt;
    }
    DataFolder::Files files;
    for (const auto& [name, bytes] : journal.items()) {
        if (!bytes.is_binary()) {
            return std::nullopt;
        }
        files[name].assign(bytes.get_binary().begin(), bytes.get_binary().end());
    }
    return files;
}

} // namespace

DataFolder::DataFolder(FileSystem& files) : files_(files) {
    if (const auto packed = files_.read(JOURNAL)) {
        if (auto changes = decode(*packed)) {
            journal_ = std::move(*changes);
            finishJournal();
        } else {
            setAside(JOURNAL);
        }
    }
}

bool DataFolder::exists(const std::string& name) {
    return journal_.contains(name) || files_.exists(name);
}

std::optional<std::string> DataFolder::read(const std::string& name) {
    const auto pending = journal_.find(name);
    return pending == journal_.end() ? files_.read(name) : pending->second;
}

bool DataFolder::replace(const std::string& name, std::string bytes) {
    Files change;
    change[name] = std::move(bytes);
    return replaceTogether(std::move(change));
}

bool DataFolder::replaceTogether(Files changes) {
    std::erase_if(changes, [this](const auto& change) { return read(change.first) == change.second; });
    if (changes.empty()) {
        return true;
    }
    const bool alone = changes.size() == 1;
    const auto& [name, bytes] = *changes.begin();
    if (!finishJournal() || !(alone ? writeAtomically(name, bytes) : writeAtomically(JOURNAL, encode(changes)))) {
        Log::error("could not save {}{}", name, alone ? "" : " and the files that go with it");
        return false;
    }
    // The rename has happened whether or not this succeeds.
    files_.sync();
    if (!alone) {
        journal_ = std::move(changes);
        finishJournal();
    }
    return true;
}

bool DataFolder::remove(const std::string& name) {
    return finishJournal() && files_.remove(name) && files_.sync();
}

bool DataFolder::setAside(const std::string& name) {
    const std::string aside = freeNameFor(name);
    Log::warning("{} is damaged; keeping it as {}", name, aside);
    return finishJournal() && files_.rename(name, aside) && files_.sync();
}

bool DataFolder::copyAside(const std::string& name) {
    const auto bytes = read(name);
    return bytes && writeAtomically(freeNameFor(name), *bytes) && files_.sync();
}

bool DataFolder::writeAtomically(const std::string& name, std::string_view bytes) {
    const std::string temporary = name + ".tmp";
    if (files_.write(temporary, bytes) && files_.rename(temporary, name)) {
        return true;
    }
    files_.remove(temporary);
    return false;
}

bool DataFolder::finishJournal() {
    if (journal_.empty()) {
        return true;
    }
    for (const auto& [name, bytes] : journal_) {
        if (!writeAtomically(name, bytes)) {
            return false;
        }
    }
    if (!files_.sync() || !files_.remove(JOURNAL) || !files_.sync()) {
        return false;
    }
    journal_.clear();
    return true;
}

std::string DataFolder::freeNameFor(const std::string& name) {
    std::string candidate = name + ".damaged";
    for (int number = 2; files_.exists(candidate); ++number) {
        candidate = fmt::format("{}.damaged{}", name, number);
    }
    return candidate;
}
