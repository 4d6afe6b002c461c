#pragma once
// The app's storage folder. Files are named by bare file name only: a name with a separator or
// ".." (or empty) is refused, so no name can reach outside the folder.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class storage {
public:
    explicit storage(std::string dir = {});
    void set_dir(std::string dir);  // creates it when missing
    const std::string& dir() const { return dir_; }

    static bool valid_name(std::string_view name);
    // Full path of a valid name, nullopt for a refused one.
    std::optional<std::string> path(std::string_view name) const;

    bool exists(std::string_view name) const;
    // True when a folder stands where the file `name` should be.
    bool is_folder(std::string_view name) const;
    // Copies to a temporary file renamed over the target, so a failed copy leaves the old target.
    bool copy(std::string_view from, std::string_view to);
    bool remove(std::string_view name);
    // Lines without their CR LF / LF endings; nullopt when missing or refused.
    std::optional<std::vector<std::string>> read_lines(std::string_view name) const;
    std::optional<std::string> read_text(std::string_view name) const;
    // Whole write through a temporary file and a rename.
    bool write_text(std::string_view name, std::string_view text);

private:
    std::string dir_;
};

// Writes `text` to `path` through a temporary file of a name no other writer uses, synced, then
// renamed over `path`, and syncs the folder so that the rename itself survives a power cut.
// Shared by storage and the INI layer.
bool atomic_write_file(const std::string& path, std::string_view text);

// Folder syncs done after a rename since the program started (tests check that a write made one).
long folder_syncs();

// Removes the temporary files that a write killed half-way left in `dir`; call it only while
// holding the folder's lock, so that no other copy is writing them.
void remove_stale_temporaries(const std::string& dir);

// An exclusive lock on a storage folder, held until the object goes: two copies of the game on
// one folder would otherwise overwrite each other's saves.
class folder_lock {
public:
    folder_lock() = default;
    ~folder_lock();
    folder_lock(const folder_lock&) = delete;
    folder_lock& operator=(const folder_lock&) = delete;
    folder_lock(folder_lock&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
    folder_lock& operator=(folder_lock&& o) noexcept;

    enum class result { taken, busy, failed };
    // Takes the lock on `dir` without waiting (the lock file is "pinball.lock" in it).
    result take(const std::string& dir);
    bool held() const { return fd_ >= 0; }
    void release();

private:
    int fd_ = -1;
};

}  // namespace engine
