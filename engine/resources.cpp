/*
 * Keeps three name-keyed tables, for sprites, sounds and fonts, which registration calls fill and
 * look-ups read. Each table holds its entries in registration order beside a hash index of
 * pointers into them, so names are found by hash while listings and number searches walk the
 * entries. Entries are replaced but not removed, so a pointer handed out stays good until the
 * tables are destroyed at exit. The code also settles which folder resources are read from.
 */
#include "engine/resources.h"

#include <deque>
#include <filesystem>
#include <string_view>
#include <unordered_map>

namespace engine {

namespace {
// Look-ups by string_view without building a string.
struct name_hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Deques keep every registered entry at a fixed address: the game holds sprite pointers.
template <class T>
struct table {
    std::deque<T> items;
    std::unordered_map<std::string, T*, name_hash, std::equal_to<>> by_name;

    T& put(T def) {
        auto it = by_name.find(def.name);
        if (it != by_name.end()) {
            *it->second = std::move(def);  // a second registration replaces the first, in place
            return *it->second;
        }
        T& t = items.emplace_back(std::move(def));
        // def has been moved from by now, so the key is copied from the stored entry.
        by_name.emplace(t.name, &t);
        return t;
    }
    T* get(std::string_view name) {
        auto it = by_name.find(name);
        return it == by_name.end() ? nullptr : it->second;
    }
};

// A function-local static is built on the first call, so registrars that run during static
// initialisation of other source files find the table ready whatever their order.
table<sprite_def>& sprites() {
    static table<sprite_def> t;
    return t;
}
table<sound_def>& sounds() {
    static table<sound_def> t;
    return t;
}
table<font_def>& fonts() {
    static table<font_def> t;
    return t;
}
std::string& resource_dir_override() {
    static std::string d;
    return d;
}
}  // namespace

const sprite_def& register_sprite(sprite_def def) {
    if (def.frames < 1) def.frames = 1;
    if (def.width < 1) def.width = 1;
    if (def.height < 1) def.height = 1;
    return sprites().put(std::move(def));
}
void register_sound(sound_def def) { sounds().put(std::move(def)); }
namespace {
std::uint64_t font_registrations = 0;
}
void register_font(font_def def) {
    fonts().put(std::move(def));
    ++font_registrations;
}
std::uint64_t fonts_version() { return font_registrations; }

const sprite_def* find_sprite(std::string_view name) { return sprites().get(name); }
const sound_def* find_sound(std::string_view name) { return sounds().get(name); }

const sound_def* find_sound_number(int number) {
    // -1 marks a sound without a number; searching for it would return the first unnumbered sound.
    if (number < 0) return nullptr;
    for (const auto& s : sounds().items)
        if (s.number == number) return &s;
    return nullptr;
}

// Tries the exact name, then the registered default font, then a built-in one, so the result is
// not null even before any font is registered.
const font_def* find_font(std::string_view name) {
    if (const font_def* f = fonts().get(name)) return f;
    if (const font_def* f = fonts().get("")) return f;
    static const font_def fallback{"", "DejaVuSans.ttf", 48};
    return &fallback;
}

std::vector<const sprite_def*> all_sprites() {
    std::vector<const sprite_def*> out;
    for (const auto& s : sprites().items) out.push_back(&s);
    return out;
}

std::vector<const sprite_def*> group_sprites(std::string_view group) {
    std::vector<const sprite_def*> out;
    for (const auto& s : sprites().items)
        if (s.group == group) out.push_back(&s);
    return out;
}

std::vector<const sound_def*> all_sounds() {
    std::vector<const sound_def*> out;
    for (const auto& s : sounds().items) out.push_back(&s);
    return out;
}

void set_resource_dir(std::string dir) { resource_dir_override() = std::move(dir); }

// A non-empty override wins on every call, while the fallback is worked out once and kept. Setting
// an empty dir brings the fallback back.
const std::string& resource_dir() {
    if (!resource_dir_override().empty()) return resource_dir_override();
    static const std::string fallback = [] {
        namespace fs = std::filesystem;
        std::error_code ec;
#ifdef PINBALL_SOURCE_RESOURCES
        if (fs::is_directory(PINBALL_SOURCE_RESOURCES, ec)) return std::string(PINBALL_SOURCE_RESOURCES);
#endif
        // On Linux this link names the running executable; where it can't be read, the result is
        // relative to the working directory.
        fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        if (!ec) return (exe.parent_path() / "resources").string();
        return std::string("resources");
    }();
    return fallback;
}

}  // namespace engine
