#pragma once
// Running the game's real binary headless from a test, in a folder of the test's own, and reading
// back the pictures it wrote.
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"

namespace test {

// Runs the binary in `dir` with `args` (no display, no sound device), its standard output and
// error in out.txt and err.txt there. The exit status; -1 when it did not exit by itself.
// Unless `args` names a server, the game's requests go to a closed port on 127.0.0.1 and fail
// at once: a test never reaches out of the machine.
inline int run_binary(const std::filesystem::path& dir, const std::string& args) {
    const std::string server = args.find("--server") == std::string::npos ? "--server http://127.0.0.1:9 " : "";
    const std::string cmd = "cd '" + dir.string() + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
                            std::string(PINBALL_BINARY) + "' " + server + args + " > out.txt 2> err.txt";
    const int st = std::system(cmd.c_str());
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

struct png_size {
    bool ok = false;
    std::uint32_t w = 0, h = 0;
};

// Width and height from the IHDR chunk that every PNG starts with.
inline png_size read_png_size(const std::filesystem::path& p) {
    const std::string s = slurp(p);
    png_size r;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (s.size() < 24 || s.compare(0, 8, reinterpret_cast<const char*>(sig), 8) != 0 || s.compare(12, 4, "IHDR") != 0)
        return r;
    auto be32 = [&](std::size_t at) {
        return (std::uint32_t(static_cast<unsigned char>(s[at])) << 24) |
               (std::uint32_t(static_cast<unsigned char>(s[at + 1])) << 16) |
               (std::uint32_t(static_cast<unsigned char>(s[at + 2])) << 8) |
               std::uint32_t(static_cast<unsigned char>(s[at + 3]));
    };
    r.ok = true;
    r.w = be32(16);
    r.h = be32(20);
    return r;
}

}  // namespace test
