#pragma once
// What a test program that opens windows needs before its first window.
namespace pd::testing {

// Mesa's libraries are unloaded when a window closes; pinned, the leak
// checker can name (and skip) what they keep for the process's life.
// Linking this also brings the leak checker's list of those libraries.
void pinGlDriver();

}  // namespace pd::testing
