/*
 * Builds a ComicsData from one JSON entry, element by element in list order, and lets an exception
 * from any element abandon the whole entry.
 */
#include "meta/comics/ComicsData.h"

#include "meta/comics/ComicsTypes.h"
#include "services/util/Utils.h"

namespace Match3Core::Menu::Comics {
namespace {

template <class Record>
std::vector<Record> readList(const Json& list) {
    std::vector<Record> records;
    // Asking for the array type throws on anything else, whereas iterating the Json directly would
    // take null for an empty list.
    for (const Json& element : list.get_ref<const Json::array_t&>())
        records.push_back(Record::fromObject(element));
    return records;
}

} // namespace

CharData CharData::fromObject(const Json& obj) {
    const int place = Utils::Int(obj.at("position"));
    // ComicsMenu indexes its stage points with this number, so no other value may pass.
    if (place != PositionsType::LEFT && place != PositionsType::RIGHT)
        throw FormatError("a character stands neither left nor right");
    return {place, Utils::Int(obj.at("charId"))};
}

DialogData DialogData::fromObject(const Json& obj) {
    const int speaker = Utils::Int(obj.at("characterId"));
    const int feeling = Utils::Int(obj.at("emotion"));
    // Only this key may be absent; a missing one elsewhere makes at() throw.
    const bool isDirected = obj.value("directed", true);
    return {speaker, feeling, Utils::Text(obj.at("speachId")), isDirected};
}

ComicsData ComicsData::fromObject(const Json& obj) {
    ComicsData comics;
    comics.charsData = readList<CharData>(obj.at("charPosition"));
    comics.dialogData = readList<DialogData>(obj.at("dialogs"));
    return comics;
}

} // namespace Match3Core::Menu::Comics
