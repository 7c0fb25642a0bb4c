-- Star scores and challenges of every map slot, in map slot order (the order of the
-- slots in script/Episodes). A regular shift has three stars; a challenge shift has one,
-- so its entry carries `target` alone and no `expert` or `mega` at all.

storyStarScores = {
  { -- episode 1
    { target = 100, expert = 200, mega = 300 }, -- 1: shift 1
    { target = 150, expert = 400, mega = 650 }, -- 2: shift 2
    { target = 200, expert = 450, mega = 700 }, -- 3: shift 3
    { target = 800 }, -- 4: challenge 1
    { target = 400, expert = 750, mega = 1050 }, -- 5: shift 4
    { target = 1350 }, -- 6: challenge 2
    { target = 550, expert = 850, mega = 1150 }, -- 7: shift 5
    { target = 1200 }, -- 8: challenge 3
    { target = 750, expert = 1075, mega = 1300 }, -- 9: shift 6
    { target = 500, expert = 1225, mega = 1425 }, -- 10: shift 7
    { target = 1300 }, -- 11: challenge 4
    { target = 1200, expert = 1500, mega = 1700 }, -- 12: shift 8
    { target = 1125, expert = 1325, mega = 1525 }, -- 13: shift 9
    { target = 1350 }, -- 14: challenge 5
    { target = 1100, expert = 1275, mega = 1450 }, -- 15: shift 10
  },
  { -- episode 2
    { target = 400, expert = 650, mega = 900 }, -- 1: shift 1
    { target = 800 }, -- 2: challenge 1
    { target = 450, expert = 750, mega = 1050 }, -- 3: shift 2
    { target = 650, expert = 950, mega = 1250 }, -- 4: shift 3
    { target = 1400 }, -- 5: challenge 2
    { target = 700, expert = 1000, mega = 1300 }, -- 6: shift 4
    { target = 700, expert = 1050, mega = 1400 }, -- 7: shift 5
    { target = 1750 }, -- 8: challenge 3
    { target = 1250, expert = 1500, mega = 1775 }, -- 9: shift 6
    { target = 1200, expert = 1450, mega = 1700 }, -- 10: shift 7
    { target = 1800 }, -- 11: challenge 4
    { target = 1350, expert = 1575, mega = 1800 }, -- 12: shift 8
    { target = 1250, expert = 1500, mega = 1750 }, -- 13: shift 9
    { target = 2000 }, -- 14: challenge 5
    { target = 1525, expert = 1825, mega = 2125 }, -- 15: shift 10
  },
  { -- episode 3
    { target = 600, expert = 800, mega = 1000 }, -- 1: shift 1
    { target = 1150 }, -- 2: challenge 1
    { target = 800, expert = 1025, mega = 1250 }, -- 3: shift 2
    { target = 700, expert = 1000, mega = 1250 }, -- 4: shift 3
    { target = 1000 }, -- 5: challenge 2
    { target = 975, expert = 1275, mega = 1575 }, -- 6: shift 4
    { target = 1225, expert = 1450, mega = 1675 }, -- 7: shift 5
    { target = 1550 }, -- 8: challenge 3
    { target = 1350, expert = 1600, mega = 1850 }, -- 9: shift 6
    { target = 1475, expert = 1675, mega = 1875 }, -- 10: shift 7
    { target = 3025 }, -- 11: challenge 4
    { target = 1275, expert = 1575, mega = 1975 }, -- 12: shift 8
    { target = 1525, expert = 1700, mega = 1875 }, -- 13: shift 9
    { target = 1650 }, -- 14: challenge 5
    { target = 1400, expert = 1700, mega = 2000 }, -- 15: shift 10
  },
  { -- episode 4
    { target = 800, expert = 1050, mega = 1300 }, -- 1: shift 1
    { target = 1200 }, -- 2: challenge 1
    { target = 900, expert = 1150, mega = 1400 }, -- 3: shift 2
    { target = 1000, expert = 1275, mega = 1550 }, -- 4: shift 3
    { target = 1500 }, -- 5: challenge 2
    { target = 1100, expert = 1375, mega = 1650 }, -- 6: shift 4
    { target = 1200, expert = 1475, mega = 1750 }, -- 7: shift 5
    { target = 1750 }, -- 8: challenge 3
    { target = 1300, expert = 1600, mega = 1900 }, -- 9: shift 6
    { target = 1400, expert = 1700, mega = 2000 }, -- 10: shift 7
    { target = 2000 }, -- 11: challenge 4
    { target = 1450, expert = 1775, mega = 2100 }, -- 12: shift 8
    { target = 1500, expert = 1850, mega = 2200 }, -- 13: shift 9
    { target = 2200 }, -- 14: challenge 5
    { target = 1600, expert = 1950, mega = 2300 }, -- 15: shift 10
  },
  { -- episode 5
    { target = 900, expert = 1175, mega = 1450 }, -- 1: shift 1
    { target = 1300 }, -- 2: challenge 1
    { target = 1000, expert = 1300, mega = 1600 }, -- 3: shift 2
    { target = 1100, expert = 1400, mega = 1700 }, -- 4: shift 3
    { target = 1600 }, -- 5: challenge 2
    { target = 1200, expert = 1525, mega = 1850 }, -- 6: shift 4
    { target = 1300, expert = 1625, mega = 1950 }, -- 7: shift 5
    { target = 1850 }, -- 8: challenge 3
    { target = 1400, expert = 1750, mega = 2100 }, -- 9: shift 6
    { target = 1500, expert = 1850, mega = 2200 }, -- 10: shift 7
    { target = 2100 }, -- 11: challenge 4
    { target = 1575, expert = 1950, mega = 2325 }, -- 12: shift 8
    { target = 1650, expert = 2050, mega = 2450 }, -- 13: shift 9
    { target = 2350 }, -- 14: challenge 5
    { target = 1750, expert = 2150, mega = 2550 }, -- 15: shift 10
  },
  { -- episode 6
    { target = 1000, expert = 1300, mega = 1600 }, -- 1: shift 1
    { target = 1400 }, -- 2: challenge 1
    { target = 1100, expert = 1425, mega = 1750 }, -- 3: shift 2
    { target = 1200, expert = 1550, mega = 1900 }, -- 4: shift 3
    { target = 1750 }, -- 5: challenge 2
    { target = 1300, expert = 1675, mega = 2050 }, -- 6: shift 4
    { target = 1400, expert = 1800, mega = 2200 }, -- 7: shift 5
    { target = 2000 }, -- 8: challenge 3
    { target = 1500, expert = 1925, mega = 2350 }, -- 9: shift 6
    { target = 1600, expert = 2050, mega = 2500 }, -- 10: shift 7
    { target = 2250 }, -- 11: challenge 4
    { target = 1700, expert = 2150, mega = 2600 }, -- 12: shift 8
    { target = 1800, expert = 2275, mega = 2750 }, -- 13: shift 9
    { target = 2500 }, -- 14: challenge 5
    { target = 1900, expert = 2400, mega = 2900 }, -- 15: shift 10
  },
}

-- Every slot, regular or challenge, has a challenge that the level's challenge manager
-- runs. `EventChallenge` follows the shift's special event, so it stands only on slots
-- whose level carries one.
challenges = {
  { -- room 1
    { class = "TravelDistanceChallenge", description = "CHALLENGE1_1", goal = 100 },
    { class = "EventChallenge", description = "CHALLENGE1_2" },
    { class = "QuickBonusesChallenge", description = "CHALLENGE1_3", goal = 5 },
    { class = "CatchMiceChallenge", description = "CHALLENGE1_4", goal = 33, appear = 90, deviation = 2000, show = 3000 },
    { class = "EventChallenge", description = "CHALLENGE1_5" },
    { class = "BrokenTrayChallenge", description = "CHALLENGE1_6" },
    { class = "ServeFullOrderOnlyChallenge", description = "CHALLENGE1_7" },
    { class = "OrderOnlyProductCategoriesChallenge", description = "CHALLENGE1_8", categories = { "flowers" } },
    { class = "EventChallenge", description = "CHALLENGE1_9" },
    { class = "EarlyStarScoreChallenge", description = "CHALLENGE1_10", levelTimeFraction = 0.5 },
    { class = "VIPChallenge", description = "CHALLENGE1_11", fail = "VIP_FAILED" },
    { class = "EventChallenge", description = "CHALLENGE1_12" },
    { class = "ServeEcstaticEachTypeChallenge", description = "CHALLENGE1_13", goal = 5 },
    { class = "StartMoodChallenge", description = "CHALLENGE1_14", moodDelta = -1 },
    { class = "MakeAllProductsChallenge", description = "CHALLENGE1_15" },
  },
  { -- room 2
    { class = "TravelDistanceChallenge", description = "CHALLENGE2_1", goal = 120 },
    { class = "StartMoodChallenge", description = "CHALLENGE2_2", moodDelta = -1 },
    { class = "EventChallenge", description = "CHALLENGE2_3" },
    { class = "QuickBonusesChallenge", description = "CHALLENGE2_4", goal = 6 },
    { class = "OrderOnlyProductCategoriesChallenge", description = "CHALLENGE2_5", categories = { "drinks", "soups" } },
    { class = "EventChallenge", description = "CHALLENGE2_6" },
    { class = "ServeFullOrderOnlyChallenge", description = "CHALLENGE2_7" },
    { class = "CatchMiceChallenge", description = "CHALLENGE2_8", goal = 33, appear = 90, deviation = 2000, show = 3000 },
    { class = "EventChallenge", description = "CHALLENGE2_9" },
    { class = "EarlyStarScoreChallenge", description = "CHALLENGE2_10", levelTimeFraction = 0.5 },
    { class = "VIPChallenge", description = "CHALLENGE2_11", fail = "VIP_FAILED" },
    { class = "ServeEcstaticEachTypeChallenge", description = "CHALLENGE2_12", goal = 5 },
    { class = "MakeAllProductsChallenge", description = "CHALLENGE2_13" },
    { class = "BrokenTrayChallenge", description = "CHALLENGE2_14" },
    { class = "QuickBonusesChallenge", description = "CHALLENGE2_15", goal = 10 },
  },
  { -- room 3
    { class = "QuickBonusesChallenge", description = "CHALLENGE3_1", goal = 6 },
    { class = "BrokenTrayChallenge", description = "CHALLENGE3_2" },
    { class = "TravelDistanceChallenge", description = "CHALLENGE3_3", goal = 150 },
    { class = "ServeFullOrderOnlyChallenge", description = "CHALLENGE3_4" },
    { class = "EventChallenge", description = "CHALLENGE3_5" },
    { class = "EarlyStarScoreChallenge", description = "CHALLENGE3_6", levelTimeFraction = 0.5 },
    { class = "ServeEcstaticEachTypeChallenge", description = "CHALLENGE3_7", goal = 5 },
    { class = "CatchMiceChallenge", description = "CHALLENGE3_8", goal = 33, appear = 90, deviation = 2000, show = 3000 },
    { class = "EventChallenge", description = "CHALLENGE3_9" },
    { class = "MakeAllProductsChallenge", description = "CHALLENGE3_10" },
    { class = "VIPChallenge", description = "CHALLENGE3_11", fail = "VIP_FAILED" },
    { class = "QuickBonusesChallenge", description = "CHALLENGE3_12", goal = 10 },
    { class = "TravelDistanceChallenge", description = "CHALLENGE3_13", goal = 200 },
    { class = "StartMoodChallenge", description = "CHALLENGE3_14", moodDelta = -1 },
    { class = "EarlyStarScoreChallenge", description = "CHALLENGE3_15", levelTimeFraction = 0.4 },
  },
  { -- room 4
    { class = "TravelDistanceChallenge", description = "CHALLENGE4_1", goal = 150 },
    { class = "CatchMiceChallenge", description = "CHALLENGE4_2", goal = 33, appear = 90, deviation = 2000, show = 3000 },
    { class = "QuickBonusesChallenge", description = "CHALLENGE4_3", goal = 8 },
    { class = "ServeFullOrderOnlyChallenge", description = "CHALLENGE4_4" },
    { class = "BrokenTrayChallenge", description = "CHALLENGE4_5" },
    { class = "EventChallenge", description = "CHALLENGE4_6" },
    { class = "ServeEcstaticEachTypeChallenge", description = "CHALLENGE4_7", goal = 6 },
    { class = "QuickBonusesChallenge", description = "CHALLENGE4_8", goal = 15 },
    { class = "EventChallenge", description = "CHALLENGE4_9" },
    { class = "EarlyStarScoreChallenge", description = "CHALLENGE4_10", levelTimeFraction = 0.5 },
    { class = "VIPChallenge", description = "CHALLENGE4_11", fail = "VIP_FAILED" },
    { class = "EventChallenge", description = "CHALLENGE4_12" },
    { class = "MakeAllProductsChallenge", description = "CHALLENGE4_13" },
    { class = "StartMoodChallenge", description = "CHALLENGE4_14", moodDelta = -1 },
    { class = "TravelDistanceChallenge", description = "CHALLENGE4_15", goal = 250 },
  },
  { -- room 5
    { class = "QuickBonusesChallenge", description = "CHALLENGE5_1", goal = 8 },
    { class = "StartMoodChallenge", description = "CHALLENGE5_2", moodDelta = -1 },
    { class = "TravelDistanceChallenge", description = "CHALLENGE5_3", goal = 200 },
    { class = "ServeEcstaticEachTypeChallenge", description = "CHALLENGE5_4", goal = 5 },
    { class = "CatchMiceChallenge", description = "CHALLENGE5_5", goal = 33, appear = 90, deviation = 2000, show = 3000 },
    { class = "ServeFullOrderOnlyChallenge", description = "CHALLENGE5_6" },
    { class = "EarlyStarScoreChallenge", description = "CHALLENGE5_7", levelTimeFraction = 0.5 },
    { class = "BrokenTrayChallenge", description = "CHALLENGE5_8" },
    { class = "EventChallenge", description = "CHALLENGE5_9" },
    { class = "MakeAllProductsChallenge", description = "CHALLENGE5_10" },
    { class = "VIPChallenge", description = "CHALLENGE5_11", fail = "VIP_FAILED" },
    { class = "QuickBonusesChallenge", description = "CHALLENGE5_12", goal = 12 },
    { class = "EarlyStarScoreChallenge", description = "CHALLENGE5_13", levelTimeFraction = 0.4 },
    { class = "QuickBonusesChallenge", description = "CHALLENGE5_14", goal = 18 },
    { class = "ServeEcstaticEachTypeChallenge", description = "CHALLENGE5_15", goal = 6 },
  },
  { -- room 6
    { class = "TravelDistanceChallenge", description = "CHALLENGE6_1", goal = 200 },
    { class = "BrokenTrayChallenge", description = "CHALLENGE6_2" },
    { class = "QuickBonusesChallenge", description = "CHALLENGE6_3", goal = 10 },
    { class = "ServeFullOrderOnlyChallenge", description = "CHALLENGE6_4" },
    { class = "CatchMiceChallenge", description = "CHALLENGE6_5", goal = 33, appear = 90, deviation = 2000, show = 3000 },
    { class = "EarlyStarScoreChallenge", description = "CHALLENGE6_6", levelTimeFraction = 0.5 },
    { class = "ServeEcstaticEachTypeChallenge", description = "CHALLENGE6_7", goal = 6 },
    { class = "QuickBonusesChallenge", description = "CHALLENGE6_8", goal = 20 },
    { class = "EventChallenge", description = "CHALLENGE6_9" },
    { class = "QuickBonusesChallenge", description = "CHALLENGE6_10", goal = 12 },
    { class = "VIPChallenge", description = "CHALLENGE6_11", fail = "VIP_FAILED" },
    { class = "TravelDistanceChallenge", description = "CHALLENGE6_12", goal = 300 },
    { class = "EarlyStarScoreChallenge", description = "CHALLENGE6_13", levelTimeFraction = 0.4 },
    { class = "StartMoodChallenge", description = "CHALLENGE6_14", moodDelta = -1 },
    { class = "MakeAllProductsChallenge", description = "CHALLENGE6_15" },
  },
}
