#include "tools/server/online_server.h"

#include <httplib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/ini.h"
#include "engine/storage.h"

namespace pinball_server {

namespace {

constexpr const char* not_found_page =
    "<!DOCTYPE html>\n<html><head><title>404 Not Found</title></head>"
    "<body><h1>Not Found</h1><p>The requested URL was not found on this server.</p></body></html>\n";
constexpr const char* error_page =
    "<!DOCTYPE html>\n<html><head><title>500 Internal Server Error</title></head>"
    "<body><h1>Internal Server Error</h1></body></html>\n";

// Letters, digits, space, underscore and hyphen pass. Dots and slashes do not, so a path built
// from an accepted name stays directly inside the data folder.
bool plain_name(const std::string& s) {
    if (s.empty()) return false;
    for (unsigned char c : s) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' ||
                        c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// Binary mode keeps the \r\n line ends as stored. When the file cannot be opened, out keeps its
// former value.
bool read_file(const std::string& path, std::string& out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    std::stringstream ss;
    ss << f.rdbuf();
    out = ss.str();
    return true;
}

void not_found(httplib::Response& res) {
    res.status = 404;
    res.set_content(not_found_page, "text/html; charset=utf-8");
}

// A fault answers the request itself; true when it did.
bool answer_fault(fault f, httplib::Response& res) {
    switch (f) {
        case fault::none:
            return false;
        case fault::empty:
            res.set_content("", "text/plain");
            return true;
        case fault::not_ok:
            res.set_content("ERROR simulado", "text/plain");
            return true;
        case fault::error_500:
            res.status = 500;
            res.set_content(error_page, "text/html; charset=utf-8");
            return true;
        case fault::drop:
            // Headers go out, then the provider gives up: the connection closes with no body.
            res.set_content_provider(64, "text/plain", [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return true;
        case fault::oversized:
            // One byte over 1 MiB: 1,048,577 bytes.
            res.set_content(std::string(1024 * 1024 + 1, 'x'), "text/plain");
            return true;
        case fault::truncated:
            // Announces 200 bytes but delivers 10. The provider is called again with offset 10 and
            // returns false, so the connection ends in the middle of the IDS line.
            res.set_content_provider(200, "text/plain", [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                if (offset > 0) return false;
                static const char part[] = "[ID]\r\nIDS=";
                // The - 1 leaves out the string's terminating zero.
                return sink.write(part, sizeof part - 1);
            });
            return true;
    }
    return false;
}

// Reuses the 20 names with a round number: 0 gives "Tiburon", 20 gives "Tiburon 2" and 100 gives
// "Tiburon 6".
std::string ranking_name(int i) {
    static const char* names[] = {"Tiburon", "La Reina", "Chispa", "Don Pepe", "Lucky", "Mariposa", "El Rayo",
                                  "Nena", "Capitan", "Pantera", "Cometa", "Fortuna", "Diamante", "Lobo",
                                  "Canela", "Rubi", "Trebol", "Halcon", "Luna", "Zafiro"};
    return std::string(names[i % 20]) + (i >= 20 ? " " + std::to_string(i / 20 + 1) : std::string());
}

}  // namespace

// Matches the whole word, case included. An unknown word returns false and leaves out unchanged.
bool parse_fault(const std::string& t, fault& out) {
    static const std::pair<const char*, fault> names[] = {
        {"none", fault::none},     {"empty", fault::empty},         {"not-ok", fault::not_ok},
        {"500", fault::error_500}, {"drop", fault::drop},           {"oversized", fault::oversized},
        {"truncated", fault::truncated},
    };
    for (const auto& [n, f] : names)
        if (t == n) {
            out = f;
            return true;
        }
    return false;
}

// With id_compare_and_set on, the first ID upload accepted over this seed has to carry IDS=42.
std::string seed_id_ini() { return "[ID]\r\nIDS=41\r\n"; }

// Builds 101 entries, 0 to 100, each with 78% of the score before it: 2000000000000, then
// 1560000000000, down to about 32 at entry 100, so the table stays in falling order without
// reaching zero.
std::string seed_ranking_ini() {
    std::string s = "[Ranking]\r\n";
    double score = 2e12;
    for (int i = 0; i <= 100; ++i) {
        const std::string n = std::to_string(i);
        std::ostringstream v;
        // Fixed notation with no decimals keeps large scores as plain digits; the default format
        // would write 2e+12.
        v.precision(0);
        v << std::fixed << std::floor(score);
        s += n + "=" + v.str() + "\r\n";
        s += n + "name=\"" + ranking_name(i) + "\"\r\n";
        s += n + "id=" + std::to_string(1000 + i) + "\r\n";
        score *= 0.78;
    }
    return s;
}

// Cantidad must equal the number of numbered blocks after it. Block 2 differs from the others by
// checkid=1 and an id of 41, the same number seed_id_ini() stores.
std::string seed_bonos_ini() {
    return "[Bonos]\r\n"
           "Cantidad=3\r\n"
           "1=\"BIENVENIDA\"\r\n1checkid=0\r\n1id=\"\"\r\n"
           "1mensaje=\"Bienvenido al casino! Ganaste $50,000\"\r\n1premio=50000\r\n"
           "2=\"SOLO41\"\r\n2checkid=1\r\n2id=\"41\"\r\n"
           "2mensaje=\"Un premio solo para ti: $250,000\"\r\n2premio=250000\r\n"
           "3=\"FIESTA\"\r\n3checkid=0\r\n3id=\"\"\r\n"
           "3mensaje=\"Que siga la fiesta! Ganaste $7,777\"\r\n3premio=7777\r\n";
}

// Stops at the first file that cannot be written; files written before it stay in place.
bool write_seed_files(const std::string& dir, bool overwrite) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::pair<const char*, std::string> files[] = {
        {"ID.ini", seed_id_ini()}, {"Ranking1.ini", seed_ranking_ini()}, {"Bonos.ini", seed_bonos_ini()}};
    for (const auto& [name, text] : files) {
        const std::string path = dir + "/" + name;
        // Without overwrite an existing file is kept, so uploads from an earlier run survive a new
        // --seed.
        if (!overwrite && std::filesystem::exists(path, ec)) continue;
        if (!engine::atomic_write_file(path, text)) return false;
    }
    return true;
}

server::server(options o) : opt_(std::move(o)), http_(std::make_unique<httplib::Server>()) {}

// A std::thread destroyed while still joinable terminates the program, so the listener is joined
// here if the owner did not call stop(). A second stop() returns early.
server::~server() { stop(); }

// Waits on the condition variable instead of sleeping, so stop() cuts a long delay short. It locks
// m_ itself, so callers must have released that mutex.
void server::pause(int ms) {
    if (ms <= 0) return;
    std::unique_lock<std::mutex> lock(m_);
    cv_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping_; });
}

void server::routes() {
    http_->set_payload_max_length(opt_.max_body);
    // One request per connection: a stop never waits for an idle kept-alive client.
    http_->set_keep_alive_max_count(1);
    // Runs ahead of the routes and returns Unhandled so that routing goes on. The callback is
    // copied under the lock but called after it, because a callback that used requests() would
    // otherwise block on m_.
    http_->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
        const std::string line = req.method + " " + req.target;
        std::function<void(const std::string&)> log;
        {
            std::lock_guard<std::mutex> lock(m_);
            requests_.push_back(line);
            log = opt_.log;
        }
        if (log) log(line);
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // Replaces the body of a 413, and turns a 404 or an error with no body into the 404 page. The
    // simulated 500 has a body of its own, so it passes through unchanged.
    http_->set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (res.status == 413) res.set_content("ERROR cuerpo demasiado grande", "text/plain");
        else if (res.status == 404 || res.body.empty()) not_found(res);
    });

    http_->Get(R"(/pinballs/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
        // Works on a copy of the settings: set_get() can change them during the pause without
        // affecting this request.
        behaviour b;
        {
            std::lock_guard<std::mutex> lock(m_);
            b = opt_.get;
        }
        pause(b.delay_ms);
        if (answer_fault(b.mode, res)) return;
        // req.path is already decoded: "a%2Fb.ini" arrives as "a/b.ini" and is no plain name.
        std::string name = req.matches[1];
        const std::string ext = ".ini";
        // The size test refuses a bare ".ini", which would leave an empty name.
        if (name.size() <= ext.size() || name.compare(name.size() - ext.size(), ext.size(), ext) != 0) {
            not_found(res);
            return;
        }
        name.resize(name.size() - ext.size());
        std::string text;
        // The extension is already off, so "a.b.ini" is tested as "a.b" and gets a 404 for its
        // dot.
        if (!plain_name(name) || !read_file(opt_.data_dir + "/" + name + ext, text)) {
            not_found(res);
            return;
        }
        res.set_content(text, "text/plain; charset=utf-8");
    });

    // Refusals set only an ERROR text and leave the status alone, so a client has to look for OK
    // in the body.
    http_->Post("/pinballs/ini_online.php", [this](const httplib::Request& req, httplib::Response& res) {
        behaviour b;
        bool cas = false;
        {
            std::lock_guard<std::mutex> lock(m_);
            b = opt_.post;
            cas = opt_.id_compare_and_set;
        }
        pause(b.delay_ms);
        if (answer_fault(b.mode, res)) return;
        // A prefix test, so a charset after the media type is accepted.
        if (req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) != 0) {
            res.set_content("ERROR formulario esperado", "text/plain");
            return;
        }
        if (!req.has_param("fname") || !req.has_param("INI")) {
            res.set_content("ERROR faltan campos", "text/plain");
            return;
        }
        const std::string fname = req.get_param_value("fname");
        // Only these three names can be written; Bonos can be downloaded but not uploaded.
        if (fname != "ID" && fname != "Ranking" && fname != "Ranking1") {
            res.set_content("ERROR nombre no permitido", "text/plain");
            return;
        }
        const std::string text = req.get_param_value("INI");
        const std::string path = opt_.data_dir + "/" + fname + ".ini";
        // Held from reading the stored counter to writing the new file. Otherwise two uploads with
        // 42 could both compare against 41 and both be accepted.
        std::lock_guard<std::mutex> lock(files_);
        if (fname == "ID" && cas) {
            std::string stored;
            read_file(path, stored);
            const double was = engine::ini_document::parse(stored).read_real("ID", "IDS", NAN);
            const double now = engine::ini_document::parse(text).read_real("ID", "IDS", NAN);
            // With 41 stored only 42 passes. A missing IDS on either side reads as NAN, which
            // equals nothing, so the upload is refused.
            if (!(now == was + 1)) {
                res.set_content("ERROR contador cambiado", "text/plain");
                return;
            }
        }
        if (!engine::atomic_write_file(path, text)) {
            res.set_content("ERROR no se pudo guardar", "text/plain");
            return;
        }
        res.set_content("OK", "text/plain");
    });
}

bool server::start() {
    if (started_) return true;
    routes();
    // A fixed port that cannot be bound becomes -1, so one test below covers both ways of binding.
    port_ = opt_.port > 0 ? (http_->bind_to_port("127.0.0.1", opt_.port) ? opt_.port : -1)
                          : http_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) return false;
    deadline_ = std::chrono::steady_clock::now() +
                std::chrono::milliseconds(static_cast<long long>(opt_.lifetime_s * 1000));
    // The port is bound before the thread exists, so a bind failure is returned to the caller
    // directly.
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    // stop() does nothing to a server whose accept loop has not begun yet.
    for (int i = 0; i < 15000 && !http_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // Set even if the wait above ran out after 15000 steps of 2 ms, about 30 s: the thread exists
    // by then and stop() has to join it.
    started_ = true;
    return true;
}

// Needs start() first, which sets the deadline. It leaves the server running when it returns.
void server::wait() {
    std::unique_lock<std::mutex> lock(m_);
    cv_.wait_until(lock, deadline_, [this] { return stopping_; });
}

void server::stop() {
    {
        // Setting the flag under m_ keeps a waiter from missing the wake-up between testing the
        // flag and going to sleep.
        std::lock_guard<std::mutex> lock(m_);
        stopping_ = true;
    }
    cv_.notify_all();
    if (!started_) return;
    // Repeats the stop request every 5 ms and joins only once the listener reports that it has
    // ended.
    while (thread_.joinable()) {
        http_->stop();
        if (!http_->is_running()) {
            thread_.join();
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    started_ = false;
}

// Applies to requests that have not yet copied their settings; one already in its delay keeps the
// old ones.
void server::set_get(behaviour b) {
    std::lock_guard<std::mutex> lock(m_);
    opt_.get = b;
}
void server::set_post(behaviour b) {
    std::lock_guard<std::mutex> lock(m_);
    opt_.post = b;
}
void server::set_id_compare_and_set(bool on) {
    std::lock_guard<std::mutex> lock(m_);
    opt_.id_compare_and_set = on;
}
// Returns a copy, since handler threads may append to the list while the caller reads it.
std::vector<std::string> server::requests() const {
    std::lock_guard<std::mutex> lock(m_);
    return requests_;
}
void server::clear_requests() {
    std::lock_guard<std::mutex> lock(m_);
    requests_.clear();
}

}  // namespace pinball_server
