/*
 * Checks the form of web addresses and provides the scripted transport used by tests. start()
 * settles each request's reply at once and queues it with a countdown; poll() lowers every
 * countdown and hands out those that reach zero, so a reply never arrives inside start().
 */
#include "engine/web.h"

#include <algorithm>
#include <cctype>

namespace engine {

bool web_url_allowed(const std::string& url) {
    std::string lower;
    for (std::size_t i = 0; i < url.size() && i < 8; ++i)
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(url[i]))));
    std::size_t scheme;
    if (lower.rfind("https://", 0) == 0) scheme = 8;
    else if (lower.rfind("http://", 0) == 0) scheme = 7;
    else return false;
    if (url.size() <= scheme) return false;  // no host
    char first = url[scheme];
    if (first == '/' || first == '?' || first == '#') return false;
    // No blanks or control characters anywhere: they could split a request line or a header.
    for (char ch : url) {
        // Unsigned, so that bytes above 127 are not negative and mistaken for control characters.
        auto c = static_cast<unsigned char>(ch);
        if (c <= 32 || c == 127) return false;
    }
    return true;
}

void fake_web_transport::start(const web_request& r) {
    requests.push_back(r);
    // The latest reply scripted for the URL wins.
    for (auto it = replies_.rbegin(); it != replies_.rend(); ++it) {
        if (it->first == r.url) {
            // A count of 0 or less becomes 1, the next poll; 3 means two polls without it, then
            // delivery.
            pending_.push_back({r, it->second, std::max(1, it->second.after_polls)});
            return;
        }
    }
    if (handler) {
        if (auto rp = handler(r)) {
            pending_.push_back({r, *rp, std::max(1, rp->after_polls)});
            return;
        }
    }
    reply failed;
    failed.status = -1;
    failed.http_status = 0;
    failed.after_polls = 1;
    pending_.push_back({r, failed, 1});
}

std::vector<web_event> fake_web_transport::poll() {
    std::vector<web_event> out;
    for (auto& p : pending_) {
        if (--p.left > 0) continue;
        web_event e;
        e.id = p.req.id;
        e.status = p.rp.status;
        e.http_status = p.rp.status < 0 ? 0 : p.rp.http_status;
        e.result = p.rp.status < 0 ? std::string() : p.rp.body;
        e.url = p.req.url;
        out.push_back(std::move(e));
    }
    // Delivered entries go only after the loop, since erasing inside it would invalidate the
    // iteration.
    std::erase_if(pending_, [](const pending& p) { return p.left <= 0; });
    return out;
}

}  // namespace engine
