/*
 * Builds errors from a reply's "errors" elements or from an HTTP status line, and turns them into
 * text for the player. A code that cannot be read becomes 0, which is TRANSFER_FAILED, so it is
 * shown with the network alert's text.
 */
#include "net/ServerError.h"

#include "net/Redaction.h"
#include "platform/io/Http.h"
#include "services/lang/LangManager.h"
#include "services/util/Utils.h"

#include <charconv>

namespace Match3Core::Network {
namespace {

int integerOrZero(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    // The whole text must be a number: "42" gives 42, but "42a", an empty text and a number too
    // large for int give 0.
    return std::from_chars(text.data(), end, value).ptr == end ? value : 0;
}

std::optional<std::string> optionalText(const Json& error, std::string_view key) {
    const Json& value = member(error, key);
    return value.is_null() ? std::nullopt : std::optional(Utils::Text(value));
}

const char* textIdOf(int code) {
    switch (code) {
    case ServerErrorCodes::TRANSFER_FAILED:
        return "networkAlert";
    case ServerErrorCodes::SYNC_STATUS:
        return "syncStatusError";
    default:
        return "criticalErrorAlertText";
    }
}

} // namespace

ServerError::ServerError(const Json& error) : id(optionalText(error, "id")), message(optionalText(error, "message")) {
    const std::string text = Utils::Text(member(error, "code"));
    code = text == "SYNC_STATUS" ? ServerErrorCodes::SYNC_STATUS : integerOrZero(text);
}

ServerError::ServerError(const HttpResponse& www) {
    // "HTTP/1.1 404 Not Found"
    const auto status = www.headers.find("STATUS");
    // The positions are fixed: in the example, characters 9 to 11 give the code 404, and the
    // message is everything from character 8, including the space. A shorter line leaves the
    // default code and no message.
    if (status != www.headers.end() && status->second.size() >= 13) {
        code = integerOrZero(status->second.substr(9, 3));
        message = status->second.substr(8);
    }
}

std::string ServerError::ToString() const {
    // The code, id and message are shown only when the language has no text for this kind of
    // error.
    if (LangManager::instance().hasLocaleString(textIdOf(code)))
        return localized(textIdOf(code));
    return redactedText(
        fmt::format("Error #{}{}{}", code, id ? " with id " + *id : "", message ? " with message " + *message : ""));
}

} // namespace Match3Core::Network
