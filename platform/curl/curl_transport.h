#pragma once
// The libcurl web transport (engine::make_curl_transport() uses the defaults). Limits can be
// tightened for tests; the game runs with the defaults.
#include <cstddef>
#include <memory>

#include "engine/web.h"

namespace engine {

struct curl_limits {
    long connect_timeout_ms = 10000;
    long total_timeout_ms = 30000;
    std::size_t max_reply_bytes = 1024 * 1024;
};

// Failure statuses of the events (all below 0, as the game tests them).
constexpr int web_failed = -1;          // no connection, DNS, TLS, HTTP protocol error
constexpr int web_timed_out = -2;
constexpr int web_too_large = -3;       // the reply passed max_reply_bytes
constexpr int web_refused = -4;         // not an http(s) URL, or plain http to a remote host

std::unique_ptr<web_transport> make_curl_transport(const curl_limits& limits);

}  // namespace engine
