#pragma once

#include "net/IResponsibleManager.h"
#include "services/social/PostingTypes.h"

struct PostItem {
    /// Both texts are empty unless the object has both.
    static PostItem FromObject(const Json& object);

    std::string type;
    /// The path that follows the share address.
    std::string link;
};

/// The server's share link for each type of post.
class PostingManager final : public Object, public IResponsibleManager {
public:
    void UpdatePostingData(const Json& data);
    std::optional<PostItem> GetPostingDataByType(const std::string& type) const;

    UpdateKeys updateKeys() override;

private:
    std::map<std::string, PostItem> postingData;
};
