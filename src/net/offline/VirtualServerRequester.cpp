#include "net/offline/VirtualServerRequester.h"

#include "net/ReplyDispatch.h"

namespace Match3Core::Virtual::Server {

void VirtualServerRequester::GetRequest(const std::string& path, Json parameters, ServerResponseCallBack callback) {
    const auto deliver = [callback](const Json& answer) {
        const Json reply = answer.is_object() ? answer : Json::object({{"data", answer}});
        RequestGateWay(reply);
        callback(reply, {});
    };
    virtualServer.processRequest({path, std::move(parameters), deliver});
}

} // namespace Match3Core::Virtual::Server
