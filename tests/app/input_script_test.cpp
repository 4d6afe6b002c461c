/*
 * Checks how a text script becomes a list of timed input events, and how a bad script is refused.
 * Cases hand a string to parse_input_script, or a path to load_input_script, and read back the
 * events with their frame, kind, position and argument. One script line can expand into several
 * events, and the result is ordered by frame rather than by line. Refusals arrive as
 * app::script_error, which carries the line number and a message.
 */
#include <gtest/gtest.h>

#include "app/input_script.h"
#include "tests/support/temp_dir.h"

namespace {

using app::parse_input_script;
using app::script_event;

TEST(InputScript, EachEventKind) {
    // The pieces join into one string, so only each \n separates script lines. The first word is
    // the frame; here it equals the line number, which is why e[6].line and last_frame() both come
    // to 7.
    auto s = parse_input_script(
        "1 press 10 20\n"
        "2 move 11.5 -3\n"
        "3 release 12 22\n"
        "4 key up\n"
        "5 text hola mundo\n"
        "6 resume\n"
        "7 shot out/a.png\n");
    ASSERT_EQ(s.events.size(), 7u);
    const auto& e = s.events;
    EXPECT_EQ(e[0].kind, script_event::press);
    EXPECT_EQ(e[0].frame, 1);
    EXPECT_DOUBLE_EQ(e[0].x, 10);
    EXPECT_DOUBLE_EQ(e[0].y, 20);
    EXPECT_EQ(e[1].kind, script_event::move);
    EXPECT_DOUBLE_EQ(e[1].x, 11.5);
    EXPECT_DOUBLE_EQ(e[1].y, -3);
    EXPECT_EQ(e[2].kind, script_event::release);
    EXPECT_EQ(e[3].kind, script_event::key);
    EXPECT_EQ(e[3].arg, "up");
    EXPECT_EQ(e[4].kind, script_event::text);
    EXPECT_EQ(e[4].arg, "hola mundo");
    EXPECT_EQ(e[5].kind, script_event::resume);
    EXPECT_EQ(e[6].kind, script_event::shot);
    EXPECT_EQ(e[6].arg, "out/a.png");
    EXPECT_EQ(e[6].line, 7);
    EXPECT_EQ(s.last_frame(), 7);
}

TEST(InputScript, TapIsAPressThenAReleaseOneFrameLater) {
    auto s = parse_input_script("10 tap 600 1366\n");
    ASSERT_EQ(s.events.size(), 2u);
    EXPECT_EQ(s.events[0].kind, script_event::press);
    EXPECT_EQ(s.events[0].frame, 10);
    EXPECT_EQ(s.events[1].kind, script_event::release);
    EXPECT_EQ(s.events[1].frame, 11);
    EXPECT_DOUBLE_EQ(s.events[1].x, 600);
    EXPECT_DOUBLE_EQ(s.events[1].y, 1366);
}

TEST(InputScript, DragPressesMovesNFramesAndReleasesAtTheEnd) {
    // From (100, 200) to (100, 400) in N = 4 moves: press at frame 5, moves at 6 to 9, release at
    // 10. That makes N + 2 = 6 events.
    auto s = parse_input_script("5 drag 100 200 100 400 4\n");
    ASSERT_EQ(s.events.size(), 6u);
    EXPECT_EQ(s.events[0].kind, script_event::press);
    EXPECT_EQ(s.events[0].frame, 5);
    EXPECT_DOUBLE_EQ(s.events[0].y, 200);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(s.events[i].kind, script_event::move);
        EXPECT_EQ(s.events[i].frame, 5 + i);
        // Each move covers (400 - 200) / 4 = 50, giving 250, 300, 350 and 400. The last move
        // already stands on the end point, and the release repeats it one frame later.
        EXPECT_DOUBLE_EQ(s.events[i].y, 200 + 50 * i);
    }
    EXPECT_EQ(s.events[5].kind, script_event::release);
    EXPECT_EQ(s.events[5].frame, 10);
    EXPECT_DOUBLE_EQ(s.events[5].y, 400);
    EXPECT_EQ(s.last_frame(), 10);
}

TEST(InputScript, CommentsAndBlankLinesAreSkipped) {
    // Both \r\n and \n endings appear, and a line of only spaces and a tab counts as blank. Frame
    // 20 is written before frame 3, so the order checked below can't come from the file.
    auto s = parse_input_script(
        "# a whole-line comment\r\n"
        "\n"
        "   \t\n"
        "20 key enter   # trailing comment\r\n"
        "3 tap 1 2 # tap\n");
    ASSERT_EQ(s.events.size(), 3u);
    // In frame order; events of the same frame stay in file order.
    EXPECT_EQ(s.events[0].frame, 3);
    EXPECT_EQ(s.events[1].frame, 4);
    EXPECT_EQ(s.events[2].frame, 20);
    EXPECT_EQ(s.events[2].arg, "enter");
}

TEST(InputScript, SameFrameKeepsFileOrder) {
    // Needs a stable sort by frame: the key at frame 2 moves to the front, while a, b and resume,
    // all at frame 4, keep the order they were written in.
    auto s = parse_input_script("4 text a\n2 key up\n4 text b\n4 resume\n");
    ASSERT_EQ(s.events.size(), 4u);
    EXPECT_EQ(s.events[0].kind, script_event::key);
    EXPECT_EQ(s.events[1].arg, "a");
    EXPECT_EQ(s.events[2].arg, "b");
    EXPECT_EQ(s.events[3].kind, script_event::resume);
}

TEST(InputScript, TextForms) {
    auto s = parse_input_script(
        "1 text Código ñandú\n"
        "2 text \"  con # y espacios \"  # comment\n"
        "3 text \"comillas \\\" dentro\"\n"
        "4 text abc # trailing comment\n"
        "5 text a#b\n");
    ASSERT_EQ(s.events.size(), 5u);
    EXPECT_EQ(s.events[0].arg, "Código ñandú");
    // Quotes keep the outer spaces and the '#'. Unquoted text loses both, as "abc" shows: the
    // space before its comment goes too.
    EXPECT_EQ(s.events[1].arg, "  con # y espacios ");
    EXPECT_EQ(s.events[2].arg, "comillas \" dentro");
    EXPECT_EQ(s.events[3].arg, "abc");
    // A '#' inside a word doesn't start a comment; in "abc # trailing comment" the space before it
    // makes the difference.
    EXPECT_EQ(s.events[4].arg, "a#b");
}

// Each malformed line is an error naming its line.
struct bad_line {
    std::string text;
    // Counted from 1, with blank and comment lines included, so "# c", an empty line and then a
    // bad press give 3.
    int line;
};

class MalformedScript : public ::testing::TestWithParam<bad_line> {};

TEST_P(MalformedScript, NamesTheLine) {
    const bad_line& c = GetParam();
    try {
        parse_input_script(c.text, "moves.txt");
        FAIL() << "accepted: " << c.text;
    } catch (const app::script_error& e) {
        EXPECT_EQ(e.line(), c.line);
        std::string want = "moves.txt:" + std::to_string(c.line) + ":";
        EXPECT_NE(std::string(e.what()).find(want), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MalformedScript,
    ::testing::Values(bad_line{"press 1 2\n", 1},                       // no frame
                      bad_line{"1 press 1 2\n-4 tap 1 1\n", 2},         // negative frame
                      bad_line{"1 press 1\n", 1},                       // missing Y
                      bad_line{"# c\n\n3 press 1 2 3\n", 3},            // extra word
                      bad_line{"1 tap x 2\n", 1},                       // not a number
                      bad_line{"1 tap 1 nan\n", 1},                     // not finite
                      bad_line{"1 move 1 2#glued\n", 1},                // a '#' glued to a number
                      bad_line{"1 jump 1 2\n", 1},                      // unknown event
                      bad_line{"1 key\n", 1},                           // no key name
                      bad_line{"1 key f13\n", 1},                       // unknown key
                      bad_line{"1 key up down\n", 1},                   // two names
                      bad_line{"1 text\n", 1},                          // nothing to type
                      bad_line{"1 text \"open\n", 1},                   // unterminated quote
                      bad_line{"1 text \"a\" b\n", 1},                  // text after the quote
                      bad_line{"1 resume now\n", 1},                    // extra word
                      bad_line{"1 shot\n", 1},                          // no file
                      bad_line{"1 drag 1 2 3 4\n", 1},                  // no N
                      bad_line{"1 drag 1 2 3 4 -2\n", 1},               // negative N
                      bad_line{"1 drag 1 2 3 4 2.5\n", 1},              // fractional N
                      bad_line{"1.5 tap 1 2\n", 1},                     // fractional frame
                      bad_line{"1\n", 1},                               // frame alone
                      bad_line{"1 press 1 2\n2 press 3 4\n\n9x tap 1 1\n", 4}));

TEST(InputScript, UnreadableFileIsAnError) {
    EXPECT_THROW(app::load_input_script("/nonexistent/dir/script.txt"), app::script_error);
}

// A few short lines must not ask for gigabytes: the expanded events have one cap for the whole
// script, and the error names the line that passes it.
TEST(InputScript, AHugeDragScriptIsRefusedAtItsLine) {
    std::string text = "1 tap 5 5\n";
    for (int i = 0; i < 400; ++i) text += std::to_string(10 + i) + " drag 1 2 3 4 100000\n";
    ASSERT_LT(text.size(), 12000u);
    try {
        parse_input_script(text, "huge.txt");
        FAIL() << "accepted";
    } catch (const app::script_error& e) {
        // 1 tap (2 events) + 9 drags of 100,002 fit under a million; the tenth does not.
        EXPECT_EQ(e.line(), 11);
        EXPECT_NE(std::string(e.what()).find("huge.txt:11:"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("1000000 events"), std::string::npos) << e.what();
    }
    // Right at the cap is still a script.
    std::string fits;
    for (int i = 0; i < 9; ++i) fits += std::to_string(10 + i) + " drag 1 2 3 4 100000\n";
    EXPECT_EQ(parse_input_script(fits).events.size(), 900018u);
}

TEST(InputScript, FilesThatAreNoScriptAreRefusedWhole) {
    const test::temp_dir dir{"script_files"};
    ASSERT_TRUE(dir.ok());
    struct row { std::string path; const char* says; };
    // Newlines only, so the content itself is valid and size alone can cause the refusal. One byte
    // over the limit is refused; exactly the limit loads.
    dir.write("big.txt", std::string(app::max_script_bytes + 1, '\n'));
    dir.write("fits.txt", std::string(app::max_script_bytes, '\n'));
    // /dev/zero never reaches an end of file, so the loader has to stop by itself once past the
    // limit.
    for (const row& r : {row{dir.str(), "is a folder"}, row{"/dev/zero", "larger than"}, row{dir.file("big.txt"), "larger than"}}) {
        try {
            app::load_input_script(r.path);
            // Records the failure without leaving the loop, so the remaining paths still get
            // tried.
            ADD_FAILURE() << "accepted " << r.path;
        } catch (const app::script_error& e) {
            EXPECT_EQ(e.line(), 0) << r.path;
            EXPECT_NE(std::string(e.what()).find(r.says), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(r.path), std::string::npos) << e.what();
        }
    }
    EXPECT_TRUE(app::load_input_script(dir.file("fits.txt")).events.empty());
}

}  // namespace
