/*
 * Runs HTTP requests through one libcurl multi handle, without threads of its own here. send()
 * sets up a Transfer and puts it in a list. poll() has to be called again and again: it lets
 * libcurl move bytes, during which takeBody() and takeHeader() fill the response, then picks out
 * the transfers that have a result or were silent too long, and calls their callbacks. A failure
 * already known in send() takes the same way, as a result set early.
 */
#include "platform/desktop/CurlHttp.h"

#include "platform/core/Strings.h"
#include "platform/desktop/SharedLibrary.h"

// The functions are called through pointers, which the checks of their arguments cannot follow.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <algorithm>

namespace {

/// The library is opened at the first request, since most runs make none: loading it and what it needs would take a
/// good part of the time to the first frame.
struct Curl {
    SharedLibrary opened{"libcurl.so.4", "the network library"};
    SHARED_FUNCTION(curl_global_init);
    SHARED_FUNCTION(curl_global_cleanup);
    SHARED_FUNCTION(curl_multi_init);
    SHARED_FUNCTION(curl_multi_cleanup);
    SHARED_FUNCTION(curl_multi_add_handle);
    SHARED_FUNCTION(curl_multi_remove_handle);
    SHARED_FUNCTION(curl_multi_perform);
    SHARED_FUNCTION(curl_multi_info_read);
    SHARED_FUNCTION(curl_easy_init);
    SHARED_FUNCTION(curl_easy_cleanup);
    SHARED_FUNCTION(curl_easy_setopt);
    SHARED_FUNCTION(curl_easy_getinfo);
    SHARED_FUNCTION(curl_easy_strerror);
    SHARED_FUNCTION(curl_slist_append);
    SHARED_FUNCTION(curl_slist_free_all);
};

const Curl& curl() {
    return openedOnce<Curl>();
}

using Clock = std::chrono::steady_clock;

constexpr std::size_t MAX_BODY_BYTES = 64 << 20;

std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(" \t\r\n") + 1 - first));
}

} // namespace

// One request, from send() to its callback. libcurl keeps the address of this object and of the
// request's body, so it must not move: it lives in a std::list, whose nodes stay where they are
// even when spliced into another list.
struct CurlHttp::Transfer {
    Transfer(CURLM* owner, HttpRequest sent, Callback<const HttpResponse&> callback)
        : multi(owner), request(std::move(sent)), done(std::move(callback)) {}
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        if (easy) {
            // The easy handle leaves the multi handle before it is cleaned up, and the headers are
            // freed last, because the easy handle refers to them until then.
            curl().curl_multi_remove_handle(multi, easy);
            curl().curl_easy_cleanup(easy);
            curl().curl_slist_free_all(headers);
        }
    }

    static std::size_t takeBody(char* bytes, std::size_t, std::size_t count, Transfer* self) {
        self->response.body.append(bytes, count);
        // Returning less than `count` makes libcurl end the transfer with a write error, so a body
        // past the limit fails instead of growing on.
        return self->response.body.size() <= MAX_BODY_BYTES ? count : 0;
    }

    static std::size_t takeHeader(char* bytes, std::size_t, std::size_t count, Transfer* self) {
        const std::string_view line(bytes, count);
        // Headers are noted as progress here, since the totals that silence() compares count only
        // the bodies.
        self->lastProgress = Clock::now();
        // Each status line begins the headers anew, so after a redirect those of the last response
        // remain. Names are kept in capitals, because HTTP ignores their case; of a repeated name
        // the last value stays.
        if (line.starts_with("HTTP/"))
            self->response.headers = {{"STATUS", trimmed(line)}};
        else if (const std::size_t colon = line.find(':'); colon != line.npos)
            self->response.headers[Strings::toUpper(line.substr(0, colon))] = trimmed(line.substr(colon + 1));
        return count;
    }

    /// How long no byte has gone either way.
    Clock::duration silence() {
        curl_off_t down = 0, up = 0;
        if (easy) {
            curl().curl_easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &down);
            curl().curl_easy_getinfo(easy, CURLINFO_SIZE_UPLOAD_T, &up);
        }
        // std::exchange stores the new total and gives back the old one, so a difference means
        // that bytes moved since the last call.
        if (std::exchange(bytesMoved, down + up) != down + up)
            lastProgress = Clock::now();
        return Clock::now() - lastProgress;
    }

    const HttpResponse& finish() {
        long status = 0;
        // Needs `result` to be set, as poll() sees to. Without a handle there is no status to ask
        // for, and the error is that of loading the library or, if it did load, the text for
        // `result`.
        if (!easy) {
            response.error = curl().opened.ready() ? curl().curl_easy_strerror(*result) : curl().opened.error();
            return response;
        }
        curl().curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        // A failed transfer is described by libcurl's own error, even if a status had arrived. A
        // completed one with status 404 gives "HTTP 404", and its headers and body are kept.
        if (result != CURLE_OK)
            response.error = curl().curl_easy_strerror(*result);
        else if (status >= 300)
            response.error = "HTTP " + std::to_string(status);
        return response;
    }

    CURLM* multi;
    HttpRequest request;
    Callback<const HttpResponse&> done;
    // Null when the library did not load or gave no handle; send() then sets a result at once.
    CURL* easy = curl().opened.ready() ? curl().curl_easy_init() : nullptr;
    curl_slist* headers = nullptr;
    HttpResponse response;
    std::optional<CURLcode> result;
    Clock::time_point lastProgress = Clock::now();
    curl_off_t bytesMoved = 0;
};

CurlHttp::CurlHttp(HttpPatience patience) : patience_(patience) {}

CurlHttp::~CurlHttp() {
    // The transfers go first, since each takes its handle out of multi_, which must still exist
    // then.
    cancelAll();
    if (multi_) {
        curl().curl_multi_cleanup(multi_);
        curl().curl_global_cleanup();
    }
}

void CurlHttp::send(HttpRequest request, Callback<const HttpResponse&> done) {
    // This comes before the Transfer is made, whose construction already calls curl_easy_init. The
    // destructor takes a set multi_ as the sign that the global set-up has to be undone.
    if (!multi_ && curl().opened.ready()) {
        curl().curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl().curl_multi_init();
    }
    Transfer& transfer = transfers_.emplace_back(multi_, std::move(request), std::move(done));
    if (!transfer.easy) {
        // Only noted here: poll() reports it, so `done` does not run inside send().
        transfer.result = CURLE_FAILED_INIT;
        return;
    }
    if (!isWebAddress(transfer.request.url)) {
        transfer.result = CURLE_URL_MALFORMAT;
        return;
    }
    for (const auto& [name, value] : transfer.request.headers)
        transfer.headers = curl().curl_slist_append(transfer.headers, (name + ": " + value).c_str());
    // A name with nothing after the colon makes libcurl leave that header out. Otherwise it may
    // announce a large body with "Expect: 100-continue" and hold it back for an answer.
    transfer.headers = curl().curl_slist_append(transfer.headers, "Expect:");

    CURL* easy = transfer.easy;
    curl().curl_easy_setopt(easy, CURLOPT_URL, transfer.request.url.c_str());
    curl().curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect repeats the body, with its session id and token, so it may not leave an encrypted line.
    const bool encrypted = transfer.request.url.starts_with("https://");
    curl().curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, encrypted ? "https" : "http,https");
    // Otherwise dropping a transfer freezes the game until its name look-up has ended.
    curl().curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl().curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl().curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
    // Without this, a 301 or 302 would turn a POST into a GET and lose its body. The value must be
    // a long, since libcurl reads it as one from variable arguments.
    curl().curl_easy_setopt(easy, CURLOPT_POSTREDIR, long{CURL_REDIR_POST_301 | CURL_REDIR_POST_302});
    curl().curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl().curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(patience_.forConnection.count()));
    curl().curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    curl().curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::takeBody);
    curl().curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl().curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::takeHeader);
    curl().curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
    if (const auto& body = transfer.request.body) {
        // libcurl does not copy the body but reads it from transfer.request, which outlives the
        // handle. The size is given too, so that a zero byte does not end the body early.
        curl().curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body->c_str());
        curl().curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body->size()));
    }
    if (curl().curl_multi_add_handle(multi_, easy) != CURLM_OK)
        transfer.result = CURLE_FAILED_INIT;
}

void CurlHttp::poll() {
    if (transfers_.empty())
        return;
    int count = 0;
    if (multi_) {
        curl().curl_multi_perform(multi_, &count);
        // Results are collected before the silence is measured, so a transfer that has just ended
        // keeps its own result and is not taken for timed out.
        while (const CURLMsg* message = curl().curl_multi_info_read(multi_, &count))
            std::ranges::find(transfers_, message->easy_handle, &Transfer::easy)->result = message->data.result;
    }
    // Finished transfers move to a list of their own before the first callback runs, because a
    // callback may call send() or cancelAll(), which change transfers_.
    std::list<Transfer> finished;
    for (auto each = transfers_.begin(); each != transfers_.end();) {
        // Steps on before the splice, which takes this node out of the list being walked.
        const auto transfer = each++;
        // The limit is on silence and not on the whole time, so a long download may go on as long
        // as bytes keep coming.
        if (!transfer->result && transfer->silence() > patience_.forNextByte)
            transfer->result = CURLE_OPERATION_TIMEDOUT;
        if (transfer->result)
            finished.splice(finished.end(), transfers_, transfer);
    }
    for (Transfer& transfer : finished)
        transfer.done(transfer.finish());
}

void CurlHttp::cancelAll() {
    // Destroying a transfer ends it in libcurl and drops its callback without running it.
    transfers_.clear();
}
