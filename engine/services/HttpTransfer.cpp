/*
 * Performs one blocking GET with libcurl on the calling thread. The outer loop makes a new
 * exchange for each address, so that a redirect's target passes the trust check before anything is
 * sent to it. Within an exchange, curl hands over the body piece by piece, which is where the size
 * limit and the progress reports apply, and a polling loop watches the cancel flag.
 */
#include "engine/services/HttpTransfer.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>

namespace engine::http {

namespace {

constexpr int kMaxRedirects = 5;
// Bounds how long a quiet connection can delay noticing the cancel flag.
constexpr int kCancelCheckMilliseconds = 50;

// Gives an empty text when the address cannot be parsed, which then matches no scheme or host. The
// part is curl's memory, so it is copied before being freed.
std::string urlPart(const std::string& url, CURLUPart part) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK ||
        curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK) {
        return {};
    }
    std::string result = text;
    curl_free(text);
    return result;
}

bool isLoopback(const std::string& url) {
    const std::string host = urlPart(url, CURLUPART_HOST);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    return host == "localhost" || host == "[::1]";
}

bool isSuccess(long status) {
    return status / 100 == 2;
}

/// One request and its answer. Redirects are left to the caller, which checks each new address.
class Exchange {
public:
    Exchange(const Request& request, const std::string& url) : request_(request) {
        const long timeout = request.timeoutSeconds;
        CURL* handle = handle_.get();
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
        // Keeps curl from using signals for time-outs, which does not work with several threads.
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, timeout);
        // Together with the next option, gives up when less than one byte a second arrives for the
        // whole time-out. A slow but steady download has no overall limit.
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, timeout);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Exchange::onData);
        // Curl keeps this pointer, so an Exchange must stay at the same address until its transfer
        // ends.
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
        // Through a proxy, "loopback" would be somebody else's machine.
        if (isLoopback(url)) curl_easy_setopt(handle, CURLOPT_PROXY, "");
    }

    // Moves the response out, so it is meant to be called once. Curl counts a 404 as a completed
    // transfer, hence the separate check of the status.
    Response run(const std::atomic<bool>& cancelled) {
        const CURLcode result = perform(cancelled);
        response_.status = static_cast<int>(status());
        response_.succeeded = result == CURLE_OK && isSuccess(status());
        if (result != CURLE_OK) {
            response_.error = result == CURLE_WRITE_ERROR ? "the answer is too long" : curl_easy_strerror(result);
        } else if (!response_.succeeded) {
            response_.error = fmt::format("status {}", status());
        }
        return std::move(response_);
    }

    /// Empty unless the answer was a redirect.
    std::string redirect() const {
        const char* url = nullptr;
        curl_easy_getinfo(handle_.get(), CURLINFO_REDIRECT_URL, &url);
        return url ? url : "";
    }

private:
    static size_t onData(char* bytes, size_t size, size_t count, void* exchange) {
        // Returning fewer bytes than were offered makes curl stop with CURLE_WRITE_ERROR, which
        // `run` reports as an answer that is too long.
        return static_cast<Exchange*>(exchange)->append({bytes, size * count}) ? size * count : 0;
    }

    bool append(std::string_view bytes) {
        if (response_.body.size() + bytes.size() > request_.maxBytes) return false;
        response_.body += bytes;

        curl_off_t total = 0;
        curl_easy_getinfo(handle_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // The total is not positive while the size is unknown, and the body of an error or a
        // redirect is not progress.
        if (request_.onProgress && total > 0 && isSuccess(status())) {
            const auto percent = static_cast<int>(response_.body.size() * 100 / static_cast<size_t>(total));
            // Reports only a changed value: 300 of 1200 bytes give 25, and further pieces stay
            // silent until 26. Starting at -1 lets 0 be reported too.
            if (std::exchange(percent_, percent) != percent) request_.onProgress(percent);
        }
        return true;
    }

    // Uses the multi interface for a single handle, because it returns between steps and so lets
    // the flag be checked.
    CURLcode perform(const std::atomic<bool>& cancelled) {
        const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
        curl_multi_add_handle(multi.get(), handle_.get());
        int running = 0;
        while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !cancelled) {
            curl_multi_poll(multi.get(), nullptr, 0, kCancelCheckMilliseconds, nullptr);
        }
        int queued = 0;
        const CURLMsg* done = curl_multi_info_read(multi.get(), &queued);
        // No message means that the loop ended before the transfer did. The result is copied out
        // here because the message does not outlive the handle's removal.
        const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi.get(), handle_.get());
        return result;
    }

    long status() const {
        long code = 0;
        curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &code);
        return code;
    }

    const Request& request_;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
    Response response_;
    int percent_ = -1;
};

}  // namespace

// The static makes the initialisation happen once, however often this is called.
void prepareTransfers() {
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
}

bool isTrusted(const std::string& url) {
    const std::string scheme = urlPart(url, CURLUPART_SCHEME);
    return scheme == "https" || (scheme == "http" && isLoopback(url));
}

Response transfer(const Request& request, const std::atomic<bool>& cancelled) {
    std::string url = request.url;
    // The bound is inclusive: the first address plus five redirects make at most six exchanges.
    for (int redirects = 0; redirects <= kMaxRedirects; ++redirects) {
        if (request.trustedOnly && !isTrusted(url)) return {.error = url + " is neither HTTPS nor loopback"};
        Exchange exchange(request, url);
        Response response = exchange.run(cancelled);
        url = exchange.redirect();
        if (url.empty()) return response;
    }
    return {.error = "too many redirects"};
}

}  // namespace engine::http
