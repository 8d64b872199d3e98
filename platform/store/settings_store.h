#pragma once
// The key-value settings store of integers and strings that survives restarts.
// Reads come from memory; every write is committed to SQLite before it
// returns, so a killed process never loses a write that returned.
#include <chrono>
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

  enum class OpenOutcome {
    Opened,      // read, or created when missing or empty
    MovedAside,  // not a database or damaged: kept as .corrupt, starting from defaults
    Busy,        // another program held it locked for the whole wait: left untouched
    Unusable,    // a directory, another program's database, no access: left untouched
  };
  struct Opened {
    std::unique_ptr<SettingsStore> store;  // null when the file was left untouched
    OpenOutcome outcome = OpenOutcome::Opened;
    std::string problem;  // one line for the player when the store is null
  };
  // How long opening waits for another program to let go of the file.
  static constexpr std::chrono::milliseconds kBusyWait{5000};

  // Opens or creates the database at `path`. Only a file that is not a
  // database or fails its integrity check is moved aside (logged); a busy or
  // foreign file is never touched, and no store is returned for it.
  static Opened open(const std::string& path, std::chrono::milliseconds busyWait = kBusyWait);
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

  // Counters such as the wallet change by one read-modify-write of the file
  // in one transaction, so a second running copy's changes are kept. The
  // value stays within 0..INT_MAX; a missing or non-integer one counts as 0.
  // Returns the new value.
  int addInt(const std::string& key, int delta);
  // Takes `amount` the same way, or changes nothing and returns false when
  // the stored value is short (or `amount` is negative).
  bool spendInt(const std::string& key, int amount);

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
  bool write(const std::string& key, const Value* v);
  std::optional<int> adjust(const std::string& key, long long delta, bool refuseShort);
  std::map<std::string, Value> values_;
  std::unique_ptr<Db> db_;
  std::string path_;
  WriteObserver observer_;
};

}  // namespace pd
