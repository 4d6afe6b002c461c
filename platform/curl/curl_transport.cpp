// Web requests through libcurl's multi interface, polled once per frame: nothing here ever
// blocks the frame loop, and no thread is needed.
#include "platform/curl/curl_transport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "engine/log.h"

namespace engine {

namespace {

// Ties libcurl's global start and end to one object's lifetime, so the calls stay paired.
struct curl_global {
    curl_global() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~curl_global() { curl_global_cleanup(); }
};

// A function-local static is built on the first call only, so any number of transports share one
// global initialisation.
void ensure_curl_global() { static curl_global g; }

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Accepts the exact loopback names, or text that starts with 127. and holds only digits and dots;
// 127.example.com starts the same way but has letters, so it is not taken.
bool loopback_host(const std::string& host) {
    std::string h = lower(host);
    if (h == "localhost" || h == "[::1]" || h == "::1") return true;
    return h.rfind("127.", 0) == 0 && h.find_first_not_of("0123456789.") == std::string::npos;
}

// Only https anywhere, and plain http to this machine (the test server); nothing else.
bool url_permitted(const std::string& url) {
    // libcurl's own parser splits the URL. With flags 0 it does not guess a missing scheme, so a
    // bare host name fails to parse and is refused.
    CURLU* u = curl_url();
    if (!u) return false;
    bool ok = false;
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char* scheme = nullptr;
        char* host = nullptr;
        if (curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
            curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
            std::string s = lower(scheme);
            ok = s == "https" || (s == "http" && loopback_host(host));
        }
        // Both pointers start as null, so these calls also hold when one of the two reads failed.
        curl_free(scheme);
        curl_free(host);
    }
    curl_url_cleanup(u);
    return ok;
}

// start() checks a request and hands it to the multi handle; poll(), called once per frame, moves
// all transfers on and returns those that ended. Failures inside start() wait in ready_, so
// callers learn of them in one place only.
class curl_transport : public web_transport {
public:
    explicit curl_transport(const curl_limits& l) : limits_(l) {
        ensure_curl_global();
        multi_ = curl_multi_init();
    }

    // Each easy handle leaves the multi handle before it is freed, and the multi handle goes last.
    // Transfers still running end without an event.
    ~curl_transport() override {
        for (auto& [easy, t] : transfers_) {
            curl_multi_remove_handle(multi_, easy);
            finish(*t);
        }
        transfers_.clear();
        if (multi_) curl_multi_cleanup(multi_);
    }

    void start(const web_request& r) override {
        if (!multi_ || !url_permitted(r.url)) {
            if (multi_) debug("NET >> URL refused: " + r.url);
            fail_later(r, web_refused);
            return;
        }
        CURL* easy = curl_easy_init();
        if (!easy) {
            fail_later(r, web_failed);
            return;
        }
        // Allocated on the heap because libcurl keeps the raw pointer set below; moving the
        // unique_ptr into the map does not change the address.
        auto t = std::make_unique<transfer>();
        t->req = r;
        t->owner = this;
        t->easy = easy;
        curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
#if LIBCURL_VERSION_NUM >= 0x075500
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS, CURLPROTO_HTTP | CURLPROTO_HTTPS);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS, CURLPROTO_HTTP | CURLPROTO_HTTPS);
#endif
        // Redirects are not followed, since url_permitted has checked this URL only; a 3xx answer
        // reaches the game as an ordinary reply.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // Stops libcurl from using signals for timeouts, which could interrupt the rest of the
        // program.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_NETRC, static_cast<long>(CURL_NETRC_IGNORED));
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");  // this machine: direct
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits_.connect_timeout_ms);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limits_.total_timeout_ms);
        // This limit works on a length the server announces; on_data counts the bytes for replies
        // that come without one.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.max_reply_bytes));
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "pinball-casino");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &curl_transport::on_data);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, t.get());
        if (r.post) {
            // libcurl does not copy the list, so it stays in the transfer until finish() frees it.
            t->headers = curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headers);
            // The size must be set before COPYPOSTFIELDS, which copies that many bytes at once;
            // without it the body would end at its first zero byte.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, r.body.c_str());
        }
        // The transfer is not in the map yet, so its handle and headers are freed here and t
        // itself goes on return.
        if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
            finish(*t);
            fail_later(r, web_failed);
            return;
        }
        transfers_.emplace(easy, std::move(t));
        int running = 0;
        curl_multi_perform(multi_, &running);  // starts the connection; returns at once
    }

    std::vector<web_event> poll() override {
        std::vector<web_event> out;
        // Swapping empties ready_, so each stored failure is handed out exactly once.
        out.swap(ready_);
        if (!multi_ || transfers_.empty()) return out;
        int running = 0;
        curl_multi_perform(multi_, &running);
        int left = 0;
        while (CURLMsg* m = curl_multi_info_read(multi_, &left)) {
            if (m->msg != CURLMSG_DONE) continue;
            CURL* easy = m->easy_handle;
            auto it = transfers_.find(easy);
            if (it == transfers_.end()) continue;
            transfer& t = *it->second;
            web_event e;
            e.id = t.req.id;
            e.url = t.req.url;
            // Read before curl_multi_remove_handle, after which the message m points to is no
            // longer valid.
            CURLcode rc = m->data.result;
            long code = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
            e.http_status = static_cast<int>(code);
            // When on_data stops a transfer, rc is only a write error; the flag tells that case
            // apart so that it is reported as web_too_large.
            if (rc == CURLE_OK && !t.too_large) {
                e.status = 0;  // done, whatever the HTTP status: an error page is a reply too
                e.result = std::move(t.body);
            } else {
                e.status = t.too_large || rc == CURLE_FILESIZE_EXCEEDED ? web_too_large
                           : rc == CURLE_OPERATION_TIMEDOUT           ? web_timed_out
                           : rc == CURLE_UNSUPPORTED_PROTOCOL        ? web_refused
                                                                      : web_failed;
                debug("NET >> " + t.req.url + ": " + curl_easy_strerror(rc));
            }
            // The order matters: out of the multi handle, then freed, then erased. t refers into
            // the map entry and is dead after the erase.
            curl_multi_remove_handle(multi_, easy);
            finish(t);
            transfers_.erase(it);
            out.push_back(std::move(e));
        }
        return out;
    }

private:
    struct transfer {
        web_request req;
        curl_transport* owner = nullptr;
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        std::string body;
        bool too_large = false;
    };

    // Static because libcurl calls it through a plain C pointer. A reply of exactly
    // max_reply_bytes passes; with a limit of 1000, 900 bytes held and 101 more arriving stop it
    // before anything is appended.
    static size_t on_data(char* data, size_t size, size_t n, void* user) {
        auto* t = static_cast<transfer*>(user);
        const size_t bytes = size * n;
        if (t->body.size() + bytes > t->owner->limits_.max_reply_bytes) {
            t->too_large = true;
            return 0;  // aborts the transfer (a write error)
        }
        t->body.append(data, bytes);
        return bytes;
    }

    // Needs a handle that is not, or no longer, in the multi handle. The easy handle goes before
    // the header list it uses, and the nulls make a second call do nothing.
    static void finish(transfer& t) {
        if (t.easy) curl_easy_cleanup(t.easy);
        t.easy = nullptr;
        if (t.headers) curl_slist_free_all(t.headers);
        t.headers = nullptr;
    }

    // Queues the failure for the next poll() with no result text, so start() itself reports
    // nothing to its caller.
    void fail_later(const web_request& r, int status) {
        web_event e;
        e.id = r.id;
        e.status = status;
        e.url = r.url;
        ready_.push_back(std::move(e));
    }

    curl_limits limits_;
    CURLM* multi_ = nullptr;
    std::map<CURL*, std::unique_ptr<transfer>> transfers_;
    std::vector<web_event> ready_;  // refusals, handed out by the next poll
};

}  // namespace

std::unique_ptr<web_transport> make_curl_transport(const curl_limits& limits) {
    return std::make_unique<curl_transport>(limits);
}

std::unique_ptr<web_transport> make_curl_transport() { return make_curl_transport(curl_limits{}); }

}  // namespace engine
