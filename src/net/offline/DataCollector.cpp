/*
 * Gathers the pieces of an answer in order and folds them into one JSON reply.
 */
#include "net/offline/DataCollector.h"

#include "platform/core/Log.h"

namespace Match3Core::Virtual::Server::DataManagers {

void DataCollector::addData(std::string label, Json value) {
    data.push_back({std::move(label), std::move(value)});
}

void DataCollector::merge(DataCollector collector) {
    std::move(collector.data.begin(), collector.data.end(), std::back_inserter(data));
}

// The pieces a=1, a=2 and an unlabelled {"a": 3} give a=3: the second is skipped with a warning,
// the third overwrites. An unlabelled list discards what was folded before it and ends the loop.
Json DataCollector::responceData() const {
    Json result = Json::object();
    for (const auto& [label, value] : data)
        if (result.contains(label))
            Log::warning("данные типа {} уже помещены в ответ", label);
        else if (!label.empty())
            result[label] = value;
        else if (value.is_array())
            return value;
        else if (value.is_object())
            result.update(value);
    return result;
}

} // namespace Match3Core::Virtual::Server::DataManagers
