#pragma once
// Checked handles. Objects and components are owned by the engine; a Ref reads
// as empty once its target has been destroyed (at the end of the frame that
// asked for it), so game code never holds a dangling pointer.
#include <cstdint>
#include <memory>
#include <vector>

namespace pd {

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object();
  Object(const Object&);
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;
  uint64_t instanceId() const { return id_; }
  // Marked for destruction; still reachable until the end of the frame.
  bool pendingDestroy() const { return pendingDestroy_; }
  // Torn down; refs read as empty from here on.
  bool destroyed() const { return destroyed_; }

 protected:
  friend class Engine;
  uint64_t id_;
  bool pendingDestroy_ = false;
  bool destroyed_ = false;
};

class RefBase;
namespace detail {
// While a clone is being made, copies of refs are noted so they can be pointed
// at the clone's own objects afterwards.
std::vector<RefBase*>*& cloneRefLog();
}  // namespace detail

class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(Object* o) { reset(o); }
  RefBase(const RefBase& o) : obj_(o.obj_), ctl_(o.ctl_) { noteCopy(); }
  RefBase& operator=(const RefBase& o) {
    obj_ = o.obj_;
    ctl_ = o.ctl_;
    return *this;
  }
  Object* object() const { return ctl_.expired() || obj_->destroyed() ? nullptr : obj_; }
  void reset(Object* o) {
    obj_ = o;
    ctl_ = o ? std::weak_ptr<Object>(o->weak_from_this()) : std::weak_ptr<Object>();
    if (o && ctl_.expired()) obj_ = nullptr;  // not engine-owned
  }

 private:
  void noteCopy() {
    if (auto* log = detail::cloneRefLog()) log->push_back(this);
  }
  Object* obj_ = nullptr;
  std::weak_ptr<Object> ctl_;
};

template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : RefBase(p) {}
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& o) : RefBase(static_cast<T*>(o.get())) {}
  T* get() const { return static_cast<T*>(object()); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }
  Ref& operator=(T* p) {
    reset(p);
    return *this;
  }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
};

}  // namespace pd
