#include "platform/core/ref.h"

namespace pd {

namespace {
uint64_t nextInstanceId() {
  static uint64_t next = 1;  // ids only need to be unique per process
  return next++;
}
}  // namespace

Object::Object() : id_(nextInstanceId()) {}
Object::Object(const Object&) : std::enable_shared_from_this<Object>(), id_(nextInstanceId()) {}

namespace detail {
std::vector<RefBase*>*& cloneRefLog() {
  thread_local std::vector<RefBase*>* log = nullptr;
  return log;
}
}  // namespace detail

}  // namespace pd
