#pragma once
// The local clock game code reads; tests pin it through Clock::set.
#include "platform/device/datetime.h"

namespace pd::Clock {

DateTime now();
DateTime today();
// Pins the clock; it then runs on with the engine's unscaled time.
void set(const DateTime& t);
void advance(TimeSpan d);
void useSystem();

}  // namespace pd::Clock
