#pragma once
// The online tests: the game's own server on 127.0.0.1 with a seeded data folder of its own,
// and a headless game whose requests go to it through the real web transport.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/harness.h"
#include "tests/support/temp_dir.h"
#include "tools/server/online_server.h"

namespace online_test {

struct loopback {
    test::temp_dir data{"online_srv"};
    std::unique_ptr<pinball_server::server> srv;
    bool started = false;

    explicit loopback(bool seed = true) {
        if (seed) pinball_server::write_seed_files(data.str(), true);
        pinball_server::options o;
        o.data_dir = data.str();
        o.lifetime_s = 600;
        srv = std::make_unique<pinball_server::server>(o);
        started = srv->start();
    }
    std::string url() const { return srv->url(); }
    std::string file(const std::string& name) const { return data.read(name); }
    void write(const std::string& name, const std::string& text) const { data.write(name, text); }
    std::vector<std::string> requests() const { return srv->requests(); }
};

class Online : public ::testing::Test {
protected:
    std::unique_ptr<loopback> server = std::make_unique<loopback>();
    std::unique_ptr<test::harness> h;

    void SetUp() override { ASSERT_TRUE(server->started); }

    test::harness& make(test::harness_options o = {}) {
        o.real_web = true;
        o.settings.server_url = server->url();
        h = std::make_unique<test::harness>(o);
        return *h;
    }
    // Frames run while real time passes, until `done` holds; at most `ms` milliseconds.
    bool wait_for(const std::function<bool()>& done, int ms = 10000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            h->frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // Runs `frames` frames with a little real time each, for replies that should not come.
    void settle(int frames) {
        for (int i = 0; i < frames; ++i) {
            h->frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
    }
    int requests_to(const std::string& prefix) const {
        int n = 0;
        for (const std::string& r : server->requests()) n += r.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
};

// A returning player's save: a name, and an id when given.
inline std::string save_with(const std::string& name, const std::string& id = {}) {
    std::string s = "[Usuario]\r\nName=\"" + name + "\"\r\n";
    if (!id.empty()) s += "ID=\"" + id + "\"\r\n";
    return s;
}

}  // namespace online_test
