// Start-up: first run, starting balance, restore from the backup, the Friday code, run-once.
#include <cmath>
#include <set>

#include "core/ads_loader.h"
#include "core/loading.h"
#include "core/save.h"
#include "core/save_keys.h"
#include "core/startup.h"
#include "startup_fixture.h"

using namespace startup_test;
using namespace std::string_literals;

namespace {

// Drops order and repeats, for checks on which keys exist and not on where they stand.
std::set<std::string> key_set(const engine::ini_document& d, const std::string& section) {
    auto k = d.keys(section);
    return {k.begin(), k.end()};
}

}  // namespace

using FirstRun = startup_fixture;

// Run on a Thursday because the weekday matters: on any day but Friday start-up writes the code
// mark back as 0, and that is what creates the [codigos] section.
TEST_F(FirstRun, EmptyFolderGivesDefaultsAndExactlyTheWrittenBackKeys) {
    auto& g = boot(thursday).g;
    ASSERT_TRUE(g.started());
    EXPECT_EQ(g.saldo, 10000);
    EXPECT_EQ(g.player_dif, 1);
    EXPECT_EQ(g.moned, 1);
    EXPECT_EQ(g.valor, 1);
    EXPECT_EQ(g.fk_bonus_1, 100);
    EXPECT_EQ(g.fk_bonus_2, 100);
    EXPECT_EQ(g.tipo_menu, 1);
    EXPECT_EQ(g.master_audiog, 1);
    EXPECT_GE(g.cancion, 0);
    EXPECT_LE(g.cancion, 9);
    for (int i = 1; i <= 249; ++i) EXPECT_EQ(g.respuesta[i], 0) << i;
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(g.compramesa[i], 1) << i;
    EXPECT_EQ(game->audio.master_gain(), 0);

    const auto save = doc("savedata.ini");
    // Compared as a list, so the order in which the sections are written counts too.
    EXPECT_EQ(save.sections(), (std::vector<std::string>{"save", "save1", "codigos"}));
    const auto flags = save.keys("save");
    ASSERT_EQ(flags.size(), 249u);
    for (int i = 1; i <= 249; ++i) {
        // The key list starts at 0 and the flags at 1: flags[0] must be global.respuesta[1]. The
        // default of -1 in the reads tells a missing key from a stored 0.
        EXPECT_EQ(flags[i - 1], "global.respuesta[" + std::to_string(i) + "]");
        EXPECT_EQ(save.read_real("save", flags[i - 1], -1), 0);
    }
    // The whole list: start-up writes neither the balance nor the level. Those two appear only
    // when scr_save_saldo() runs.
    EXPECT_EQ(save.keys("save1"),
              (std::vector<std::string>{"pelotitaskin", "player_dif", "regalo_star", "moned", "fresareal_1",
                                        "fresareal_2", "fresareal_3", "fresareal_4", "fresareal_5", "fk_bonus_1",
                                        "fk_bonus_2", "global.valor"}));
    EXPECT_EQ(save.read_real("save1", "player_dif", -1), 1);
    EXPECT_EQ(save.read_real("save1", "moned", -1), 1);
    EXPECT_EQ(save.read_real("save1", "fk_bonus_1", -1), 100);
    EXPECT_EQ(save.read_real("save1", "global.valor", -1), 1);
    EXPECT_EQ(save.keys("codigos"), (std::vector<std::string>{"3"}));
    EXPECT_EQ(save.read_real("codigos", "3", -1), 0);
    EXPECT_FALSE(save.section_exists("Usuario"));

    const auto mesas = doc("mesitas.ini");
    EXPECT_EQ(mesas.sections(), (std::vector<std::string>{"mesas"}));
    ASSERT_EQ(mesas.keys("mesas").size(), 20u);
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(mesas.read_real("mesas", "global.compramesa[" + std::to_string(i) + "]", -1), 1) << i;

    // Start-up alone makes no backup; that takes a call of scr_save_atomic_backup().
    EXPECT_FALSE(has("savedata.bak"));
}

TEST_F(FirstRun, FridayWritesNoCodesSectionAndTheBalanceWriteAddsItsLevel) {
    auto& game = boot(friday);
    EXPECT_FALSE(doc("savedata.ini").section_exists("codigos"));
    EXPECT_FALSE(doc("savedata.ini").key_exists("save1", "tipo_menu"));

    scr_save_saldo(game);
    const auto save = doc("savedata.ini");
    EXPECT_EQ(save.read_real("save1", "saldo 1", -1), 10000);
    EXPECT_EQ(save.read_real("save1", "tipo_menu", -1), 1);
    // The 12 keys start-up writes, plus "saldo 1" and tipo_menu.
    EXPECT_EQ(key_set(save, "save1").size(), 14u);
}

TEST_F(FirstRun, LoaderGlobalsAreCreatedOnceAndKeptAfterwards) {
    auto& game = boot();
    auto& g = game.g;
    // Tests whether these globals have been given a value, not what the value is: one that holds
    // false passes here, and the starred reads below look at the content.
    ASSERT_TRUE(g._interstitial_loading && g._interstitial_loaded && g._interstitial_fail_count && g._rewarded_loading &&
                g._rewarded_loaded && g._rewarded_fail_count && g._app_open_loading && g._app_open_loaded);
    EXPECT_FALSE(*g._rewarded_loaded);
    EXPECT_EQ(*g._rewarded_fail_count, 0);
    ASSERT_TRUE(g._boost_apuesta_active && g._partidas_perdidas_seguidas);
    EXPECT_FALSE(*g._boost_apuesta_active);

    // Values the loader does not start with, so a second initialisation that reset them would
    // show.
    g._rewarded_fail_count = 3;
    g._interstitial_loaded = true;
    scr_admob_loader_init(game);
    EXPECT_EQ(*g._rewarded_fail_count, 3);
    EXPECT_TRUE(*g._interstitial_loaded);
}

// ---- starting balance

struct balance_case {
    const char* what;
    std::string save;    // savedata.ini text ("" : no file)
    std::string backup;  // savedata.bak text ("" : no file)
    double expected;
    bool backup_line;    // "SAVE >> Saldo restaurado desde backup: " written
};

// Each case places its files first and then boots once, because the balance is settled during
// start-up.
class StartingBalance : public startup_fixture, public ::testing::WithParamInterface<balance_case> {};

TEST_P(StartingBalance, ComesFromTheRightPlace) {
    const auto& c = GetParam();
    if (!c.save.empty()) put("savedata.ini", c.save);
    if (!c.backup.empty()) put("savedata.bak", c.backup);
    auto& g = boot().g;
    EXPECT_EQ(g.saldo, c.expected) << c.what;
    EXPECT_EQ(logged("SAVE >> Saldo restaurado desde backup: "), c.backup_line) << c.what;
    // When the backup's balance is negative too, the line is logged but the result is 0, so the
    // amount is compared only for positive results.
    if (c.backup_line && c.expected > 0) {
        EXPECT_TRUE(logged("SAVE >> Saldo restaurado desde backup: " + engine::num_text(c.expected)));
    }
    // Holds for the saves recorded at level 2 as well: the stored level picks the key the balance
    // is read from, and the running game starts at level 1 again.
    EXPECT_EQ(g.tipo_menu, 1) << c.what;
}

// Ends inside [Usuario], so text appended without a new section header, such as the ID in the
// restore test, becomes part of the user's section.
const std::string named = "[Usuario]\nName=\"Ana\"\n";

// The backup is asked only when the save has a name and its balance is missing, negative or not a
// number. Then a backup without the key gives 10000, a negative one 0, and no backup at all 0.
// Without a name, a negative balance becomes 10000 and the backup is ignored. The balance key
// follows the level recorded in the same file: with tipo_menu=2 it is "saldo 2", while 7.5 falls
// back to "saldo 1".
INSTANTIATE_TEST_SUITE_P(
    Cases, StartingBalance,
    ::testing::Values(
        balance_case{"named save with its balance", named + "[save1]\nsaldo 1=2500\n", "", 2500, false},
        balance_case{"named, key missing, backup 2500", named, named + "[save1]\nsaldo 1=2500\n", 2500, true},
        balance_case{"named, key negative, backup 2500", named + "[save1]\nsaldo 1=-3\n",
                     named + "[save1]\nsaldo 1=2500\n", 2500, true},
        balance_case{"named, key missing, backup without it", named, named + "[save1]\nmoned=5\n", 10000, true},
        balance_case{"named, key missing, no backup", named, "", 0, false},
        balance_case{"named, backup negative too", named, named + "[save1]\nsaldo 1=-8\n", 0, true},
        balance_case{"unnamed, -20, backup not consulted", "[save1]\nsaldo 1=-20\n", named + "[save1]\nsaldo 1=2500\n",
                     10000, false},
        balance_case{"unnamed balance used as it stands", "[save1]\nsaldo 1=777.25\n", "", 777.25, false},
        balance_case{"old file without level: level 1", named + "[save1]\nsaldo 1=300\nsaldo 2=900\n", "", 300, false},
        balance_case{"level 2 recorded", named + "[save1]\nsaldo 1=300\nsaldo 2=900\ntipo_menu=2\n", "", 900, false},
        balance_case{"level 2 recorded, key lost, backup's own level",
                     named + "[save1]\nsaldo 1=300\ntipo_menu=2\n", named + "[save1]\nsaldo 2=4000\ntipo_menu=2\n",
                     4000, true},
        balance_case{"level that is no level reads level 1", named + "[save1]\nsaldo 1=300\ntipo_menu=7.5\n", "", 300,
                     false},
        balance_case{"nan counts as missing", named + "[save1]\nsaldo 1=nan\n", named + "[save1]\nsaldo 1=60\n", 60,
                     true},
        balance_case{"huge balance", named + "[save1]\nsaldo 1=1e+300\n", "", 1e300, false}));

// ---- surviving a save and a restart

class BalanceSurvives : public startup_fixture, public ::testing::WithParamInterface<std::pair<double, double>> {};

TEST_P(BalanceSurvives, SaveAndRestart) {
    const auto [level, balance] = GetParam();
    {
        auto& game = boot();
        game.ini.open(save_keys::savedata);
        save_keys::write(game.ini, save_keys::name, "Ana");
        game.ini.close();
        // The level decides the key: at level 2 the balance goes under "saldo 2" and tipo_menu=2
        // is stored beside it, which is how the next start finds it.
        game.g.tipo_menu = level;
        game.g.saldo = balance;
        scr_save_saldo(game);
    }
    // boot() destroys the previous game. The block above ends first, so its reference cannot be
    // used afterwards.
    auto& g = boot().g;
    EXPECT_EQ(g.saldo, balance);  // exactly the same double
    EXPECT_EQ(g.tipo_menu, 1);
    EXPECT_EQ(doc("savedata.ini").read_real("save1", "saldo " + engine::num_text(level), -1), balance);
}

// Values that expose lost digits: 0.1 + 0.2 is not the double 0.3, 700.07 has no exact binary
// form, and 123456789012345678 is above 2^53, where not every whole number can be stored.
INSTANTIATE_TEST_SUITE_P(Values, BalanceSurvives,
                         ::testing::Values(std::pair{1.0, 1e300}, std::pair{1.0, 700.07}, std::pair{2.0, 1e300},
                                           std::pair{2.0, 700.07}, std::pair{3.0, 0.1 + 0.2},
                                           std::pair{4.0, 123456789012345678.0}));

using LevelUp = startup_fixture;

// Follows the keys through three starts. The first run leaves "saldo 1" at 2e17, "saldo 2" at
// 65555 and level 2, so the second start reads 65555 but plays at level 1. Its save puts 65560
// over the old 2e17 and records level 1, and the third start reads that.
TEST_F(LevelUp, BalanceEarnedAfterTheSecondLevelKeepsAcrossRestarts) {
    {
        auto& game = boot();
        game.ini.open(save_keys::savedata);
        save_keys::write(game.ini, save_keys::name, "Ana");
        game.ini.close();
        // Left behind under the level-1 key on purpose: a start that ignored the recorded level
        // would come up with this amount.
        game.g.saldo = 2e17;  // level 1 ended
        scr_save_saldo(game);
        game.g.tipo_menu = 2;  // reset and raised
        game.g.saldo = 10000 + 55555;
        scr_save_saldo(game);
    }
    {
        auto& game = boot();
        EXPECT_EQ(game.g.saldo, 65555);
        // Playing on writes under the level-1 key again, and that is what the next start reads.
        game.g.saldo += 5;
        scr_save_saldo(game);
    }
    EXPECT_EQ(boot().g.saldo, 65560);
    EXPECT_EQ(doc("savedata.ini").read_real("save1", "tipo_menu", -1), 1);
}

// ---- restore from the backup

struct restore_case {
    const char* what;
    // Tells a file that is absent from one that exists with no text; an empty string alone could
    // mean either.
    bool file;           // savedata.ini present
    std::string text;    // its text
    bool keeps_bad;      // kept aside as savedata.bad
};

class RestoreFromBackup : public startup_fixture, public ::testing::WithParamInterface<restore_case> {};

TEST_P(RestoreFromBackup, EverythingComesBackAndNothingElseIsLost) {
    const auto& c = GetParam();
    // The values differ from the first-run defaults (moned 50 and not 1, valor 20 and not 1), so
    // each check tells a restored value from a default.
    const std::string backup = named + "ID=\"41\"\n[save]\nglobal.respuesta[5]=1\n[save1]\nsaldo 1=4321\npelotitaskin=7\n"
                                       "moned=50\nglobal.valor=20\n[codigos]\n3=1\n";
    put("savedata.bak", backup);
    // The tables live in a file of their own, which restoring the save must not touch: table 3
    // keeps its 0, and table 4, absent here, gets the default 1.
    put("mesitas.ini", "[mesas]\nglobal.compramesa[3]=0\n");
    if (c.file) put("savedata.ini", c.text);

    // A Friday, because on another day start-up would clear the restored code mark and hide
    // whether it came back.
    auto& g = boot(friday).g;
    EXPECT_TRUE(logged("SAVE >> Restaurado savedata.ini desde backup en global_valores")) << c.what;
    // The whole file is restored before the balance is read, so the separate rescue of the balance
    // has nothing to do.
    EXPECT_FALSE(logged("SAVE >> Saldo restaurado desde backup")) << c.what;
    EXPECT_EQ(g.saldo, 4321);
    EXPECT_EQ(g.respuesta[5], 1);
    EXPECT_EQ(g.pelotitaskin, 7);
    EXPECT_EQ(g.moned, 50);
    EXPECT_EQ(g.valor, 20);
    EXPECT_EQ(g.compramesa[3], 0);
    EXPECT_EQ(g.compramesa[4], 1);

    const auto save = doc("savedata.ini");
    EXPECT_EQ(save.read_string("Usuario", "Name", ""), "Ana");
    EXPECT_EQ(save.read_string("Usuario", "ID", ""), "41");
    EXPECT_EQ(save.read_real("save1", "saldo 1", -1), 4321);
    EXPECT_EQ(save.read_real("codigos", "3", -1), 1);  // a Friday keeps the mark
    EXPECT_EQ(text_of("savedata.bak"), backup);
    EXPECT_EQ(has("savedata.bad"), c.keeps_bad);
    if (c.keeps_bad) {
        EXPECT_EQ(text_of("savedata.bad"), c.text);
    }
}

// A missing, empty or blank save holds nothing worth keeping, so no savedata.bad is made; a text
// with unreadable content is set aside. The s suffix on the binary case keeps its NUL bytes: as a
// plain literal it would end at the first one and become a readable save.
INSTANTIATE_TEST_SUITE_P(
    Cases, RestoreFromBackup,
    ::testing::Values(restore_case{"deleted", false, "", false}, restore_case{"empty", true, "", false},
                      restore_case{"only blanks", true, "  \r\n\n\t\n", false},
                      restore_case{"garbled text", true, "ÿþ\x01\x02 sin sentido\nmas basura\n", true},
                      restore_case{"binary with NUL", true, "[save1]\nsaldo 1=9\0\0\0\x7f"s, true},
                      restore_case{"key before any section", true, "saldo 1=9\n[save1]\n", true}));

using Restore = startup_fixture;

// A comment and a blank line are valid content and must not make the save count as damaged.
TEST_F(Restore, AReadableSaveIsNotReplaced) {
    put("savedata.ini", named + "; a comment\n\n[save1]\nsaldo 1=5\n");
    put("savedata.bak", named + "[save1]\nsaldo 1=4321\n");
    EXPECT_EQ(boot().g.saldo, 5);
    EXPECT_FALSE(logged("SAVE >> Restaurado"));
}

// With nothing to restore from, the unreadable first line is skipped and the sections after it
// still count.
TEST_F(Restore, GarbledSaveWithoutBackupIsReadAsFarAsItGoes) {
    put("savedata.ini", "basura\n" + named + "[save1]\nsaldo 1=5\n");
    EXPECT_EQ(boot().g.saldo, 5);
    EXPECT_FALSE(has("savedata.bak"));
}

// A readable save is never replaced by a worse or older copy.
struct keep_case {
    const char* what;
    std::string save;
    std::string backup;    // "" : none
    bool keeps_bad;        // kept aside as savedata.bad
    const char* log_line;  // "" : none of the restore lines
};

// In each case the save still yields its data, so whatever the backup holds, the restored-file
// message must not appear.
class KeepNewest : public startup_fixture, public ::testing::WithParamInterface<keep_case> {};

// Holds the three values and the name that KeepNewest checks; the damaged cases spell out the same
// data with one bad line added.
const std::string good_save = named + "[save]\nglobal.respuesta[5]=1\n[save1]\nsaldo 1=54321\npelotitaskin=7\n";
const std::string garbage = "\x89\x01\x02\xff basura\n\x7f\x7f\nmas basura sin igual\n";

TEST_P(KeepNewest, TheBalanceAndTheNameStay) {
    const auto& c = GetParam();
    put("savedata.ini", c.save);
    if (!c.backup.empty()) put("savedata.bak", c.backup);
    auto& g = boot().g;
    EXPECT_EQ(g.saldo, 54321) << c.what;
    EXPECT_EQ(g.respuesta[5], 1) << c.what;
    EXPECT_EQ(g.pelotitaskin, 7) << c.what;
    const auto save = doc("savedata.ini");
    EXPECT_EQ(save.read_string("Usuario", "Name", ""), "Ana") << c.what;
    EXPECT_EQ(save.read_real("save1", "saldo 1", -1), 54321) << c.what;
    EXPECT_FALSE(logged("SAVE >> Restaurado")) << c.what;
    // An empty log_line means that the case asks for no message; the first character is enough to
    // tell.
    if (*c.log_line) EXPECT_TRUE(logged(c.log_line)) << c.what;
    EXPECT_EQ(has("savedata.bad"), c.keeps_bad) << c.what;
    // The copy set aside is the original text byte for byte, bad line included, while the save
    // itself is written back without it.
    if (c.keeps_bad) EXPECT_EQ(text_of("savedata.bad"), c.save) << c.what;
    if (!c.backup.empty()) EXPECT_EQ(text_of("savedata.bak"), c.backup) << c.what;
    // The bad lines are gone from the save once start-up has written it back.
    engine::ini_parse_stats st;
    // The parsed document is dropped; only the count of bad lines matters.
    engine::ini_document::parse(text_of("savedata.ini"), &st);
    EXPECT_EQ(st.bad, 0u) << c.what;
}

// One unreadable line is enough to set a copy aside and log it, but not to replace the file. A
// byte-order mark or CR LF line ends are not damage. The older backups hold 10000, so taking one
// by mistake would show in the balance.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeepNewest,
    ::testing::Values(
        keep_case{"one stray byte, garbage backup", named + "[save]\nglobal.respuesta[5]=1\n\x01\n[save1]\nsaldo 1=54321\n"
                                                        "pelotitaskin=7\n",
                  garbage, true, "SAVE >> savedata.ini tiene lineas ilegibles"},
        keep_case{"a stray NUL in a line, garbage backup",
                  named + "[save]\nglobal.respuesta[5]=1\nglobal.respuesta[6]=0\0\n[save1]\nsaldo 1=54321\npelotitaskin=7\n"s,
                  garbage, true, "SAVE >> savedata.ini tiene lineas ilegibles"},
        keep_case{"one stray line, older backup", named + "[save]\nglobal.respuesta[5]=1\nesto no es una linea\n[save1]\n"
                                                      "saldo 1=54321\npelotitaskin=7\n",
                  named + "[save1]\nsaldo 1=10000\n", true, "SAVE >> savedata.ini tiene lineas ilegibles"},
        keep_case{"byte-order mark", "\xEF\xBB\xBF" + good_save, named + "[save1]\nsaldo 1=10000\n", false, ""},
        keep_case{"byte-order mark and CR LF",
                  "\xEF\xBB\xBF[Usuario]\r\nName=\"Ana\"\r\n[save]\r\nglobal.respuesta[5]=1\r\n[save1]\r\nsaldo 1=54321\r\n"
                  "pelotitaskin=7\r\n",
                  "", false, ""},
        keep_case{"good save, garbage backup", good_save, garbage, false, ""}));

TEST_F(Restore, AGarbageBackupNeverReplacesASave) {
    // The save is broken too: neither is valid, so the save is read as far as it parses.
    const std::string broken = garbage + "[save1]\nsaldo 1=5\n";
    put("savedata.ini", broken);
    put("savedata.bak", garbage);
    // 5 comes from the section after the garbage, which shows that bad lines do not stop the
    // reading.
    EXPECT_EQ(boot().g.saldo, 5);
    EXPECT_FALSE(logged("SAVE >> Restaurado"));
    EXPECT_TRUE(logged("SAVE >> savedata.ini y savedata.bak ilegibles"));
    EXPECT_EQ(text_of("savedata.bak"), garbage);
    EXPECT_EQ(text_of("savedata.bad"), broken);
}

// The control character makes the whole value unreadable; it must not pass as the 54 in front of
// it. The literal is split after it because a hex escape would otherwise take in the digits 321 as
// well.
TEST_F(Restore, ALostBalanceComesFromTheBackupWithoutLosingNewerData) {
    // The save reads, its balance does not: only the balance comes from the backup.
    put("savedata.ini", named + "[save]\nglobal.respuesta[9]=1\n[save1]\nsaldo 1=54\x01" "321\n");
    put("savedata.bak", named + "[save1]\nsaldo 1=50000\n");
    auto& g = boot().g;
    EXPECT_EQ(g.saldo, 50000);
    // Not in the backup, so it would be 0 had the whole file been replaced.
    EXPECT_EQ(g.respuesta[9], 1);
    EXPECT_TRUE(logged("SAVE >> Saldo restaurado desde backup: 50000"));
}

TEST_F(Restore, ASaveReplacedByAFolderIsReportedAndTheBackupKept) {
    // In place before the boot, so start-up meets a path that exists but cannot be read as a file.
    fs::create_directory(dir / "savedata.ini");
    const std::string backup = named + "[save1]\nsaldo 1=4321\n";
    put("savedata.bak", backup);
    auto& game = boot();
    EXPECT_TRUE(logged("SAVE >> savedata.ini es una carpeta"));
    // Copying from a folder must fail without first emptying or removing the old backup.
    scr_save_atomic_backup(game);
    EXPECT_EQ(text_of("savedata.bak"), backup);
    EXPECT_TRUE(fs::is_directory(dir / "savedata.ini"));
}

// ---- the backup copy

using Backup = startup_fixture;

TEST_F(Backup, CopiesTheSaveFileWhole) {
    auto& game = boot();
    game.g.saldo = 777;
    scr_save_saldo(game);
    scr_save_atomic_backup(game);
    EXPECT_EQ(text_of("savedata.bak"), text_of("savedata.ini"));
}

// Three ways for the source to be useless: missing, empty and a folder. The empty file is the
// subtle one, since copying it would succeed and wipe out the last good balance.
TEST_F(Backup, WithoutAReadableSaveFileTheOldBackupStays) {
    auto& game = boot();
    put("savedata.bak", "[save1]\nsaldo 1=1\n");
    fs::remove(dir / "savedata.ini");
    scr_save_atomic_backup(game);
    EXPECT_EQ(text_of("savedata.bak"), "[save1]\nsaldo 1=1\n");

    put("savedata.ini", "");
    scr_save_atomic_backup(game);
    EXPECT_EQ(text_of("savedata.bak"), "[save1]\nsaldo 1=1\n");

    // A save file that cannot even be read (a folder in its place): the copy fails, the backup stays.
    fs::remove(dir / "savedata.ini");
    fs::create_directory(dir / "savedata.ini");
    scr_save_atomic_backup(game);
    EXPECT_EQ(text_of("savedata.bak"), "[save1]\nsaldo 1=1\n");
}

// ---- the Friday code

class FridayCode : public startup_fixture, public ::testing::WithParamInterface<std::pair<date, double>> {};

TEST_P(FridayCode, UsedMarkIsClearedOnEveryDayButFriday) {
    // Code 4 is the control: only the mark of code 3 depends on the day, so 4 must keep its 1 in
    // each case.
    put("savedata.ini", "[codigos]\n3=1\n4=1\n");
    const auto [day, expected] = GetParam();
    boot(day);
    const auto save = doc("savedata.ini");
    EXPECT_EQ(save.read_real("codigos", "3", -1), expected);
    EXPECT_EQ(save.read_real("codigos", "4", -1), 1);
}

// The 10th and 11th are the Saturday and Sunday after the first Friday. 13 February is another
// Friday, so the rule has to work from the weekday and not from one date.
INSTANTIATE_TEST_SUITE_P(Days, FridayCode,
                         ::testing::Values(std::pair{friday, 1.0}, std::pair{thursday, 0.0},
                                           std::pair{date{2026, 1, 10}, 0.0}, std::pair{date{2026, 1, 11}, 0.0},
                                           std::pair{date{2026, 2, 13}, 1.0}));

// ---- coin value across start-ups

TEST_F(FirstRun, CoinValueComesBackAsMonedAndTheOneBeforeAsValor) {
    {
        auto& game = boot();
        game.ini.open(save_keys::savedata);
        // Changes the file only, as the running game keeps its old value. The next start reads 500
        // as moned while valor is still the 1 stored before; the start after that, with no further
        // input, finds 500 for both.
        save_keys::write(game.ini, save_keys::moned, 500);  // the coin-value input
        game.ini.close();
    }
    {
        auto& g = boot().g;
        EXPECT_EQ(g.moned, 500);
        EXPECT_EQ(g.valor, 1);
    }
    auto& g = boot().g;
    EXPECT_EQ(g.moned, 500);
    EXPECT_EQ(g.valor, 500);
}

// ---- once per run

using Once = startup_fixture;

TEST_F(Once, ReenteringTheLoadingRoomDoesNotRunStartUpAgain) {
    auto& game = boot();
    EXPECT_EQ(frames_in("rm_Loading"), 45);
    ASSERT_EQ(game.room(), "Menu");
    // Values a fresh start-up would not give: running it again would put the balance back to
    // 10000.
    game.g.tiradas = 7;
    game.g.saldo = 5;
    goto_room_safe(game, "Pinball_Prueba");
    // The change of room happens at the end of a frame, so the menu gets up to two frames to be
    // left.
    frames_in("Menu", 2);
    ASSERT_EQ(game.room(), "rm_Loading");
    frames_in("rm_Loading");
    EXPECT_EQ(game.room(), "Pinball_Prueba");
    EXPECT_EQ(game.g.tiradas, 7);
    EXPECT_EQ(game.g.saldo, 5);
}

TEST_F(Once, TheVersionLabelRunsStartUpInARoomWithoutTheController) {
    engine::room_def r;
    r.name = "Sala_Version";
    engine::placed_instance label;
    label.object = "obj_versionid";
    label.x = 600;
    label.y = 100;
    r.instances.push_back(label);
    engine::register_room(r);
    // make() builds the game without starting it, which allows the check that start-up has not run
    // before the room is entered.
    auto& game = make();
    EXPECT_FALSE(game.g.started());
    game.start("Sala_Version");
    EXPECT_TRUE(game.g.started());
    // Start-up leaves -1 as the target. Turning it into a room is the loading controller's work,
    // and this room has none.
    EXPECT_EQ(*game.g._tg_target_room, "-1");
    EXPECT_EQ(game.g.saldo, 10000);
}

TEST_F(Once, StartUpInTheFirstRoomComesFromTheControllerBeforeTheLabel) {
    auto& game = boot();
    // The controller's creation ran it: the target -1 was already turned into the menu.
    EXPECT_EQ(*game.g._tg_target_room, "Menu");
    EXPECT_TRUE(logged("LOADING >> Target: Menu need_menu=true need_gameplay=false"));
}
