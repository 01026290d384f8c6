#pragma once

#include "platform/core/Callback.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

struct HttpRequest {
    std::string url;
    /// With a body it is a POST.
    std::optional<std::string> body = {};
    std::map<std::string, std::string> headers = {};
};

struct HttpResponse {
    /// 0 when no answer came.
    int status = 200;
    std::string body = {};
    /// Empty on success. Set when the transfer failed or the status is no success; it never holds the address.
    std::string error = {};
    /// Names are in upper case; "STATUS" is the status line.
    std::map<std::string, std::string> headers = {};
};

class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Never blocks; `done` comes in a later frame.
    virtual void send(HttpRequest request, Callback<const HttpResponse&> done) = 0;
    /// Called by the engine once a frame.
    virtual void poll() = 0;
    /// Drops the transfers that are under way, without calling back.
    virtual void cancelAll() = 0;
};

HttpClient& http();

/// Whether `url` is an absolute http or https address.
bool isWebAddress(std::string_view url);
std::string percentEncode(std::string_view text);
std::string percentDecode(std::string_view text);

/// Answers every request from a function in this process, in the next frame.
class InProcessHttp final : public HttpClient {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    /// Without a handler every transfer fails, as with no network.
    explicit InProcessHttp(Handler answer = {}) : handler(std::move(answer)) {}

    void send(HttpRequest request, Callback<const HttpResponse&> done) override;
    void poll() override;
    void cancelAll() override { waiting_.clear(); }

    Handler handler;
    /// While set, requests wait, as on a slow line.
    bool stalled = false;
    /// The requests that it picks wait while it picks them, as on a line that is slow for them alone.
    std::function<bool(const HttpRequest&)> holding;

private:
    std::vector<std::pair<HttpRequest, Callback<const HttpResponse&>>> waiting_;
};
