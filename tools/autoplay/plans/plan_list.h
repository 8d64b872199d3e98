// Every game with a scripted plan, one line each: PD_PLAN(game number,
// factory). The factory is defined in the plan's own file in this folder.
// No include guard: plan_registry.cpp reads this list twice.
PD_PLAN(1, makeHammerPlan)
PD_PLAN(2, makeSlicerPlan)
PD_PLAN(3, makeHunterPlan)
PD_PLAN(4, makeSoccerPlan)
PD_PLAN(5, makeCatcherPlan)
PD_PLAN(6, makeBomberPlan)
PD_PLAN(7, makeShooterPlan)
PD_PLAN(8, makeFinderPlan)
PD_PLAN(9, makeBoxingPlan)
PD_PLAN(10, makeDropPlan)
PD_PLAN(12, makeRestaurantPlan)
PD_PLAN(13, makeRunnerPlan)
PD_PLAN(14, makeFighterPlan)
PD_PLAN(15, makeSniperPlan)
