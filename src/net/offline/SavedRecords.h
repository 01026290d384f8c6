#pragma once

#include "net/offline/DataManager.h"

#include <set>

namespace Match3Core::Virtual::Server::DataManagers {

/// How far the game can read a record of a saved file.
enum class Grade { UNREADABLE, READABLE, WHOLE };

/// One record of a file of the player's.
struct SavedRecord {
    /// Its key or its "id", as text; empty for a kind of one record.
    std::string id;
    Json value;
    /// Whole when each member that the game writes has the type it is written with.
    Grade grade = Grade::UNREADABLE;
    /// As the game would write it again; null when it cannot be read.
    Json written;
};

/// The records of a file of the player's, each graded, in the order of the file.
class SavedRecords {
public:
    /// None when `content` is not the container that the kind is saved in.
    static std::optional<SavedRecords> of(const DataManager& kind, const Json& content);
    /// Counts as damaged each record that lacks a member that `other` holds, in its record of the same id, as it is
    /// written.
    void compareWith(const std::optional<SavedRecords>& other);
    /// Of each record of the file and its copy, the one that can be read best, and where neither can be read whole, of
    /// each member the one that has the type it is written with. A record that neither can read is left out. Those that
    /// only the copy holds take their places in its order.
    static SavedRecords joined(const DataManager& kind, const std::optional<SavedRecords>& file,
                               const std::optional<SavedRecords>& copy);

    bool whole() const;
    /// Whole, and holding as many records as `other` when that is whole too, or else each that it holds whole: `other`
    /// gives nothing more.
    bool covers(const std::optional<SavedRecords>& other) const;
    std::size_t size() const { return records.size(); }
    /// The file made of these records.
    Json content() const;

private:
    explicit SavedRecords(SavedShape of) : shape(of) {}

    const SavedRecord* find(const std::string& id) const;
    std::set<std::string> ids() const;

    SavedShape shape;
    std::vector<SavedRecord> records;
};

} // namespace Match3Core::Virtual::Server::DataManagers
