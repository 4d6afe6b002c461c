// Percent-encoding of the upload fields and of bonus codes, and the upload form's exact bytes.
#include <gtest/gtest.h>

#include <algorithm>

#include "frontend/online/online_web.h"
#include "frontend/online/url_encode.h"
#include "tests/support/harness.h"

namespace {

// Fixes the output of url_encode byte for byte, then the upload form built with it. Letters,
// digits and a few marks pass unchanged, a complete four-byte character is dropped with a warning
// in the game's log, and other bytes become upper-case %XX, valid UTF-8 or not. The harness is
// needed where the log is read or a request is recorded; the rest calls the functions directly.
TEST(UrlEncode, Table) {
    struct row { const char* name; std::string in, out; };
    // The NUL row gives its length, since a plain literal would end at the zero byte. The emoji
    // row splits its literal because "\x80b" would be read as one longer hex escape.
    const row rows[] = {
        {"upload name", "Ranking", "Ranking"},
        {"id name", "ID", "ID"},
        {"kept marks", "()*-._", "()*-._"},
        {"DEL kept", "\x7F", "\x7F"},
        {"digits and letters", "AZaz09", "AZaz09"},
        {"tilde", "~", "%7E"},
        {"bang", "!", "%21"},
        {"blank is never +", " ", "%20"},
        {"plus", "+", "%2B"},
        {"CR LF", "\r\n", "%0D%0A"},
        {"reserved", "$&,/:;=?@\"'<>#%{}|\\^[]`", "%24%26%2C%2F%3A%3B%3D%3F%40%22%27%3C%3E%23%25%7B%7D%7C%5C%5E%5B%5D%60"},
        {"control", std::string("\x01\x1F\t", 3), "%01%1F%09"},
        {"NUL", std::string("\0", 1), "%00"},
        {"enye", "\xC3\xB1", "%C3%B1"},
        {"euro", "\xE2\x82\xAC", "%E2%82%AC"},
        {"last two-byte and first three-byte", "\xDF\xBF\xE0\xA0\x80", "%DF%BF%E0%A0%80"},
        {"last three-byte", "\xEF\xBF\xBF", "%EF%BF%BF"},
        {"emoji dropped", "a\xF0\x9F\x98\x80" "b", "ab"},
        {"empty", "", ""},
        {"invalid byte", "\xFF", "%FF"},
        {"lone continuation", "a\x80z", "a%80z"},
        {"cut sequence", "\xC3", "%C3"},
        {"overlong slash", "\xC0\xAF", "%C0%AF"},
        {"cut emoji", "\xF0\x9F\x98", "%F0%9F%98"},
        {"encoded surrogate", "\xED\xA0\x80", "%ED%A0%80"},
    };
    for (const row& r : rows) EXPECT_EQ(url_encode(r.in), r.out) << r.name;
}

TEST(UrlEncode, AnEmojiWritesTheWarningAndKeepsItsNeighbours) {
    test::harness h;
    h.start();
    h.clear_log();
    EXPECT_EQ(url_encode("\xC3\xB1\xF0\x9F\x8E\xB0 7"), "%C3%B1%207");
    EXPECT_TRUE(h.log_has("url_encode WARN: caracter invalido ignorado"));
    // Without this the warning from the emoji above would still be found below.
    h.clear_log();
    url_encode("\xFF");  // an invalid byte is escaped, not dropped: no warning
    EXPECT_FALSE(h.log_has("url_encode WARN"));
}

// Bytes that are not UTF-8 go back to the server as they came.
TEST(UrlEncode, InvalidBytesRoundTrip) {
    const auto decode = [](const std::string& s) {
        std::string out;
        for (std::size_t i = 0; i < s.size(); ++i) {
            // Each % in the encoded text starts an escape, because a % in the input is itself
            // written as %25. The bound keeps two digits available after it.
            if (s[i] == '%' && i + 2 < s.size()) {
                out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                out += s[i];
            }
        }
        return out;
    };
    // Every byte value once, in order: no multi-byte sequence is valid in it.
    std::string raw;
    for (int b = 0; b < 256; ++b) raw += static_cast<char>(b);
    EXPECT_EQ(decode(url_encode(raw)), raw);
    // FE, FF and the last 80 are invalid on their own, while C3 B1 between them is a valid
    // character; all five are escaped one by one.
    const std::string mixed("\xFE\xC3\xB1\xFF\x80", 5);
    EXPECT_EQ(url_encode(mixed), "%FE%C3%B1%FF%80");
    EXPECT_EQ(decode(url_encode(mixed)), mixed);
}

TEST(UploadBody, ExactBytesOfASmallCounterFile) {
    test::harness h;
    h.start();
    // The last line has no newline of its own; the upload gives every line CR LF.
    h.write_file("ID.ini", "[ID]\nIDS=42");
    online::upload(h.game(), "ID", "ID.ini");
    ASSERT_FALSE(h.web().requests.empty());
    const auto& r = h.web().requests.back();
    EXPECT_TRUE(r.post);
    EXPECT_EQ(r.url, h.game().settings.server_url + "/pinballs/ini_online.php");
    // The & and = that build the form stay raw, while the = inside the file becomes %3D. Each of
    // the two lines ends in %0D%0A.
    EXPECT_EQ(r.body, "fname=ID&INI=%5BID%5D%0D%0AIDS%3D42%0D%0A");
}

TEST(UploadBody, EmptyAndMissingFilesSendAnEmptyField) {
    EXPECT_EQ(ini_upload_body("Ranking", ""), "fname=Ranking&INI=");
    EXPECT_EQ(ini_upload_text({}), "");
    // An empty line in the middle keeps its own CR LF, so the line count survives the upload.
    EXPECT_EQ(ini_upload_text({"a", "", "b"}), "a\r\n\r\nb\r\n");
    test::harness h;
    h.start();
    // No Ranking.ini was written in this harness; the request still goes out, with an empty INI
    // field.
    online::upload(h.game(), "Ranking", "Ranking.ini");
    EXPECT_EQ(h.web().requests.back().body, "fname=Ranking&INI=");
}

}  // namespace
