/*
 * Turns text into percent-encoded form and builds the upload's form body from it. url_encode walks
 * the input one UTF-8 sequence at a time, and the length found by sequence_length decides whether
 * bytes are copied, escaped, or dropped.
 */
#include "frontend/online/url_encode.h"

#include <cstdint>

#include "engine/log.h"

namespace {

bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the valid UTF-8 sequence at s[i] (overlong forms and surrogates are invalid), or 0.
std::size_t sequence_length(std::string_view s, std::size_t i) {
    // Plain char may be signed; without the cast, bytes from 0x80 up could compare as negative and
    // miss every range below.
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = at(i);
    const std::size_t left = s.size() - i;
    if (c < 0x80) return 1;
    // Leads 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
    if (c >= 0xC2 && c <= 0xDF) return left >= 2 && continuation(at(i + 1)) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (left < 3 || !continuation(at(i + 1)) || !continuation(at(i + 2))) return 0;
        if (c == 0xE0 && at(i + 1) < 0xA0) return 0;  // overlong
        if (c == 0xED && at(i + 1) > 0x9F) return 0;  // surrogate
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (left < 4 || !continuation(at(i + 1)) || !continuation(at(i + 2)) || !continuation(at(i + 3))) return 0;
        if (c == 0xF0 && at(i + 1) < 0x90) return 0;  // overlong
        if (c == 0xF4 && at(i + 1) > 0x8F) return 0;  // above U+10FFFF
        return 4;
    }
    return 0;
}

// One byte becomes its high and low hex digit, so 0xC3 gives %C3.
void escape(std::string& out, unsigned char b) {
    static const char* hex = "0123456789ABCDEF";
    out += '%';
    out += hex[b >> 4];
    out += hex[b & 15];
}

// "&", "=", "%" and "/" are not in the set, so a value can neither end its form field nor add a
// path segment.
bool kept(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '(' || c == ')' ||
           c == '*' || c == '-' || c == '.' || c == '_' || c == 127;
}

}  // namespace

std::string url_encode(std::string_view text) {
    std::string out;
    // Three characters for each byte is the worst case.
    out.reserve(text.size() * 3);
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t n = sequence_length(text, i);
        // A sequence cut off at the end, such as E2 82, comes through here twice and gives %E2%82.
        if (n == 0) {
            escape(out, c);  // not UTF-8: the byte on its own
            ++i;
            continue;
        }
        if (n == 1) {
            if (kept(c)) out += static_cast<char>(c);
            else escape(out, c);
        } else if (n == 4) {
            engine::debug("url_encode WARN: caracter invalido ignorado");
        } else {
            for (std::size_t k = 0; k < n; ++k) escape(out, static_cast<unsigned char>(text[i + k]));
        }
        i += n;
    }
    return out;
}

// No lines give an empty text, while an empty line still gives its CR LF.
std::string ini_upload_text(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) {
        text += l;
        text += "\r\n";
    }
    return text;
}

// Only the values are encoded; the "=" and "&" written here must stay bare to separate the fields.
std::string ini_upload_body(std::string_view fname, std::string_view text) {
    return "fname=" + url_encode(fname) + "&INI=" + url_encode(text);
}
