/*
 * Tests the Preferences store, which keeps typed values in memory and writes them to an SQLite
 * file on Save or Close. The fixture gives a test its own temporary folder and a log buffer, and
 * helpers look at the file through a second connection or as raw bytes. One group checks values,
 * kinds and the timing of saves. The other builds damaged files and crash states: Open must either
 * refuse them and leave them unchanged or recover the last finished save. Preferences is static,
 * so a test must close it before its files are removed or replaced.
 */
#include "engine/prefs/Preferences.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

using engine::Preferences;
namespace fs = std::filesystem;

namespace {

using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)>;

// A second connection to the store file, as another process would have.
Connection Connect(const std::string& path)
{
    sqlite3* db = nullptr;
    // The file is created if it is missing, which MakeDatabase relies on. The handle goes to the
    // owner whatever the result, because SQLite can return one that needs closing even when
    // opening fails.
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    return Connection(db, &sqlite3_close_v2);
}

// A failed assertion here ends this helper but not the test that called it.
void Exec(sqlite3* db, const std::string& sql)
{
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    ASSERT_EQ(rc, SQLITE_OK) << (error ? error : "") << " in " << sql;
}

// Every row of the file as "key|kind|value", ordered by key.
std::vector<std::string> StoredRows(const std::string& path)
{
    Connection db = Connect(path);
    sqlite3_stmt* stmt = nullptr;
    // Joining with || turns values into text, so a float of 2.0 reads "2.0" and an int of 7 reads
    // "7". The kind column holds 0 for strings, 1 for ints and 2 for floats.
    sqlite3_prepare_v2(db.get(), "SELECT key || '|' || kind || '|' || value FROM prefs ORDER BY key", -1, &stmt, nullptr);
    std::vector<std::string> rows;
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW) rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    // The statement stays null if the table does not exist. The loop is then skipped, finalizing
    // null does nothing, and the result is empty, just as for a table without rows.
    sqlite3_finalize(stmt);
    return rows;
}

std::string ReadFile(const std::string& path)
{
    // A missing file reads as an empty string, so comparing contents does not tell a missing file
    // from an empty one.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The old contents are dropped, and the temporary stream closes at the end of the statement, so
// the bytes are in the file before the caller goes on.
void WriteFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

constexpr const char* kSchema =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL); PRAGMA user_version=1;";

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string dir = (fs::temp_directory_path() / "quorvix-prefs-XXXXXX").string();
        // mkdtemp writes the final name over the X characters, so it needs the string's own
        // writable buffer. The store is not opened here, because some tests need it without a
        // file.
        ASSERT_NE(mkdtemp(dir.data()), nullptr);
        dir_ = dir;
        path_ = (dir_ / "prefs.sqlite").string();
        CaptureLog();
    }

    void TearDown() override
    {
        // Closing saves pending changes, so it has to come before the folder is deleted. It also
        // keeps the open file from carrying over into the next test.
        Preferences::Close();
        fs::remove_all(dir_);
    }

    void Reopen()
    {
        // Close writes what is pending and Open loads it again, so values read afterwards have
        // been through the file.
        Preferences::Close();
        ASSERT_TRUE(Preferences::Open(path_));
    }

    // Sends log lines to a fresh buffer that Logged reads.
    void CaptureLog()
    {
        // Keeps the latest 64 messages. Calling CaptureLog again starts an empty buffer, so older
        // messages can't satisfy a later search.
        log_ = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
        auto logger = std::make_shared<spdlog::logger>("test", log_);
        // Lines come out as level and message, which is why tests can search for text such as
        // "error Preferences: ...".
        logger->set_pattern("%l %v");
        spdlog::set_default_logger(logger);
    }

    std::string Logged() const
    {
        std::string all;
        for (const std::string& line : log_->last_formatted()) all += line;
        return all;
    }

    fs::path dir_;
    std::string path_;
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> log_;
};

TEST_F(PreferencesTest, NumbersKeepValueAndKindAcrossReopen)
{
    const std::vector<int> ints = {0, -1, 42, INT_MIN, INT_MAX};
    // Floats are compared exactly after the round trip. 2.0 is in the list because a whole number
    // could come back as an int, and infinity because it has no ordinary decimal form.
    const std::vector<float> floats = {0.1f, -2.5e-30f, 3.4e38f, 2.0f, std::numeric_limits<float>::infinity()};
    ASSERT_TRUE(Preferences::Open(path_));
    for (size_t i = 0; i < ints.size(); ++i) Preferences::SetInt("int" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i) Preferences::SetFloat("float" + std::to_string(i), floats[i]);
    Reopen();
    // The default 7 is not among the stored values, so a lost entry can't pass for a correct one.
    for (size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(Preferences::GetInt("int" + std::to_string(i), 7), ints[i]) << i;
    for (size_t i = 0; i < floats.size(); ++i) {
        std::string key = "float" + std::to_string(i);
        EXPECT_EQ(Preferences::GetFloat(key, 7.0f), floats[i]) << i;
        EXPECT_EQ(Preferences::GetInt(key, 7), 7) << "a float stays a float: " << i;
    }
}

TEST_F(PreferencesTest, StringsSurviveReopenAsKeysAndValues)
{
    std::string bytes;
    // Every byte value except zero.
    for (int c = 1; c < 256; ++c) bytes += static_cast<char>(c);
    const std::vector<std::string> texts = {
        "", "Grüße, 日本語 ✓ 🎮", "it's \"quoted\"'); DROP TABLE prefs; --", "?1 :name @x $y %", bytes, "\xff\xfe not utf-8 \xc3",
    };
    ASSERT_TRUE(Preferences::Open(path_));
    for (size_t i = 0; i < texts.size(); ++i) {
        Preferences::SetString("value" + std::to_string(i), texts[i]);
        // The same text also serves as part of a key, with its index as the value. Two texts mixed
        // up or cut to the same key would return the wrong index.
        Preferences::SetString("key " + texts[i], std::to_string(i));
    }
    Reopen();
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(Preferences::GetString("value" + std::to_string(i), "default"), texts[i]) << i;
        EXPECT_EQ(Preferences::GetString("key " + texts[i]), std::to_string(i)) << i;
    }
}

TEST_F(PreferencesTest, LargeStringSurvivesReopen)
{
    std::string large(5 * 1024 * 1024, '\0');
    // The repeating alphabet makes the 5 MiB depend on position, so a missing or shifted piece is
    // likely to show, as it would not with one repeated character.
    for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>('a' + i % 26);
    ASSERT_TRUE(Preferences::Open(path_));
    Preferences::SetString("large", large);
    Reopen();
    EXPECT_EQ(Preferences::GetString("large"), large);
}

TEST_F(PreferencesTest, ChangesReachTheFileOnlyOnSave)
{
    ASSERT_TRUE(Preferences::Open(path_));
    Preferences::SetInt("volume", 7);
    Preferences::SetString("name", "ada");
    Preferences::SetFloat("gamma", 2.0f);
    // The second connection sees the table that Open created, but no rows, since the setters
    // change memory alone.
    EXPECT_TRUE(StoredRows(path_).empty());
    ASSERT_TRUE(Preferences::Save());
    EXPECT_EQ(StoredRows(path_), (std::vector<std::string>{"gamma|2|2.0", "name|0|ada", "volume|1|7"}));

    Preferences::SetInt("volume", 3);
    Preferences::DeleteKey("name");
    // Still the three rows of the last save: neither the new volume nor the deletion has been
    // written. Close then writes both.
    EXPECT_EQ(StoredRows(path_).size(), 3u);
    Preferences::Close();
    EXPECT_EQ(StoredRows(path_), (std::vector<std::string>{"gamma|2|2.0", "volume|1|3"}));
}

TEST_F(PreferencesTest, SavedStringsAreReadFromTheFile)
{
    EXPECT_EQ(Preferences::SavedString("name", "none"), "none") << "no file open";
    ASSERT_TRUE(Preferences::Open(path_));
    Preferences::SetString("name", "ada");
    Preferences::SetInt("volume", 7);
    // SavedString looks at the file and not at memory, so it gives the default until a save has
    // finished.
    EXPECT_EQ(Preferences::SavedString("name", "none"), "none") << "not saved yet";
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetString("name", "bob");
    // The unsaved "bob" must not show through; GetString is the call that reads the value in
    // memory.
    EXPECT_EQ(Preferences::SavedString("name"), "ada");
    EXPECT_EQ(Preferences::SavedString("volume", "none"), "none") << "a number is no string";
    Preferences::DeleteKey("name");
    ASSERT_TRUE(Preferences::Save());
    EXPECT_EQ(Preferences::SavedString("name", "none"), "none");
}

TEST_F(PreferencesTest, DeletedKeysStayDeleted)
{
    ASSERT_TRUE(Preferences::Open(path_));
    Preferences::SetInt("gone", 1);
    Preferences::SetInt("back", 1);
    ASSERT_TRUE(Preferences::Save());
    Preferences::DeleteKey("gone");
    Preferences::DeleteKey("back");
    // Setting a key after deleting it must cancel the pending deletion. Otherwise the save would
    // remove the row and lose the 2.
    Preferences::SetInt("back", 2);
    // Deleting an unknown key is harmless and must not create it.
    Preferences::DeleteKey("never there");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_EQ(Preferences::GetInt("gone", -1), -1);
    Reopen();
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_FALSE(Preferences::HasKey("never there"));
    EXPECT_TRUE(Preferences::HasKey("back"));
    EXPECT_EQ(Preferences::GetInt("back"), 2);
}

TEST_F(PreferencesTest, ReadingAnotherKindGivesTheDefaultButIntsConvertToFloat)
{
    // No file is opened, so the kind rules are checked on the values in memory.
    Preferences::SetString("s", "12");
    Preferences::SetInt("i", 3);
    Preferences::SetFloat("f", 1.5f);
    EXPECT_EQ(Preferences::GetInt("s", -1), -1);
    EXPECT_EQ(Preferences::GetFloat("s", -1.0f), -1.0f);
    EXPECT_EQ(Preferences::GetString("i", "d"), "d");
    // The one conversion allowed: an int can be read as a float, but a float of 1.5 is not cut
    // down to an int, and text such as "12" is not parsed.
    EXPECT_EQ(Preferences::GetFloat("i", -1.0f), 3.0f);
    EXPECT_EQ(Preferences::GetInt("f", -1), -1);
    EXPECT_EQ(Preferences::GetString("f", "d"), "d");
    EXPECT_EQ(Preferences::GetString("missing", "d"), "d");

    // A new value replaces the kind as well as the content, so the key no longer reads as an int.
    Preferences::SetString("i", "now text");
    EXPECT_EQ(Preferences::GetInt("i", -1), -1);
    EXPECT_EQ(Preferences::GetString("i"), "now text");
}

TEST_F(PreferencesTest, NaNIsRefusedSoSavingStillWorks)
{
    ASSERT_TRUE(Preferences::Open(path_));
    Preferences::SetFloat("f", 1.0f);
    // SQLite stores NaN as NULL, and the value column is NOT NULL, so one such entry would make
    // the save fail. The setter drops it and the earlier 1.0 stays.
    Preferences::SetFloat("f", std::nanf(""));
    EXPECT_EQ(Preferences::GetFloat("f"), 1.0f);
    EXPECT_TRUE(Preferences::Save());
}

TEST_F(PreferencesTest, WithoutAFileTheStoreWorksInMemory)
{
    Preferences::SetInt("a", 1);
    EXPECT_TRUE(Preferences::HasKey("a"));
    EXPECT_EQ(Preferences::GetInt("a"), 1);
    // With no file open there is nothing to write, and that counts as success.
    EXPECT_TRUE(Preferences::Save());
    Preferences::DeleteKey("a");
    EXPECT_FALSE(Preferences::HasKey("a"));
}

TEST_F(PreferencesTest, OpeningAnotherFileSavesAndEmptiesTheOpenOne)
{
    std::string other = (dir_ / "other.sqlite").string();
    ASSERT_TRUE(Preferences::Open(path_));
    Preferences::SetInt("first", 1);
    // Opening a second file first saves the one that is open and then starts from the new file's
    // contents, so "first" lands in the old file and is gone from memory.
    ASSERT_TRUE(Preferences::Open(other));
    EXPECT_FALSE(Preferences::HasKey("first"));
    EXPECT_EQ(StoredRows(path_), std::vector<std::string>{"first|1|1"});
}

TEST_F(PreferencesTest, OpenCreatesTheFoldersAndSchema)
{
    std::string nested = (dir_ / "a" / "b" / "prefs.sqlite").string();
    ASSERT_TRUE(Preferences::Open(nested));
    Preferences::Close();
    Connection db = Connect(nested);
    sqlite3_stmt* stmt = nullptr;
    // One row with three columns: schema version, journal mode, and the table's columns as "name
    // type notnull pk" joined by commas.
    sqlite3_prepare_v2(db.get(),
                       "SELECT (SELECT user_version FROM pragma_user_version), "
                       "(SELECT journal_mode FROM pragma_journal_mode), "
                       "(SELECT group_concat(name || ' ' || type || ' ' || \"notnull\" || ' ' || pk, ',') FROM pragma_table_info('prefs'))",
                       -1, &stmt, nullptr);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), 1);
    // The WAL mode is recorded in the database file, so a fresh connection sees what the store
    // chose.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)), "wal");
    // The value column is declared without a type, which leaves two spaces after its name.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2)), "key TEXT 1 1,kind INTEGER 1 0,value  1 0");
    sqlite3_finalize(stmt);
}

TEST_F(PreferencesTest, FailedSaveKeepsChangesForTheNextSave)
{
    ASSERT_TRUE(Preferences::Open(path_));
    Preferences::SetInt("kept", 1);
    Preferences::SetInt("gone", 2);
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetInt("kept", 3);
    Preferences::DeleteKey("gone");
    Connection other = Connect(path_);
    // BEGIN IMMEDIATE takes the write lock at once without changing anything, so the store's next
    // save finds the file locked.
    Exec(other.get(), "BEGIN IMMEDIATE");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Preferences::Save());
    // A change made between two failed saves has to join those still waiting.
    Preferences::SetString("later", "x");
    EXPECT_FALSE(Preferences::Save());
    // The limit covers both failed saves together: a locked file must make Save give up quickly
    // and not wait for the lock.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100)) << "a save in the frame waits for the lock";
    EXPECT_NE(Logged().find("error Preferences: can't save " + path_), std::string::npos) << Logged();
    Exec(other.get(), "ROLLBACK");
    // Neither failed save left part of its work behind. Once the lock is released, a single save
    // writes the new value, the deletion and the late string.
    EXPECT_EQ(StoredRows(path_), (std::vector<std::string>{"gone|1|2", "kept|1|1"}));
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(StoredRows(path_), (std::vector<std::string>{"kept|1|3", "later|0|x"}));
}

TEST_F(PreferencesTest, DefaultPathFollowsTheDataHome)
{
    struct Case {
        const char* dataHome;
        std::string expected;
    };
    // An absolute data home is used as it stands. If the variable is unset or holds a relative
    // path, the result falls back to .local/share under HOME.
    const Case cases[] = {
        {"/data", "/data/quorvix/prefs.sqlite"},
        {nullptr, "/home/ada/.local/share/quorvix/prefs.sqlite"},
        {"", "/home/ada/.local/share/quorvix/prefs.sqlite"},
        {"relative/data", "/home/ada/.local/share/quorvix/prefs.sqlite"},
    };
    setenv("HOME", "/home/ada", 1);
    for (const Case& c : cases) {
        // The variable is changed for the whole process, so each case sets or removes it and takes
        // nothing over from the case before.
        if (c.dataHome) setenv("XDG_DATA_HOME", c.dataHome, 1);
        else unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(Preferences::DefaultPath(), c.expected) << (c.dataHome ? c.dataHome : "unset");
    }
}

// Each case leaves at path_ a file the store must refuse without changing it.
struct UnusableFile {
    const char* name;
    // Runs inside the test with the path to fill; the three files of the previous case have been
    // removed by then.
    std::function<void(const std::string& path)> make;
};

void MakeDatabase(const std::string& path, const std::string& sql)
{
    // The connection closes on return, so no handle or lock of the helper is left when the store
    // opens the file.
    Connection db = Connect(path);
    Exec(db.get(), sql);
}

// A file as the store writes it: three values, closed cleanly, with no log beside it.
void MakeStoreFile(const std::string& path)
{
    ASSERT_TRUE(Preferences::Open(path));
    Preferences::SetString("QuorvixMobile", R"({"money": 250, "name": "ada", "bagSize": 50})");
    Preferences::SetInt("volume", 7);
    Preferences::SetFloat("gamma", 2.2f);
    // Closing the last connection moves the log into the main file and removes it. Damage done to
    // the main file afterwards can't be hidden by a good copy of the page in the log.
    Preferences::Close();
}

// The page size and the first page of the primary-key index of a database file.
struct Layout {
    size_t pageSize;
    // Counted from 1, as SQLite numbers pages, so the page ends at byte indexPage * pageSize.
    size_t indexPage;
};

Layout LayoutOf(const std::string& path)
{
    Connection db = Connect(path);
    sqlite3_stmt* stmt = nullptr;
    // SQLite gives the automatic index of a text primary key this name. If it is not found, both
    // fields stay 0 and DamageStoreFile stops at its check.
    sqlite3_prepare_v2(
        db.get(), "SELECT (SELECT page_size FROM pragma_page_size), rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_prefs_1'",
        -1, &stmt, nullptr);
    Layout layout{0, 0};
    if (sqlite3_step(stmt) == SQLITE_ROW)
        layout = {static_cast<size_t>(sqlite3_column_int(stmt, 0)), static_cast<size_t>(sqlite3_column_int(stmt, 1))};
    sqlite3_finalize(stmt);
    return layout;
}

// A store file whose bytes are then changed by damage.
void DamageStoreFile(const std::string& path, const std::function<void(std::string& bytes, Layout layout)>& damage)
{
    MakeStoreFile(path);
    Layout layout = LayoutOf(path);
    ASSERT_GT(layout.indexPage, 0u);
    std::string bytes = ReadFile(path);
    // The first page with the schema, the table and its index take at least three pages, so the
    // cuts and the overwritten page hit parts in use.
    ASSERT_GE(bytes.size(), 3 * layout.pageSize);
    damage(bytes, layout);
    WriteFile(path, bytes);
}

// The store's three files as a crash right after a save leaves them.
struct CrashState {
    std::string file, log, index;
};

// The crash states after a first and a second save; "save" holds the number of the save.
std::vector<CrashState> CrashAfterEachSave(const std::string& path)
{
    // The files are copied while the store is still open. After Close the log would have been
    // merged and there would be no crash state to copy.
    std::vector<CrashState> states;
    EXPECT_TRUE(Preferences::Open(path));
    for (int save = 1; save <= 2; ++save) {
        Preferences::SetInt("save", save);
        // The record is 100 characters long after the first save and 200 after the second, so its
        // length shows which save a recovered file holds.
        Preferences::SetString("record", std::string(100 * save, 'r'));
        EXPECT_TRUE(Preferences::Save());
        states.push_back({ReadFile(path), ReadFile(path + "-wal"), ReadFile(path + "-shm")});
    }
    Preferences::Close();
    return states;
}

void Restore(const std::string& path, const CrashState& state)
{
    WriteFile(path, state.file);
    WriteFile(path + "-wal", state.log);
    // An empty index stands for a missing one. The old file has to be removed, or SQLite could use
    // an index that does not match the restored log.
    if (state.index.empty()) fs::remove(path + "-shm");
    else WriteFile(path + "-shm", state.index);
}

// Leaves at path the crash state after the second save, changed by change.
void RestoreAfterSecondSave(const std::string& path, const std::function<void(CrashState& state)>& change)
{
    // Both saves are run on the real path first; Restore then writes over whatever the final Close
    // left there.
    std::vector<CrashState> states = CrashAfterEachSave(path);
    ASSERT_EQ(states.size(), 2u);
    change(states[1]);
    Restore(path, states[1]);
}

// An SQLite log starts with a 32-byte header, followed by frames made of a 24-byte header and one
// page. The frame size holds for pages of 4096 bytes.
constexpr size_t kLogHeader = 32;
constexpr size_t kFrame = 24 + 4096;

// The cases go from files that are not a store, through valid databases with a wrong schema,
// version or row, to damaged pages and logs. Two rows break the kind rules: kind 1 holding text,
// and kind 1 holding 5000000000, which is above the int limit of 2147483647. In the log cases that
// shorten the log, the index still describes its full length, unlike a crash in the middle of a
// write.
const UnusableFile kUnusableFiles[] = {
    {"text", [](const std::string& p) { WriteFile(p, std::string(64, '\n') + "volume = 7\nname = ada\n"); }},
    {"other tables", [](const std::string& p) { MakeDatabase(p, "CREATE TABLE scores (name TEXT, points INTEGER);"); }},
    {"wrong columns",
     [](const std::string& p) { MakeDatabase(p, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value TEXT); PRAGMA user_version=1;"); }},
    {"newer version", [](const std::string& p) { MakeDatabase(p, std::string(kSchema) + "PRAGMA user_version=2;"); }},
    {"unknown kind", [](const std::string& p) { MakeDatabase(p, std::string(kSchema) + "INSERT INTO prefs VALUES ('k', 7, 'x');"); }},
    {"value of another kind",
     [](const std::string& p) { MakeDatabase(p, std::string(kSchema) + "INSERT INTO prefs VALUES ('k', 1, 'x');"); }},
    {"int out of range",
     [](const std::string& p) { MakeDatabase(p, std::string(kSchema) + "INSERT INTO prefs VALUES ('k', 1, 5000000000);"); }},
    {"damaged table page",
     [](const std::string& p) {
         MakeDatabase(p, std::string(kSchema) + "INSERT INTO prefs VALUES ('k', 0, 'x');");
         Connection db = Connect(p);
         sqlite3_stmt* stmt = nullptr;
         sqlite3_prepare_v2(db.get(), "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master WHERE name = 'prefs'",
                            -1, &stmt, nullptr);
         ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
         size_t size = static_cast<size_t>(sqlite3_column_int(stmt, 1));
         // Pages count from 1, so root page 2 with a page size of 4096 starts at byte 4096.
         size_t offset = static_cast<size_t>(sqlite3_column_int(stmt, 0) - 1) * size;
         sqlite3_finalize(stmt);
         // The connection must be closed before the bytes are read and overwritten from outside
         // SQLite.
         db.reset();
         std::string bytes = ReadFile(p);
         ASSERT_GE(bytes.size(), offset + size);
         // Replaces the page with the same number of bytes, so the file keeps its length and just
         // the content is wrong.
         WriteFile(p, bytes.replace(offset, size, size, '\xff'));
     }},
    {"key without primary key",
     [](const std::string& p) {
         // The single row is valid, so the missing primary key is the sole reason to refuse the
         // file.
         MakeDatabase(p, "CREATE TABLE prefs (key TEXT NOT NULL, kind INTEGER NOT NULL, value NOT NULL); PRAGMA user_version=1;"
                         "INSERT INTO prefs VALUES ('QuorvixMobile', 0, 'only');");
     }},
    {"write version 3", [](const std::string& p) { DamageStoreFile(p, [](std::string& b, Layout) { b[18] = 3; }); }},
    {"key stored twice",
     [](const std::string& p) {
         // Without a primary key the table can hold a key twice, and picking either row could
         // bring back the stale value.
         MakeDatabase(p, "CREATE TABLE prefs (key TEXT NOT NULL, kind INTEGER NOT NULL, value NOT NULL); PRAGMA user_version=1;"
                         "INSERT INTO prefs VALUES ('QuorvixMobile', 0, 'stale'), ('QuorvixMobile', 0, 'latest');");
     }},
    {"cut by one byte", [](const std::string& p) { DamageStoreFile(p, [](std::string& b, Layout) { b.pop_back(); }); }},
    {"cut by half a page",
     [](const std::string& p) { DamageStoreFile(p, [](std::string& b, Layout l) { b.resize(b.size() - l.pageSize / 2); }); }},
    {"cut by a page", [](const std::string& p) { DamageStoreFile(p, [](std::string& b, Layout l) { b.resize(b.size() - l.pageSize); }); }},
    {"middle page zeroed",
     [](const std::string& p) {
         // The division rounds down to a whole page before multiplying. With three pages of 4096
         // bytes this is 3 / 2 = 1, so bytes 4096 to 8191 are zeroed.
         DamageStoreFile(p,
                         [](std::string& b, Layout l) { b.replace(b.size() / l.pageSize / 2 * l.pageSize, l.pageSize, l.pageSize, '\0'); });
     }},
    {"index page flipped",
     [](const std::string& p) {
         DamageStoreFile(p, [](std::string& b, Layout l) {
             // SQLite fills a page with entries from its end, so the last 12 bytes belong to an
             // index entry. The table itself stays intact, and the damage shows when index and
             // table are compared.
             for (size_t i = l.indexPage * l.pageSize - 12; i < l.indexPage * l.pageSize; ++i) b[i] = static_cast<char>(b[i] ^ 0x5a);
         });
     }},
    {"log cut inside a save",
     [](const std::string& p) { RestoreAfterSecondSave(p, [](CrashState& s) { s.log.resize(kLogHeader + kFrame + kFrame / 2); }); }},
    {"log cut inside its header",
     [](const std::string& p) { RestoreAfterSecondSave(p, [](CrashState& s) { s.log.resize(kLogHeader - 4); }); }},
    {"log header flipped", [](const std::string& p) { RestoreAfterSecondSave(p, [](CrashState& s) { s.log[13] ^= 1; }); }},
    {"first log frame flipped, no index",
     [](const std::string& p) {
         // Byte 100 lies past the 24-byte frame header, in the page content, so the frame's
         // checksum no longer fits. Without an index SQLite has to rebuild it from the log and
         // stops at the first bad frame, which would silently drop both saves.
         RestoreAfterSecondSave(p, [](CrashState& s) {
             s.log[kLogHeader + 100] ^= 1;
             s.index.clear();
         });
     }},
    {"empty file beside a log", [](const std::string& p) { RestoreAfterSecondSave(p, [](CrashState& s) { s.file.clear(); }); }},
};

TEST_F(PreferencesTest, UnusableFilesAreRefusedAndLeftAsTheyWere)
{
    for (const UnusableFile& file : kUnusableFiles) {
        SCOPED_TRACE(file.name);
        // A log or index left by the previous case would be taken as part of the new file.
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path_ + suffix);
        file.make(path_);
        std::string before = ReadFile(path_), logBefore = ReadFile(path_ + "-wal");
        // Messages logged while the file was being made must not count as the refusal.
        CaptureLog();

        EXPECT_FALSE(Preferences::Open(path_));
        EXPECT_NE(Logged().find("error Preferences: can't use " + path_), std::string::npos) << Logged();
        // After a refusal the store goes on in memory, but Save has to return false so that the
        // caller does not believe the value was kept.
        Preferences::SetInt("k", 1);
        EXPECT_EQ(Preferences::GetInt("k"), 1);
        EXPECT_FALSE(Preferences::Save()) << "nothing reached a file";
        EXPECT_NE(Logged().find("was refused when opened"), std::string::npos) << Logged();
        Preferences::Close();
        // Close forgets the refused path, so Save succeeds again, as it does when no file was ever
        // opened.
        EXPECT_TRUE(Preferences::Save()) << "closed, the store is in memory only again";
        // Compared inside EXPECT_TRUE, so a failure prints the message and not the binary contents
        // of both files.
        EXPECT_TRUE(ReadFile(path_) == before) << "the file changed";
        EXPECT_TRUE(ReadFile(path_ + "-wal") == logBefore) << "the log changed";
    }
}

TEST_F(PreferencesTest, CrashStatesOpenWithTheLastFinishedSave)
{
    struct Case {
        const char* name;
        std::function<void(std::vector<CrashState>& states)> change;
        // The number of the save whose values must be there after opening.
        int save;
    };
    const Case cases[] = {
        {"after the second save", [](std::vector<CrashState>&) {}, 2},
        {"after the second save, no index", [](std::vector<CrashState>& s) { s[1].index.clear(); }, 2},
        {"inside the second save's last frame",
         [](std::vector<CrashState>& s) {
             // Half of the last frame is missing. That frame carries the commit mark, so the
             // second save never finished and the first one must be found.
             s[1].log.resize(s[1].log.size() - kFrame / 2);
             // The index copied after the second save would count the cut frame as present, so the
             // one from the first save takes its place.
             s[1].index = s[0].index;
         },
         1},
        {"before the second save's last frame header",
         [](std::vector<CrashState>& s) {
             // The whole last frame is gone, so the log ends cleanly at a frame boundary but still
             // lacks the second save's commit.
             s[1].log.resize(s[1].log.size() - kFrame);
             s[1].index = s[0].index;
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path_ + suffix);
        std::vector<CrashState> states = CrashAfterEachSave(path_);
        ASSERT_EQ(states.size(), 2u);
        c.change(states);
        Restore(path_, states[1]);
        ASSERT_TRUE(Preferences::Open(path_)) << Logged();
        EXPECT_EQ(Preferences::GetInt("save"), c.save);
        EXPECT_EQ(Preferences::GetString("record"), std::string(100 * c.save, 'r'));
        // A recovered store must accept new saves too: the 3 is written on Close, beside the
        // record of the save that survived.
        Preferences::SetInt("save", 3);
        Preferences::Close();
        EXPECT_EQ(StoredRows(path_), (std::vector<std::string>{"record|0|" + std::string(100 * c.save, 'r'), "save|1|3"}));
    }
}

TEST_F(PreferencesTest, PathsThatCannotBeAFileAreRefused)
{
    WriteFile((dir_ / "plain").string(), "x");
    // The first path is a folder; the second needs a folder where a plain file stands. The second
    // path is the longer one, so the message about the first can't satisfy its search of the same
    // log.
    for (const fs::path& path : {dir_, dir_ / "plain" / "prefs.sqlite"}) {
        EXPECT_FALSE(Preferences::Open(path.string())) << path;
        EXPECT_NE(Logged().find(path.string()), std::string::npos) << Logged();
    }
    // Trying to create the missing folder must not replace or change the file that is in the way.
    EXPECT_EQ(ReadFile((dir_ / "plain").string()), "x");
}

} // namespace
