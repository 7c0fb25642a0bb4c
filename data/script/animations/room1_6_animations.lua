animationsDesc = animationsDesc or {}
animationsDesc[1] = animationsDesc[1] or {}
animationsDesc[1].actors = {
  "wrenna",
  "oriel",
  "anselm",
  "odessa",
  "liesl",
  "rabbit",
  "rabbithousedoor",
}
animationsDesc[1].class = "TasksAnimation"
animationsDesc[1].id = "postShift"
animationsDesc[1].idx = 1
animationsDesc[1].list = animationsDesc[1].list or {}
animationsDesc[1].list[1] = {
  class = "StartStoryTask",
}
animationsDesc[1].list[2] = {
  class = "Task",
  comment = "After closing: Anselm and Wrenna stack the chairs",
}
animationsDesc[1].list[3] = {
  class = "Task",
  comment = "The rabbit sniffs around its hutch",
}
animationsDesc[1].list[4] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "neutral",
}
animationsDesc[1].list[5] = {
  actor = "anselm",
  class = "EmotionTask",
  emotion = "sorry-explain",
}
animationsDesc[1].list[6] = {
  actor = "anselm",
  class = "MessageTask",
  textId = "EP1_D06_DAY_END1",
}
animationsDesc[1].list[7] = {
  actor = "anselm",
  class = "EmotionTask",
  emotion = "sad",
}
animationsDesc[1].list[8] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D06_DAY_END2",
}
animationsDesc[1].list[9] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "sad",
}
animationsDesc[1].list[10] = {
  actor = "anselm",
  class = "EmotionTask",
  emotion = "funnyface",
}
animationsDesc[1].list[11] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D06_DAY_END3",
}
animationsDesc[1].list[12] = {
  actor = "anselm",
  class = "EmotionTask",
  emotion = "shrug",
}
animationsDesc[1].list[13] = {
  actor = "anselm",
  class = "MessageTask",
  textId = "EP1_D06_DAY_END4",
}
animationsDesc[1].list[14] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "unsure",
}
animationsDesc[1].list[15] = {
  actor = "anselm",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[1].list[16] = {
  actor = "anselm",
  class = "MessageTask",
  textId = "EP1_D06_DAY_END5",
}
animationsDesc[1].list[17] = {
  class = "Task",
  comment = "Odessa comes round the corner with a carrot",
}
animationsDesc[1].list[18] = {
  class = "Task",
  comment = "Liesl runs after her",
}
animationsDesc[1].list[19] = {
  class = "Task",
  comment = "The rabbit hops out of its hutch",
}
animationsDesc[1].list[20] = {
  actor = "liesl",
  class = "EmotionTask",
  emotion = "laugh",
}
animationsDesc[1].list[21] = {
  actor = "anselm",
  class = "PositionTask",
  position = { x=820, y=900, },
}
animationsDesc[1].list[22] = {
  actor = "wrenna",
  class = "PositionTask",
  position = { x=1011, y=952, },
}
animationsDesc[1].list[23] = {
  actor = "odessa",
  class = "PositionTask",
  position = { x=-150, y=330, },
}
animationsDesc[1].list[24] = {
  actor = "liesl",
  class = "PositionTask",
  position = { x=-180, y=780, },
}
animationsDesc[1].list[25] = {
  actor = "rabbit",
  class = "PositionTask",
  position = { x=190, y=700, },
}
animationsDesc[1].list[26] = {
  actor = "rabbit",
  class = "VisibleTask",
  visible = true,
}
animationsDesc[1].list[27] = {
  actor = "odessa",
  class = "WalkToTask",
  directionOnFinish = "left",
  playDefaultOnFinish = true,
  target = { x=700, y=760, },
}
animationsDesc[1].list[28] = {
  class = "Task",
  duration = 500,
}
animationsDesc[1].list[29] = {
  actor = "liesl",
  class = "WalkToTask",
  directionOnFinish = "left",
  playDefaultOnFinish = true,
  target = { x=560, y=800, },
}
animationsDesc[1].list[30] = {
  actor = "rabbit",
  class = "WalkToTask",
  newAnimationWalkSpeed = 200,
  target = { x=420, y=780, },
}
animationsDesc[1].list[31] = {
  actor = "odessa",
  class = "EmotionTask",
  emotion = "mock",
}
animationsDesc[1].list[32] = {
  actor = "odessa",
  class = "MessageTask",
  textId = "EP1_D06_DAY_END6",
}
animationsDesc[1].list[33] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[1].list[34] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D06_DAY_END7",
}
animationsDesc[1].list[35] = {
  actor = "anselm",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[1].list[36] = {
  class = "Task",
  duration = 500,
}
animationsDesc[1].list[37] = {
  class = "EndStoryTask",
}
animationsDesc[1].list[38] = {
  actor = "wrenna",
  class = "EmotionTask",
}
animationsDesc[1].list[39] = {
  actor = "anselm",
  class = "EmotionTask",
}
animationsDesc[1].list[40] = {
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
  1,
  2,
  3,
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
  {
    { 27, },
    { 28, 18, 29, },
    { 19, 30, },
  },
  20,
  31,
  32,
  33,
  34,
  35,
  36,
  37,
  {
    { 38, },
    { 39, },
    { 40, },
  },
}
animationsDesc[56218] = animationsDesc[56218] or {}
animationsDesc[56218].actors = {
  "wrenna",
  "tobiah",
  "{traits=\"mirabel\", name=\"mirabel\"}",
  "{traits=\"socialite\", name=\"mirabel2\", gender=\"female\"}",
  "{traits=\"yuppie\", name=\"mirabel3\", gender=\"female\"}",
}
animationsDesc[56218].class = "TasksAnimation"
animationsDesc[56218].id = "preShift"
animationsDesc[56218].idx = 56218
animationsDesc[56218].list = animationsDesc[56218].list or {}
animationsDesc[56218].list[2] = {
  class = "StartStoryTask",
}
animationsDesc[56218].list[3] = {
  actor = "mirabel",
  class = "PositionTask",
  position = { x=-182, y=308, },
}
animationsDesc[56218].list[4] = {
  actor = "mirabel2",
  class = "PositionTask",
  position = { x=-182, y=308, },
}
animationsDesc[56218].list[5] = {
  actor = "mirabel3",
  class = "PositionTask",
  position = { x=-182, y=308, },
}
animationsDesc[56218].list[6] = {
  class = "EndStoryTask",
}
animationsDesc[56218].list[7] = {
  actor = "mirabel",
  class = "WalkToTask",
  playDefaultOnFinish = true,
  target = "table-a:4_chair2",
}
animationsDesc[56218].list[8] = {
  actor = "mirabel",
  chair = "table-a:4_chair2",
  class = "SitTask",
}
animationsDesc[56218].list[9] = {
  class = "Task",
  duration = 800,
}
animationsDesc[56218].list[10] = {
  actor = "mirabel2",
  class = "WalkToTask",
  playDefaultOnFinish = true,
  target = "table-a:4_chair1",
}
animationsDesc[56218].list[11] = {
  actor = "mirabel2",
  chair = "table-a:4_chair1",
  class = "SitTask",
}
animationsDesc[56218].list[12] = {
  class = "Task",
  duration = 1600,
}
animationsDesc[56218].list[13] = {
  actor = "mirabel3",
  class = "WalkToTask",
  playDefaultOnFinish = true,
  target = "table-a:4_chair3",
}
animationsDesc[56218].list[14] = {
  actor = "mirabel3",
  chair = "table-a:4_chair3",
  class = "SitTask",
}
animationsDesc[56218].list[15] = {
  class = "Task",
  duration = 1000,
}
animationsDesc[56218].list[16] = {
  class = "FadeScreenTask",
  fadeOut = 1500,
}
animationsDesc[56218].list[17] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "anxious",
}
animationsDesc[56218].list[18] = {
  actor = "wrenna",
  class = "EmotionTask",
}
animationsDesc[56218].name = "preShift"
animationsDesc[56218].tree = {
  2,
  3,
  4,
  5,
  16,
  {
    { 7, 8, },
    { 9, 17, 10, 11, },
    { 12, 13, 14, },
  },
  15,
  18,
  6,
}
