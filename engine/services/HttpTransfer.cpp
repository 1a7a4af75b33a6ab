#include "engine/services/HttpTransfer.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <memory>
#include <mutex>
#include <type_traits>

namespace engine::http {

namespace {

constexpr int kMaxRedirects = 5;
constexpr int kCancelCheckMilliseconds = 50;
/// The version of the library's interface that the headers describe.
constexpr const char* kCurlLibrary = "libcurl.so.4";

/// libcurl, with the many libraries that it brings, takes a while to load, and only the workers need it: it is
/// loaded when first used, by the first worker, while the game goes on starting.
struct Curl {
    decltype(&curl_global_init) global_init;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_url) url;
    decltype(&curl_url_cleanup) url_cleanup;
    decltype(&curl_url_set) url_set;
    decltype(&curl_url_get) url_get;
    decltype(&curl_free) free;
};

/// Null, with the reason in `error`, when the library cannot be loaded.
std::unique_ptr<Curl> loadCurl(std::string& error) {
    void* library = dlopen(kCurlLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        error = dlerror();
        return nullptr;
    }
    auto curl = std::make_unique<Curl>();
    bool complete = true;
    const auto bind = [&](auto& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
        complete = complete && function;
    };
    bind(curl->global_init, "curl_global_init");
    bind(curl->easy_init, "curl_easy_init");
    bind(curl->easy_cleanup, "curl_easy_cleanup");
    bind(curl->easy_setopt, "curl_easy_setopt");
    bind(curl->easy_getinfo, "curl_easy_getinfo");
    bind(curl->easy_strerror, "curl_easy_strerror");
    bind(curl->multi_init, "curl_multi_init");
    bind(curl->multi_cleanup, "curl_multi_cleanup");
    bind(curl->multi_add_handle, "curl_multi_add_handle");
    bind(curl->multi_remove_handle, "curl_multi_remove_handle");
    bind(curl->multi_perform, "curl_multi_perform");
    bind(curl->multi_poll, "curl_multi_poll");
    bind(curl->multi_info_read, "curl_multi_info_read");
    bind(curl->url, "curl_url");
    bind(curl->url_cleanup, "curl_url_cleanup");
    bind(curl->url_set, "curl_url_set");
    bind(curl->url_get, "curl_url_get");
    bind(curl->free, "curl_free");
    if (!complete || curl->global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        error = fmt::format("{} is not the one that the game was built for", kCurlLibrary);
        return nullptr;
    }
    return curl;
}

struct LoadedCurl {
    std::unique_ptr<Curl> curl;
    std::string error;
};

/// Loaded once for the life of the process, on whichever thread asks first.
const LoadedCurl& loaded() {
    static std::once_flag once;
    static LoadedCurl result;
    std::call_once(once, [] { result.curl = loadCurl(result.error); });
    return result;
}

/// Only for code that runs once `loaded` has the library.
const Curl& curl() {
    return *loaded().curl;
}

std::string urlPart(const std::string& url, CURLUPart part) {
    if (!loaded().curl) return {};
    const std::unique_ptr<CURLU, decltype(Curl::url_cleanup)> parsed(curl().url(), curl().url_cleanup);
    char* text = nullptr;
    if (curl().url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK ||
        curl().url_get(parsed.get(), part, &text, 0) != CURLUE_OK) {
        return {};
    }
    std::string result = text;
    curl().free(text);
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
        curl().easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl().easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl().easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
        curl().easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
        curl().easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl().easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, timeout);
        curl().easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl().easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, timeout);
        curl().easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Exchange::onData);
        curl().easy_setopt(handle, CURLOPT_WRITEDATA, this);
        // Through a proxy, "loopback" would be somebody else's machine.
        if (isLoopback(url)) curl().easy_setopt(handle, CURLOPT_PROXY, "");
    }

    Response run(const std::atomic<bool>& cancelled) {
        const CURLcode result = perform(cancelled);
        response_.status = static_cast<int>(status());
        response_.succeeded = result == CURLE_OK && isSuccess(status());
        if (result != CURLE_OK) {
            response_.error = result == CURLE_WRITE_ERROR ? "the answer is too long" : curl().easy_strerror(result);
        } else if (!response_.succeeded) {
            response_.error = fmt::format("status {}", status());
        }
        return std::move(response_);
    }

    /// Empty unless the answer was a redirect.
    std::string redirect() const {
        const char* url = nullptr;
        curl().easy_getinfo(handle_.get(), CURLINFO_REDIRECT_URL, &url);
        return url ? url : "";
    }

private:
    static size_t onData(char* bytes, size_t size, size_t count, void* exchange) {
        return static_cast<Exchange*>(exchange)->append({bytes, size * count}) ? size * count : 0;
    }

    bool append(std::string_view bytes) {
        if (response_.body.size() + bytes.size() > request_.maxBytes) return false;
        response_.body += bytes;

        curl_off_t total = 0;
        curl().easy_getinfo(handle_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        if (request_.onProgress && total > 0 && isSuccess(status())) {
            const auto percent = static_cast<int>(response_.body.size() * 100 / static_cast<size_t>(total));
            if (std::exchange(percent_, percent) != percent) request_.onProgress(percent);
        }
        return true;
    }

    CURLcode perform(const std::atomic<bool>& cancelled) {
        const std::unique_ptr<CURLM, decltype(Curl::multi_cleanup)> multi(curl().multi_init(), curl().multi_cleanup);
        curl().multi_add_handle(multi.get(), handle_.get());
        int running = 0;
        while (curl().multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !cancelled) {
            curl().multi_poll(multi.get(), nullptr, 0, kCancelCheckMilliseconds, nullptr);
        }
        int queued = 0;
        const CURLMsg* done = curl().multi_info_read(multi.get(), &queued);
        const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl().multi_remove_handle(multi.get(), handle_.get());
        return result;
    }

    long status() const {
        long code = 0;
        curl().easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &code);
        return code;
    }

    const Request& request_;
    std::unique_ptr<CURL, decltype(Curl::easy_cleanup)> handle_{curl().easy_init(), curl().easy_cleanup};
    Response response_;
    int percent_ = -1;
};

}  // namespace

bool isTrusted(const std::string& url) {
    const std::string scheme = urlPart(url, CURLUPART_SCHEME);
    return scheme == "https" || (scheme == "http" && isLoopback(url));
}

Response transfer(const Request& request, const std::atomic<bool>& cancelled) {
    if (!loaded().curl) return {.error = fmt::format("cannot load {}", loaded().error)};
    std::string url = request.url;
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
