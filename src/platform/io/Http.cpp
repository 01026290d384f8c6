/*
 * Checks and escapes addresses, and answers HTTP requests inside the process. A request sent here
 * only joins a list; poll later takes the whole list, answers each request through the handler and
 * puts back those that are held. Without a handler the answer is a failed transfer with status 0.
 */
#include "platform/io/Http.h"

#include <fmt/core.h>

#include <charconv>
#include <iterator>

bool isWebAddress(std::string_view url) {
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7f; };
    return (url.starts_with("http://") || url.starts_with("https://")) && !url.ends_with("://") &&
           std::ranges::none_of(url, isBlankOrControl);
}

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           std::string_view("-._~").find(c) != std::string_view::npos;
        // Where char is signed, a byte such as 0xE9 would be negative; the cast makes it "%E9".
        encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string percentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        unsigned char escaped = 0;
        // Both hex digits must lie inside the text: "%41" gives "A", while "%4" and "%zz" stay as
        // they are.
        if (byte == '%' && i + 2 < text.size() &&
            std::from_chars(&text[i + 1], &text[i + 1] + 2, escaped, 16).ptr == &text[i + 1] + 2) {
            byte = escaped;
            i += 2;
        }
        decoded += static_cast<char>(byte);
    }
    return decoded;
}

void InProcessHttp::send(HttpRequest request, Callback<const HttpResponse&> done) {
    waiting_.emplace_back(std::move(request), std::move(done));
}

void InProcessHttp::poll() {
    if (stalled)
        return;
    decltype(waiting_) held;
    // The exchange empties waiting_ before the walk, so a callback that sends adds to a fresh list
    // and can't upset this loop.
    for (auto& [request, done] : std::exchange(waiting_, {})) {
        if (holding && holding(request))
            held.emplace_back(std::move(request), std::move(done));
        else
            done(handler ? handler(request) : HttpResponse{.status = 0, .error = "Couldn't connect to server"});
    }
    // Ahead of those that the answers have just sent.
    waiting_.insert(waiting_.begin(), std::make_move_iterator(held.begin()), std::make_move_iterator(held.end()));
}
