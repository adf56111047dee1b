/*
 * Performs one blocking HTTP request with libcurl, following redirects itself. HttpFetch makes an
 * Exchange for each address; its constructor checks the address and sets up the handles, Transfer
 * drives them in short steps, and OnData passes the body to a file, a hook or the response. Errors
 * travel as exceptions up to HttpFetch, which stores their text in the response. Successive
 * exchanges share that response, so it is cleared between them.
 */
#include "engine/net/http_fetch.h"

#include <curl/curl.h>

#include <chrono>
#include <memory>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/base/web_gate.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMaxRedirects = 8;
constexpr int kPollMillis = 20;

template <auto Free>
struct Freeing {
    void operator()(auto* handle) const { Free(handle); }
};

// A limit of 0 or less means none.
bool HasPassed(double limit, Clock::time_point since) {
    return limit > 0 && std::chrono::duration<double>(Clock::now() - since).count() >= limit;
}

/// An address that the gate has let through, as the library reads it.
class Address {
public:
    explicit Address(const std::string& url) {
        if (const auto refused = WhyUnreachable(url)) throw Error(*refused);
        // The library refuses a raw space, so "a b" becomes "a%20b" first.
        if (curl_url_set(url_.get(), CURLUPART_URL, Replace(url, " ", "%20").c_str(), 0) != CURLUE_OK)
            throw Error("Malformed URL");
    }

    bool IsLoopback() const { return IsLoopbackHost(Part(CURLUPART_HOST)); }
    CURLU* Handle() const { return url_.get(); }

private:
    std::string Part(CURLUPart part, unsigned flags = 0) const {
        char* text = nullptr;
        curl_url_get(url_.get(), part, &text, flags);
        std::unique_ptr<char, Freeing<curl_free>> owned(text);
        return text ? text : "";
    }

    std::unique_ptr<CURLU, Freeing<curl_url_cleanup>> url_{curl_url()};
};

/// One request and its answer; a redirect is a further exchange.
class Exchange {
public:
    Exchange(const HttpRequest& request, const HttpObserver& observer, Clock::time_point start, HttpResponse& response)
        : request_(request), observer_(observer), start_(start), response_(response), address_(request.url) {
        // Configure may throw; the destructor would then not run, so the easy handle joins the
        // multi handle only afterwards.
        Configure();
        curl_multi_add_handle(multi_.get(), easy_.get());
    }

    ~Exchange() { curl_multi_remove_handle(multi_.get(), easy_.get()); }

    /// Returns where the answer redirects to, if anywhere.
    std::optional<std::string> Run() {
        CURLcode result = Transfer();
        // Comes first, as the result would only say that writing failed, not which error stopped
        // it.
        if (failure_) std::rethrow_exception(failure_);
        response_.timedOut = result == CURLE_OPERATION_TIMEDOUT;
        if (result != CURLE_OK) throw Error(curl_easy_strerror(result));
        // An answer without a body may not reach Take, so its head is read here.
        ReadHead();

        char* location = nullptr;
        curl_easy_getinfo(easy_.get(), CURLINFO_REDIRECT_URL, &location);
        // Tested before the status, since a 302 is no success either. The text belongs to the easy
        // handle and is copied into the returned string.
        if (location) return location;
        if (!IsSuccess()) throw Error("HTTP status {0}", response_.status);
        if (file_) file_->Commit();
        return std::nullopt;
    }

private:
    void Configure() {
        CURL* easy = easy_.get();
        curl_easy_setopt(easy, CURLOPT_CURLU, address_.Handle());
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnData);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        // Keeps requests to this machine from going through a proxy set in the environment.
        if (address_.IsLoopback()) curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
        if (request_.rangeStart > 0) curl_easy_setopt(easy, CURLOPT_RANGE, Format("{0}-", request_.rangeStart).c_str());
        if (request_.body) {
            // The explicit size lets the body hold zero bytes. The body itself is not copied, so
            // the request must outlive the transfer.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body->size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request_.body->data());
        }
        AddHeader("Expect:");  // Or a large body would wait for the server's leave.
        for (const auto& [name, value] : request_.headers) AddHeader(name + ": " + value);
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers_.get());
    }

    void AddHeader(const std::string& line) {
        if (line.find_first_of("\r\n") != std::string::npos) throw Error("A header holds a line break");
        headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
    }

    // The library's own blocking call would notice a cancellation only once a second.
    CURLcode Transfer() {
        for (int running = 1;;) {
            if (observer_.cancel && *observer_.cancel) return CURLE_ABORTED_BY_CALLBACK;
            if (curl_multi_perform(multi_.get(), &running) != CURLM_OK) return CURLE_FAILED_INIT;
            int queued = 0;
            if (CURLMsg* done = curl_multi_info_read(multi_.get(), &queued)) return done->data.result;
            // The first limit runs from the start of HttpFetch, over all redirects; the second
            // from the last byte, or from this exchange's creation.
            if (HasPassed(request_.timeout, start_) || HasPassed(request_.stallTimeout, lastByte_))
                return CURLE_OPERATION_TIMEDOUT;
            curl_multi_poll(multi_.get(), nullptr, 0, kPollMillis, nullptr);
        }
    }

    // An exception must not cross the library's frames.
    static size_t OnData(char* bytes, size_t, size_t size, Exchange* self) {
        try {
            self->Take({bytes, size});
            return size;
        } catch (const std::exception&) {
            self->failure_ = std::current_exception();
            return CURL_WRITEFUNC_ERROR;
        }
    }

    void Take(std::string_view bytes) {
        ReadHead();
        // Tested before the piece is used: with a limit of 100 and 90 received, a piece of 20 is
        // refused whole.
        if (received_ + std::ssize(bytes) > request_.mostBytes) throw TooLarge();
        if (file_) {
            file_->Write(bytes);
        } else if (IsSuccess() && observer_.onData) {
            observer_.onData(bytes);
        } else {
            // Error pages land here even when a file or hook is set, so the caller can read them.
            response_.body += bytes;
        }
        received_ += std::ssize(bytes);
        if (IsSuccess() && observer_.onProgress) observer_.onProgress(received_);
        lastByte_ = Clock::now();
    }

    void ReadHead() {
        if (response_.status != 0) return;
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &response_.contentLength);
        response_.status = static_cast<int>(status);
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy_.get(), CURLH_HEADER, -1, header));)
            response_.headers[ToLower(header->name)] = header->value;
        // An unannounced length is -1 and passes; Take then does the counting.
        if (response_.contentLength > request_.mostBytes) throw TooLarge();
        if (!IsSuccess()) return;
        if (!request_.saveTo.empty()) file_.emplace(request_.saveTo);
        if (observer_.onHead) observer_.onHead(response_);
    }

    bool IsSuccess() const { return response_.status / 100 == 2; }

    Error TooLarge() const { return Error("The answer is larger than the {0} bytes it may have", request_.mostBytes); }

    const HttpRequest& request_;
    const HttpObserver& observer_;
    Clock::time_point start_;
    HttpResponse& response_;
    Address address_;
    Clock::time_point lastByte_ = Clock::now();
    int64_t received_ = 0;
    std::optional<AtomicFile> file_;
    std::exception_ptr failure_;
    std::unique_ptr<curl_slist, Freeing<curl_slist_free_all>> headers_;
    std::unique_ptr<CURLM, Freeing<curl_multi_cleanup>> multi_{curl_multi_init()};
    // Declared last and so freed first, while the header list and the address it refers to still
    // exist.
    std::unique_ptr<CURL, Freeing<curl_easy_cleanup>> easy_{curl_easy_init()};
};

bool RepeatsBody(int redirectStatus) { return redirectStatus == 307 || redirectStatus == 308; }

}  // namespace

// Redirects are followed here, so that each new address is held to the same rules as the first.
HttpResponse HttpFetch(const HttpRequest& request, const HttpObserver& observer) {
    // A local static runs once even when several threads make their first request together.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    Clock::time_point start = Clock::now();
    HttpRequest current = request;
    HttpResponse response;
    try {
        // The Exchange ends with this condition, before the loop's body changes what it refers to.
        // Eight redirects are followed; the ninth throws.
        for (int redirects = 0; auto location = Exchange(current, observer, start, response).Run(); ++redirects) {
            if (redirects == kMaxRedirects) throw Error("Too many redirects");
            current.url = *location;
            // Reads the old status, so it must precede the clearing. Without a body the next
            // exchange is a GET.
            if (!RepeatsBody(response.status)) current.body.reset();
            // ReadHead returns early on a status that is not 0, so a kept 302 would hide the next
            // answer's head.
            response = {};
        }
    } catch (const std::exception& failure) {
        response.error = failure.what();
    }
    return response;
}

}  // namespace engine
