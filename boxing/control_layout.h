#pragma once
// Which of the boxing scene's five control groups show: player 1's and
// player 2's for two players in the normal or the mirrored layout (each side
// on the other end of the device), or player 1's own set against the
// computer.
namespace pd {

struct BoxingControlLayout {
  bool p1 = false;          // "ControlUIP1"
  bool p1VsBot = false;     // "ControlUIP1vsBot"
  bool p1Reverse = false;   // "ControlUIP1Reverse"
  bool alt = false;         // "ControlUIAlt": player 2
  bool altReverse = false;  // "ControlUIAltReverse"
  bool operator==(const BoxingControlLayout&) const = default;
};

BoxingControlLayout boxingControlLayout(bool againstComputer, bool mirrored);

}  // namespace pd
