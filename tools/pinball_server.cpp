// pinball_server: the game's web server for local play and tests, on 127.0.0.1 only.
//   pinball_server [--data DIR] [--port N] [--lifetime SECONDS] [--seed] [--reseed]
//                  [--max-body BYTES] [--delay MS] [--get-fault MODE] [--post-fault MODE]
//                  [--id-cas]
// It prints "pinball_server: http://127.0.0.1:PORT" once it listens, then one line per request
// with its raw path, and stops by itself when the lifetime has run out.
#include <cstdlib>
#include <iostream>
#include <string>

#include "tools/server/online_server.h"

namespace {

void usage() {
    std::cout << "usage: pinball_server [options]\n"
                 "  --data DIR          folder of the served files (default pinball-server-data)\n"
                 "  --port N            port on 127.0.0.1 (default: any free port, printed)\n"
                 "  --lifetime SECONDS  stop by itself after this long (default 3600)\n"
                 "  --seed              write ID.ini, Ranking1.ini and Bonos.ini when missing\n"
                 "  --reseed            write them even when they exist\n"
                 "  --max-body BYTES    largest upload accepted (default 262144)\n"
                 "  --delay MS          wait before every answer\n"
                 "  --get-fault MODE    downloads: none, empty, not-ok, 500, drop, oversized, truncated\n"
                 "  --post-fault MODE   uploads: the same modes\n"
                 "  --id-cas            accept an ID upload only when its IDS is the stored one plus 1\n";
}

// Accepts text only when strtod consumes it to the end: "12x" leaves end on the x, an empty
// argument leaves end equal to s, and both fail, as does a negative value. Fractions pass, so
// callers that cast to int truncate them: 80.5 becomes 80.
bool number(const char* s, double& out) {
    char* end = nullptr;
    out = std::strtod(s, &end);
    return end != s && *end == '\0' && out >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    pinball_server::options o;
    // usage() names this folder as the default, so the two texts have to change together.
    o.data_dir = "pinball-server-data";
    bool seed = false, reseed = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        double n = 0;
        // Called by each option that takes a value, once the value has been checked. On success it
        // steps i over the value so the loop does not read it as an option; on failure it ends the
        // process with status 2, so the lines after a call can rely on v and n.
        auto needs = [&](bool ok) {
            if (!ok) {
                std::cerr << "pinball_server: bad or missing value for " << a << "\n";
                std::exit(2);
            }
            ++i;
        };
        if (a == "--help" || a == "-h") {
            usage();
            return 0;
        } else if (a == "--data") {
            needs(v != nullptr);
            o.data_dir = v;
        } else if (a == "--port") {
            // The test of v comes first because number() must not get a null pointer when the
            // option is the last argument. Port 0 passes and makes start() pick any free port.
            needs(v && number(v, n) && n < 65536);
            o.port = static_cast<int>(n);
        } else if (a == "--lifetime") {
            needs(v && number(v, n) && n > 0);
            o.lifetime_s = n;
        } else if (a == "--max-body") {
            needs(v && number(v, n));
            o.max_body = static_cast<std::size_t>(n);
        } else if (a == "--delay") {
            needs(v && number(v, n));
            o.get.delay_ms = o.post.delay_ms = static_cast<int>(n);
        } else if (a == "--get-fault") {
            // parse_fault writes the mode into the options itself, so a known mode needs no
            // assignment here.
            needs(v && pinball_server::parse_fault(v, o.get.mode));
        } else if (a == "--post-fault") {
            needs(v && pinball_server::parse_fault(v, o.post.mode));
        } else if (a == "--id-cas") {
            o.id_compare_and_set = true;
        } else if (a == "--seed") {
            seed = true;
        } else if (a == "--reseed") {
            reseed = true;
        } else {
            std::cerr << "pinball_server: unknown option " << a << "\n";
            usage();
            return 2;
        }
    }
    // Runs before the server starts, so the first download already finds the files. --reseed works
    // without --seed, since it alone enters the branch and turns overwriting on.
    if ((seed || reseed) && !pinball_server::write_seed_files(o.data_dir, reseed)) {
        std::cerr << "pinball_server: cannot write the seed files in " << o.data_dir << "\n";
        return 1;
    }
    // std::endl flushes every line, so a program reading this output through a pipe sees each
    // request at once.
    o.log = [](const std::string& line) { std::cout << line << std::endl; };
    pinball_server::server s(o);
    if (!s.start()) {
        std::cerr << "pinball_server: cannot listen on 127.0.0.1" << (o.port ? ":" + std::to_string(o.port) : "") << "\n";
        return 1;
    }
    std::cout << "pinball_server: " << s.url() << std::endl;
    s.wait();
    // wait() only blocks until the lifetime ends; stop() then closes the listener and joins its
    // thread before the last line is printed.
    s.stop();
    std::cout << "pinball_server: stopped" << std::endl;
    return 0;
}
