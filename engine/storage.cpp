/*
 * Keeps the game's files in one folder and replaces each of them whole. Every call that takes a
 * file name first goes through path(), which refuses unsuitable names, so a refused name ends like
 * a missing file: false or nullopt. Writes and copies meet in atomic_write_file, which fills a
 * temporary file beside the target and renames it over the target. A folder_lock is independent of
 * storage: the caller takes it before clearing leftover temporary files, since these look the same
 * as ones still being written.
 */
#include "engine/storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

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
    // Refuses two dots anywhere, so "a..b" is turned down as well as "../a".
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
    // With no folder set, the bare name is relative to the process's working directory.
    if (dir_.empty()) return std::string(name);
    return (fs::path(dir_) / fs::path(std::string(name))).string();
}

bool storage::is_folder(std::string_view name) const {
    auto p = path(name);
    if (!p) return false;
    std::error_code ec;
    return fs::is_directory(*p, ec);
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
    // Folders and other special files count as missing, so they are never opened.
    if (!fs::is_regular_file(*p, ec)) return std::nullopt;
    std::FILE* f = std::fopen(p->c_str(), "rb");
    if (!f) return std::nullopt;
    std::string out;
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    // fread returns 0 both at the end and on an error, so the stream must be asked before it is
    // closed; a partly read file is not returned.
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
    // A final line ending adds no empty line, but blank lines inside are kept: "a\r\n\nb\n" gives
    // "a", "", "b". An empty file gives an empty list, not nullopt.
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
    // The whole source is in memory before the target is touched, so a missing source changes
    // nothing.
    auto src = read_text(from);
    auto dst = path(to);
    if (!src || !dst) return false;
    return atomic_write_file(*dst, *src);
}

bool storage::remove(std::string_view name) {
    auto p = path(name);
    if (!p) return false;
    std::error_code ec;
    // fs::remove would also delete an empty folder, so anything but a regular file is refused
    // first.
    if (!fs::is_regular_file(*p, ec)) return false;
    return fs::remove(*p, ec);
}

namespace {

std::atomic<long> synced_folders{0};

// The temporary files of atomic_write_file: the target's name, ".tmp." and six characters.
constexpr std::string_view temp_mark = ".tmp.";
// mkstemp replaces exactly six trailing X characters; remove_stale_temporaries relies on the same
// length.
constexpr std::size_t temp_suffix = 6;

bool sync_folder_of(const std::string& path) {
    fs::path parent = fs::path(path).parent_path();
    // A bare file name has no parent part; its folder is the working directory.
    if (parent.empty()) parent = ".";
    const int fd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    if (ok) ++synced_folders;
    return ok;
}

bool write_all(int fd, std::string_view text) {
    while (!text.empty()) {
        // write may accept only part of the text, so the loop goes on with the rest; a signal
        // before any byte was written just repeats the call.
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

bool atomic_write_file(const std::string& path, std::string_view text) {
    // A name of its own for every write: two writers of one file never share a temporary file.
    std::string tmp = path + std::string(temp_mark) + std::string(temp_suffix, 'X');
    // Creates the file and writes the chosen name back into tmp, which the rename and the clean-up
    // below use.
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) return false;
    ::fchmod(fd, 0644);
    bool ok = write_all(fd, text);
    // On disk before the rename, so that a crash leaves the old file or the new one.
    ok = ::fsync(fd) == 0 && ok;
    // close stands left of && so that it runs even after an earlier failure; otherwise the
    // descriptor would leak.
    ok = ::close(fd) == 0 && ok;
    std::error_code ec;
    if (ok) {
        fs::rename(tmp, path, ec);
        ok = !ec;
    }
    if (!ok) {
        fs::remove(tmp, ec);
        return false;
    }
    // The rename lives in the folder: until the folder is synced a power cut can undo it.
    sync_folder_of(path);
    return true;
}

long folder_syncs() { return synced_folders.load(); }

void remove_stale_temporaries(const std::string& dir) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        const std::string name = e.path().filename().string();
        const std::size_t at = name.rfind(temp_mark);
        // For "save.ini.tmp.Ab12Cd" the mark is at 8 and 8 + 5 + 6 is the full length 19, so it
        // matches. A name with nothing before the mark is left alone.
        if (at == std::string::npos || at == 0 || name.size() != at + temp_mark.size() + temp_suffix) continue;
        std::error_code ec2;
        if (e.is_regular_file(ec2)) fs::remove(e.path(), ec2);
    }
}

// ---------------------------------------------------------------- folder_lock

folder_lock::~folder_lock() { release(); }

folder_lock& folder_lock::operator=(folder_lock&& o) noexcept {
    // Without this test, assigning a lock to itself would release it.
    if (this != &o) {
        release();
        fd_ = o.fd_;
        o.fd_ = -1;
    }
    return *this;
}

folder_lock::result folder_lock::take(const std::string& dir) {
    // A lock already held is given up first, even if the new attempt then fails.
    release();
    const std::string file = (fs::path(dir) / "pinball.lock").string();
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return result::failed;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // errno is read before close, which may change it.
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return busy ? result::busy : result::failed;
    }
    fd_ = fd;
    return result::taken;
}

void folder_lock::release() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

}  // namespace engine
