/*
 * Parses INI text into ordered sections of key and value entries, edits them in memory and writes
 * them back as text. Names given by callers pass through one trimming and encoding step before
 * they are compared or stored, so look-ups and writes agree on the stored form. File access sits
 * on top: opening reads and parses the whole file, edits only mark it dirty, and closing
 * serialises it if needed. The last closed document is kept with its text, and the next open takes
 * it over when name and text both match.
 */
#include "engine/ini.h"

#include <cassert>

#include "engine/log.h"
#include "engine/numtext.h"
#include "engine/storage.h"

namespace engine {

namespace {

// A carriage return counts as blank, so trimming also removes the CR of a CRLF line end. The line
// feed is absent because parse() splits on it first.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

// The size test keeps a lone quote from serving as both the opening and the closing one.
bool quoted(std::string_view v) { return v.size() >= 2 && v.front() == '"' && v.back() == '"'; }

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The high four bits come first: "=" is 0x3D and becomes "%3D".
void put_escape(std::string& out, unsigned char c) {
    static const char digits[] = "0123456789ABCDEF";
    out += '%';
    out += digits[c >> 4];
    out += digits[c & 15];
}

// Names are trimmed as a line of the file would be, then encoded: the stored form.
std::string stored_name(std::string_view name) { return ini_document::encode_key(trim(name)); }

}  // namespace

// ---------------------------------------------------------------- names

std::string ini_document::encode_key(std::string_view key) {
    std::string out;
    out.reserve(key.size());
    for (std::size_t i = 0; i < key.size(); ++i) {
        char c = key[i];
        // The percent sign is escaped too, or a key that really holds "%3D" would decode to "=".
        bool esc = c == '%' || c == '=' || c == '\r' || c == '\n' || c == '\0';
        // These characters change the meaning of a line only at its start: "[a" becomes "%5Ba",
        // while "a[1]" stays as it is.
        if (i == 0 && (c == '[' || c == ';' || c == '#')) esc = true;
        if (esc)
            put_escape(out, static_cast<unsigned char>(c));
        else
            out += c;
    }
    return out;
}

std::string ini_document::decode_key(std::string_view key) {
    std::string out;
    out.reserve(key.size());
    for (std::size_t i = 0; i < key.size(); ++i) {
        // An escape needs two hex digits after the sign. Anything else, such as "%3" at the end or
        // "%zz", is copied unchanged.
        if (key[i] == '%' && i + 2 < key.size()) {
            int hi = hex_digit(key[i + 1]), lo = hex_digit(key[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += key[i];
    }
    return out;
}

// ---------------------------------------------------------------- parse / serialise

std::optional<std::size_t> ini_document::section::find(const std::string& key) const {
    // The map exists exactly when the section holds at least indexed_from entries; add() and
    // reindex() keep this true, and the dereference below relies on it.
    if (entries.size() >= indexed_from) {
        auto it = first.map->find(key);
        if (it == first.map->end()) return std::nullopt;
        return it->second;
    }
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].key == key) return i;
    return std::nullopt;
}

void ini_document::section::add(std::string key, std::string value) {
    if (entries.size() >= indexed_from) {
        // The map takes the position the new entry is about to get. For a key already present
        // emplace changes nothing, so the map still points to the first occurrence. The key is
        // copied here because the next line moves it.
        if (!first.map->emplace(key, entries.size()).second) duplicates = true;
        entries.push_back(entry{std::move(key), std::move(value)});
        return;
    }
    if (find(key)) duplicates = true;
    entries.push_back(entry{std::move(key), std::move(value)});
    // The 16th entry builds the table for all sixteen; later additions extend it one by one.
    if (entries.size() == indexed_from) reindex();
}

void ini_document::section::reindex() {
    // Erasing entries shifts the positions after them, so the old table is dropped whole. A
    // section that has shrunk below the limit goes back to scanning.
    first.map.reset();
    duplicates = false;
    if (entries.size() >= indexed_from) {
        first.map = std::make_unique<std::unordered_map<std::string, std::size_t>>();
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (!first.map->emplace(entries[i].key, i).second) duplicates = true;
        return;
    }
    // At most 15 entries get here, so this compares no more than 105 pairs.
    for (std::size_t i = 0; i < entries.size() && !duplicates; ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (entries[j].key == entries[i].key) duplicates = true;
}

ini_document::section& ini_document::section_named(std::string stored) {
    // A section that appears twice is one section: its later keys join the first.
    auto [it, added] = section_at_.emplace(stored, sections_.size());
    // The table has its own copy of the name, so it can be moved now. Adding a section may
    // reallocate the vector, which ends the life of references returned earlier.
    if (added) sections_.push_back(section{std::move(stored), {}, {}, false});
    return sections_[it->second];
}

ini_document ini_document::parse(std::string_view text, ini_parse_stats* stats) {
    ini_document doc;
    ini_parse_stats st;
    // Editors on some systems start a UTF-8 file with a byte-order mark; it is no part of the
    // first section's line.
    if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
    // Room for every line that may open a section, so that the table is built once.
    std::size_t heads = 1;
    // The count starts at 1 for the nameless section that holds keys before any header. Brackets
    // inside keys are counted as well, so this is an upper limit.
    for (std::size_t at = text.find('['); at != std::string_view::npos; at = text.find('[', at + 1)) ++heads;
    doc.sections_.reserve(heads);
    doc.section_at_.reserve(heads);
    // An index, not a pointer, so it stays valid if the vector grows; the largest value means no
    // section yet.
    std::size_t cur = static_cast<std::size_t>(-1);
    const auto has_control = [](std::string_view l) {
        // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 text, would
        // otherwise be negative and count as control characters.
        for (char c : l)
            if ((static_cast<unsigned char>(c) < 32 && c != '\t') || c == 127) return true;
        return false;
    };
    while (!text.empty()) {
        std::size_t nl = text.find('\n');
        std::string_view line = nl == std::string_view::npos ? text : text.substr(0, nl);
        // A last line without a line feed uses up all the remaining text, which ends the loop.
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        line = trim(line);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        ++st.lines;
        const bool strange = has_control(line);
        // Tested before the search for "=", so "[a=b]" opens a section and is not a key line.
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            if (strange) ++st.bad;
            section& s = doc.section_named(std::string(trim(line.substr(1, line.size() - 2))));
            // A repeated header gives the index of the first section of that name, and the keys
            // below are added there.
            cur = static_cast<std::size_t>(&s - doc.sections_.data());
            continue;
        }
        std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) {  // not a key line: ignored
            ++st.bad;
            continue;
        }
        // A line with a control character is counted but still stored; one that is bad for both
        // reasons counts once.
        if (strange || cur == static_cast<std::size_t>(-1)) ++st.bad;
        if (cur == static_cast<std::size_t>(-1)) {  // keys before any section
            section& s = doc.section_named("");
            cur = static_cast<std::size_t>(&s - doc.sections_.data());
        }
        // "a = b=c" gives the key "a" and the value "b=c".
        std::string_view key = trim(line.substr(0, eq));
        std::string_view value = trim(line.substr(eq + 1));
        doc.sections_[cur].add(std::string(key), std::string(value));
    }
    if (stats) *stats = st;
    return doc;
}

std::string ini_document::serialize() const {
    std::string out;
    std::size_t size = 0;
    for (const section& s : sections_) {
        // Three extra bytes cover the brackets and the line feed; the two per entry below cover
        // "=" and the line feed.
        size += s.name.size() + 3;
        for (const entry& e : s.entries) size += e.key.size() + e.value.size() + 2;
    }
    out.reserve(size + 1);
    const auto put = [&out](const entry& e) {
        out += e.key;
        out += '=';
        out += e.value;
        out += '\n';
    };
    // Keys that stood before any section head the file again, without a section line.
    for (const section& s : sections_)
        if (s.name.empty())
            for (const entry& e : s.entries) put(e);
    for (const section& s : sections_) {
        // Already written at the top. Placed after a header, these keys would join that header's
        // section at the next parse.
        if (s.name.empty()) continue;
        out += '[';
        out += s.name;
        out += "]\n";
        for (const entry& e : s.entries) put(e);
    }
    // A first key that begins with the mark's bytes would lose them to the next parse.
    if (out.starts_with(byte_order_mark)) out.insert(out.begin(), '\n');
    return out;
}

// ---------------------------------------------------------------- look-up

ini_document::section* ini_document::find_section(std::string_view name) {
    // Unlike section_named(), a look-up does not create a missing section.
    auto it = section_at_.find(stored_name(name));
    return it == section_at_.end() ? nullptr : &sections_[it->second];
}

const ini_document::section* ini_document::find_section(std::string_view name) const {
    auto it = section_at_.find(stored_name(name));
    return it == section_at_.end() ? nullptr : &sections_[it->second];
}

std::optional<std::string> ini_document::raw(std::string_view section, std::string_view key) const {
    const ini_document::section* s = find_section(section);
    if (!s) return std::nullopt;
    auto at = s->find(stored_name(key));  // the first of duplicates wins
    if (!at) return std::nullopt;
    return s->entries[*at].value;
}

double ini_document::read_real(std::string_view section, std::string_view key, double def) const {
    auto v = raw(section, key);
    double out = 0;
    // A missing key and a text that parse_num() rejects both lead to the default.
    if (v && parse_num(*v, out)) return out;
    return def;
}

std::string ini_document::read_string(std::string_view section, std::string_view key, std::string_view def) const {
    auto v = raw(section, key);
    if (!v) return std::string(def);
    // Only the outer pair is removed. Inner quotes are not escaped, so a stored "a"b" reads back
    // as a"b.
    if (quoted(*v)) return v->substr(1, v->size() - 2);
    return *v;
}

bool ini_document::key_exists(std::string_view section, std::string_view key) const {
    // A key with an empty value, as in "k=", exists.
    return raw(section, key).has_value();
}

bool ini_document::section_exists(std::string_view section) const { return find_section(section) != nullptr; }

std::vector<std::string> ini_document::sections() const {
    std::vector<std::string> out;
    for (const section& s : sections_) out.push_back(decode_key(s.name));
    return out;
}

std::vector<std::string> ini_document::keys(std::string_view section) const {
    std::vector<std::string> out;
    const ini_document::section* s = find_section(section);
    if (!s) return out;
    for (const entry& e : s->entries) out.push_back(decode_key(e.key));
    return out;
}

// ---------------------------------------------------------------- writing

bool ini_document::set_raw(std::string_view section, std::string_view key, std::string value) {
    // Creates the section if needed. Its key is then missing too, so the call reports a change.
    ini_document::section& s = section_named(stored_name(section));
    std::string k = stored_name(key);
    auto at = s.find(k);
    if (!at) {
        s.add(std::move(k), std::move(value));
        return true;
    }
    // Compared before the move below empties the new value.
    bool changed = s.entries[*at].value != value;
    s.entries[*at].value = std::move(value);  // the first occurrence takes the value in its place
    if (!s.duplicates) return changed;
    const std::size_t keep = *at;
    std::size_t i = 0;
    // The counter i follows the position of the entry being tested, so only the copy at keep
    // survives. Writing a=1 over a=1, b=2, a=3 leaves the first value alone but drops the third
    // entry, which is reported as a change.
    changed = std::erase_if(s.entries, [&](const entry& e) { return i++ != keep && e.key == k; }) > 0 || changed;  // duplicates go
    s.reindex();
    return changed;
}

bool ini_document::write_real(std::string_view section, std::string_view key, double v) {
    return set_raw(section, key, exact_num_text(v));
}

bool ini_document::write_string(std::string_view section, std::string_view key, std::string_view v) {
    std::string q;
    q.reserve(v.size() + 2);
    // The quotes also protect outer blanks, which parse() would trim from a bare value.
    q += '"';
    for (char c : v)
        if (c != '\r' && c != '\n' && c != '\0') q += c;  // a value never splits its line
    q += '"';
    return set_raw(section, key, std::move(q));
}

bool ini_document::delete_key(std::string_view section, std::string_view key) {
    ini_document::section* s = find_section(section);
    if (!s) return false;
    std::string k = stored_name(key);
    if (!s->find(k)) return false;
    // Every copy must go, or a later duplicate would become the key's value. The section itself
    // stays even when it is left empty.
    std::erase_if(s->entries, [&k](const entry& e) { return e.key == k; });
    s->reindex();
    return true;
}

// ---------------------------------------------------------------- ini_access

ini_access::~ini_access() { close(); }

bool ini_access::open(std::string_view file) {
    // Stops a build with assertions on; with NDEBUG the branch below saves and closes the earlier
    // file instead.
    assert(!open_ && "an INI file is already open");
    if (open_) {
        debug("INI >> " + file_ + " still open when opening " + std::string(file) + ": closed first");
        close();
    }
    // After a refusal no file is open, so a read that follows returns its default.
    if (!storage::valid_name(file)) {
        debug("INI >> refused file name: " + std::string(file));
        return false;
    }
    opened_text_ = st_.read_text(file);
    // The text is compared as well as the name, so a file changed on disk since the last close is
    // parsed again.
    if (cached_ && opened_text_ && cached_file_ == file && cached_text_ == *opened_text_)
        doc_ = std::move(cached_doc_);
    else
        doc_ = opened_text_ ? ini_document::parse(*opened_text_) : ini_document{};
    // The cached document may just have been moved from, so the cache is cleared until close()
    // fills it again.
    cached_ = false;
    cached_doc_ = ini_document{};
    file_ = std::string(file);
    open_ = true;
    dirty_ = false;
    return true;
}

void ini_access::keep(std::string text) {
    cached_file_ = file_;
    cached_text_ = std::move(text);
    // Moves the document out, so close() calls this before it resets doc_.
    cached_doc_ = std::move(doc_);
    cached_ = true;
}

void ini_access::close() {
    if (!open_) return;
    open_ = false;
    if (dirty_) {
        std::string text = doc_.serialize();
        // The cache takes the text only once it has been written. After a failed write it stays
        // empty, and the next open parses what it reads.
        if (st_.write_text(file_, text))
            keep(std::move(text));
        else
            debug("INI >> could not write " + file_);
    } else if (opened_text_) {
        // Nothing changed, so the text as read still belongs to this document. A missing file
        // without edits takes neither branch and is not created.
        keep(std::move(*opened_text_));
    }
    dirty_ = false;
    doc_ = ini_document{};
    opened_text_.reset();
}

double ini_access::read_real(std::string_view section, std::string_view key, double def) const {
    assert(open_);
    // With assertions off, a read without an open file gives the default.
    return open_ ? doc_.read_real(section, key, def) : def;
}

std::string ini_access::read_string(std::string_view section, std::string_view key, std::string_view def) const {
    assert(open_);
    return open_ ? doc_.read_string(section, key, def) : std::string(def);
}

void ini_access::write_real(std::string_view section, std::string_view key, double v) {
    assert(open_);
    if (!open_) return;
    // The flag is only ever raised here: a later write that changes nothing must not cancel the
    // save an earlier one needs.
    if (doc_.write_real(section, key, v)) dirty_ = true;
}

void ini_access::write_string(std::string_view section, std::string_view key, std::string_view v) {
    assert(open_);
    if (!open_) return;
    if (doc_.write_string(section, key, v)) dirty_ = true;
}

bool ini_access::key_exists(std::string_view section, std::string_view key) const {
    assert(open_);
    return open_ && doc_.key_exists(section, key);
}

bool ini_access::section_exists(std::string_view section) const {
    assert(open_);
    return open_ && doc_.section_exists(section);
}

void ini_access::delete_key(std::string_view section, std::string_view key) {
    assert(open_);
    if (!open_) return;
    // Deleting an absent key leaves the file unwritten.
    if (doc_.delete_key(section, key)) dirty_ = true;
}

}  // namespace engine
