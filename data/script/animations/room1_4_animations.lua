animationsDesc = animationsDesc or {}
animationsDesc[1] = animationsDesc[1] or {}
animationsDesc[1].actors = {
  "wrenna",
  "ashcombe",
  "starfern",
  "liesl",
}
animationsDesc[1].class = "TasksAnimation"
animationsDesc[1].id = "preShift"
animationsDesc[1].idx = 1
animationsDesc[1].list = animationsDesc[1].list or {}
animationsDesc[1].list[1] = {
  class = "StartStoryTask",
}
animationsDesc[1].list[2] = {
  actor = "starfern",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[1].list[3] = {
  actor = "starfern",
  class = "MessageTask",
  textId = "EP1_D04_DAY_start",
}
animationsDesc[1].list[4] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[1].list[5] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D04_DAY_start0",
}
animationsDesc[1].list[6] = {
  actor = "ashcombe",
  animation = "scratchnose",
  class = "PlayAnimationTask",
  cycles = 2,
  frameTime = 500,
}
animationsDesc[1].list[7] = {
  actor = "starfern",
  class = "EmotionTask",
  emotion = "care",
}
animationsDesc[1].list[8] = {
  actor = "starfern",
  class = "MessageTask",
  textId = "EP1_D04_DAY_start1",
}
animationsDesc[1].list[9] = {
  actor = "starfern",
  class = "MessageTask",
  textId = "EP1_D04_DAY_start2",
}
animationsDesc[1].list[10] = {
  actor = "starfern",
  class = "EmotionTask",
  emotion = "question",
}
animationsDesc[1].list[11] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "think",
}
animationsDesc[1].list[12] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D04_DAY_start3",
}
animationsDesc[1].list[13] = {
  actor = "starfern",
  class = "MessageTask",
  textId = "EP1_D04_DAY_start4",
}
animationsDesc[1].list[14] = {
  actor = "starfern",
  class = "EmotionTask",
  emotion = "confused",
}
animationsDesc[1].list[15] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "shrug",
}
animationsDesc[1].list[16] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D04_DAY_start5",
}
animationsDesc[1].list[17] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "explain",
}
animationsDesc[1].list[18] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D04_DAY_start6",
}
animationsDesc[1].list[19] = {
  actor = "starfern",
  class = "EmotionTask",
  emotion = "shrug",
}
animationsDesc[1].list[20] = {
  actor = "starfern",
  class = "MessageTask",
  textId = "EP1_D04_DAY_start7",
}
animationsDesc[1].list[21] = {
  actor = "starfern",
  class = "PositionTask",
  position = { x=-150, y=330, },
}
animationsDesc[1].list[22] = {
  actor = "ashcombe",
  class = "PositionTask",
  position = { x=-190, y=350, },
}
animationsDesc[1].list[23] = {
  actor = "liesl",
  class = "PositionTask",
  position = { x=-180, y=780, },
}
animationsDesc[1].list[24] = {
  actor = "wrenna",
  class = "PositionTask",
  position = { x=1011, y=952, },
}
animationsDesc[1].list[25] = {
  class = "Task",
  comment = "A mother and her toddler wander in from the park gate",
}
animationsDesc[1].list[26] = {
  class = "FadeScreenTask",
  fadeOut = 1500,
}
animationsDesc[1].list[27] = {
  actor = "starfern",
  class = "WalkToTask",
  directionOnFinish = "down",
  playDefaultOnFinish = true,
  target = { x=860, y=760, },
}
animationsDesc[1].list[28] = {
  class = "Task",
  duration = 400,
}
animationsDesc[1].list[29] = {
  actor = "ashcombe",
  class = "WalkToTask",
  directionOnFinish = "down",
  playDefaultOnFinish = true,
  target = { x=760, y=800, },
}
animationsDesc[1].list[30] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "laugh",
}
animationsDesc[1].list[31] = {
  class = "Task",
  duration = 800,
}
animationsDesc[1].list[32] = {
  class = "Task",
  comment = "Starfern steers Ashcombe to the big table",
}
animationsDesc[1].list[33] = {
  class = "EndStoryTask",
}
animationsDesc[1].list[34] = {
  actor = "starfern",
  class = "WalkToTask",
  playDefaultOnFinish = true,
  target = "table-a:4_chair1",
}
animationsDesc[1].list[35] = {
  actor = "starfern",
  chair = "table-a:4_chair1",
  class = "SitTask",
}
animationsDesc[1].list[36] = {
  class = "Task",
  duration = 300,
}
animationsDesc[1].list[37] = {
  actor = "ashcombe",
  class = "WalkToTask",
  playDefaultOnFinish = true,
  target = "table-a:4_chair2",
}
animationsDesc[1].list[38] = {
  actor = "ashcombe",
  chair = "table-a:4_chair2",
  class = "SitTask",
}
animationsDesc[1].list[39] = {
  actor = "starfern",
  class = "EmotionTask",
}
animationsDesc[1].list[40] = {
  actor = "wrenna",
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
  {
    { 27, },
    { 28, 29, },
  },
  2,
  3,
  4,
  5,
  {
    { 6, },
    { 7, 8, },
  },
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
    { 34, 35, },
    { 36, 37, 38, },
    { 39, 40, },
  },
}
animationsDesc[61034] = animationsDesc[61034] or {}
animationsDesc[61034].actors = {
  "wrenna",
  "tobiah",
}
animationsDesc[61034].class = "TasksAnimation"
animationsDesc[61034].id = "postShift"
animationsDesc[61034].idx = 61034
animationsDesc[61034].list = animationsDesc[61034].list or {}
animationsDesc[61034].list[1] = {
  class = "StartStoryTask",
}
animationsDesc[61034].list[2] = {
  class = "EndStoryTask",
}
animationsDesc[61034].list[3] = {
  class = "FadeScreenTask",
  fadeIn = 1000,
}
animationsDesc[61034].list[4] = {
  class = "TriggerTask",
  trigger = "nextLevel",
}
animationsDesc[61034].name = ""
animationsDesc[61034].tree = { 1, 3, 4, 2, }
