-- The campaign: six episodes of fifteen map slots, the levels each slot plays, the
-- keepsakes and house stages of each episode, and the game-wide unlock tables.
-- The engine reads these globals after running this file; nothing here is code, and
-- every run replaces the tables whole so that a second run cannot leave stale slots.
--
-- A slot is the list of level files it plays, in play order; the one entry without
-- `story` is the slot's playable shift, the others are story levels around it.
-- Episode 1 puts its challenges at slots 4, 6, 8, 11 and 14, episodes 2 to 6 at
-- slots 2, 5, 8, 11 and 14; the star scores, challenges and map positions share this order.

episodeLevels = {
  { -- episode 1
    room = "room1",
    loveMoments = { { houseRoomId = "lieslroom", loveMomentId = 1 }, { houseRoomId = "livingroom", loveMomentId = 2 } },
    specialUnlockHouseIdsPerShift = {
      "livingroom_1", "livingroom_2", "livingroom_2", "livingroom_2", "livingroom_3",
      "livingroom_3", "livingroom_4", "livingroom_4", "livingroom_4", "livingroom_5",
    },
    shifts = {
      { { "room6_livingroom_intro.lua", story = true }, { "room1_1.lua" } }, -- 1: shift 1
      { { "room1_2.lua" } }, -- 2: shift 2
      { { "room1_3.lua" } }, -- 3: shift 3
      { { "room1_challenge1.lua" } }, -- 4: challenge 1
      { { "room1_4.lua" }, { "room6_livingroom_story_1.lua", story = true } }, -- 5: shift 4
      { { "room1_challenge2.lua" } }, -- 6: challenge 2
      { { "room1_5.lua" } }, -- 7: shift 5
      { { "room1_challenge3.lua" } }, -- 8: challenge 3
      { { "room6_livingroom_story_2.lua", story = true }, { "room1_6.lua" } }, -- 9: shift 6
      { { "room1_7.lua" } }, -- 10: shift 7
      { { "room1_challenge4.lua" } }, -- 11: challenge 4
      { { "room1_8.lua" } }, -- 12: shift 8
      { { "room6_livingroom_story_1_9_1.lua", story = true }, { "room1_9.lua" } }, -- 13: shift 9
      { { "room1_challenge5.lua" } }, -- 14: challenge 5
      { { "room1_10.lua" }, { "room6_livingroom_story_3.lua", story = true } }, -- 15: shift 10
    },
  },
  { -- episode 2
    room = "room2",
    loveMoments = { { houseRoomId = "attic", loveMomentId = 3 }, { houseRoomId = "bathroom", loveMomentId = 4 } },
    specialUnlockHouseIdsPerShift = {
      "livingroom_5", "bathroom_1", "bathroom_1", "bathroom_2", "bathroom_2",
      "bathroom_2", "bathroom_3", "bathroom_3", "bathroom_3", "bathroom_4",
    },
    shifts = {
      { { "room6_livingroom_story_2_1_1.lua", story = true }, { "room2_1.lua" } }, -- 1: shift 1
      { { "room2_challenge1.lua" } }, -- 2: challenge 1
      { { "room2_2.lua" }, { "room6_livingroom_story_2_2_2.lua", story = true } }, -- 3: shift 2
      { { "room2_3.lua" } }, -- 4: shift 3
      { { "room2_challenge2.lua" } }, -- 5: challenge 2
      { { "room2_4.lua" }, { "room6_bathroom_story_2_4_2.lua", story = true } }, -- 6: shift 4
      { { "odessaroom_story_2_5_1.lua", story = true }, { "room2_5.lua" } }, -- 7: shift 5
      { { "room2_challenge3.lua" } }, -- 8: challenge 3
      { { "room2_6.lua" } }, -- 9: shift 6
      { { "room2_7.lua" }, { "odessaroom_story_2_7_2.lua", story = true } }, -- 10: shift 7
      { { "room2_challenge4.lua" } }, -- 11: challenge 4
      { { "room2_8.lua" } }, -- 12: shift 8
      { { "odessaroom_story_2_9_1.lua", story = true }, { "room2_9.lua" } }, -- 13: shift 9
      { { "room2_challenge5.lua" } }, -- 14: challenge 5
      { -- 15: shift 10
        { "room6_bathroom_story_2_10_1.lua", story = true },
        { "room2_10.lua" },
        { "room6_livingroom_story_2_10_2.lua", story = true },
      },
    },
  },
  { -- episode 3
    room = "room3",
    loveMoments = { { houseRoomId = "livingroom", loveMomentId = 5 }, { houseRoomId = "livingroom", loveMomentId = 6 } },
    specialUnlockHouseIdsPerShift = {
      "bathroom_4", "bathroom_4", "livingroom_6", "livingroom_6", "livingroom_6",
      "livingroom_7", "livingroom_7", "livingroom_7", "livingroom_7", "livingroom_7",
    },
    shifts = {
      { { "room3_1.lua" }, { "room6_livingroom_story_3_1_2.lua", story = true } }, -- 1: shift 1
      { { "room3_challenge1.lua" } }, -- 2: challenge 1
      { { "room3_2.lua" }, { "room1_story_3_2_2.lua", story = true } }, -- 3: shift 2
      { { "room3_3.lua" } }, -- 4: shift 3
      { { "room3_challenge2.lua" } }, -- 5: challenge 2
      { { "room3_4.lua" }, { "odessaroom_story_3_4_2.lua", story = true } }, -- 6: shift 4
      { { "room3_5.lua" } }, -- 7: shift 5
      { { "room3_challenge3.lua" } }, -- 8: challenge 3
      { { "room3_6.lua" } }, -- 9: shift 6
      { { "room3_7.lua" }, { "room1_story_3_7_2.lua", story = true } }, -- 10: shift 7
      { { "room3_challenge4.lua" } }, -- 11: challenge 4
      { { "room3_8.lua" } }, -- 12: shift 8
      { { "room3_9.lua" } }, -- 13: shift 9
      { { "room3_challenge5.lua" } }, -- 14: challenge 5
      { { "room3_10.lua" }, { "room1_story_3_10_2.lua", story = true } }, -- 15: shift 10
    },
  },
  { -- episode 4
    room = "room4",
    loveMoments = { { houseRoomId = "lieslroom", loveMomentId = 7 }, { houseRoomId = "attic", loveMomentId = 8 } },
    specialUnlockHouseIdsPerShift = {
      "bedroom_1", "bedroom_1", "bedroom_1", "attic_1", "attic_2",
      "attic_3", "attic_4", "bedroom_2", "bedroom_2", "bedroom_3",
    },
    shifts = {
      { { "room4_1.lua" }, { "room6_livingroom_story_4_1_2.lua", story = true } }, -- 1: shift 1
      { { "room4_challenge1.lua" } }, -- 2: challenge 1
      { { "room4_2.lua" } }, -- 3: shift 2
      { { "room4_3.lua" }, { "room6_livingroom_story_4_3_2.lua", story = true } }, -- 4: shift 3
      { { "room4_challenge2.lua" } }, -- 5: challenge 2
      { { "room4_4.lua" }, { "odessaroom_story_4_4_2.lua", story = true } }, -- 6: shift 4
      { { "room4_5.lua" } }, -- 7: shift 5
      { { "room4_challenge3.lua" } }, -- 8: challenge 3
      { { "room4_6.lua" }, { "room6_attic_story_4_6_2.lua", story = true } }, -- 9: shift 6
      { -- 10: shift 7
        { "room6_livingroom_story_4_7_1.lua", story = true },
        { "room6_attic_story_4_7_2.lua", story = true },
        { "room4_7.lua" },
        { "room6_livingroom_story_4_7_3.lua", story = true },
        { "room6_attic_story_4_7_4.lua", story = true },
      },
      { { "room4_challenge4.lua" } }, -- 11: challenge 4
      { { "room4_8.lua" }, { "odessaroom_story_4_8_2.lua", story = true } }, -- 12: shift 8
      { { "room4_9.lua" }, { "room6_attic_story_4_9_2.lua", story = true } }, -- 13: shift 9
      { { "room4_challenge5.lua" } }, -- 14: challenge 5
      { -- 15: shift 10
        { "room4_10.lua" },
        { "room1_story_4_10_2.lua", story = true },
        { "room6_attic_story_4_10_3.lua", story = true },
        { "room6_wrenna_story_4_10_4.lua", story = true },
      },
    },
  },
  { -- episode 5
    room = "room5",
    loveMoments = { { houseRoomId = "bedroom", loveMomentId = 9 }, { houseRoomId = "livingroom", loveMomentId = 10 } },
    specialUnlockHouseIdsPerShift = {
      "wrenna_1", "wrenna_1", "wrenna_1", "wrenna_1", "wrenna_2",
      "wrenna_2", "wrenna_2", "wrenna_2", "wrenna_3", "wrenna_3",
    },
    shifts = {
      { { "room5_1.lua" }, { "room6_wrenna_story_5_1_2.lua", story = true } }, -- 1: shift 1
      { { "room5_challenge1.lua" } }, -- 2: challenge 1
      { { "room5_2.lua" } }, -- 3: shift 2
      { { "room5_3.lua" }, { "room6_wrenna_story_5_3_2.lua", story = true } }, -- 4: shift 3
      { { "room5_challenge2.lua" } }, -- 5: challenge 2
      { { "room5_4.lua" }, { "odessaroom_story_5_4_2.lua", story = true } }, -- 6: shift 4
      { { "room5_5.lua" }, { "room6_wrenna_story_5_5_2.lua", story = true } }, -- 7: shift 5
      { { "room5_challenge3.lua" } }, -- 8: challenge 3
      { { "room5_6.lua" } }, -- 9: shift 6
      { { "room6_wrenna_story_5_7_2.lua", story = true }, { "room5_7.lua" } }, -- 10: shift 7
      { { "room5_challenge4.lua" } }, -- 11: challenge 4
      { { "room5_8.lua" } }, -- 12: shift 8
      { -- 13: shift 9
        { "room6_wrenna_story_5_9_1.lua", story = true },
        { "room5_9.lua" },
        { "room6_wrenna_story_5_9_2.lua", story = true },
      },
      { { "room5_challenge5.lua" } }, -- 14: challenge 5
      { { "room5_10.lua" }, { "room6_wrenna_story_5_10_2.lua", story = true } }, -- 15: shift 10
    },
  },
  { -- episode 6
    room = "room6",
    loveMoments = { { houseRoomId = "livingroom", loveMomentId = 11 }, { houseRoomId = "wrenna", loveMomentId = 12 } },
    specialUnlockHouseIdsPerShift = {
      "wrenna_4", "wrenna_4", "wrenna_4", "wrenna_4", "wrenna_4",
      "wrenna_4", "wrenna_4", "wrenna_4", "wrenna_4", "wrenna_4",
    },
    shifts = {
      { { "room6_1.lua" }, { "room6_livingroom_story_6_1_2.lua", story = true } }, -- 1: shift 1
      { { "room6_challenge1.lua" } }, -- 2: challenge 1
      { { "room6_2.lua" }, { "room6_bedroom_story_6_2_2.lua", story = true } }, -- 3: shift 2
      { { "room6_3.lua" }, { "room6_lieslroom_story_6_3_2.lua", story = true } }, -- 4: shift 3
      { { "room6_challenge2.lua" } }, -- 5: challenge 2
      { { "room6_4.lua" }, { "room6_livingroom_story_6_4_2.lua", story = true } }, -- 6: shift 4
      { { "room6_5.lua" }, { "room6_livingroom_story_6_5_2.lua", story = true } }, -- 7: shift 5
      { { "room6_challenge3.lua" } }, -- 8: challenge 3
      { { "room6_6.lua" } }, -- 9: shift 6
      { { "room6_7.lua" }, { "room6_livingroom_story_6_7_2.lua", story = true } }, -- 10: shift 7
      { { "room6_challenge4.lua" } }, -- 11: challenge 4
      { { "room6_8.lua" }, { "room6_livingroom_story_6_8_2.lua", story = true } }, -- 12: shift 8
      { { "room6_9.lua" }, { "room6_bedroom_story_6_9_1.lua", story = true } }, -- 13: shift 9
      { { "room6_challenge5.lua" } }, -- 14: challenge 5
      { { "room6_10.lua" } }, -- 15: shift 10
    },
  },
}

-- Cumulative shift from which each room of the house can be restored. The key
-- `exeptionGroup` is spelt as the engine reads it; it names the room's group in the
-- house layout, the same string as the house scene's `group`.
houseRoomUnlock = {
  lieslroom = { cumShiftId = 1, showPercentage = true, exeptionGroup = "room6_lieslroom" },
  garden = { cumShiftId = 1, showPercentage = false, exeptionGroup = "room6_garden" },
  livingroom = { cumShiftId = 1, showPercentage = true, exeptionGroup = "room6_livingroom" },
  bathroom = { cumShiftId = 11, showPercentage = true, exeptionGroup = "room6_bathroom" },
  bedroom = { cumShiftId = 40, showPercentage = true, exeptionGroup = "room6_bedroom" },
  attic = { cumShiftId = 44, showPercentage = true, exeptionGroup = "room6_attic" },
  wrenna = { cumShiftId = 51, showPercentage = true, exeptionGroup = "room6_wrenna" },
}

-- One pair per customer type.
customerUnlockDays = {
  athlete = { 1, 1 },
  athlete_ski = { 1, 2 },
  business = { 1, 3 },
  granola = { 1, 4 },
  granola_ski = { 1, 5 },
  farmer = { 1, 6 },
  foodie = { 1, 7 },
  hipster = { 1, 8 },
  kid = { 1, 9 },
  varnet = { 1, 10 },
  regular = { 2, 1 },
  scout = { 2, 2 },
  senior = { 2, 3 },
  socialite = { 2, 4 },
  socialite_ski = { 2, 5 },
  teen = { 2, 6 },
  teen_ski = { 2, 7 },
  tourist = { 2, 8 },
  yuppie = { 2, 9 },
}

-- Per venue: the product choices the player can unlock, and all product choices of the
-- venue's product groups; the difference is the venue's number of product groups.
numChoicesToUnlock = { 18, 22, 15, 22, 18, 17 }
totalNumChoices = { 27, 31, 22, 34, 27, 24 }
