#pragma once
// INI files in the storage folder, read whole at open and written whole at close (only when
// something changed, through a temporary file and a rename).
//
// Format: "[name]" opens a section; "key=value" splits at the first "="; outer blanks trimmed,
// inner kept ("saldo 1"); blank lines and lines starting with ";" or "#" are skipped; sections
// and keys match exactly and may hold spaces, dots and brackets ("global.respuesta[17]").
// Reals are written as the shortest text that reads back the same double; texts in double
// quotes with CR, LF and NUL removed. Keys (and section names) are encoded on write and look-up
// alike: "%", "=", CR, LF, NUL and a leading "[", ";" or "#" become %XX, so no key can split a
// line or add a section.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class storage;

// What a parse met: the lines that hold something (not blank, not a comment) and how many of
// them are not ours: neither a section nor a key line, a key before any section, or a line
// with a control character. The bad lines are skipped or kept as the format says.
struct ini_parse_stats {
    std::size_t lines = 0;
    std::size_t bad = 0;
};

// One parsed INI document (also usable on its own, e.g. for a downloaded file). Sections and
// keys are indexed, so look-ups and writes do not grow with the size of the file.
class ini_document {
public:
    // A UTF-8 byte-order mark at the start is skipped.
    static ini_document parse(std::string_view text, ini_parse_stats* stats = nullptr);
    std::string serialize() const;

    std::optional<std::string> raw(std::string_view section, std::string_view key) const;
    double read_real(std::string_view section, std::string_view key, double def) const;
    std::string read_string(std::string_view section, std::string_view key, std::string_view def) const;
    bool key_exists(std::string_view section, std::string_view key) const;
    bool section_exists(std::string_view section) const;
    // Each says whether the document changed (a value written over the same value does not).
    bool write_real(std::string_view section, std::string_view key, double v);
    bool write_string(std::string_view section, std::string_view key, std::string_view v);
    bool delete_key(std::string_view section, std::string_view key);
    // Sections and keys in file order (decoded), for tests and dumps.
    std::vector<std::string> sections() const;
    std::vector<std::string> keys(std::string_view section) const;

    static std::string encode_key(std::string_view key);
    static std::string decode_key(std::string_view key);

private:
    struct entry { std::string key; std::string value; };  // key encoded, value raw
    struct section {
        std::string name;
        std::vector<entry> entries;
        // Key to its first entry, kept only while the section is large enough to need it (a
        // save holds many small sections, where a scan is cheaper than a table).
        struct key_index {
            std::unique_ptr<std::unordered_map<std::string, std::size_t>> map;
            key_index() = default;
            key_index(const key_index& o) : map(o.map ? std::make_unique<std::unordered_map<std::string, std::size_t>>(*o.map) : nullptr) {}
            key_index(key_index&&) noexcept = default;
            key_index& operator=(const key_index& o) { return *this = key_index(o); }
            key_index& operator=(key_index&&) noexcept = default;
        } first;
        bool duplicates = false;  // some key stands twice
        static constexpr std::size_t indexed_from = 16;
        std::optional<std::size_t> find(const std::string& key) const;
        void add(std::string key, std::string value);
        void reindex();
    };
    std::vector<section> sections_;
    std::unordered_map<std::string, std::size_t> section_at_;  // stored name to its place
    section* find_section(std::string_view name);
    const section* find_section(std::string_view name) const;
    section& section_named(std::string stored);
    bool set_raw(std::string_view section, std::string_view key, std::string value);
};

// The game's ini_open/ini_close style access: at most one file open at a time.
class ini_access {
public:
    explicit ini_access(storage& st) : st_(st) {}
    ~ini_access();  // closes (and so saves) a file left open
    ini_access(const ini_access&) = delete;
    ini_access& operator=(const ini_access&) = delete;
    bool open(std::string_view file);  // a missing file reads as empty; false for a refused name
    void close();                       // writes the file only if something changed
    bool is_open() const { return open_; }

    double read_real(std::string_view section, std::string_view key, double def) const;
    std::string read_string(std::string_view section, std::string_view key, std::string_view def) const;
    void write_real(std::string_view section, std::string_view key, double v);
    void write_string(std::string_view section, std::string_view key, std::string_view v);
    bool key_exists(std::string_view section, std::string_view key) const;
    bool section_exists(std::string_view section) const;
    void delete_key(std::string_view section, std::string_view key);

private:
    storage& st_;
    bool open_ = false;
    bool dirty_ = false;  // some write changed the document: close writes the file
    std::string file_;
    ini_document doc_;
    std::optional<std::string> opened_text_;  // the file's text as opened (nullopt: missing)
    // The last file closed, as its text stands on disk and parsed: the game opens the same file
    // several times in a row, and an unchanged text need not be parsed again.
    std::string cached_file_;
    std::string cached_text_;
    ini_document cached_doc_;
    bool cached_ = false;
    void keep(std::string text);
};

}  // namespace engine
