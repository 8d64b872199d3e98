#pragma once
// The key-value settings store of integers and strings that survives restarts.
// Reads come from memory; every write is committed to SQLite before it
// returns, so a killed process never loses a write that returned.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace pd {

class SettingsStore {
 public:
  using Value = std::variant<int, std::string>;

  // Opens or creates the database at `path`. A corrupt or unreadable file is
  // moved aside (logged) and the store starts empty.
  static std::unique_ptr<SettingsStore> openFile(const std::string& path);
  // Volatile store for tests and the headless runner.
  static std::unique_ptr<SettingsStore> inMemory();
  // $XDG_DATA_HOME/partyduel/settings.db, or ~/.local/share/partyduel/settings.db.
  static std::string defaultPath();

  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // Reading a key stored as the other type gives the default.
  int getInt(const std::string& key, int def = 0) const;
  std::string getString(const std::string& key, const std::string& def = "") const;
  void setInt(const std::string& key, int value);
  void setString(const std::string& key, const std::string& value);
  bool hasKey(const std::string& key) const;
  void deleteKey(const std::string& key);
  void deleteAll();
  void save();  // writes are already durable; kept for callers that ask

  std::map<std::string, Value> dump() const { return values_; }
  void preload(const std::map<std::string, Value>& values);
  const std::string& path() const { return path_; }

  // Told of every change as it is made: the key and its new value, null
  // when the key was removed. One observer; an empty function removes it.
  // It must not write to the store itself.
  using WriteObserver = std::function<void(const std::string& key, const Value* value)>;
  void setWriteObserver(WriteObserver observer) { observer_ = std::move(observer); }

  struct Db;  // defined with the SQLite code

 private:
  SettingsStore();
  void write(const std::string& key, const Value* v);
  std::map<std::string, Value> values_;
  std::unique_ptr<Db> db_;
  std::string path_;
  WriteObserver observer_;
};

}  // namespace pd
