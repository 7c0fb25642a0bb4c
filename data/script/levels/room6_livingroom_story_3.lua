-- A story level in the family's living room, the evening of the tenth day: the living room is finished. No music, no customers; its one
-- sequence ends with "nextLevel".
doRoomFiles("room6")

levelDesc.musicMood = "-"
levelDesc.isGamePlayLevel = false
levelDesc.autoStartShift = false
levelDesc.viewPos = { x = 3087, y = 3630 }
