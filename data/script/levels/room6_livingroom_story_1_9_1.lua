-- A story level in the family's living room, the morning of the ninth day: the daughter wants her friend at the stand. No music, no customers; its one
-- sequence ends with "nextLevel".
doRoomFiles("room6")

levelDesc.musicMood = "-"
levelDesc.isGamePlayLevel = false
levelDesc.autoStartShift = false
levelDesc.viewPos = { x = 3087, y = 3630 }
