#pragma once
// Every settings-store key the game reads or writes, named once so that a
// misspelt key is a compile error rather than a silently separate value. The
// spellings are the stored ones and must never change: players' files hold
// them. Keys of the engine layer itself (adverts, language package) live in
// `platform/`.
#include <string>

namespace pd::keys {

// Game selection and mode.
inline constexpr const char* whatGame = "whatGame";  // read only through storedGame()
inline constexpr const char* inBot = "inBot";
inline constexpr const char* inbotMainMenu = "inbotMainMenu";

// Match progress.
inline constexpr const char* p1Rounds = "p1Rounds";
inline constexpr const char* p2Rounds = "p2Rounds";
inline constexpr const char* whatPlay = "whatPlay";
inline constexpr const char* startCount = "startCount";
inline constexpr const char* BurgerFinish = "BurgerFinish";
inline constexpr const char* PlayerWhoSoundHit = "PlayerWhoSoundHit";
inline constexpr const char* FirstGun = "FirstGun";
inline constexpr const char* whatPower1 = "whatPower1";
inline constexpr const char* whatPower2 = "whatPower2";

// The coin wallet.
inline constexpr const char* moneyPR = "moneyPR";

// Wardrobe and looks; the stems take a decimal index (see indexed()).
inline constexpr const char* DressNumber = "DressNumber";
inline constexpr const char* DressNumber2 = "DressNumber2";
inline constexpr const char* DressAds = "DressAds";
inline constexpr const char* DressAdsSelect = "DressAdsSelect";
inline constexpr const char* SelectDR = "SelectDR";
inline constexpr const char* SelectDR2 = "SelectDR2";
inline constexpr const char* ifSelectDress = "ifSelectDress";
inline constexpr const char* ifSelectDress2 = "ifSelectDress2";
inline constexpr const char* TekseferP2kiyafet = "TekseferP2kiyafet";
inline constexpr const char* whatBot = "whatBot";
inline constexpr const char* whatPl1 = "whatPl1";
inline constexpr const char* whatPl2 = "whatPl2";
inline constexpr const char* WatchAdsLeft = "WatchAdsLeft";
inline constexpr const char* WATCH_ADS_SHOW = "WATCH_ADS_SHOW";
inline constexpr const char* HowDressEkstra = "HowDressEkstra";
inline constexpr const char* Player1JoystickP1 = "Player1JoystickP1";
inline constexpr const char* Player2JoystickP2 = "Player2JoystickP2";

// Gifts.
inline constexpr const char* LastDailyRewardTime = "LastDailyRewardTime";
inline constexpr const char* LastWeeklyRewardTime = "LastWeeklyRewardTime";

// Sound, controls, language and decoration.
inline constexpr const char* whatSound = "whatSound";
inline constexpr const char* whatMusic = "whatMusic";
inline constexpr const char* tekseferSound = "tekseferSound";
// Lower-case keys some sound code reads; nothing writes them, so their
// defaults always apply.
inline constexpr const char* whatsound = "whatsound";
inline constexpr const char* whatmusic = "whatmusic";
inline constexpr const char* sfx = "sfx";
inline constexpr const char* JoystickLeftRightSC = "JoystickLeftRightSC";  // "False": normal layout
inline constexpr const char* FixedJoystickSC = "FixedJoystickSC";          // "False": dynamic joysticks
inline constexpr const char* JoystickRightLeftSelect = "JoystickRightLeftSelect";
inline constexpr const char* SelectLan = "SelectLan";
inline constexpr const char* SelectFlagDeger = "SelectFlagDeger";
inline constexpr const char* setint = "setint";
// The rate-us panel's support mail: the address (none unless set) and the
// body.
inline constexpr const char* supportMail = "supportMail";
inline constexpr const char* supportMailBody = "supportMailBody";
inline constexpr const char* whatColor = "whatColor";

// Boxing.
inline constexpr const char* storyType = "storyType";
inline constexpr const char* whatSelected1 = "whatSelected1";
inline constexpr const char* whatSelected2 = "whatSelected2";
inline constexpr const char* whatLastRoom1 = "whatLastRoom1";
inline constexpr const char* whatLastRoom2 = "whatLastRoom2";
inline constexpr const char* whatLastRoom3 = "whatLastRoom3";
inline constexpr const char* punchness = "punchness";
inline constexpr const char* jumpness = "jumpness";

// A per-item key: the stem followed by the decimal index ("DressAds" + 3).
inline std::string indexed(const char* stem, int index) { return stem + std::to_string(index); }

// A side's key of a twin pair: rounds and fighter lives.
inline const char* roundsOf(int side) { return side == 1 ? p1Rounds : p2Rounds; }
inline const char* powerOf(int side) { return side == 1 ? whatPower1 : whatPower2; }

}  // namespace pd::keys
