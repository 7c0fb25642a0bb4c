-- The game's opening scene in the family's living room, ahead of the first shift. A story
-- level: no music, no customers; its opening sequence ends with "nextLevel".
doRoomFiles("room6")

levelDesc.musicMood = "-"
levelDesc.isGamePlayLevel = false
levelDesc.autoStartShift = false
levelDesc.viewPos = { x = 3087, y = 3630 }
