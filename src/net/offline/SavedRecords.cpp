#include "net/offline/SavedRecords.h"

#include "services/util/Utils.h"

namespace Match3Core::Virtual::Server::DataManagers {
namespace {

/// Numbers are one type: the readers take 3.0 for 3, so that a file holding either gives the same.
bool sameType(const Json& value, const Json& written) {
    return value.is_number() ? written.is_number() : value.type() == written.type();
}

/// Whether each member of `written` that `value` holds, at any depth, has the type that it has there. A member that the
/// game does not write is not looked at, and one that a file lacks, as a file of an earlier build may, is read as it
/// always was.
bool sameLayout(const Json& value, const Json& written) {
    if (!sameType(value, written))
        return false;
    if (written.is_object()) {
        for (const auto& part : written.items()) {
            const Json* own = findMember(value, part.key());
            if (own && !sameLayout(*own, part.value()))
                return false;
        }
    }
    if (written.is_array()) {
        if (value.size() != written.size())
            return false;
        for (std::size_t index = 0; index < written.size(); ++index)
            if (!sameLayout(value[index], written[index]))
                return false;
    }
    return true;
}

SavedRecord graded(const DataManager& kind, std::string id, Json value) {
    SavedRecord record{std::move(id), std::move(value)};
    try {
        record.written = kind.rewritten(record.id, record.value);
        record.grade = sameLayout(record.value, record.written) ? Grade::WHOLE : Grade::READABLE;
    } catch (const FormatError&) {
        record.written = nullptr;
    } catch (const Json::exception&) {
        record.written = nullptr;
    }
    return record;
}

bool soundMember(const SavedRecord& record, const std::string& key) {
    const Json* value = findMember(record.value, key);
    const Json* written = findMember(record.written, key);
    return value && written && sameLayout(*value, *written);
}

/// The better of one record as the file and its copy hold it.
SavedRecord better(const DataManager& kind, const SavedRecord& mine, const SavedRecord& other) {
    if (mine.grade == Grade::WHOLE || other.grade == Grade::UNREADABLE)
        return mine;
    if (other.grade == Grade::WHOLE || mine.grade == Grade::UNREADABLE || !mine.value.is_object())
        return other;
    // Both were written with the same content, so each member that the other holds sound is what this one lost.
    Json value = mine.value;
    for (const auto& part : other.written.items())
        if (!soundMember(mine, part.key()) && soundMember(other, part.key()))
            value[part.key()] = other.value[part.key()];
    SavedRecord mended = graded(kind, mine.id, std::move(value));
    return mended.grade == Grade::UNREADABLE ? mine : mended;
}

} // namespace

std::optional<SavedRecords> SavedRecords::of(const DataManager& kind, const Json& content) {
    SavedRecords file(kind.savedShape());
    switch (file.shape) {
    case SavedShape::LIST:
        if (!content.is_array())
            return std::nullopt;
        for (const Json& record : content) {
            file.records.push_back(graded(kind, Utils::Text(member(record, "id")), record));
            // Without its id a record cannot be told from another, nor found in the copy.
            if (SavedRecord& last = file.records.back(); !soundMember(last, "id"))
                last.grade = Grade::UNREADABLE;
        }
        return file;
    case SavedShape::MAP:
        if (!content.is_object())
            return std::nullopt;
        for (const auto& record : content.items())
            file.records.push_back(graded(kind, record.key(), record.value()));
        return file;
    case SavedShape::ONE:
        if (!content.is_object())
            return std::nullopt;
        file.records.push_back(graded(kind, "", content));
        return file;
    case SavedShape::NONE:
        break;
    }
    return std::nullopt;
}

// Written together, the two hold the same members: one that only the other holds was lost.
void SavedRecords::compareWith(const std::optional<SavedRecords>& other) {
    if (!other)
        return;
    for (SavedRecord& record : records) {
        const SavedRecord* theirs = record.grade == Grade::WHOLE ? other->find(record.id) : nullptr;
        if (!theirs || theirs->grade == Grade::UNREADABLE)
            continue;
        for (const auto& part : theirs->value.items())
            if (findMember(record.written, part.key()) && !findMember(record.value, part.key()) &&
                soundMember(*theirs, part.key()))
                record.grade = Grade::READABLE;
    }
}

SavedRecords SavedRecords::joined(const DataManager& kind, const std::optional<SavedRecords>& file,
                                  const std::optional<SavedRecords>& copy) {
    SavedRecords all(kind.savedShape());
    if (file)
        all.records = file->records;
    if (copy) {
        // Damage takes records away and never moves them, so each that only the copy holds goes after the one that
        // comes before it there.
        std::size_t next = 0;
        for (const SavedRecord& record : copy->records) {
            const auto same = std::ranges::find(all.records, record.id, &SavedRecord::id);
            if (same == all.records.end()) {
                all.records.insert(all.records.begin() + static_cast<std::ptrdiff_t>(next), record);
                ++next;
            } else {
                *same = better(kind, *same, record);
                next = static_cast<std::size_t>(same - all.records.begin()) + 1;
            }
        }
    }
    std::erase_if(all.records, [](const SavedRecord& record) { return record.grade == Grade::UNREADABLE; });
    return all;
}

bool SavedRecords::whole() const {
    return std::ranges::all_of(records, [](const SavedRecord& record) { return record.grade == Grade::WHOLE; });
}

// Of two that are whole, the one that holds fewer has lost some: a record never leaves these files. Damage that changes
// an id makes one record look like another, so their ids are not matched.
bool SavedRecords::covers(const std::optional<SavedRecords>& other) const {
    if (!whole())
        return false;
    if (!other)
        return true;
    if (other->whole())
        return ids().size() >= other->ids().size();
    for (const SavedRecord& record : other->records)
        if (record.grade == Grade::WHOLE && !find(record.id))
            return false;
    return true;
}

std::set<std::string> SavedRecords::ids() const {
    std::set<std::string> ids;
    for (const SavedRecord& record : records)
        ids.insert(record.id);
    return ids;
}

Json SavedRecords::content() const {
    if (shape == SavedShape::ONE)
        return records.empty() ? Json() : records.front().value;
    Json content = shape == SavedShape::MAP ? Json::object() : Json::array();
    for (const SavedRecord& record : records) {
        if (shape == SavedShape::MAP)
            content[record.id] = record.value;
        else
            content.push_back(record.value);
    }
    return content;
}

const SavedRecord* SavedRecords::find(const std::string& id) const {
    const auto found = std::ranges::find(records, id, &SavedRecord::id);
    return found == records.end() ? nullptr : &*found;
}

} // namespace Match3Core::Virtual::Server::DataManagers
