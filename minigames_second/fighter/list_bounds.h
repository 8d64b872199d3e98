#pragma once
// Count fields that bound a pick from a list (how many spots, clips or limbs
// to use) are scene values and may run past the list itself: such a count is
// read at the list's length, with one log line per field.
#include <cstddef>
#include <set>
#include <string>

namespace pd {

class ListBounds {
 public:
  explicit ListBounds(std::string owner) : owner_(std::move(owner)) {}
  // `count` within 0..size; `field` names the count in the log line.
  int within(int count, size_t size, const char* field);

 private:
  std::string owner_;
  std::set<std::string> said_;
};

}  // namespace pd
