#pragma once
#include <string>

namespace engine {

// Settings kept between runs: string, int and float values by key, stored in one SQLite file.
// Values live in memory once the file is open; changes reach the file on Save or Close, in one
// transaction. With no file open the store works in memory only. Safe to call from any thread.
class Preferences {
public:
    // Opens or creates the store file and loads it, closing any open one; false and an error log line when it can't be used.
    static bool Open(const std::string& path);
    // Saves pending changes, closes the file and empties the store.
    static void Close();
    // $XDG_DATA_HOME/quorvix/prefs.sqlite when XDG_DATA_HOME is an absolute path, else $HOME/.local/share/quorvix/prefs.sqlite.
    static std::string DefaultPath();
    // The string under key; def when the key is missing or holds a number.
    static std::string GetString(const std::string& key, const std::string& def = "");
    // The int under key; def when the key is missing or holds a string or a float.
    static int GetInt(const std::string& key, int def = 0);
    // The float under key, an int converted; def when the key is missing or holds a string.
    static float GetFloat(const std::string& key, float def = 0.0f);
    // Puts a string under key, replacing any value.
    static void SetString(const std::string& key, const std::string& value);
    // Puts an int under key, replacing any value.
    static void SetInt(const std::string& key, int value);
    // Puts a float under key, replacing any value; a NaN is refused with a warning.
    static void SetFloat(const std::string& key, float value);
    // The string under key as the file holds it since the last save; def with no file open or no string there.
    static std::string SavedString(const std::string& key, const std::string& def = "");
    // True when key holds a value of any kind.
    static bool HasKey(const std::string& key);
    // Removes key and its value.
    static void DeleteKey(const std::string& key);
    // Writes every pending change in one transaction; true on success or when no file was ever asked
    // for (memory only), false when it fails or the last Open refused its file.
    static bool Save();
};

} // namespace engine
