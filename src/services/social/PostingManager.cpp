/*
 * Keeps the share link of each post type, filled through the "postingData" key that updateKeys
 * ties to UpdatePostingData.
 */
#include "services/social/PostingManager.h"

#include "services/util/RecordReading.h"

PostItem PostItem::FromObject(const Json& object) {
    const Json* postType = findMember(object, "type");
    const Json* postLink = findMember(object, "link");
    return postType && postLink ? PostItem{Utils::Text(*postType), Utils::Text(*postLink)} : PostItem{};
}

UpdateKeys PostingManager::updateKeys() {
    return {{"postingData", {this, &PostingManager::UpdatePostingData}}};
}

void PostingManager::UpdatePostingData(const Json& data) {
    // Merges into what is there: a type absent from the new data keeps its link, and of two items
    // with one type the later wins.
    for (const PostItem& item : readList(data, PostItem::FromObject))
        postingData.insert_or_assign(item.type, item);
}

std::optional<PostItem> PostingManager::GetPostingDataByType(const std::string& type) const {
    const auto found = postingData.find(type);
    return found == postingData.end() ? std::nullopt : std::optional(found->second);
}
