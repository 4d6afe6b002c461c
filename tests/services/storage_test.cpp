/*
 * Tests a folder-bound file store on real temporary folders. Names are checked before a path is
 * built, and both writes and copies replace the target through a temporary file, so readers see
 * the old or the new contents in full. The later tests cover what surrounds that replacement:
 * concurrent writers, the folder sync after it, the sweep of leftover temporaries, and the lock
 * that keeps a folder to one holder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>
#include <string>
#include <vector>

#include "engine/storage.h"
#include "temp_dir.h"

using engine::storage;

TEST(Storage, BareNamesOnly) {
    // Names are std::string, not const char*, so the row with an embedded NUL keeps all 5
    // characters.
    struct row { std::string name; bool ok; };
    const std::vector<row> rows = {
        {"savedata.ini", true},  {"savedata.bak", true},    {"Ranking.ini", true},   {"2.ini", true},
        {"ID.ini", true},        {"name with spaces", true}, {".hidden", true},     {"Código.ini", true},
        {"", false},             {".", false},              {"..", false},           {"../savedata.ini", false},
        {"a/b", false},          {"/etc/passwd", false},    {"a\\b", false},         {"..\\x", false},
        {"x..", false},          {"C:evil", false},         {"line\nbreak", false},  {std::string("nul\0x", 5), false},
        {"tab\tname", false},
    };
    temp_dir dir;
    storage st(dir.str());
    // A refused name must fail in every operation, not just in valid_name: path() gives no value
    // and the rest report false or no value.
    for (const row& r : rows) {
        EXPECT_EQ(storage::valid_name(r.name), r.ok) << r.name;
        EXPECT_EQ(st.path(r.name).has_value(), r.ok) << r.name;
        if (!r.ok) {
            EXPECT_FALSE(st.write_text(r.name, "x")) << r.name;
            EXPECT_FALSE(st.exists(r.name)) << r.name;
            EXPECT_FALSE(st.read_text(r.name).has_value()) << r.name;
            EXPECT_FALSE(st.copy("savedata.ini", r.name)) << r.name;
            EXPECT_FALSE(st.remove(r.name)) << r.name;
        }
    }
    // Nothing was written outside the folder.
    EXPECT_FALSE(std::filesystem::exists(dir.path.parent_path() / "savedata.ini.tmp"));
}

TEST(Storage, FilesInTheFolder) {
    temp_dir dir;
    storage st((dir.path / "nested" / "store").string());  // created when missing
    ASSERT_TRUE(std::filesystem::is_directory(dir.path / "nested" / "store"));
    EXPECT_FALSE(st.exists("savedata.ini"));
    // A missing file gives no value, while an existing empty one, further down, gives an empty
    // list.
    EXPECT_FALSE(st.read_lines("savedata.ini").has_value());
    ASSERT_TRUE(st.write_text("savedata.ini", "uno\r\ndos\n\ntres"));
    EXPECT_TRUE(st.exists("savedata.ini"));
    // Line reading drops the "\r", keeps the blank line in the middle and accepts a last line
    // without a newline. A final newline, as in "a\nb\n", adds no extra empty line.
    EXPECT_EQ(*st.read_lines("savedata.ini"), (std::vector<std::string>{"uno", "dos", "", "tres"}));
    ASSERT_TRUE(st.write_text("b.ini", "a\nb\n"));
    EXPECT_EQ(*st.read_lines("b.ini"), (std::vector<std::string>{"a", "b"}));
    ASSERT_TRUE(st.write_text("empty.ini", ""));
    EXPECT_TRUE(st.read_lines("empty.ini")->empty());

    // Copy replaces the target; a missing source leaves it alone.
    ASSERT_TRUE(st.copy("savedata.ini", "b.ini"));
    // read_text returns the bytes as stored, so the "\r\n" survives the copy.
    EXPECT_EQ(*st.read_text("b.ini"), "uno\r\ndos\n\ntres");
    EXPECT_FALSE(st.copy("missing.ini", "b.ini"));
    EXPECT_EQ(*st.read_text("b.ini"), "uno\r\ndos\n\ntres");

    EXPECT_TRUE(st.remove("b.ini"));
    EXPECT_FALSE(st.exists("b.ini"));
    // Removing a file that is already gone reports false.
    EXPECT_FALSE(st.remove("b.ini"));
    for (auto& e : std::filesystem::directory_iterator(dir.path / "nested" / "store"))
        EXPECT_EQ(e.path().extension(), ".ini") << "left over: " << e.path();
}

TEST(Storage, CopyGoesThroughATemporaryFile) {
    temp_dir dir;
    storage st(dir.str());
    ASSERT_TRUE(st.write_text("savedata.ini", "new"));
    ASSERT_TRUE(st.write_text("savedata.bak", "old"));
    // The hard link is a second name for the old file's data. Renaming a new file over
    // savedata.bak leaves that data alone, whereas writing in place would change what both names
    // show.
    std::filesystem::create_hard_link(dir.file("savedata.bak"), dir.file("link"));
    ASSERT_TRUE(st.copy("savedata.ini", "savedata.bak"));
    EXPECT_EQ(dir.read("savedata.bak"), "new");
    EXPECT_EQ(dir.read("link"), "old");  // the old file was replaced, never rewritten in place
}

// Two writers of one file (two copies of the game) each write whole files; a reader never sees
// an empty or torn one. With one fixed temporary name they truncated each other's.
TEST(Storage, ConcurrentWritersNeverTearTheFile) {
    temp_dir dir;
    storage st(dir.str());
    // The two texts differ in both letter and length, so a cut or mixed file equals neither.
    const std::string a(20000, 'a'), b(30000, 'b');
    ASSERT_TRUE(st.write_text("savedata.ini", a));
    std::atomic<bool> stop{false};
    std::atomic<int> torn{0}, failed{0};
    // Each writer opens its own storage on the same folder, as two separate programs would.
    // Failures go to an atomic counter because both threads may add to it at once.
    auto writer = [&](const std::string& text) {
        storage mine(dir.str());
        for (int i = 0; i < 300; ++i)
            if (!mine.write_text("savedata.ini", text)) ++failed;
    };
    std::thread reader([&] {
        while (!stop) {
            auto t = st.read_text("savedata.ini");
            // Only contents that were read and match neither text count as torn; a read that gives
            // no value is passed over.
            if (t && *t != a && *t != b) ++torn;
        }
    });
    std::thread w1(writer, a), w2(writer, b);
    // The writers finish first, so the reader overlaps all of their work. Only then is stop set,
    // because the reader loops until it sees it and joining it earlier would hang.
    w1.join();
    w2.join();
    stop = true;
    reader.join();
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(failed, 0);
    for (auto& e : std::filesystem::directory_iterator(dir.path))
        EXPECT_EQ(e.path().filename(), "savedata.ini") << "left over: " << e.path();
}

TEST(Storage, EveryWriteSyncsItsFolderAfterTheRename) {
    temp_dir dir;
    storage st(dir.str());
    // The counter is shared and may already have moved in earlier tests, so only the difference is
    // checked.
    const long before = engine::folder_syncs();
    ASSERT_TRUE(st.write_text("savedata.ini", "[save1]\n"));
    EXPECT_EQ(engine::folder_syncs(), before + 1);
    // A copy is one replacement of the target, so it adds exactly one sync, just like a write.
    ASSERT_TRUE(st.copy("savedata.ini", "savedata.bak"));
    EXPECT_EQ(engine::folder_syncs(), before + 2);
}

TEST(Storage, TemporariesOfAKilledWriteAreSweptAway) {
    temp_dir dir;
    // Only the first two names are swept: they have a name, then ".tmp.", then exactly six
    // characters. "toolong1" has eight, "notes.tmp.txt" lacks the second dot and six-character
    // ending, and ".tmp.abcdef" has nothing before the marker.
    for (const char* f : {"savedata.ini.tmp.AbC123", "mesitas.ini.tmp.zzzzzz", "savedata.ini", "notes.tmp.txt",
                          "savedata.ini.tmp.toolong1", ".tmp.abcdef"})
        dir.write(f, "x");
    // The name fits the pattern, but this is a folder, and the sweep must leave it.
    std::filesystem::create_directory(dir.file("folder.tmp.abcdef"));
    engine::remove_stale_temporaries(dir.str());
    std::vector<std::string> left;
    for (auto& e : std::filesystem::directory_iterator(dir.path)) left.push_back(e.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted before comparing.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".tmp.abcdef", "folder.tmp.abcdef", "notes.tmp.txt", "savedata.ini",
                                              "savedata.ini.tmp.toolong1"}));
}

TEST(Storage, TheFolderLockAdmitsOneHolder) {
    temp_dir dir;
    engine::folder_lock first, second;
    EXPECT_EQ(first.take(dir.str()), engine::folder_lock::result::taken);
    // The lock also excludes a second holder within the same process, and a refused take leaves
    // that object holding nothing.
    EXPECT_EQ(second.take(dir.str()), engine::folder_lock::result::busy);
    EXPECT_FALSE(second.held());
    first.release();
    EXPECT_EQ(second.take(dir.str()), engine::folder_lock::result::taken);
    // Moving hands the lock over without a gap: the new object holds it, and the next take is
    // still busy.
    engine::folder_lock moved = std::move(second);
    EXPECT_TRUE(moved.held());
    EXPECT_EQ(first.take(dir.str()), engine::folder_lock::result::busy);
    // A folder that does not exist gives failed, which callers can tell apart from busy.
    EXPECT_EQ(first.take((dir.path / "missing" / "deeper").string()), engine::folder_lock::result::failed);
}
