#include "platform/io/DataFolder.h"

#include "platform/core/Json.h"
#include "platform/core/Log.h"

// A change of several files is first written, as a whole, to a journal. From then on it counts as made: reads see it,
// and it is copied into the files now or, failing that, before the next change or at the next launch.

namespace {

const std::string JOURNAL = "journal";

std::string encode(const DataFolder::Files& files) {
    Json journal = Json::object();
    for (const auto& [name, bytes] : files)
        journal[name] = Json::binary({bytes.begin(), bytes.end()});
    std::string packed;
    Json::to_cbor(journal, packed);
    return packed;
}

/// A name that could not be written would hold up every later change.
bool isFileName(std::string_view name) {
    constexpr std::size_t MAX_LENGTH = 200;
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_' || c == '-'; };
    return !name.empty() && name.size() <= MAX_LENGTH && name[0] != '.' && name != JOURNAL &&
           std::ranges::all_of(name, isPlain);
}

/// Reads the little of CBOR that a journal is made of. The JSON library's reader would follow a damaged one into any
/// depth and any size.
class JournalReader {
public:
    explicit JournalReader(std::string_view packed) : rest_(packed) {}

    std::optional<DataFolder::Files> read() {
        const std::optional<std::uint64_t> count = header(MAP);
        DataFolder::Files files;
        for (std::uint64_t i = 0; count && i < *count; ++i) {
            const std::optional<std::string> name = run(TEXT);
            const std::optional<std::string> bytes = run(BYTES);
            if (!name || !bytes || !isFileName(*name))
                return std::nullopt;
            files[*name] = *bytes;
        }
        return count && rest_.empty() ? std::optional(std::move(files)) : std::nullopt;
    }

private:
    enum Kind { BYTES = 2, TEXT = 3, MAP = 5 };

    /// The length of the next item, which must be of that kind. From 24 on it follows in 1, 2, 4 or 8 bytes.
    std::optional<std::uint64_t> header(Kind kind) {
        const int code = rest_.empty() ? -1 : static_cast<unsigned char>(rest_[0]) - (kind << 5);
        if (code < 0 || code > 27)
            return std::nullopt;
        const std::size_t width = code < 24 ? 0 : std::size_t{1} << (code - 24);
        if (rest_.size() <= width)
            return std::nullopt;
        std::uint64_t length = width == 0 ? code : 0;
        for (const char byte : rest_.substr(1, width))
            length = length << 8 | static_cast<unsigned char>(byte);
        rest_.remove_prefix(1 + width);
        return length;
    }

    std::optional<std::string> run(Kind kind) {
        const std::optional<std::uint64_t> length = header(kind);
        if (!length || *length > rest_.size())
            return std::nullopt;
        return std::string(std::exchange(rest_, rest_.substr(*length)).substr(0, *length));
    }

    std::string_view rest_;
};

} // namespace

DataFolder::DataFolder(FileSystem& files) : files_(files) {
    // One that cannot be read now must go too, or a later launch would copy it over newer files.
    if (files_.exists(JOURNAL)) {
        if (auto changes = JournalReader(files_.read(JOURNAL).value_or("")).read()) {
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
    if (changes.empty())
        return true;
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
    if (files_.write(temporary, bytes) && files_.rename(temporary, name))
        return true;
    files_.remove(temporary);
    return false;
}

bool DataFolder::finishJournal() {
    if (journal_.empty())
        return true;
    for (const auto& [name, bytes] : journal_)
        if (!writeAtomically(name, bytes))
            return false;
    if (!files_.sync() || !files_.remove(JOURNAL) || !files_.sync())
        return false;
    journal_.clear();
    return true;
}

std::string DataFolder::freeNameFor(const std::string& name) {
    std::string candidate = name + ".damaged";
    for (int number = 2; files_.exists(candidate); ++number)
        candidate = fmt::format("{}.damaged{}", name, number);
    return candidate;
}
