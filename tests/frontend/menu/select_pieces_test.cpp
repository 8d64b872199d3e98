// The small pieces of the game select on bare objects: the card carousel's
// arrows, the logo strip's centre highlight and its click, the hidden step
// counter and the roulette wheel.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/keys/store_keys.h"
#include "frontend/menu/button_random_group.h"
#include "frontend/menu/random_game_panel.h"
#include "frontend/menu/select_extras.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/physics2d.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "platform/ui/graphic.h"

namespace pd {
namespace {

// Ten cards on ten points a metre apart along x.
struct Carousel {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  ButtonRandomGroup* group = nullptr;
  std::vector<GameObject*> cards;

  Carousel() {
    GameObject* root = e.createObject("Carousel");
    group = root->addComponent<ButtonRandomGroup>();
    for (int i = 0; i < ButtonRandomGroup::kCards; ++i) {
      // The two lists get separate objects at the same places, so point i stands at x = i in both
      // and a card's x can be read back as its point number.
      for (auto* list : {&group->StartGamePoint, &group->GamePoint}) {
        GameObject* p = e.createObject("Point" + std::to_string(i));
        p->transform().setPosition({static_cast<float>(i), 0, 0});
        list->push_back(&p->transform());
      }
      cards.push_back(e.createObject("Card" + std::to_string(i)));
      group->SpawnGameInfo.push_back(cards.back());
    }
    // The cards are all created at the origin; the group sets them on their points when it starts,
    // so `points()` means nothing before this frame.
    runner.frames(1);
  }
  // The point each card stands on.
  std::vector<int> points() const {
    std::vector<int> out;
    // Rounding absorbs small float errors in the position.
    for (GameObject* c : cards) out.push_back(static_cast<int>(std::lround(c->transform().position().x)));
    return out;
  }
  // The card on point 3 or 5: the one in front.
  GameObject* onPoint(int p) const {
    // Gives the first card found there, or null when the point is empty.
    for (GameObject* c : cards)
      if (std::lround(c->transform().position().x) == p) return c;
    return nullptr;
  }
};

TEST(CardCarousel, EachArrowTurnsEveryCardOnePointAndTenTurnsBringThemBack) {
  Carousel c;
  const std::vector<int> atStart = c.points();
  EXPECT_EQ(std::set<int>(atStart.begin(), atStart.end()).size(), 10u) << "one card per point";
  // The front card stands on point 5 at the start and after a left press, but on point 3 after a
  // right press, which is why the checks below look at different points.
  EXPECT_FLOAT_EQ(c.onPoint(5)->transform().localScale().x, 0.75f);

  std::vector<int> before = c.points();
  for (int press = 1; press <= 10; ++press) {
    SCOPED_TRACE("right press " + std::to_string(press));
    c.group->RightArrow();
    const std::vector<int> now = c.points();
    // The modulo covers the wrap: a card on point 9 goes to point 0, and any other moves up by
    // one. Comparing with the previous press, not with the start, pins an error to the press that
    // made it.
    for (size_t k = 0; k < now.size(); ++k) EXPECT_EQ(now[k], (before[k] + 1) % 10) << c.cards[k]->name;
    EXPECT_FLOAT_EQ(c.onPoint(3)->transform().localScale().x, 0.75f);
    EXPECT_NEAR(c.onPoint(4)->transform().localScale().x, 0.4528194f, 1e-6f);
    before = now;
  }
  EXPECT_EQ(c.points(), atStart);

  // Two right and one left make a net turn of one point, so a card that began on 9 is now on 0;
  // the next left press brings the net to zero.
  c.group->RightArrow();
  c.group->RightArrow();
  c.group->LeftArrow();
  const std::vector<int> afterLeft = c.points();
  for (size_t k = 0; k < afterLeft.size(); ++k) EXPECT_EQ(afterLeft[k], (atStart[k] + 1) % 10);
  EXPECT_FLOAT_EQ(c.onPoint(5)->transform().localScale().x, 0.75f);
  c.group->LeftArrow();
  EXPECT_EQ(c.points(), atStart) << "a left press undoes a right one";
}

TEST(CardCarousel, ShortSceneListsShrinkTheCarouselInsteadOfReadingPastThem) {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  auto* group = e.createObject("Carousel")->addComponent<ButtonRandomGroup>();
  for (int i = 0; i < 3; ++i) {
    GameObject* p = e.createObject("Point");
    p->transform().setPosition({static_cast<float>(i), 0, 0});
    group->StartGamePoint.push_back(&p->transform());
    group->GamePoint.push_back(&p->transform());
    group->SpawnGameInfo.push_back(e.createObject("Card"));
  }
  // Leaves three points but two cards, so the lists differ in length as well as being shorter than
  // ten.
  group->SpawnGameInfo.pop_back();
  runner.frames(1);
  // The shortest list sets the size, here two, and both arrows must keep it.
  EXPECT_EQ(group->newPosition.size(), 2u);
  group->RightArrow();
  group->LeftArrow();
  EXPECT_EQ(group->newPosition.size(), 2u);
}

// Nine logos a unit apart in a strip whose centre is at x = 4.
struct Strip {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  scrolpanel* panel = nullptr;
  AudioSource* ses = nullptr;
  std::vector<GameObject*> logos;

  Strip() {
    GameObject* root = e.createObject("Strip");
    panel = root->addComponent<scrolpanel>();
    GameObject* centre = e.createObject("Centre");
    // The centre lies at y = 0 and the logos at y = 3, so their boxes never cover it; a logo
    // counts as central by its x.
    centre->transform().setPosition({4, 0, 0});
    panel->ortapnale = &centre->transform();
    ses = root->addComponent<AudioSource>();
    ses->playOnAwake = false;
    panel->click = AudioClip::make("click", 0.1f);
    panel->ses = ses;
    for (int i = 0; i < scrolpanel::kLogos; ++i) {
      GameObject* l = e.createObject("Logo" + std::to_string(i));
      l->transform().setPosition({static_cast<float>(i), 3, 0});
      // Boxes 0.8 wide at a spacing of 1 leave gaps of 0.2 between logos, which lets a half-step
      // slide put the centre over none of them.
      l->addComponent<BoxCollider2D>()->size = {0.8f, 0.8f};
      panel->logo[static_cast<size_t>(i)] = l;
      logos.push_back(l);
    }
  }
  // Moves the strip from where it now stands, so slides add up. It runs two frames because a newly
  // arrived logo is taken up only in the second.
  void slide(float dx) {
    for (GameObject* l : logos) l->transform().setPosition(l->transform().position() + Vec3(dx, 0, 0));
    runner.frames(2);
  }
  float scaleOf(int i) const { return logos[static_cast<size_t>(i)]->transform().localScale().x; }
};

TEST(LogoStrip, TheCentreLogoGrowsAndClicksOnceUntilAnotherTakesItsPlace) {
  Strip s;
  s.runner.frames(2);
  // Logo 4 stands at x = 4, right at the centre, and grows to 1.1, while its neighbour rests at
  // 0.9.
  EXPECT_FLOAT_EQ(s.scaleOf(4), 1.1f);
  EXPECT_FLOAT_EQ(s.scaleOf(3), 0.9f);
  EXPECT_EQ(s.ses->oneShots().size(), 1u);
  s.runner.frames(10);
  EXPECT_EQ(s.ses->oneShots().size(), 1u) << "one click while the same logo stays";

  // Logo 3 is now at 3.5 and covers 3.1 to 3.9, logo 4 at 4.5 covers 4.1 to 4.9, and the centre at
  // 4 falls between them.
  s.slide(0.5f);  // between logos 3 and 4: nothing under the centre
  EXPECT_FLOAT_EQ(s.scaleOf(4), 0.9f);
  EXPECT_FLOAT_EQ(s.scaleOf(3), 0.9f);
  s.slide(0.5f);  // logo 3 arrives; the strip resets and the next frame clicks
  EXPECT_FLOAT_EQ(s.scaleOf(3), 1.1f);
  EXPECT_EQ(s.ses->oneShots().size(), 2u);

  s.e.store().setInt(keys::sfx, 1);
  // The slides now total 2, which brings logo 2 to the centre. It still grows, so the setting
  // mutes the click and not the highlight.
  s.slide(1);
  EXPECT_EQ(s.ses->oneShots().size(), 2u) << "\"sfx\" 1 silences the strip";
  EXPECT_FLOAT_EQ(s.scaleOf(2), 1.1f);
}

TEST(SelectCounters, TheHiddenCounterAndTheWheelStepOncePerTenthOfASecond) {
  // Frames of a hundredth of a second make each step ten frames long, fine enough to stop between
  // two steps.
  HeadlessRunner runner(1.0f / 100);
  Engine& e = runner.engine();
  auto* counter = e.createObject("Counter")->addComponent<RandomGameSelect>();
  counter->random = 5;
  Image* picture = e.createObject("Wheel")->addComponent<Image>();
  auto* wheel = picture->gameObject().addComponent<RandomGamePanel>();
  wheel->GameWhell = picture;
  wheel->GameWhellSprite = {"w0", "w1", "w2"};
  runner.frames(1);
  EXPECT_EQ(RandomGamePanel::intance.get(), wheel);
  // The wheel's target is a static, unlike the counter's, which was set on the object above.
  RandomGamePanel::random = 7;
  counter->startRoutine(counter->randomtime());
  wheel->startRoutine(wheel->randomtime());
  // Stops between steps: the counter has moved at 0.1 and 0.2 s, while the wheel has only just
  // finished its first wait.
  runner.seconds(0.255f);
  EXPECT_EQ(counter->gamelevel, 2);
  EXPECT_EQ(wheel->gamelevel, 0) << "the wheel waits a quarter second first";
  EXPECT_EQ(picture->sprite, "w0");
  // At 1.255 s free-running steps would have taken the counter to 12, so 5 shows that it stops at
  // its target. The wheel needs 0.25 + 7 x 0.1 = 0.95 s and has stopped as well.
  runner.seconds(1);
  EXPECT_EQ(counter->gamelevel, 5);
  EXPECT_EQ(wheel->gamelevel, 7);
  EXPECT_EQ(wheel->gamelevelPanel, 7 % 3) << "the pictures wrap round";
  // The picture trails the index by one: the seventh step shows entry 6 % 3 = 0 and then moves the
  // index on to 1.
  EXPECT_EQ(picture->sprite, "w0");
  e.destroy(&picture->gameObject());
  // The reference is checked after a further frame, once the destruction has gone through.
  runner.frames(1);
  EXPECT_FALSE(RandomGamePanel::intance) << "the static goes with its object";
}

}  // namespace
}  // namespace pd
