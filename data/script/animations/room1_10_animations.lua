animationsDesc = animationsDesc or {}
animationsDesc[1] = animationsDesc[1] or {}
animationsDesc[1].actors = {
  "wrenna",
  "lucan",
  "ottilie",
  "mirabel",
  "liesl",
  "odessa",
  "anselm",
}
animationsDesc[1].class = "TasksAnimation"
animationsDesc[1].id = "preShift"
animationsDesc[1].idx = 1
animationsDesc[1].list = animationsDesc[1].list or {}
animationsDesc[1].list[1] = {
  class = "StartStoryTask",
}
animationsDesc[1].list[2] = {
  class = "Task",
  comment = "Morning of the tenth day",
}
animationsDesc[1].list[3] = {
  class = "Task",
  comment = "Mirabel arrives with an armful of folders",
}
animationsDesc[1].list[4] = {
  class = "Task",
  comment = "Odessa has come to help at the stand",
}
animationsDesc[1].list[5] = {
  class = "Task",
  comment = "Ottilie and Liesl play by the fence",
}
animationsDesc[1].list[6] = {
  class = "Task",
  comment = "Mirabel drops the folders into Wrenna's arms",
}
animationsDesc[1].list[7] = {
  actor = "mirabel",
  class = "EmotionTask",
  emotion = "givefolders",
}
animationsDesc[1].list[8] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "down-folders",
}
animationsDesc[1].list[9] = {
  actor = "mirabel",
  class = "MessageTask",
  textId = "EP1_D10_DAY_START1",
}
animationsDesc[1].list[10] = {
  actor = "mirabel",
  class = "MessageTask",
  textId = "EP1_D10_DAY_START2",
}
animationsDesc[1].list[11] = {
  actor = "mirabel",
  class = "EmotionTask",
  emotion = "neutral",
}
animationsDesc[1].list[12] = {
  actor = "mirabel",
  class = "MessageTask",
  textId = "EP1_D10_DAY_START3",
}
animationsDesc[1].list[13] = {
  actor = "mirabel",
  class = "EmotionTask",
  emotion = "stern",
}
animationsDesc[1].list[14] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "confused-folders",
}
animationsDesc[1].list[15] = {
  actor = "mirabel",
  class = "MessageTask",
  textId = "EP1_D10_DAY_START4",
}
animationsDesc[1].list[16] = {
  actor = "odessa",
  class = "EmotionTask",
  emotion = "sigh",
}
animationsDesc[1].list[17] = {
  actor = "odessa",
  class = "EmotionTask",
  emotion = "mock",
}
animationsDesc[1].list[18] = {
  actor = "odessa",
  class = "MessageTask",
  textId = "EP1_D10_DAY_START5",
}
animationsDesc[1].list[19] = {
  actor = "mirabel",
  class = "EmotionTask",
  emotion = "explain",
}
animationsDesc[1].list[20] = {
  actor = "mirabel",
  class = "MessageTask",
  textId = "EP1_D10_DAY_START6",
}
animationsDesc[1].list[21] = {
  actor = "mirabel",
  class = "PositionTask",
  position = { x=-150, y=330, },
}
animationsDesc[1].list[22] = {
  actor = "odessa",
  class = "PositionTask",
  position = { x=1300, y=900, },
}
animationsDesc[1].list[23] = {
  actor = "wrenna",
  class = "PositionTask",
  position = { x=1011, y=952, },
}
animationsDesc[1].list[24] = {
  actor = "ottilie",
  class = "PositionTask",
  position = { x=300, y=700, },
}
animationsDesc[1].list[25] = {
  actor = "liesl",
  class = "PositionTask",
  position = { x=380, y=700, },
}
animationsDesc[1].list[26] = {
  actor = "anselm",
  class = "PositionTask",
  position = { x=-150, y=780, },
}
animationsDesc[1].list[27] = {
  actor = "lucan",
  class = "PositionTask",
  position = { x=-190, y=800, },
}
animationsDesc[1].list[28] = {
  class = "FadeScreenTask",
  fadeOut = 1500,
}
animationsDesc[1].list[29] = {
  actor = "mirabel",
  class = "WalkToTask",
  directionOnFinish = "right",
  playDefaultOnFinish = true,
  target = { x=860, y=900, },
}
animationsDesc[1].list[30] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[1].list[31] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D10_DAY_START7",
}
animationsDesc[1].list[32] = {
  actor = "mirabel",
  class = "EmotionTask",
  emotion = "smile",
}
animationsDesc[1].list[33] = {
  class = "EndStoryTask",
}
animationsDesc[1].list[34] = {
  actor = "mirabel",
  class = "WalkToTask",
  target = { x=-150, y=330, },
}
animationsDesc[1].list[35] = {
  actor = "wrenna",
  class = "EmotionTask",
}
animationsDesc[1].list[36] = {
  actor = "odessa",
  class = "EmotionTask",
}
animationsDesc[1].tree = {
  21,
  22,
  23,
  24,
  25,
  26,
  27,
  28,
  1,
  2,
  3,
  29,
  4,
  5,
  6,
  7,
  8,
  9,
  10,
  11,
  12,
  13,
  14,
  15,
  16,
  17,
  18,
  19,
  20,
  30,
  31,
  32,
  33,
  {
    { 34, },
    { 35, },
    { 36, },
  },
}
animationsDesc[2] = animationsDesc[2] or {}
animationsDesc[2].actors = {
  "wrenna",
  "oriel",
  "anselm",
  "odessa",
  "liesl",
  "lucan",
  "{baseAnimation=\"customer-senior\",defaultSection=\"customer-senior\",gender=\"male\",name=\"senior01\"}",
  "ottilie",
  "door",
  "tobiah",
}
animationsDesc[2].class = "TasksAnimation"
animationsDesc[2].id = "postShift"
animationsDesc[2].idx = 2
animationsDesc[2].list = animationsDesc[2].list or {}
animationsDesc[2].list[1] = {
  class = "StartStoryTask",
}
animationsDesc[2].list[2] = {
  class = "Task",
  comment = "The last customer of the day is an old gentleman with a cane",
}
animationsDesc[2].list[3] = {
  class = "Task",
  comment = "Liesl and Ottilie hide behind the flower buckets",
}
animationsDesc[2].list[4] = {
  class = "Task",
  comment = "They giggle",
}
animationsDesc[2].list[5] = {
  class = "Task",
  comment = "He sets down his empty plate",
}
animationsDesc[2].list[6] = {
  actor = "liesl",
  class = "EmotionTask",
  emotion = "hide",
}
animationsDesc[2].list[7] = {
  actor = "ottilie",
  class = "EmotionTask",
  emotion = "hide",
}
animationsDesc[2].list[8] = {
  class = "Task",
  comment = "He turns to Wrenna",
}
animationsDesc[2].list[9] = {
  actor = "senior01",
  class = "MessageTask",
  textId = "EP1_D10_DAY_END1",
}
animationsDesc[2].list[10] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D10_DAY_END2",
}
animationsDesc[2].list[11] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "determined",
}
animationsDesc[2].list[12] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D10_DAY_END3",
}
animationsDesc[2].list[13] = {
  class = "Task",
  comment = "Tobiah staggers in, covered in paint",
}
animationsDesc[2].list[14] = {
  actor = "tobiah",
  class = "EmotionTask",
  emotion = "sweat",
}
animationsDesc[2].list[15] = {
  class = "Task",
  comment = "Wrenna hands him a lemonade",
}
animationsDesc[2].list[16] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "handdrink",
}
animationsDesc[2].list[17] = {
  class = "Task",
  duration = 1000,
}
animationsDesc[2].list[18] = {
  actor = "tobiah",
  class = "EmotionTask",
  emotion = "neutral",
}
animationsDesc[2].list[19] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "sweet",
}
animationsDesc[2].list[20] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D10_DAY_END4",
}
animationsDesc[2].list[21] = {
  actor = "tobiah",
  class = "EmotionTask",
  emotion = "explain",
}
animationsDesc[2].list[22] = {
  actor = "senior01",
  class = "PositionTask",
  position = { x=860, y=760, },
}
animationsDesc[2].list[23] = {
  actor = "tobiah",
  class = "PositionTask",
  position = { x=2100, y=420, },
}
animationsDesc[2].list[24] = {
  actor = "liesl",
  class = "PositionTask",
  position = { x=1500, y=1100, },
}
animationsDesc[2].list[25] = {
  actor = "ottilie",
  class = "PositionTask",
  position = { x=1580, y=1110, },
}
animationsDesc[2].list[26] = {
  actor = "wrenna",
  class = "PositionTask",
  position = { x=1011, y=952, },
}
animationsDesc[2].list[27] = {
  actor = "wrenna",
  class = "WalkToTask",
  directionOnFinish = "left",
  playDefaultOnFinish = true,
  target = { x=1000, y=860, },
}
animationsDesc[2].list[28] = {
  actor = "senior01",
  class = "WalkToTask",
  target = { x=-200, y=715, },
}
animationsDesc[2].list[29] = {
  actor = "tobiah",
  class = "WalkToTask",
  directionOnFinish = "left",
  playDefaultOnFinish = true,
  target = { x=1200, y=860, },
}
animationsDesc[2].list[30] = {
  actor = "tobiah",
  class = "MessageTask",
  textId = "EP1_D10_DAY_END5",
}
animationsDesc[2].list[31] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "surprised",
}
animationsDesc[2].list[32] = {
  class = "Task",
  duration = 500,
}
animationsDesc[2].list[33] = {
  class = "FadeScreenTask",
  fadeIn = 1000,
  wait = true,
}
animationsDesc[2].list[34] = {
  class = "EndStoryTask",
  taskEnabled = false,
}
animationsDesc[2].list[35] = {
  class = "TriggerTask",
  trigger = "nextLevel",
}
animationsDesc[2].tree = {
  22,
  23,
  24,
  25,
  26,
  1,
  2,
  3,
  4,
  {
    { 5, 6, 7, },
    { 27, },
  },
  8,
  9,
  10,
  11,
  12,
  {
    { 28, },
    { 13, 29, },
  },
  14,
  15,
  16,
  17,
  18,
  19,
  20,
  21,
  30,
  31,
  32,
  33,
  34,
  35,
}
animationsDesc[3038] = animationsDesc[3038] or {}
animationsDesc[3038].actors = animationsDesc[3038].actors or {}
animationsDesc[3038].class = "TasksAnimation"
animationsDesc[3038].id = "initScene"
animationsDesc[3038].idx = 3038
animationsDesc[3038].list = animationsDesc[3038].list or {}
animationsDesc[3038].list[3] = {
  actor = "accidentfree",
  appearanceId = "days",
  appearanceValue = "1",
  class = "SetAppearanceTask",
}
animationsDesc[3038].tree = { 3, }
