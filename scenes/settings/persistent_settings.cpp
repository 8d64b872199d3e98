/*
 * Builds the language settings and the click player, each on an object of its own, and gathers the
 * scene's texts for the font switch. The builders fill in fonts and clips at once and return the
 * component, so the caller can pass the language settings on to registerSceneTexts. That walk sees
 * only objects that exist when it runs, so it belongs after the scene's texts are built.
 */
#include "scenes/settings/persistent_settings.h"

#include "frontend/language/language_settings.h"
#include "frontend/settings/sound_control.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/ui/text.h"

namespace pd {

namespace {
// Font names; the Cyrillic ones serve while Russian is current.
constexpr const char* kPlainFont = "sans";
constexpr const char* kPlainCyrillicFont = "sans-cyrillic";
constexpr const char* kTitleFont = "title";
constexpr const char* kTitleCyrillicFont = "title-cyrillic";
// Clip lengths, seconds.
constexpr float kClickLength = 0.15f, kStartClickLength = 0.4f;
}  // namespace

LanguageSettings* buildLanguageSettings(Engine& e) {
  auto* l = e.createObject("LanguageSettings")->addComponent<LanguageSettings>();
  l->LegacyText_DefaultFont = kPlainFont;
  l->LegacyText_RussianFont = kPlainCyrillicFont;
  l->TextMesh_DefaultFont = kTitleFont;
  l->TextMesh_RussianFont = kTitleCyrillicFont;
  return l;
}

SoundControl* buildClickPlayer(Engine& e) {
  GameObject* g = e.createObject("SoundControl");
  auto* source = g->addComponent<AudioSource>();
  // The source stays silent by itself; the two clips sit on the control, not on the source.
  source->playOnAwake = false;
  auto* s = g->addComponent<SoundControl>();
  s->Anases = source;
  s->ClickSound = AudioClip::make("ClickSound", kClickLength);
  s->StartGameClickSound = AudioClip::make("StartGameClickSound", kStartClickLength);
  return s;
}

void registerSceneTexts(Engine& e, LanguageSettings& settings) {
  for (const auto& obj : e.objects()) {
    // The root decides, so a text deep under a persistent object is left out too.
    if (obj->transform().root()->gameObject().isPersistent()) continue;  // another scene's
    for (Text* t : obj->getComponents<Text>()) settings.LegacyText_LanguageTexts.emplace_back(t);
    for (RichText* t : obj->getComponents<RichText>()) settings.TextMesh_LanguageTexts.emplace_back(t);
  }
}

}  // namespace pd
