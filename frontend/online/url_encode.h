#pragma once
// Percent-encoding of the two upload fields and of a bonus code in a request path, and the
// upload form itself. Both fields go through url_encode, so a space is always %20, never "+".
#include <string>
#include <string_view>
#include <vector>

// The UTF-8 bytes of every character escaped as %XX (capital hex) except letters, digits and
// ( ) * - . _ and DEL. A character above U+FFFF is left out with a warning line; a byte that is
// not part of valid UTF-8 is escaped on its own, so a downloaded file goes back byte for byte.
std::string url_encode(std::string_view text);

// A file's text as the upload sends it: every line followed by CR LF, the last one included.
std::string ini_upload_text(const std::vector<std::string>& lines);

// "fname=" + url_encode(fname) + "&INI=" + url_encode(text).
std::string ini_upload_body(std::string_view fname, std::string_view text);
