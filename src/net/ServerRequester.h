#pragma once

#include "net/ServerError.h"
#include "platform/io/Http.h"
#include "platform/scene/Component.h"

class IMenu;

namespace Match3Core::Network {

/// The HTTP side of the request client: addresses, reply parsing and the long-response alert.
class ServerRequester final : public Component {
public:
    using StaticLoadingResult = Callback<const HttpResponse&>;

    static constexpr const char* DEBUG_FOLDER = "content/debug/";

    /// Whether the long-response alert may be shown.
    static inline bool showLoader = false;
    /// The level whose prepared reply the debug mode reads.
    static inline int debugLevelIndex = 0;

    void GetRequest(const std::string& path, const Json& parameters, ServerResponseCallBack callback,
                    bool inBackground);
    void PostRequest(const std::string& path, const Json& parameters, ServerResponseCallBack callback,
                     bool inBackground);
    /// Fetches a static file, without the alert.
    void LoadStatic(const std::string& url, StaticLoadingResult callback);

    void update() override;

    /// Ends in "/". In the debug mode it is a folder among the game's resources.
    std::string BaseUrl;
    /// Reads every GET's reply from a prepared file under BaseUrl, and sends no POST.
    bool DEBUG = false;

private:
    void send(HttpRequest request, StaticLoadingResult done);
    void WaitForRequest(HttpRequest request, ServerResponseCallBack callback, bool inBackground);
    void closeAlertThen(OnComplete then);

    /// Summed over requests: it starts again only when the alert closes.
    float waitTimer = 0;
    bool isWaitShow = false;
    /// Foreground requests that wait for their reply.
    int requestCount = 0;
    Ref<IMenu> longResponseAlert;
};

} // namespace Match3Core::Network

using Match3Core::Network::ServerRequester;
