#pragma once

#include "platform/core/Json.h"

#include <vector>

namespace Match3Core::Virtual::Server::DataManagers {

/// One piece of an answer. A piece without a label is merged into the top level of the reply.
struct ServerResponceData {
    std::string requestLabel;
    Json responce;
};

/// The pieces of an answer, in order.
class DataCollector {
public:
    DataCollector() = default;
    DataCollector(std::string label, Json value) { addData(std::move(label), std::move(value)); }

    void addData(std::string label, Json value);
    void merge(DataCollector collector);

    /// The reply. The first piece with a label wins; an unlabelled object overwrites keys, and an unlabelled list is
    /// the whole reply.
    Json responceData() const;

private:
    std::vector<ServerResponceData> data;
};

} // namespace Match3Core::Virtual::Server::DataManagers
