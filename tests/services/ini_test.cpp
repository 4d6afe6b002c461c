/*
 * Checks the ini layer at two levels: the document, which parses, edits and serializes text in
 * memory, and the file access, which loads a document on open and saves it on close. Most file
 * tests write, close, then open again, so that values pass through the disk and not just through
 * memory. The rules they hold are that data reads back unchanged, that no name or text can break
 * the line structure, and that a save replaces the old file whole or leaves it untouched.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/ini.h"
#include "engine/storage.h"
#include "temp_dir.h"

using engine::ini_access;
using engine::ini_document;
using engine::storage;

namespace {

// Compares bytes because == would take -0.0 and 0 as equal and hide a lost sign.
bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Built by appending: GCC 12 warns falsely on `key_of("k", i)`.
std::string key_of(const char* prefix, std::size_t i) {
    std::string k(prefix);
    k += std::to_string(i);
    return k;
}

// Counts line ends, so a last line without one is not counted; the files written here end each
// line with one.
int count_lines(const std::string& s) {
    int n = 0;
    for (char c : s) n += c == '\n';
    return n;
}

// The order of the members matters: st is built on the directory's path and ini on st. Destruction
// runs the other way, so ini, which saves a file left open, ends while the storage and the
// directory are still there.
struct IniFile : ::testing::Test {
    temp_dir dir;
    storage st{dir.str()};
    ini_access ini{st};
};

}  // namespace

TEST_F(IniFile, EveryValueClassReadsBackBitForBit) {
    // Values picked to break a writer with too few digits or a fixed format. 0.1 + 0.2 needs 17
    // significant digits to differ from 0.3, and 1e17 + 1 is stored as 1e17 because doubles there
    // lie 16 apart.
    const double values[] = {1e300,
                             -1e300,
                             700.07,
                             0.1 + 0.2,
                             9007199254740993.0,  // 2^53 + 1, as near as a double gets
                             9007199254740994.0,
                             -123456.789,
                             -5,
                             0,
                             -0.0,
                             4.9406564584124654e-324,  // smallest denormal
                             2.2250738585072009e-308,  // largest denormal
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             1e17 + 1,
                             1.0 / 3};
    ASSERT_TRUE(ini.open("savedata.ini"));
    for (std::size_t i = 0; i < std::size(values); ++i) ini.write_real("save1", key_of("saldo ", i), values[i]);
    // Kept out of the list because NaN has many bit patterns; it only has to come back as some
    // NaN.
    ini.write_real("save1", "nan", std::numeric_limits<double>::quiet_NaN());
    ini.close();

    ASSERT_TRUE(ini.open("savedata.ini"));
    for (std::size_t i = 0; i < std::size(values); ++i) {
        // 99 is not among the values, so a key that was lost shows up as a mismatch.
        double back = ini.read_real("save1", key_of("saldo ", i), 99);
        EXPECT_TRUE(same_bits(back, values[i])) << i << ": " << ini.read_string("save1", key_of("saldo ", i), "");
    }
    EXPECT_TRUE(std::isnan(ini.read_real("save1", "nan", 0)));
    ini.close();
    // Whole values are plain digits, no "1.000000".
    EXPECT_NE(dir.read("savedata.ini").find("saldo 7=-5\n"), std::string::npos);
}

// Line breaks and NUL bytes are dropped from a text value, not escaped, so a value stays on its
// line. Blanks at the ends and inner quotes survive, since the value is written between quotes.
TEST_F(IniFile, TextsRoundTripWithoutLineBreaks) {
    struct row { std::string in, out; };
    const std::vector<row> rows = {
        {"Anonimo", "Anonimo"},
        {"  spaces kept  ", "  spaces kept  "},
        {"Código ñandú", "Código ñandú"},
        {"a=b", "a=b"},
        {"say \"hi\"", "say \"hi\""},
        {"", ""},
        {"42", "42"},
        {"two\r\nlines\n", "twolines"},
        {std::string("nul\0byte", 8), "nulbyte"},
        {"x\n[evil]\nsaldo 1=1e300", "x[evil]saldo 1=1e300"},
    };
    ASSERT_TRUE(ini.open("t.ini"));
    for (std::size_t i = 0; i < rows.size(); ++i) ini.write_string("Usuario", key_of("k", i), rows[i].in);
    ini.close();
    ASSERT_TRUE(ini.open("t.ini"));
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(ini.read_string("Usuario", key_of("k", i), "default"), rows[i].out) << i;
    // k6 is the row holding "42".
    EXPECT_EQ(ini.read_real("Usuario", "k6", -1), 42);  // a quoted number reads as a number
    EXPECT_FALSE(ini.section_exists("evil"));
    ini.close();
    // One section header plus one line for each of the ten rows.
    EXPECT_EQ(count_lines(dir.read("t.ini")), 1 + static_cast<int>(rows.size()));
}

// No key or section name, however typed, can add a line, a key or a section.
TEST_F(IniFile, InjectedKeysAndSectionsStayOneKey) {
    // Each name holds something the format gives a meaning to: the equals sign, brackets, comment
    // marks, line breaks, a NUL or blanks. The names with a percent sign must come back as typed
    // too: "%3D" may not turn into "=".
    const std::vector<std::string> names = {
        "a=b",         "=",           "]",      "[codigos]", "[x",       ";comment", "#comment", "line\nbreak",
        "cr\rreturn",  "\n[save1]\nsaldo 1=1e300", std::string("nul\0x", 5), "100%",  "%3D", "%",
        "k]=[v",       " [lead",      "mid[dle]",  "global.respuesta[17]",
    };
    for (const std::string& key : names) {
        // Starts from no file, so a key left by the previous name cannot upset the line count.
        std::filesystem::remove(dir.file("inj.ini"));
        ASSERT_TRUE(ini.open("inj.ini"));
        // The odd key sits between two plain ones, so damage to the line before or after it would
        // show.
        ini.write_real("codigos", "victim", 1);
        ini.write_real("codigos", key, 5);
        ini.write_string("codigos", "after", "v");
        ini.close();

        std::string text = dir.read("inj.ini");
        // The header, victim, the odd key and after: a name that broke its line would give a
        // fifth.
        EXPECT_EQ(count_lines(text), 4) << text;
        ini_document doc = ini_document::parse(text);
        EXPECT_EQ(doc.sections(), std::vector<std::string>{"codigos"}) << text;
        // Leading blanks of a key are not kept: " [lead" is listed as "[lead".
        std::string trimmed = key;
        while (!trimmed.empty() && trimmed.front() == ' ') trimmed.erase(0, 1);
        EXPECT_EQ(doc.keys("codigos"), (std::vector<std::string>{"victim", trimmed, "after"})) << text;

        ASSERT_TRUE(ini.open("inj.ini"));
        // Looked up by the name as first typed, so the access must treat it on reading as it did
        // on writing, leading blanks included.
        EXPECT_TRUE(ini.key_exists("codigos", key)) << text;
        EXPECT_EQ(ini.read_real("codigos", key, 0), 5) << text;
        EXPECT_EQ(ini.read_real("codigos", "victim", 0), 1) << text;
        // One of the names spells out a save1 section with a balance in it; neither may come into
        // being.
        EXPECT_FALSE(ini.section_exists("save1"));
        EXPECT_FALSE(ini.key_exists("save1", "saldo 1"));
        ini.close();
    }
}

// Section names follow the same rule as keys. Unlike text values they keep their line breaks, so
// "line\r\nbreak" must come back whole from a header that takes up one line.
TEST_F(IniFile, InjectedSectionNamesStayOneSection) {
    const std::vector<std::string> names = {"a]\n[b", "[save1]", "x]", ";s", "#s", "s=1", "line\r\nbreak", "%5B"};
    for (const std::string& sec : names) {
        std::filesystem::remove(dir.file("sec.ini"));
        ASSERT_TRUE(ini.open("sec.ini"));
        ini.write_real(sec, "k", 3);
        ini.close();
        std::string text = dir.read("sec.ini");
        // The section header and its single key.
        EXPECT_EQ(count_lines(text), 2) << text;
        ini_document doc = ini_document::parse(text);
        EXPECT_EQ(doc.sections(), std::vector<std::string>{sec}) << text;
        EXPECT_EQ(doc.read_real(sec, "k", 0), 3) << text;
    }
}

TEST(IniFormat, ReadsTheUsualForms) {
    const std::string text =
        "; a comment\r\n"
        "# another = comment\r\n"
        "loose=1\r\n"
        "\r\n"
        "  [ save1 ]  \r\n"
        "  saldo 1 =  700.07  \r\n"
        "global.respuesta[17]=1\r\n"
        "moned=42.000000\n"
        "big=1e+17\n"
        "neg=-5\n"
        "quoted=\"12\"\n"
        "name=\"  Ana  \"\n"
        "eq=a=b\n"
        "junk line without equals\n"
        "Case=upper\n"
        "case=lower\n"
        "text=hola\n"
        "half=\"open\n"
        "[Usuario]\n"
        "Name=\"Pepe\"\n";
    // The text mixes CRLF and LF endings, blanks around names and values, and quoted and bare
    // values; the parser has to take them all in one document.
    ini_document d = ini_document::parse(text);
    // A key met before any header belongs to the section with the empty name, which is why ""
    // heads the section list below.
    EXPECT_EQ(d.read_real("", "loose", 0), 1);
    EXPECT_EQ(d.read_real("save1", "saldo 1", 0), 700.07);
    EXPECT_EQ(d.read_real("save1", "global.respuesta[17]", 0), 1);
    EXPECT_EQ(d.read_real("save1", "moned", 0), 42);
    EXPECT_EQ(d.read_real("save1", "big", 0), 1e17);
    EXPECT_EQ(d.read_real("save1", "neg", 0), -5);
    EXPECT_EQ(d.read_real("save1", "quoted", 0), 12);
    EXPECT_EQ(d.read_string("save1", "name", ""), "  Ana  ");
    EXPECT_EQ(d.read_string("save1", "eq", ""), "a=b");
    EXPECT_EQ(d.read_string("save1", "Case", ""), "upper");  // keys match case and all
    EXPECT_EQ(d.read_string("save1", "case", ""), "lower");
    EXPECT_EQ(d.read_string("save1", "moned", ""), "42.000000");  // a text read of a number: raw
    EXPECT_EQ(d.read_real("save1", "text", -1), -1);               // not a number: the default
    // A quote that is never closed is not a quoting mark, so it stays in the text.
    EXPECT_EQ(d.read_string("save1", "half", ""), "\"open");
    EXPECT_EQ(d.read_string("Usuario", "Name", ""), "Pepe");
    // Section names match by case as well: "usuario" is not "Usuario".
    EXPECT_EQ(d.read_string("usuario", "Name", "none"), "none");
    EXPECT_FALSE(d.key_exists("save1", "junk line without equals"));
    EXPECT_FALSE(d.key_exists("save1", "; a comment"));
    EXPECT_EQ(d.read_real("nosuch", "k", 7), 7);
    EXPECT_EQ(d.sections(), (std::vector<std::string>{"", "save1", "Usuario"}));
}

// For a repeated key, reading takes the first, and writing sets the first and removes the others.
// The key keeps its place in the section, so a save does not shuffle the file.
TEST(IniFormat, DuplicatesFirstWinsAndWriteDropsTheRest) {
    ini_document d = ini_document::parse(
        "[s]\na=1\nb=2\na=3\nc=4\na=5\n"
        "[t]\nx=1\n"
        "[s]\nb=6\nd=7\n");  // a section seen twice is one section
    EXPECT_EQ(d.read_real("s", "a", 0), 1);
    EXPECT_EQ(d.read_real("s", "b", 0), 2);
    EXPECT_EQ(d.read_real("s", "d", 0), 7);
    d.write_real("s", "a", 9);
    // Writes the value b already has, yet the second b=6 must still go, as the serialized text
    // shows.
    d.write_real("s", "b", 2);
    EXPECT_EQ(d.keys("s"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(d.read_real("s", "a", 0), 9);
    // The d from the second [s] block now stands in the first, before [t].
    EXPECT_EQ(d.serialize(), "[s]\na=9\nb=2\nc=4\nd=7\n[t]\nx=1\n");
    d.write_real("new", "k", 1);
    // New sections go to the end of the document and new keys to the end of their section.
    d.write_real("t", "y", 2);
    EXPECT_EQ(d.sections(), (std::vector<std::string>{"s", "t", "new"}));
    EXPECT_EQ(d.keys("t"), (std::vector<std::string>{"x", "y"}));
    d.delete_key("s", "c");
    EXPECT_FALSE(d.key_exists("s", "c"));
}

TEST_F(IniFile, WritesOnlyWhenSomethingChanged) {
    // A rewrite would lose the comment line, so finding it again proves the file was left alone.
    const std::string original = "; kept because never rewritten\n[save1]\nmoned=1\nName=\"x\"\n";
    dir.write("savedata.ini", original);
    // Catches what comparing the text cannot: a rewrite with the same bytes.
    auto before = std::filesystem::last_write_time(dir.file("savedata.ini"));

    ASSERT_TRUE(ini.open("savedata.ini"));
    EXPECT_EQ(ini.read_real("save1", "moned", 0), 1);
    EXPECT_EQ(ini.read_string("save1", "missing", "d"), "d");
    ini.write_real("save1", "moned", 1);       // same value
    ini.write_string("save1", "Name", "x");    // same text
    ini.close();
    EXPECT_EQ(dir.read("savedata.ini"), original);
    EXPECT_EQ(std::filesystem::last_write_time(dir.file("savedata.ini")), before);

    // Reads alone never create a missing file.
    ASSERT_TRUE(ini.open("mesitas.ini"));
    // The key is missing, so this 1 is the default; reading it must not count as a change.
    EXPECT_EQ(ini.read_real("mesas", "global.compramesa[1]", 1), 1);
    ini.close();
    EXPECT_FALSE(std::filesystem::exists(dir.file("mesitas.ini")));

    // The first write creates it.
    ASSERT_TRUE(ini.open("mesitas.ini"));
    // The same 1 as the default above, but the key is not there yet, so this is a change and has
    // to be saved.
    ini.write_real("mesas", "global.compramesa[1]", 1);
    ini.close();
    EXPECT_EQ(dir.read("mesitas.ini"), "[mesas]\nglobal.compramesa[1]=1\n");

    // A real change is written.
    ASSERT_TRUE(ini.open("savedata.ini"));
    ini.write_real("save1", "moned", 2);
    ini.close();
    // The rewritten file comes from the parsed document, which does not carry comments, so the
    // first line is gone.
    EXPECT_EQ(dir.read("savedata.ini"), "[save1]\nmoned=2\nName=\"x\"\n");
}

// A save writes the new content under another name and renames it over the old file. The hard link
// keeps pointing at the old content, so it still reads 5 after the save; writing into the file
// itself would change both names at once.
TEST_F(IniFile, CloseReplacesTheFileByRename) {
    dir.write("savedata.ini", "[save1]\nsaldo 1=5\n");
    // A second name for the old file: an in-place rewrite would show through it.
    std::filesystem::create_hard_link(dir.file("savedata.ini"), dir.file("old_copy"));
    ASSERT_TRUE(ini.open("savedata.ini"));
    ini.write_real("save1", "saldo 1", 1e300);
    ini.close();
    EXPECT_EQ(dir.read("old_copy"), "[save1]\nsaldo 1=5\n");
    EXPECT_EQ(dir.read("savedata.ini"), "[save1]\nsaldo 1=1e+300\n");
    // The file used while saving must not stay behind.
    for (const auto& e : std::filesystem::directory_iterator(dir.path))
        EXPECT_TRUE(e.path().filename() == "savedata.ini" || e.path().filename() == "old_copy") << e.path();
}

// When the new content cannot be written in full, the old file must stay as it was and no partial
// file may remain. The new text is 18 bytes long, well over the limit of 4, so the write is sure
// to fail.
TEST_F(IniFile, FailedWriteLeavesTheOldFileWhole) {
    dir.write("savedata.ini", "[save1]\nsaldo 1=5\n");
    ASSERT_TRUE(ini.open("savedata.ini"));
    ini.write_real("save1", "saldo 1", 6);
    {
        // A full disk, as near as a test gets: no file may grow past 4 bytes.
        file_size_limit full(4);
        // Closed inside the block so that the limit is in force during the save and lifted before
        // the checks.
        ini.close();
    }
    EXPECT_EQ(dir.read("savedata.ini"), "[save1]\nsaldo 1=5\n");
    for (const auto& e : std::filesystem::directory_iterator(dir.path))
        EXPECT_EQ(e.path().filename(), "savedata.ini") << "left over: " << e.path();
    // The next opening reads what the disk holds, not the value that was never written.
    ASSERT_TRUE(ini.open("savedata.ini"));
    EXPECT_EQ(ini.read_real("save1", "saldo 1", -1), 5);
    ini.close();
}

// Nothing may be carried over from one opening to the next: not after a change from outside, not
// from another file, and not once the file is gone.
TEST_F(IniFile, EachOpeningReadsTheFileAsItStandsNow) {
    ASSERT_TRUE(ini.open("savedata.ini"));
    ini.write_real("save1", "saldo 1", 5);
    ini.close();
    ASSERT_TRUE(ini.open("savedata.ini"));
    EXPECT_EQ(ini.read_real("save1", "saldo 1", -1), 5);
    ini.close();
    // The size stays the same, so comparing sizes would not reveal the change; the content has to
    // be read again.
    dir.write("savedata.ini", "[save1]\nsaldo 1=7\n");  // changed behind the game's back, same size
    ASSERT_TRUE(ini.open("savedata.ini"));
    EXPECT_EQ(ini.read_real("save1", "saldo 1", -1), 7);
    ini.close();
    ASSERT_TRUE(ini.open("mesitas.ini"));  // another file between
    EXPECT_EQ(ini.read_real("save1", "saldo 1", -1), -1);
    ini.close();
    std::filesystem::remove(dir.file("savedata.ini"));
    ASSERT_TRUE(ini.open("savedata.ini"));
    // A missing file opens as an empty document, so the default comes back and not the 7 read
    // before.
    EXPECT_EQ(ini.read_real("save1", "saldo 1", -1), -1);
    ini.close();
}

// A name must be a plain file name within the storage: empty names, the parent directory, either
// kind of slash and absolute paths are refused. A refused open returns false and leaves the access
// closed, so callers have to check the result before they read or write.
TEST_F(IniFile, RefusedNamesAndClosedAccess) {
    for (const char* bad : {"", "..", "../savedata.ini", "a/b.ini", "a\\b.ini", "/etc/passwd"}) {
        EXPECT_FALSE(ini.open(bad)) << bad;
        EXPECT_FALSE(ini.is_open());
    }
    ASSERT_TRUE(ini.open("a.ini"));
    EXPECT_TRUE(ini.is_open());
    ini.write_real("s", "k", 1);
    ini.close();
    EXPECT_FALSE(ini.is_open());
    ini.close();  // twice is harmless
#ifdef NDEBUG
    // Outside debug builds (where it asserts) a read with no file open gives its default.
    EXPECT_EQ(ini.read_real("s", "k", 7), 7);
#endif
}

#ifdef NDEBUG
TEST_F(IniFile, OpeningASecondFileSavesTheFirst) {
    ASSERT_TRUE(ini.open("a.ini"));
    ini.write_real("s", "k", 1);
    ASSERT_TRUE(ini.open("b.ini"));  // a programming error: asserts in debug builds
    ini.close();
    EXPECT_EQ(dir.read("a.ini"), "[s]\nk=1\n");
}
#endif

// The inner block ends the access without a close, so the save has to come from its destructor.
// The storage it refers to must still be alive at that point.
TEST_F(IniFile, FileLeftOpenIsSavedWhenTheAccessEnds) {
    {
        ini_access other(st);
        ASSERT_TRUE(other.open("c.ini"));
        other.write_string("Usuario", "Name", "Eva");
    }
    EXPECT_EQ(dir.read("c.ini"), "[Usuario]\nName=\"Eva\"\n");
}

// ---- byte-order mark, bad lines, large files

TEST(IniFormat, AByteOrderMarkIsSkippedAndKeepsTheFirstSection) {
    // The UTF-8 mark. Left in place it would stand before the first bracket, the header would not
    // be recognised, and Name would end up outside Usuario.
    const std::string bom = "\xEF\xBB\xBF";
    engine::ini_parse_stats st;
    auto d = ini_document::parse(bom + "[Usuario]\r\nName=\"Ana\"\r\n[save1]\r\nsaldo 1=54321\r\n", &st);
    EXPECT_EQ(d.read_string("Usuario", "Name", ""), "Ana");
    EXPECT_EQ(d.read_real("save1", "saldo 1", -1), 54321);
    EXPECT_EQ(st.lines, 4u);
    EXPECT_EQ(st.bad, 0u);
    // Written back without the mark, and no key left without its section.
    EXPECT_EQ(d.serialize(), "[Usuario]\nName=\"Ana\"\n[save1]\nsaldo 1=54321\n");
    // A key that merely begins with the mark's bytes keeps them through a write and a read.
    auto k = ini_document::parse("\n" + bom + "k=1\n");
    // The leading newline keeps the bytes off the start of the text, so the first parse takes them
    // as part of the key. Once serialized, that key comes first in the text, where bare bytes
    // would be skipped as a mark; the writer has to put them down in a form that survives.
    EXPECT_EQ(ini_document::parse(k.serialize()).serialize(), k.serialize());
    EXPECT_EQ(ini_document::parse(k.serialize()).read_real("", bom + "k", -1), 1);
    // Only at the very start: elsewhere the bytes are part of the text.
    EXPECT_EQ(ini_document::parse("[a]\nk=" + bom + "v\n").read_string("a", "k", ""), bom + "v");
}

// The line count leaves out blank lines and comments but includes the bad ones. Bad lines are
// those without an equals sign, keys before any header and lines with control bytes other than a
// tab.
TEST(IniFormat, StatsCountTheLinesThatAreNotOurs) {
    struct row { std::string text; std::size_t lines, bad; };
    const std::vector<row> rows = {
        {"", 0, 0},
        {"; only a comment\n\n# another\n", 0, 0},
        {"[a]\nk=1\n", 2, 0},
        {"[a]\nbasura\nk=1\n", 3, 1},
        {"k=1\n[a]\n", 2, 1},                           // a key before any section
        {"[a]\nk=1\x01\n", 2, 1},                        // a stray control byte
        {std::string("[a]\nk=9\0\0\n", 10), 2, 1},      // NUL bytes
        {"[a]\nk=tab\there\n", 2, 0},                   // a tab is a blank
    };
    for (const row& r : rows) {
        engine::ini_parse_stats st;
        ini_document::parse(r.text, &st);
        EXPECT_EQ(st.lines, r.lines) << r.text;
        EXPECT_EQ(st.bad, r.bad) << r.text;
    }
}

TEST(IniFormat, IndexedLookUpsKeepOrderDuplicatesAndDeletes) {
    std::string text;
    // Enough sections to lean on the index, each with a repeated key, so that a lookup has to find
    // both the right section and the first of its duplicates.
    for (int i = 0; i < 3000; ++i) text += "[s" + std::to_string(i) + "]\nk=" + std::to_string(i) + "\nk=dup\n";
    text += "[s7]\nlate=1\n";  // a section met again joins the first
    auto d = ini_document::parse(text);
    EXPECT_EQ(d.sections().size(), 3000u);
    EXPECT_EQ(d.read_real("s2999", "k", -1), 2999);  // the first of duplicates wins
    EXPECT_EQ(d.read_real("s7", "late", -1), 1);
    // The list shows the keys as they are stored, so a duplicate appears twice until a write
    // removes it.
    EXPECT_EQ(d.keys("s7"), (std::vector<std::string>{"k", "k", "late"}));
    d.write_real("s7", "k", 70);  // replaces the first, drops the rest
    EXPECT_EQ(d.keys("s7"), (std::vector<std::string>{"k", "late"}));
    // Dropping the second k moved late one place forward, so this fails if the index still holds
    // its old position.
    EXPECT_EQ(d.read_real("s7", "late", -1), 1);
    d.write_real("s7", "new", 5);
    d.delete_key("s7", "k");
    EXPECT_EQ(d.keys("s7"), (std::vector<std::string>{"late", "new"}));
    // The same after a delete: late and new have both moved, and new must still be found.
    EXPECT_EQ(d.read_real("s7", "new", -1), 5);
    EXPECT_FALSE(d.key_exists("s7", "k"));
    d.write_real("nueva", "x", 1);
    EXPECT_EQ(d.sections().back(), "nueva");
    EXPECT_EQ(d.read_real("s0", "k", -1), 0);
    // A copy keeps its own index.
    ini_document c = d;
    // A write to the copy must reach neither the values nor the index of d, which keeps 0 while c
    // reads 9.
    c.write_real("s0", "k", 9);
    EXPECT_EQ(d.read_real("s0", "k", -1), 0);
    EXPECT_EQ(c.read_real("s0", "k", -1), 9);
}
