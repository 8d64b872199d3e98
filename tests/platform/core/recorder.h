/*
 * Turns callbacks into strings that a test can compare. Each callback goes through note, which
 * adds the label and the callback's name to a journal that several recorders may share. Updates
 * and fixed updates are all counted but journalled the first time only, so running more frames
 * adds no more of those entries.
 */
#pragma once
// A component that writes every lifecycle call it gets into a shared journal.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace pd::testing {

using Journal = std::vector<std::string>;

class Recorder : public ComponentOf<Recorder> {
 public:
  explicit Recorder(std::shared_ptr<Journal> j = std::make_shared<Journal>(), std::string label = "")
      : journal(std::move(j)), label_(std::move(label)) {}
  std::shared_ptr<Journal> journal;
  int updates = 0;
  int fixedUpdates = 0;

  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void start() override { note("start"); }
  void fixedUpdate() override {
    ++fixedUpdates;
    if (fixedUpdates == 1) note("fixed");
  }
  void update() override {
    ++updates;
    if (updates == 1) note("update");
  }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
  void registerMethods(MethodTable& m) override {
    m.add("ping", [this] { note("ping"); });
    m.add("pong", [this] { note("pong"); });
  }
  void note(const std::string& what) { journal->push_back(label() + ":" + what); }
  // Without a label the object's name is read at each note, so renaming the object changes later
  // entries.
  std::string label() const { return label_.empty() ? gameObject().name : label_; }

 private:
  std::string label_;
};

}  // namespace pd::testing
