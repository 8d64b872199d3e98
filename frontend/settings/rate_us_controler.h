#pragma once
// The rate-us panel's buttons: the app's store page, or a support mail
// whose address and body are settings ("supportMail", "supportMailBody").
// Links go out through the device, which hands them to the desktop opener
// as one argument.
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace pd {

class RateUsControler final : public ComponentOf<RateUsControler> {
 public:
  Ref<GameObject> ratepanel, popRateAlt, popRateUst;  // none changes behaviour
  int rateuscount = 0;
  bool rateusyesbuttonbasildi = false;

  // The body when the setting is absent: one line naming the game.
  static constexpr const char* kDefaultMailBody = "Party Duel";

  void start() override;
  void registerMethods(MethodTable& m) override;
  void RateYes();
  void Contactus();
  // Form-encoded, spaces as "%20".
  static std::string MyEscapeURL(const std::string& url);
  // The link Contactus opens, or "" (logged) without a usable address.
  static std::string supportMailLink();
  static std::string storeLink();
};

// Whether a stored support address may go into a mail link: one "@" between
// a local part and a domain of letters, digits and ".-_+", so that nothing
// stored can add its own recipients or fields to the link.
bool usableMailAddress(const std::string& address);

}  // namespace pd
