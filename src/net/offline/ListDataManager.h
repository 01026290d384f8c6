/*
 * Merges incoming lists into stored records by id, for replies of the server and saved files
 * alike. UpdateData() hands each object to take(), which appends a new record or lets refresh()
 * change the stored one; loading a file clears the list first, so there the same path replaces
 * everything.
 */
#pragma once

#include "net/offline/DataManager.h"
#include "net/offline/Fields.h"

namespace Match3Core::Virtual::Server::DataManagers {

/// A kind that is a list of records with unique ids, in the order of their arrival.
template <class Record>
class ListDataManager : public DataManager {
public:
    using DataManager::DataManager;

    bool UpdateData(const Json& data) override {
        return take(data, [this](Record& stored, Record fresh, const Json& object) {
            refresh(stored, std::move(fresh), object);
        });
    }

    Json getSavingData() override { return objectForms(records); }

    void clearData() override {
        records.clear();
        receivedEmpty = false;
    }

    // A list that arrived empty is data too, and is saved as such; without the flag it would look
    // like one never received.
    bool hasData() const override { return receivedEmpty || !records.empty(); }

    SavedShape savedShape() const override { return SavedShape::LIST; }
    Json rewritten(const std::string& /*id*/, const Json& value) const override {
        return Record::fromObject(value).getObjectData();
    }

protected:
    /// What a record that comes again does to the stored one.
    virtual void refresh(Record& stored, Record fresh, const Json& /*object*/) { stored = std::move(fresh); }

    // With ids 1 and 2 stored, a list of 2 and 3 refreshes 2 in its place, appends 3 and leaves 1
    // alone. An id repeated within the list refreshes the record just added.
    template <class Refresh>
    bool take(const Json& data, Refresh refreshStored) {
        if (!Utils::TryRead(type, [&] { Fields::asList(data); }))
            return false;
        receivedEmpty |= data.empty();
        bool whole = true;
        for (const Json& object : data) {
            // Each record is read on its own, so a bad one is skipped and the rest are still
            // taken.
            whole &= Utils::TryRead(type, [&] {
                Record fresh = Record::fromObject(object);
                if (Record* stored = findById(fresh.id))
                    refreshStored(*stored, std::move(fresh), object);
                else
                    records.push_back(std::move(fresh));
            });
        }
        return whole;
    }

    // The pointer goes stale once `records` grows.
    Record* findById(const decltype(Record::id)& id) { return findFirst(records, &Record::id, id); }
    const Record* findById(const decltype(Record::id)& id) const { return findFirst(records, &Record::id, id); }

    std::vector<Record> records;

private:
    bool receivedEmpty = false;
};

} // namespace Match3Core::Virtual::Server::DataManagers
