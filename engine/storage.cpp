#include "engine/storage.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#if !defined(_WIN32)
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace engine {

storage::storage(std::string dir) {
    if (!dir.empty()) set_dir(std::move(dir));
}

void storage::set_dir(std::string dir) {
    dir_ = std::move(dir);
    if (!dir_.empty()) {
        std::error_code ec;
        fs::create_directories(dir_, ec);
    }
}

bool storage::valid_name(std::string_view name) {
    if (name.empty() || name == ".") return false;
    if (name.find("..") != std::string_view::npos) return false;
    for (char c : name) {
        unsigned char u = static_cast<unsigned char>(c);
        // Separators of every system we run on, a drive colon, and control characters.
        if (c == '/' || c == '\\' || c == ':' || u < 32 || u == 127) return false;
    }
    return true;
}

std::optional<std::string> storage::path(std::string_view name) const {
    if (!valid_name(name)) return std::nullopt;
    if (dir_.empty()) return std::string(name);
    return (fs::path(dir_) / fs::path(std::string(name))).string();
}

bool storage::exists(std::string_view name) const {
    auto p = path(name);
    if (!p) return false;
    std::error_code ec;
    return fs::is_regular_file(*p, ec);
}

std::optional<std::string> storage::read_text(std::string_view name) const {
    auto p = path(name);
    if (!p) return std::nullopt;
    std::error_code ec;
    if (!fs::is_regular_file(*p, ec)) return std::nullopt;
    std::FILE* f = std::fopen(p->c_str(), "rb");
    if (!f) return std::nullopt;
    std::string out;
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    bool bad = std::ferror(f) != 0;
    std::fclose(f);
    if (bad) return std::nullopt;
    return out;
}

std::optional<std::vector<std::string>> storage::read_lines(std::string_view name) const {
    auto text = read_text(name);
    if (!text) return std::nullopt;
    std::vector<std::string> lines;
    std::string_view s(*text);
    while (!s.empty()) {
        std::size_t nl = s.find('\n');
        std::string_view line = nl == std::string_view::npos ? s : s.substr(0, nl);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        if (nl == std::string_view::npos) break;
        s.remove_prefix(nl + 1);
    }
    return lines;
}

bool storage::write_text(std::string_view name, std::string_view text) {
    auto p = path(name);
    if (!p) return false;
    return atomic_write_file(*p, text);
}

bool storage::copy(std::string_view from, std::string_view to) {
    auto src = read_text(from);
    auto dst = path(to);
    if (!src || !dst) return false;
    return atomic_write_file(*dst, *src);
}

bool storage::remove(std::string_view name) {
    auto p = path(name);
    if (!p) return false;
    std::error_code ec;
    if (!fs::is_regular_file(*p, ec)) return false;
    return fs::remove(*p, ec);
}

bool atomic_write_file(const std::string& path, std::string_view text) {
    const std::string tmp = path + ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = std::fflush(f) == 0 && ok;
#if !defined(_WIN32)
    // On disk before the rename, so that a crash leaves the old file or the new one.
    ok = ::fsync(::fileno(f)) == 0 && ok;
#endif
    ok = std::fclose(f) == 0 && ok;
    std::error_code ec;
    if (ok) {
        fs::rename(tmp, path, ec);
        ok = !ec;
    }
    if (!ok) fs::remove(tmp, ec);
    return ok;
}

}  // namespace engine
