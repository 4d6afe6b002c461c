#pragma once
// Web requests. Each call returns an id at once and never blocks; one final event per request
// is delivered between frames (status 0 done with the body whatever the HTTP status, below 0
// failed). Real transport: libcurl multi, polled each frame; only http and https, certificates
// verified, no redirects, connect time-out 10 s, whole request 30 s, reply at most 1 MiB.
#include <cstdint>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct web_request {
    std::int64_t id = 0;
    bool post = false;
    std::string url;
    std::string body;  // POST body, application/x-www-form-urlencoded
};

struct web_event {
    std::int64_t id = 0;
    int status = 0;          // 0 done, < 0 failed, 1 in progress (test transport only)
    int http_status = 0;
    std::string result;      // reply body
    std::string url;
};

class web_transport {
public:
    virtual ~web_transport() = default;
    virtual void start(const web_request& r) = 0;
    // Finished requests since the last poll (called once per frame).
    virtual std::vector<web_event> poll() = 0;
};

// Rules shared by every transport: scheme http or https only.
bool web_url_allowed(const std::string& url);

// A transport for tests: replies scripted per URL (or by a handler), delivered after a number
// of polls; requests are recorded.
class fake_web_transport : public web_transport {
public:
    struct reply { int status = 0; std::string body; int after_polls = 1; int http_status = 200; };
    void start(const web_request& r) override;
    std::vector<web_event> poll() override;
    void set_reply(const std::string& url, reply rp) { replies_.push_back({url, rp}); }
    std::vector<web_request> requests;
    // Consulted for URLs without a scripted reply; nullopt lets the request fail.
    std::function<std::optional<reply>(const web_request&)> handler;
    // Unscripted URLs fail with status -1 on the next poll.

private:
    struct pending { web_request req; reply rp; int left; };
    std::vector<std::pair<std::string, reply>> replies_;
    std::vector<pending> pending_;
};

// The libcurl transport lives in platform/curl.
std::unique_ptr<web_transport> make_curl_transport();

}  // namespace engine
