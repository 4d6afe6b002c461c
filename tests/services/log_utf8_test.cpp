/*
 * Exercises two text services: the debug log, which sends lines to a file and to an in-memory
 * capture, and the helpers that count, cut and clean UTF-8 strings. The log's settings outlive the
 * test that changes them, so the log test silences stderr, starts from an empty capture, and puts
 * both switches back at its end.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input.h"
#include "engine/log.h"
#include "temp_dir.h"

TEST(Log, LinesGoToTheFileAndTheCapture) {
    temp_dir dir;
    engine::set_log_stderr(false);
    engine::set_log_capture(true);
    engine::clear_captured_log();
    engine::set_log_file(dir.file("debug.log"));
    engine::debug("SAVE >> saldo 1 = 700.07");
    engine::debug("NET >> Carga exitosa");
    EXPECT_TRUE(engine::log_contains("SAVE >> saldo"));
    EXPECT_TRUE(engine::log_contains("Carga exitosa"));
    EXPECT_FALSE(engine::log_contains("LOADING"));
    ASSERT_EQ(engine::captured_log().size(), 2u);
    EXPECT_EQ(engine::captured_log()[1], "NET >> Carga exitosa");
    // Written through at once: readable while the game still runs.
    EXPECT_EQ(dir.read("debug.log"), "SAVE >> saldo 1 = 700.07\nNET >> Carga exitosa\n");
    engine::clear_captured_log();
    EXPECT_TRUE(engine::captured_log().empty());
    // From here the file stops growing: the line "after" must not reach debug.log.
    engine::set_log_file("");
    engine::debug("after");
    EXPECT_EQ(dir.read("debug.log"), "SAVE >> saldo 1 = 700.07\nNET >> Carga exitosa\n");
    engine::set_log_capture(false);
    engine::set_log_stderr(true);
}

TEST(Utf8, CountsCharactersNotBytes) {
    struct row { std::string s; std::size_t len; };
    // Bytes and characters differ here: "😀x" takes 5 bytes but counts as 2.
    const row rows[] = {{"", 0}, {"Anonimo", 7}, {"ñ", 1}, {"Código incorrecto", 17}, {"€uro", 4}, {"😀x", 2}};
    for (const row& r : rows) EXPECT_EQ(engine::utf8_length(r.s), r.len) << r.s;
    EXPECT_EQ(engine::utf8_truncate("ñandú es un ave", 5), "ñandú");
    EXPECT_EQ(engine::utf8_truncate("abc", 10), "abc");
    EXPECT_EQ(engine::utf8_truncate("😀😀", 1), "😀");
    EXPECT_EQ(engine::utf8_truncate("abc", 0), "");
    std::string sixteen = "ññññññññññññññññ";  // 16 characters, 32 bytes
    EXPECT_EQ(engine::utf8_length(sixteen), 16u);
    EXPECT_EQ(engine::utf8_truncate(sixteen + "x", 16), sixteen);
    // The literal is split after \x7f because a hex escape swallows every hex digit that follows,
    // and "e" is one.
    EXPECT_EQ(engine::strip_control("a\nb\rc\td\x7f" "e\x01ñ"), "abcdeñ");
}
