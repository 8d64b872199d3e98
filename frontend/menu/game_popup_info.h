#pragma once
// The game-info popup: the chosen game's name, description and picture in
// the current language, and its preview video, which fades in over the
// picture.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace pd {

class GamePopUpinfo : public ComponentOf<GamePopUpinfo> {
 public:
  using Texts = std::vector<std::string>;  // one per game-select index

  // Names; `GameName` is English.
  Texts GameName, GameNameArabic, GameNameFrench, GameNameGerman, GameNameJapanese, GameNameKorean,
      GameNamePortuguese, GameNameRussian, GameNameSpanish, GameNameThai, GameNameTurkish, GameNameVietnamese;
  // Descriptions; `GameInfo` is English.
  Texts GameInfo, GameInfoArabic, GameInfoFrench, GameInfoGerman, GameInfoJapanese, GameInfoKorean,
      GameInfoPortuguese, GameInfoRussian, GameInfoSpanish, GameInfoThai, GameInfoTurkish, GameInfoVietnamese;
  std::vector<std::string> GameImages;  // pictures
  Ref<Image> GameImage;
  Ref<RawImage> GameVideoPlayer;  // the image the video shows on
  Ref<Text> GameNameText, GameInfoText;
  int GameValue = 0;              // the index shown
  Ref<GameObject> VideoPlayerURL;  // carries a VideoPlayerDock and a video player
  std::vector<std::string> VideoFileName;

  struct Chosen {
    const char* language;
    const Texts* names;
    const Texts* infos;
  };
  // The arrays of the first language flag set, English without one.
  Chosen chosenTexts() const;

  void start() override { showEntry(); }
  void registerMethods(MethodTable& m) override;
  void PopUpOpenPanel();

 private:
  void showEntry();
  Routine fadeToVideo();
};

}  // namespace pd
