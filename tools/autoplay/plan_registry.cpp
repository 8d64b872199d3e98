/*
 * Builds the table of plans by including plan_list.h twice under different meanings of PD_PLAN:
 * first to declare each factory, then to fill kPlans, which makePlan() searches by game number.
 */
#include "tools/autoplay/plan.h"

namespace pd {

#define PD_PLAN(game, factory) std::unique_ptr<Plan> factory(const PlanSetup&);
#include "tools/autoplay/plans/plan_list.h"
#undef PD_PLAN

namespace {
struct PlanEntry {
  int game;
  PlanFactory make;
};

constexpr PlanEntry kPlans[] = {
#define PD_PLAN(game, factory) {game, &factory},
#include "tools/autoplay/plans/plan_list.h"
#undef PD_PLAN
};
}  // namespace

std::unique_ptr<Plan> makePlan(const PlanSetup& setup) {
  // If a game is listed twice, the earlier line wins.
  for (const PlanEntry& e : kPlans)
    if (e.game == setup.game) return e.make(setup);
  return nullptr;
}

}  // namespace pd
