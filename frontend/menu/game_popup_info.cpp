/*
 * Fills the popup from parallel lists that share one index, GameValue, and runs the change from
 * picture to video. The language flags pick one pair of name and description lists; pictures and
 * video files do not depend on the language. The texts are filled at start and again on each
 * opening, so an index changed in between is picked up. Opening then starts two overlapping fades,
 * the second from a routine.
 */
#include "frontend/menu/game_popup_info.h"

#include <array>

#include "frontend/language/language_settings.h"
#include "frontend/menu/video_player_dock.h"
#include "platform/diag/log.h"
#include "platform/ui/ui_tweens.h"
#include "platform/video/video_player.h"

namespace pd {

namespace {

using Texts = GamePopUpinfo::Texts;

// One row ties a language flag to its two lists. The fields are pointers to members, so the one
// constant table serves any popup: the flag is read from the settings object and the lists from
// the popup itself.
struct LanguageArrays {
  const char* language;
  bool LanguageSettings::*flag;
  Texts GamePopUpinfo::*names;
  Texts GamePopUpinfo::*infos;
};

// The order in which the flags are asked: the first one set wins.
const std::array<LanguageArrays, 12> kByFlag = {{
    {"English", &LanguageSettings::isCurrentLanguage_English, &GamePopUpinfo::GameName, &GamePopUpinfo::GameInfo},
    {"Arabic", &LanguageSettings::isCurrentLanguage_Arabic, &GamePopUpinfo::GameNameArabic,
     &GamePopUpinfo::GameInfoArabic},
    {"French", &LanguageSettings::isCurrentLanguage_French, &GamePopUpinfo::GameNameFrench,
     &GamePopUpinfo::GameInfoFrench},
    {"German", &LanguageSettings::isCurrentLanguage_German, &GamePopUpinfo::GameNameGerman,
     &GamePopUpinfo::GameInfoGerman},
    {"Japanese", &LanguageSettings::isCurrentLanguage_Japan, &GamePopUpinfo::GameNameJapanese,
     &GamePopUpinfo::GameInfoJapanese},
    {"Korean", &LanguageSettings::isCurrentLanguage_Korean, &GamePopUpinfo::GameNameKorean,
     &GamePopUpinfo::GameInfoKorean},
    {"Portuguese", &LanguageSettings::isCurrentLanguage_Portuguese, &GamePopUpinfo::GameNamePortuguese,
     &GamePopUpinfo::GameInfoPortuguese},
    {"Russian", &LanguageSettings::isCurrentLanguage_Russian, &GamePopUpinfo::GameNameRussian,
     &GamePopUpinfo::GameInfoRussian},
    {"Spanish", &LanguageSettings::isCurrentLanguage_Spanish, &GamePopUpinfo::GameNameSpanish,
     &GamePopUpinfo::GameInfoSpanish},
    {"Thai", &LanguageSettings::isCurrentLanguage_Thai, &GamePopUpinfo::GameNameThai, &GamePopUpinfo::GameInfoThai},
    {"Turkish", &LanguageSettings::isCurrentLanguage_Turkish, &GamePopUpinfo::GameNameTurkish,
     &GamePopUpinfo::GameInfoTurkish},
    {"Vietnamese", &LanguageSettings::isCurrentLanguage_Vietnamese, &GamePopUpinfo::GameNameVietnamese,
     &GamePopUpinfo::GameInfoVietnamese},
}};

// Entry `index` of a per-game list, or none (logged) when the list is short.
const std::string* entryOf(const std::vector<std::string>& list, int index, const char* what) {
  // The lower bound is tested before the cast, because a negative index would turn into a huge
  // unsigned one.
  if (index >= 0 && index < static_cast<int>(list.size())) return &list[static_cast<size_t>(index)];
  log::warning("menu", std::string("the game popup has no ") + what + " for index " + std::to_string(index));
  return nullptr;
}

// Alpha stays 1, so a tint to this colour darkens an image without making it transparent.
const Color kBlack(0, 0, 0, 1);
constexpr float kFadeSeconds = 1, kFadeWait = 0.5f;

}  // namespace

GamePopUpinfo::Chosen GamePopUpinfo::chosenTexts() const {
  const LanguageSettings* flags = LanguageSettings::Instance.get();
  if (!flags) log::debug("menu", "no language settings; the popup shows English");
  // If several flags are set, the earlier row wins: English and French together give English.
  // Without a settings object no row matches, and the fallback below is used.
  for (const LanguageArrays& l : kByFlag)
    if (flags && flags->*l.flag) return {l.language, &(this->*l.names), &(this->*l.infos)};
  return {"English", &GameName, &GameInfo};
}

void GamePopUpinfo::registerMethods(MethodTable& m) { m.add("PopUpOpenPanel", [this] { PopUpOpenPanel(); }); }

// Each part is looked up on its own, so a list that is too short leaves only its own widget with
// the old content. The lookup comes before the widget test, so a short list is logged even when
// the widget is absent.
void GamePopUpinfo::showEntry() {
  const Chosen texts = chosenTexts();
  if (const std::string* name = entryOf(*texts.names, GameValue, "name"); name && GameNameText)
    GameNameText->text = *name;
  if (const std::string* info = entryOf(*texts.infos, GameValue, "description"); info && GameInfoText)
    GameInfoText->text = *info;
  if (const std::string* picture = entryOf(GameImages, GameValue, "picture"); picture && GameImage)
    GameImage->sprite = *picture;
  VideoPlayerDock* dock = VideoPlayerURL ? VideoPlayerURL->getComponent<VideoPlayerDock>() : nullptr;
  if (!dock) {
    log::debug("menu", "the game popup has no video dock");
    return;
  }
  if (const std::string* file = entryOf(VideoFileName, GameValue, "video file")) {
    // The file name has to be in place before playback is requested, or the dock would still hold
    // the previous game's name.
    dock->videoFileName = *file;
    dock->PlayVideo();
  }
  if (VideoPlayer* player = VideoPlayerURL->getComponent<VideoPlayer>()) player->setEnabled(true);
}

void GamePopUpinfo::PopUpOpenPanel() {
  showEntry();
  // The video image starts towards black at once. The routine turns it towards white 0.5 seconds
  // later, when this one-second fade is only half through.
  if (GameVideoPlayer) tween::color(*GameVideoPlayer, kBlack, kFadeSeconds);
  startRoutine(fadeToVideo());
}

// Half a second after opening, the picture darkens while the video image brightens; both fades end
// about 1.5 seconds after opening.
Routine GamePopUpinfo::fadeToVideo() {
  co_await waitSeconds(kFadeWait);
  if (GameImage) tween::color(*GameImage, kBlack, kFadeSeconds);
  if (GameVideoPlayer) tween::color(*GameVideoPlayer, Color::white(), kFadeSeconds);
  co_await waitSeconds(kFadeWait);
}

}  // namespace pd
