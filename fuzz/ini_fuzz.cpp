// libFuzzer target: the INI reader and writer. Any text parses; what the writer writes reads
// back the same; a key and a text written under fuzzed names read back as written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/ini.h"

namespace {
void check(bool ok) {
    if (!ok) std::abort();
}
std::string without_breaks(std::string_view v) {
    std::string out;
    for (char c : v)
        if (c != '\r' && c != '\n' && c != '\0') out += c;
    return out;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::ini_parse_stats st;
    engine::ini_document doc = engine::ini_document::parse(text, &st);
    check(st.bad <= st.lines);
    const std::string once = doc.serialize();
    check(engine::ini_document::parse(once).serialize() == once);

    // The input split in three: section, key, value.
    const std::size_t a = size / 3, b = 2 * size / 3;
    const std::string_view sec = text.substr(0, a), key = text.substr(a, b - a), val = text.substr(b);
    doc.write_string(sec, key, val);
    check(doc.read_string(sec, key, "\x01") == without_breaks(val));
    engine::ini_document again = engine::ini_document::parse(doc.serialize());
    check(again.read_string(sec, key, "\x01") == without_breaks(val));
    doc.write_real(sec, key, static_cast<double>(size) / 7.0);
    check(engine::ini_document::parse(doc.serialize()).read_real(sec, key, -1) == static_cast<double>(size) / 7.0);
    doc.delete_key(sec, key);
    check(!doc.key_exists(sec, key));
    return 0;
}
