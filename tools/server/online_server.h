#pragma once
// A stand-in for the maker's web server, for tests and for playing the online features
// locally. It listens on 127.0.0.1 only and serves what the game asks of its server:
//   GET  /pinballs/<name>.ini      the file <name>.ini of the data folder, only when the decoded
//                                  name is plain (letters, digits, blank, "_", "-"); a 404 HTML
//                                  page otherwise
//   POST /pinballs/ini_online.php  form fields fname (ID, Ranking or Ranking1) and INI; stores
//                                  INI as <fname>.ini atomically, under a lock; "OK" or
//                                  "ERROR ..."
// Every request's raw target is logged. Faults can be switched on per method, for tests.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace pinball_server {

enum class fault {
    none,
    empty,      // 200 with an empty body
    not_ok,     // 200 with "ERROR simulado"
    error_500,  // 500 with an HTML page
    drop,       // the connection closes after the headers, before any body
    oversized,  // a body of 1 MiB + 1 bytes
    truncated,  // the body ends before its announced length
};
// Names as the command line takes them ("none", "empty", "not-ok", "500", "drop", "oversized",
// "truncated"); false for an unknown one.
bool parse_fault(const std::string& text, fault& out);

struct behaviour {
    fault mode = fault::none;
    int delay_ms = 0;  // before answering
};

struct options {
    std::string data_dir;        // the served and written files
    int port = 0;                // 0: any free port
    double lifetime_s = 3600;    // stops by itself after this long
    std::size_t max_body = 256 * 1024;
    bool id_compare_and_set = false;  // accept an ID upload only when its IDS is the stored one + 1
    behaviour get, post;
    // Each request line as it arrived ("GET /pinballs/7%20MONO.ini"), also kept in requests().
    std::function<void(const std::string&)> log;
};

// The files a fresh data folder starts with: ID.ini (IDS=41), a sorted 101-place Ranking1.ini
// and a Bonos.ini with three codes. Existing files are kept unless `overwrite`.
bool write_seed_files(const std::string& dir, bool overwrite);
std::string seed_id_ini();
std::string seed_ranking_ini();
std::string seed_bonos_ini();

class server {
public:
    explicit server(options o);
    ~server();
    server(const server&) = delete;
    server& operator=(const server&) = delete;

    // Binds 127.0.0.1 and starts answering on a thread of its own; false when it cannot bind.
    bool start();
    int port() const { return port_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // Blocks until the lifetime has run out or stop() was called.
    void wait();
    void stop();

    void set_get(behaviour b);
    void set_post(behaviour b);
    void set_id_compare_and_set(bool on);
    std::vector<std::string> requests() const;
    void clear_requests();

private:
    options opt_;
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex m_;        // options, request log
    std::mutex files_;            // writes of the data folder
    std::condition_variable cv_;  // stop() and the lifetime
    bool stopping_ = false;
    bool started_ = false;
    std::vector<std::string> requests_;
    std::chrono::steady_clock::time_point deadline_;

    void routes();
    void pause(int ms);
};

}  // namespace pinball_server
