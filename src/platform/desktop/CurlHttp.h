#pragma once

#include "platform/io/Http.h"

#include <chrono>
#include <list>

/// When a transfer counts as dead.
struct HttpPatience {
    std::chrono::milliseconds forConnection = std::chrono::seconds(10);
    std::chrono::milliseconds forNextByte = std::chrono::seconds(20);
};

/// Real HTTP through libcurl's multi interface. It follows only http and https.
class CurlHttp final : public HttpClient {
public:
    explicit CurlHttp(HttpPatience patience = {});
    ~CurlHttp() override;

    void send(HttpRequest request, Callback<const HttpResponse&> done) override;
    void poll() override;
    void cancelAll() override;

private:
    struct Transfer;

    HttpPatience patience_;
    /// Made at the first request: most runs never make one.
    void* multi_ = nullptr;
    std::list<Transfer> transfers_;
};
