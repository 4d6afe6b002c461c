// The libcurl transport against a real HTTP server on 127.0.0.1 started by the test.
#include <gtest/gtest.h>
#include <httplib.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/web.h"
#include "platform/curl/curl_transport.h"
#include "temp_dir.h"

using engine::web_event;
using engine::web_request;

namespace {

// A real HTTP server whose life is that of the object: the constructor registers the routes, binds
// a port and runs the accept loop on its own thread; the destructor releases a waiting /slow
// handler, ends the loop and joins the thread. Handlers run on the server's threads, so what they
// share with the destructor is guarded by m_ or atomic.
class loopback_server {
public:
    loopback_server() {
        svr_.Get("/pinballs/ID.ini", [](const httplib::Request&, httplib::Response& res) {
            // Bait for NoCookiesAreKept: a transport that stored cookies would send this one back
            // to /echo_cookie.
            res.set_header("Set-Cookie", "session=abc");
            res.set_content("[ID]\nID=41\n", "text/plain");
        });
        // Echoes the content type and the raw body, so one string comparison shows both what was
        // declared and what was sent.
        svr_.Post("/pinballs/ini_online.php", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("OK " + req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        });
        // A missing header reads as an empty string, so a request without cookies gets exactly
        // "cookie=".
        svr_.Get("/echo_cookie", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("cookie=" + req.get_header_value("Cookie"), "text/plain");
        });
        // The target answers 200 with a different body, so a client that followed the redirect
        // could not pass for one that reported it.
        svr_.Get("/redirect", [](const httplib::Request&, httplib::Response& res) {
            res.status = 302;
            res.set_header("Location", "/pinballs/ID.ini");
            res.set_content("moved", "text/plain");
        });
        svr_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock<std::mutex> lock(m_);
            // Waiting releases m_, which lets the destructor set the flag. The predicate also
            // covers a flag set before the wait began, and spurious wake-ups; without a shutdown
            // the reply leaves after 4 s.
            cv_.wait_for(lock, std::chrono::seconds(4), [this] { return stopping_; });
            res.set_content("late", "text/plain");
        });
        svr_.Get("/exact", [](const httplib::Request&, httplib::Response& res) {
            // 1048576 bytes, the largest reply the tests expect to be accepted; /big is one byte
            // longer.
            res.set_content(std::string(1024 * 1024, 'x'), "text/plain");
        });
        svr_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(1024 * 1024 + 1, 'x'), "text/plain");
        });
        svr_.Get("/big_chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                // offset is the number of bytes already sent: 48 chunks of 65536 bytes make
                // 3145728, and the next call ends the reply. A failed write returns false, which
                // stops the provider when the client has hung up early.
                if (offset >= 3 * 1024 * 1024) {
                    sink.done();
                    return true;
                }
                std::string chunk(64 * 1024, 'y');
                return sink.write(chunk.data(), chunk.size());
            });
        });
        svr_.set_error_handler([](const httplib::Request&, httplib::Response& res) {
            if (res.status == 404) res.set_content("no existe", "text/plain");
        });
        // Binding here, before the thread starts, means port_ is final once the constructor
        // returns, so url() and port() read it without a lock.
        port_ = svr_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] {
            svr_.listen_after_bind();
            listening_done_ = true;
        });
        // stop() does nothing to a server whose accept loop has not begun yet; on a loaded
        // machine that can take a while, so wait for it generously.
        for (int i = 0; i < 15000 && !svr_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ~loopback_server() {
        {
            // Changing the flag under the mutex closes the gap between a handler's test of it and
            // its going to sleep; otherwise the notification could fall in between and be missed.
            std::lock_guard<std::mutex> lock(m_);
            stopping_ = true;
        }
        cv_.notify_all();
        // Keep asking until the accept loop has really ended, so a late start cannot leave the
        // thread listening forever.
        while (!listening_done_) {
            svr_.stop();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Destroying a std::thread that is still joinable ends the program, so the join has to
        // come before the members go.
        thread_.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int port() const { return port_; }

private:
    httplib::Server svr_;
    int port_ = 0;
    std::thread thread_;
    std::mutex m_;
    std::condition_variable cv_;
    bool stopping_ = false;
    // Written by the listening thread and polled by the destructor without m_, hence atomic.
    std::atomic<bool> listening_done_{false};
};

// The server is shared by the whole suite, while each test gets a fresh transport and ids from 1.
// The transport goes with its fixture object, so it is gone before the suite tears the server
// down.
struct Web : ::testing::Test {
    static inline std::unique_ptr<loopback_server> server;
    static void SetUpTestSuite() { server = std::make_unique<loopback_server>(); }
    static void TearDownTestSuite() { server.reset(); }

    // Grows by one per request, so ids collected in the order of the calls are already sorted;
    // SeveralRequestsEachGetTheirOwnEvent relies on that.
    std::int64_t next_id = 1;
    std::unique_ptr<engine::web_transport> web = engine::make_curl_transport();

    std::int64_t get(engine::web_transport& t, const std::string& url) {
        web_request r;
        r.id = next_id++;
        r.url = url;
        t.start(r);
        return r.id;
    }
    std::int64_t post(engine::web_transport& t, const std::string& url, const std::string& body) {
        web_request r;
        r.id = next_id++;
        r.post = true;
        r.url = url;
        r.body = body;
        t.start(r);
        return r.id;
    }
    // Polls as a frame loop would, until `n` events came or 10 s passed.
    std::vector<web_event> wait(engine::web_transport& t, std::size_t n) {
        std::vector<web_event> got;
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // One poll may bring several events, so the result can hold more than n; after the time
        // limit it holds fewer. Callers have to check the size.
        while (got.size() < n && std::chrono::steady_clock::now() < until) {
            for (web_event& e : t.poll()) got.push_back(std::move(e));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return got;
    }
    // Expects `id` to be the only request outstanding on `t`, since another one's event would fail
    // the checks. With no event in time it records a failure and returns a default event, so the
    // caller can go on.
    web_event one(engine::web_transport& t, std::int64_t id) {
        auto evs = wait(t, 1);
        EXPECT_EQ(evs.size(), 1u);
        if (evs.empty()) return web_event{};
        EXPECT_EQ(evs[0].id, id);
        // One final event per request: nothing follows it.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_TRUE(t.poll().empty());
        return evs[0];
    }
};

}  // namespace

TEST_F(Web, GetAndPostRoundTrip) {
    auto id = get(*web, server->url("/pinballs/ID.ini"));
    web_event e = one(*web, id);
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(e.http_status, 200);
    EXPECT_EQ(e.result, "[ID]\nID=41\n");
    EXPECT_EQ(e.url, server->url("/pinballs/ID.ini"));

    // Already percent-encoded: the echo must show the escapes as they stand, not encoded a second
    // time.
    const std::string body = "fname=Ranking1.ini&INI=%5BRanking%5D%0A1%3D%22Ana%22%0A";
    id = post(*web, server->url("/pinballs/ini_online.php"), body);
    e = one(*web, id);
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(e.result, "OK application/x-www-form-urlencoded|" + body);
}

TEST_F(Web, SeveralRequestsEachGetTheirOwnEvent) {
    std::vector<std::int64_t> ids;
    for (int i = 0; i < 5; ++i) ids.push_back(get(*web, server->url("/pinballs/ID.ini")));
    auto evs = wait(*web, 5);
    ASSERT_EQ(evs.size(), 5u);
    std::vector<std::int64_t> got;
    for (auto& e : evs) {
        got.push_back(e.id);
        EXPECT_EQ(e.status, 0);
    }
    // Replies may finish in any order. Once sorted, they equal `ids` only if each id came exactly
    // once.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, ids);
}

// Keeps two results apart: status tells whether the exchange worked, http_status what the server
// answered. A 404 or 302 therefore has status 0 and its body is delivered.
TEST_F(Web, ErrorPagesAndRedirectsAreReplies) {
    web_event e = one(*web, get(*web, server->url("/pinballs/nothing.ini")));
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(e.http_status, 404);
    EXPECT_EQ(e.result, "no existe");

    e = one(*web, get(*web, server->url("/redirect")));  // not followed
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(e.http_status, 302);
    EXPECT_EQ(e.result, "moved");
}

TEST_F(Web, NoCookiesAreKept) {
    // one() waits for this reply, so a cookie jar would already be filled when the second request
    // starts.
    one(*web, get(*web, server->url("/pinballs/ID.ini")));  // sets a cookie
    web_event e = one(*web, get(*web, server->url("/echo_cookie")));
    EXPECT_EQ(e.result, "cookie=");
}

TEST_F(Web, TimeOutFails) {
    engine::curl_limits l;
    // 300 ms against the 4 s that /slow holds its reply, so the limit runs out first by a wide
    // margin.
    l.total_timeout_ms = 300;
    auto quick = engine::make_curl_transport(l);
    auto id = get(*quick, server->url("/slow"));
    web_event e = one(*quick, id);
    EXPECT_LT(e.status, 0);
    EXPECT_EQ(e.status, engine::web_timed_out);
    EXPECT_TRUE(e.result.empty());
}

TEST_F(Web, PollNeverWaitsForTheReply) {
    get(*web, server->url("/slow"));  // the server holds it for seconds
    auto t0 = std::chrono::steady_clock::now();
    // No sleep between the polls: a single one that waited for the reply would take about 4 s and
    // break the 1500 ms bound.
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(web->poll().empty());
    auto spent = std::chrono::steady_clock::now() - t0;
    EXPECT_LT(spent, std::chrono::milliseconds(1500));  // far below the server's delay
}

TEST_F(Web, RepliesOverOneMebibyteFail) {
    web_event e = one(*web, get(*web, server->url("/exact")));
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(e.result.size(), 1024u * 1024u);

    e = one(*web, get(*web, server->url("/big")));
    EXPECT_EQ(e.status, engine::web_too_large);
    EXPECT_TRUE(e.result.empty());

    // Without a Content-Length the size shows only as data arrives, so the limit must also be
    // applied while receiving.
    e = one(*web, get(*web, server->url("/big_chunked")));  // no length announced
    EXPECT_EQ(e.status, engine::web_too_large);
    EXPECT_TRUE(e.result.empty());
}

// Each refusal must still arrive as an event with a negative status, because one() fails when a
// request is silently dropped.
TEST_F(Web, OnlyHttpAndHttps) {
    temp_dir dir;
    dir.write("secret.ini", "[s]\nSECRET=1\n");
    const std::string urls[] = {
        "file://" + dir.file("secret.ini"),
        "FILE://" + dir.file("secret.ini"),
        "ftp://127.0.0.1:" + std::to_string(server->port()) + "/x",
        "gopher://127.0.0.1/x",
        "dict://127.0.0.1/x",
        "no scheme at all",
        "",
        "http://example.invalid/pinballs/ID.ini",  // plain http only to this machine
    };
    for (const std::string& url : urls) {
        web_event e = one(*web, get(*web, url));
        EXPECT_LT(e.status, 0) << url;
        EXPECT_EQ(e.result.find("SECRET"), std::string::npos) << url;
        EXPECT_TRUE(e.result.empty()) << url;
    }
}

TEST_F(Web, ConnectionRefusedFails) {
    // A port nobody listens on: bound for a moment, then closed.
    int port = 0;
    {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        // sin_port stays 0 from the zeroed struct, which makes the kernel pick a free port;
        // getsockname then tells which one.
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        socklen_t len = sizeof a;
        ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len), 0);
        port = ntohs(a.sin_port);
        ::close(fd);
    }
    web_event e = one(*web, get(*web, "http://127.0.0.1:" + std::to_string(port) + "/x"));
    EXPECT_EQ(e.status, engine::web_failed);
}

TEST_F(Web, UntrustedCertificateIsRefused) {
    temp_dir dir;
    const std::string cert = dir.file("cert.pem"), key = dir.file("key.pem");
    const std::string cmd = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout " + key +
                            " -out " + cert + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << "no openssl command to make a certificate";
    httplib::SSLServer tls(cert.c_str(), key.c_str());
    ASSERT_TRUE(tls.is_valid());
    // Set on a server thread and read by the test, hence atomic.
    std::atomic<bool> served{false};
    tls.Get("/pinballs/ID.ini", [&](const httplib::Request&, httplib::Response& res) {
        served = true;
        res.set_content("[ID]\nID=41\n", "text/plain");
    });
    int port = tls.bind_to_any_port("127.0.0.1");
    std::thread t([&] { tls.listen_after_bind(); });
    for (int i = 0; i < 500 && !tls.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    web_event e = one(*web, get(*web, "https://127.0.0.1:" + std::to_string(port) + "/pinballs/ID.ini"));
    // Stopping and joining before the checks means no handler can still change `served`, and the
    // thread is not destroyed while joinable.
    tls.stop();
    t.join();
    EXPECT_EQ(e.status, engine::web_failed);
    EXPECT_TRUE(e.result.empty());
    EXPECT_FALSE(served);  // the request itself was never sent
}
