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

// Writes `text` to `path` through `path`.tmp and a rename. Shared by storage and the INI layer.
bool atomic_write_file(const std::string& path, std::string_view text);

}  // namespace engine
