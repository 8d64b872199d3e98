#pragma once
// Sound assets are a name and a length; headless there is nothing to hear.
#include <memory>
#include <string>

namespace pd {

struct AudioClip {
  std::string name;
  float length = 1;  // seconds at pitch 1
  static std::shared_ptr<AudioClip> make(std::string name, float length = 1) {
    return std::make_shared<AudioClip>(AudioClip{std::move(name), length});
  }
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace pd
