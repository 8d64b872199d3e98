#pragma once
// What game code asks about the device.
#include <string>

namespace pd::Device {

// Language name as the system reports it ("English", "German", ...).
std::string language();
void setLanguage(const std::string& name);
// Never read from the device: no caller needs it and it is private.
inline std::string androidId() { return ""; }

}  // namespace pd::Device
