-- What the shop asks for its upgrades, in coins (a shift pays one coin per 50 points of its
-- score). The upgrades that change nothing cost little, those a player feels in every shift
-- the most; the upgrades of a venue's own stations are priced for the venue where they count.

upgradePrices = {
  upgrade_moodDropTime = 10,
  upgrade_tableMoodDropTime = 30,
  upgrade_tableStartMoodDropTime = 10,
  upgrade_counterMoodDropTime = 35,
  upgrade_entertainDuration = 30,
  upgrade_tableMoodDropTimeTableA = 25,
  upgrade_tableMoodDropTimeTableB = 25,
  upgrade_tableMoodDropTimeTableC = 30,
  upgrade_tableMoodDropTimeTableD = 30,
  upgrade_tableMoodDropTimeTableE = 35,
  upgrade_tableMoodDropTimeTableF = 35,
  upgrade_tip1 = 40,
  upgrade_tip2 = 80,
  upgrade_workDuration = 60,
  upgrade_walkSpeed_hero = 50,
  upgrade_walkSpeed_cleaner = 40,
  upgrade_tapUpgrade = 45,
  upgrade_fryer = 45,
  upgrade_room1_bbq = 30,
  upgrade_room1_garden = 30,
  upgrade_room4_workBench = 50,
  upgrade_room4_quiche = 40,
  upgrade_room4_soupStand = 40,
  upgrade_room5_dessertTable = 45,
  upgrade_room6_lamp = 50,
}
