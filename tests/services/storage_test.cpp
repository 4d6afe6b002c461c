#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage.h"
#include "temp_dir.h"

using engine::storage;

TEST(Storage, BareNamesOnly) {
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
    EXPECT_FALSE(st.read_lines("savedata.ini").has_value());
    ASSERT_TRUE(st.write_text("savedata.ini", "uno\r\ndos\n\ntres"));
    EXPECT_TRUE(st.exists("savedata.ini"));
    EXPECT_EQ(*st.read_lines("savedata.ini"), (std::vector<std::string>{"uno", "dos", "", "tres"}));
    ASSERT_TRUE(st.write_text("b.ini", "a\nb\n"));
    EXPECT_EQ(*st.read_lines("b.ini"), (std::vector<std::string>{"a", "b"}));
    ASSERT_TRUE(st.write_text("empty.ini", ""));
    EXPECT_TRUE(st.read_lines("empty.ini")->empty());

    // Copy replaces the target; a missing source leaves it alone.
    ASSERT_TRUE(st.copy("savedata.ini", "b.ini"));
    EXPECT_EQ(*st.read_text("b.ini"), "uno\r\ndos\n\ntres");
    EXPECT_FALSE(st.copy("missing.ini", "b.ini"));
    EXPECT_EQ(*st.read_text("b.ini"), "uno\r\ndos\n\ntres");

    EXPECT_TRUE(st.remove("b.ini"));
    EXPECT_FALSE(st.exists("b.ini"));
    EXPECT_FALSE(st.remove("b.ini"));
    for (auto& e : std::filesystem::directory_iterator(dir.path / "nested" / "store"))
        EXPECT_EQ(e.path().extension(), ".ini") << "left over: " << e.path();
}

TEST(Storage, CopyGoesThroughATemporaryFile) {
    temp_dir dir;
    storage st(dir.str());
    ASSERT_TRUE(st.write_text("savedata.ini", "new"));
    ASSERT_TRUE(st.write_text("savedata.bak", "old"));
    std::filesystem::create_hard_link(dir.file("savedata.bak"), dir.file("link"));
    ASSERT_TRUE(st.copy("savedata.ini", "savedata.bak"));
    EXPECT_EQ(dir.read("savedata.bak"), "new");
    EXPECT_EQ(dir.read("link"), "old");  // the old file was replaced, never rewritten in place
}
