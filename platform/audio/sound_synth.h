#pragma once
// The sounds behind SoundBank, made from a clip's name alone.
#include <initializer_list>
#include <string>

#include "platform/audio/sound_bank.h"

namespace pd::synth {

// Whether the name holds any of the words, ignoring case.
bool mentions(const std::string& name, std::initializer_list<const char*> words);
// A short sound no longer than `clipLength`, its period the clip's length.
Sound effect(const std::string& name, float clipLength);
// A loop of four bars: drum, bass and an arpeggio over four chords.
Sound music(const std::string& name);

}  // namespace pd::synth
