#pragma once
// Methods callable by name: delayed calls, animation events, messages and UI
// bindings all reach a component through this table.
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace pd {

class GameObject;
using MethodArg = std::variant<std::monostate, int, float, bool, std::string>;

class MethodTable {
 public:
  void add(const std::string& name, std::function<void()> fn) {
    table_[name] = [f = std::move(fn)](const MethodArg&) { f(); };
  }
  void addWithArg(const std::string& name, std::function<void(const MethodArg&)> fn) {
    table_[name] = std::move(fn);
  }
  const std::function<void(const MethodArg&)>* find(const std::string& name) const {
    auto it = table_.find(name);
    return it == table_.end() ? nullptr : &it->second;
  }
  bool empty() const { return table_.empty(); }

 private:
  std::map<std::string, std::function<void(const MethodArg&)>> table_;
};

// Calls `name` on every component of `obj` that has it. No receiver is a
// no-op unless `requireReceiver` is set, which logs.
void sendMessage(GameObject* obj, const std::string& name, const MethodArg& arg = {}, bool requireReceiver = false);

}  // namespace pd
