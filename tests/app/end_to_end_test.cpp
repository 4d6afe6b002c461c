// Runs the real binary headless, as a player's script would, and reads back what it wrote.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/run.h"
#include "engine/room.h"
#include "engine/storage.h"
#include "tests/support/binary.h"

namespace fs = std::filesystem;

namespace {

using test::png_size;
using test::read_png_size;
using test::slurp;

// Starts the game as a separate process in a temporary folder and judges it by its exit status,
// its captured output and the files it leaves. Each test calls run, which refreshes out and err,
// so these must be read before the next call. Relative paths in the arguments resolve inside dir,
// and files there stay between the runs of one test. The statuses expected are 0 for a finished
// run, 2 for a bad flag, value, script or room, and 1 for a folder or file that cannot be used.
class Binary : public ::testing::Test {
protected:
    // Must be declared before dir, which is initialised from its path; members are built in
    // declaration order.
    test::temp_dir tmp{"pinball-e2e"};
    fs::path dir = tmp.path;
    std::string out, err;

    // A fatal failure in SetUp skips the test body, so no test runs the binary without a folder of
    // its own.
    void SetUp() override { ASSERT_TRUE(tmp.ok()); }

    // Runs the binary in the temporary folder; returns its exit status.
    int run(const std::string& args) {
        const int st = test::run_binary(dir, args);
        out = slurp(dir / "out.txt");
        err = slurp(dir / "err.txt");
        return st;
    }

    // The size the first room is drawn at: the room's own size.
    static std::pair<int, int> first_room_size() {
        // The binary's room table lives in another process, so the rooms are loaded again in this
        // one. EXPECT is used because ASSERT returns without a value and does not compile in a
        // function that returns one.
        std::string error;
        EXPECT_TRUE(app::load_rooms(error)) << error;
        const engine::room_def* r = engine::find_room(app::first_room());
        // A missing room gives 0 by 0, which fails the caller's size comparison instead of
        // dereferencing null.
        if (!r) return {0, 0};
        return {r->width, r->height};
    }
};

TEST_F(Binary, HeadlessRunWritesScreenshotAndState) {
    int st = run("--headless --frames 30 --data-dir D --screenshot s.png --state st.json");
    ASSERT_EQ(st, 0) << err;
    png_size p = read_png_size(dir / "s.png");
    ASSERT_TRUE(p.ok) << "not a PNG";
    auto [w, h] = first_room_size();
    EXPECT_EQ(p.w, static_cast<std::uint32_t>(w));
    EXPECT_EQ(p.h, static_cast<std::uint32_t>(h));

    // Text that is not JSON makes parse throw, which GoogleTest reports as a failure of this test.
    nlohmann::json j = nlohmann::json::parse(slurp(dir / "st.json"));
    ASSERT_TRUE(j.is_object());
    EXPECT_EQ(j["frame"], 30);
    EXPECT_TRUE(j["room"].is_string());
    EXPECT_TRUE(j.contains("saldo"));
    EXPECT_TRUE(j.contains("fruta_1"));   // numbered families one key per member
    EXPECT_TRUE(j.contains("fruta_23"));
    EXPECT_FALSE(j.contains("fruta_0"));  // index 0 is unused
    EXPECT_TRUE(fs::is_directory(dir / "D"));
    EXPECT_TRUE(fs::exists(dir / "D" / "game.log"));  // the log goes to the storage folder
}

TEST_F(Binary, UnknownFlagExitsTwoNamingIt) {
    EXPECT_EQ(run("--bogus"), 2);
    EXPECT_NE(err.find("--bogus"), std::string::npos) << err;
}

TEST_F(Binary, MalformedValueExitsTwoNamingTheFlag) {
    // The date has the right shape but names a day that February does not have, so the calendar is
    // checked as well as the format.
    EXPECT_EQ(run("--headless --date 2025-02-30"), 2);
    EXPECT_NE(err.find("--date"), std::string::npos) << err;
}

TEST_F(Binary, EnvironmentVariableIsReadAndCheckedToo) {
    // The same command without the variable has to succeed first; only then does the status 2
    // below point to PINBALL_SEED.
    EXPECT_EQ(run("--headless --frames 1 --data-dir D"), 0) << err;
    std::string cmd_env = "PINBALL_SEED=notanumber ";
    // The command is built by hand because run takes only arguments. An assignment in front of the
    // program sets the variable for that process alone, so later tests do not inherit it.
    std::string cmd = "cd '" + dir.string() + "' && " + cmd_env + "'" + std::string(PINBALL_BINARY) +
                      "' --headless --frames 1 --data-dir D > out.txt 2> err.txt";
    int st = std::system(cmd.c_str());
    // The exit status is meaningful only if the process ended normally and not by a signal, so
    // this is checked first.
    ASSERT_TRUE(WIFEXITED(st));
    EXPECT_EQ(WEXITSTATUS(st), 2);
    EXPECT_NE(slurp(dir / "err.txt").find("PINBALL_SEED"), std::string::npos);
}

TEST_F(Binary, HelpListsTheFlags) {
    ASSERT_EQ(run("--help"), 0);
    for (const char* f : {"--data-dir", "--headless", "--frames", "--input", "--screenshot", "--state", "--room"})
        EXPECT_NE(out.find(f), std::string::npos) << f;
}

TEST_F(Binary, InputScriptRunsToItsEndAndTakesItsShots) {
    {
        // The inner block closes the stream, so the whole script is on disk before the binary
        // opens it.
        std::ofstream f(dir / "moves.txt");
        f << "# a tap, a drag and a shot\n"
             "3 tap 600 1366\n"
             "6 drag 600 2000 600 2300 5\n"
             "8 shot mid.png\n"
             "9 key up\n"
             "10 resume\n";
    }
    // No --frames is given, so the script decides the length. The drag starts at frame 6: one
    // press, five moves on frames 7 to 11, and the release on 12. That is later than the last line
    // of the script, at frame 10.
    ASSERT_EQ(run("--headless --data-dir D --seed 1 --date 2026-05-01 --time 08:30 --input moves.txt "
                  "--state st.json --screenshot end.png"),
              0)
        << err;
    // Taken at frame 8, while the drag is still under way, so shots must not wait for earlier
    // gestures to end.
    EXPECT_TRUE(read_png_size(dir / "mid.png").ok);
    EXPECT_TRUE(read_png_size(dir / "end.png").ok);
    nlohmann::json j = nlohmann::json::parse(slurp(dir / "st.json"));
    // The drag's release comes at frame 12: the run goes one frame past it.
    EXPECT_EQ(j["frame"], 13);
}

TEST_F(Binary, MalformedScriptExitsTwoNamingTheLine) {
    {
        std::ofstream f(dir / "bad.txt");
        // The first line is valid and the second tap lacks its y, so the message must count lines
        // from 1 and name the second.
        f << "1 tap 1 2\n2 tap 1\n";
    }
    EXPECT_EQ(run("--headless --data-dir D --input bad.txt"), 2);
    EXPECT_NE(err.find("bad.txt:2"), std::string::npos) << err;
}

// What cannot be used at start stops the run with a message naming it: status 1 for a folder or
// file, before anything is written.
TEST_F(Binary, StartProblemsExitWithAClearMessage) {
    // The rows below need a folder where a file is expected, and a plain file where a folder is
    // expected.
    fs::create_directory(dir / "scripts");
    std::ofstream(dir / "plain") << "x";
    struct row { const char* args; int status; const char* says; };
    // "plain/sub" fails because its parent is a file, and /dev/zero never ends, so the reader has
    // to stop at a size limit. The last row is a malformed flag value and not a problem on disk,
    // hence status 2.
    const row rows[] = {
        {"--data-dir /proc/self", 1, "cannot be written"},
        {"--data-dir plain/sub", 1, "cannot create the storage folder"},
        {"--data-dir D --input scripts", 1, "is a folder"},
        {"--data-dir D --input /dev/zero", 1, "larger than"},
        {"--data-dir D --log scripts", 1, "cannot write the log file 'scripts'"},
        {"--data-dir D --log missing/dir/g.log", 1, "cannot write the log file"},
        {"--data-dir D --server http://", 2, "--server"},
    };
    for (const row& r : rows) {
        EXPECT_EQ(run(std::string("--headless --frames 1 ") + r.args), r.status) << r.args << ": " << err;
        EXPECT_NE(err.find(r.says), std::string::npos) << r.args << ": " << err;
        // D is shared by several rows, so a save written by one of them would also fail the rows
        // after it.
        EXPECT_FALSE(fs::exists(dir / "D" / "savedata.ini")) << r.args;
    }
}

TEST_F(Binary, HugeDragScriptExitsTwoNamingItsLine) {
    {
        std::ofstream f(dir / "huge.txt");
        // The sum is evaluated before the shift operator, so the lines start at frames 10, 11, 12
        // and so on.
        for (int i = 0; i < 400; ++i) f << 10 + i << " drag 1 2 3 4 100000\n";
    }
    EXPECT_EQ(run("--headless --data-dir D --input huge.txt"), 2);
    // The 10 is a line of the file, not a frame: that line starts at frame 19. Nine drags of
    // 100000 steps pass and the tenth, which brings the sum to 1000000, is refused, so the limit
    // is on the script as a whole and not on a single drag.
    EXPECT_NE(err.find("huge.txt:10:"), std::string::npos) << err;
}

TEST_F(Binary, ASecondCopyOnTheSameFolderRefusesAndWritesNothing) {
    fs::create_directory(dir / "D");
    engine::folder_lock first;  // the first copy of the game, holding its folder
    ASSERT_EQ(first.take((dir / "D").string()), engine::folder_lock::result::taken);
    EXPECT_EQ(run("--headless --frames 5 --data-dir D"), 1);
    EXPECT_NE(err.find("another copy of the game"), std::string::npos) << err;
    // The log is in the list too: the folder must be locked before any file in it is opened for
    // writing.
    for (const char* f : {"savedata.ini", "mesitas.ini", "game.log"}) EXPECT_FALSE(fs::exists(dir / "D" / f)) << f;
    // With the lock gone the same command succeeds, which shows that the refusal came from the
    // lock and not from the folder.
    first.release();
    EXPECT_EQ(run("--headless --frames 5 --data-dir D"), 0) << err;
    EXPECT_TRUE(fs::exists(dir / "D" / "savedata.ini"));
}

TEST_F(Binary, ASaveFileReplacedByAFolderIsNamedAndTheBackupKept) {
    fs::create_directories(dir / "D" / "savedata.ini");
    const std::string backup = "[Usuario]\nName=\"Ana\"\n[save1]\nsaldo 1=4321\n";
    std::ofstream(dir / "D" / "savedata.bak") << backup;
    EXPECT_EQ(run("--headless --frames 5 --data-dir D"), 1);
    EXPECT_NE(err.find("savedata.ini' is a folder"), std::string::npos) << err;
    // Compared as a whole text: the run has to stop before it copies anything over the only save
    // left.
    EXPECT_EQ(slurp(dir / "D" / "savedata.bak"), backup);
}

TEST_F(Binary, TemporariesOfAKilledRunAreSweptAtStart) {
    fs::create_directory(dir / "D");
    // Looks like a save cut off while being written: the temporary name beside savedata.ini, with
    // a value missing at the end.
    std::ofstream(dir / "D" / "savedata.ini.tmp.Ab12Cd") << "[save1]\nsaldo 1=";
    ASSERT_EQ(run("--headless --frames 2 --data-dir D"), 0) << err;
    EXPECT_FALSE(fs::exists(dir / "D" / "savedata.ini.tmp.Ab12Cd"));
}

TEST_F(Binary, UnknownRoomExitsTwo) {
    EXPECT_EQ(run("--headless --frames 1 --data-dir D --room NoSuchRoom"), 2);
    EXPECT_NE(err.find("NoSuchRoom"), std::string::npos) << err;
}

TEST_F(Binary, SameSeedAndClockGiveTheSameState) {
    // Each %d pair is filled with the run's number, giving D1 with s1.json and D2 with s2.json.
    // Separate folders matter: in a shared one the second run would start from the save of the
    // first.
    const std::string args = "--headless --frames 40 --data-dir D%d --seed 99 --date 2026-02-13 --time 10:00 --state s%d.json";
    char a[256], b[256];
    std::snprintf(a, sizeof a, args.c_str(), 1, 1);
    std::snprintf(b, sizeof b, args.c_str(), 2, 2);
    ASSERT_EQ(run(a), 0) << err;
    ASSERT_EQ(run(b), 0) << err;
    // The parsed values are compared, so the order of keys in the two files plays no part.
    EXPECT_EQ(nlohmann::json::parse(slurp(dir / "s1.json")), nlohmann::json::parse(slurp(dir / "s2.json")));
}

}  // namespace
