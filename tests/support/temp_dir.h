#pragma once
// A fresh folder under the system's temporary directory, removed with its contents; and reading
// a whole file, which every test that looks at what the game wrote needs.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace test {

inline std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct temp_dir {
    std::filesystem::path path;
    // A unique name from `prefix` (mkdtemp): tests of one program may run in parallel processes.
    explicit temp_dir(const std::string& prefix = "svc_test") {
        std::string tmpl = (std::filesystem::temp_directory_path() / (prefix + "_XXXXXX")).string();
        if (char* p = mkdtemp(tmpl.data())) path = p;
    }
    ~temp_dir() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    temp_dir(const temp_dir&) = delete;
    temp_dir& operator=(const temp_dir&) = delete;

    bool ok() const { return !path.empty(); }
    std::string str() const { return path.string(); }
    std::string file(const std::string& name) const { return (path / name).string(); }
    std::string read(const std::string& name) const { return slurp(path / name); }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream out(file(name), std::ios::binary);
        out << text;
    }
};

}  // namespace test
