-- A story level in the family's living room, the morning of the sixth day: the brother makes amends, and the rival books a table. No music, no customers; its one
-- sequence ends with "nextLevel".
doRoomFiles("room6")

levelDesc.musicMood = "-"
levelDesc.isGamePlayLevel = false
levelDesc.autoStartShift = false
levelDesc.viewPos = { x = 3087, y = 3630 }
