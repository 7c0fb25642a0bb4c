-- A story level in the family's living room, the evening after the fourth day: the first coins in the jar, the first repairs. No music, no customers; its one
-- sequence ends with "nextLevel".
doRoomFiles("room6")

levelDesc.musicMood = "-"
levelDesc.isGamePlayLevel = false
levelDesc.autoStartShift = false
levelDesc.viewPos = { x = 3087, y = 3630 }
