#pragma once
// Every write to a settings store, in order, through the store's observer:
// for tests that check what a path writes and nothing else.
#include <string>
#include <utility>
#include <vector>

#include "platform/store/settings_store.h"

namespace pd::testing {

class StoreWrites {
 public:
  using Write = std::pair<std::string, SettingsStore::Value>;
  explicit StoreWrites(SettingsStore& store) : store_(store) {
    store.setWriteObserver([this](const std::string& key, const SettingsStore::Value* v) {
      if (v) writes_.emplace_back(key, *v);
    });
  }
  ~StoreWrites() { store_.setWriteObserver({}); }
  StoreWrites(const StoreWrites&) = delete;
  StoreWrites& operator=(const StoreWrites&) = delete;

  void clear() { writes_.clear(); }
  const std::vector<Write>& all() const { return writes_; }
  // The whole-number writes, key and value.
  std::vector<std::pair<std::string, int>> ints() const {
    std::vector<std::pair<std::string, int>> out;
    for (const Write& w : writes_)
      if (const int* i = std::get_if<int>(&w.second)) out.emplace_back(w.first, *i);
    return out;
  }
  bool wrote(const std::string& key) const {
    for (const Write& w : writes_)
      if (w.first == key) return true;
    return false;
  }

 private:
  SettingsStore& store_;
  std::vector<Write> writes_;
};

}  // namespace pd::testing
