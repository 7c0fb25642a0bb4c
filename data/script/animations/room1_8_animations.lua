animationsDesc = animationsDesc or {}
animationsDesc[1] = animationsDesc[1] or {}
animationsDesc[1].actors = {
  "wrenna",
  "oriel",
  "anselm",
  "odessa",
  "liesl",
  "scout1",
  "scout2",
  "scout3",
  "ulric",
  "hesper",
}
animationsDesc[1].class = "TasksAnimation"
animationsDesc[1].id = "preShift"
animationsDesc[1].idx = 1
animationsDesc[1].list = animationsDesc[1].list or {}
animationsDesc[1].list[1] = {
  class = "StartStoryTask",
}
animationsDesc[1].list[2] = {
  actor = "scout1",
  class = "WalkToTask",
  directionOnFinish = "down",
  newAnimationWalkSpeed = 500,
  playDefaultOnFinish = true,
  target = { x=690, y=330, },
}
animationsDesc[1].list[3] = {
  actor = "scout2",
  class = "WalkToTask",
  directionOnFinish = "down",
  newAnimationWalkSpeed = 500,
  playDefaultOnFinish = true,
  target = { x=690, y=330, },
}
animationsDesc[1].list[4] = {
  actor = "scout3",
  class = "WalkToTask",
  directionOnFinish = "down",
  newAnimationWalkSpeed = 500,
  playDefaultOnFinish = true,
  target = { x=690, y=330, },
}
animationsDesc[1].list[5] = {
  actor = "hesper",
  class = "WalkToTask",
  directionOnFinish = "down",
  newAnimationWalkSpeed = 700,
  playDefaultOnFinish = true,
  target = { x=690, y=330, },
}
animationsDesc[1].list[6] = {
  actor = "ulric",
  class = "WalkToTask",
  directionOnFinish = "down",
  newAnimationWalkSpeed = 500,
  playDefaultOnFinish = true,
  target = { x=690, y=850, },
}
animationsDesc[1].list[7] = {
  actor = "scout1",
  class = "WalkToTask",
  directionOnFinish = "down",
  newAnimationWalkSpeed = 500,
  playDefaultOnFinish = true,
  target = { x=690, y=850, },
}
animationsDesc[1].list[8] = {
  actor = "scout2",
  class = "WalkToTask",
  directionOnFinish = "down",
  newAnimationWalkSpeed = 500,
  playDefaultOnFinish = true,
  target = { x=690, y=850, },
}
animationsDesc[1].list[9] = {
  actor = "ulric",
  class = "MessageTask",
  duration = 2000,
  needsClick = false,
  textId = "EP1_D08_DAY_START1",
}
animationsDesc[1].list[10] = {
  class = "Task",
  comment = "The scouts line up in front of the stand",
}
animationsDesc[1].list[11] = {
  actor = "anselm",
  class = "PositionTask",
  position = { x=-100, y=329, },
}
animationsDesc[1].list[12] = {
  class = "Task",
  comment = "Anselm peeks round the corner",
}
animationsDesc[1].list[13] = {
  actor = "scout1",
  class = "EmotionTask",
  emotion = "salute",
}
animationsDesc[1].list[14] = {
  actor = "scout1",
  class = "PositionTask",
  position = { x=2100, y=330, },
}
animationsDesc[1].list[15] = {
  actor = "scout2",
  class = "PositionTask",
  position = { x=2130, y=340, },
}
animationsDesc[1].list[16] = {
  actor = "scout3",
  class = "PositionTask",
  position = { x=2160, y=350, },
}
animationsDesc[1].list[17] = {
  actor = "hesper",
  class = "PositionTask",
  position = { x=2190, y=360, },
}
animationsDesc[1].list[18] = {
  actor = "ulric",
  class = "PositionTask",
  position = { x=2220, y=370, },
}
animationsDesc[1].list[19] = {
  actor = "wrenna",
  class = "PositionTask",
  position = { x=1011, y=952, },
}
animationsDesc[1].list[20] = {
  class = "FadeScreenTask",
  fadeOut = 1500,
}
animationsDesc[1].list[21] = {
  class = "Task",
  duration = 600,
}
animationsDesc[1].list[22] = {
  class = "Task",
  duration = 1200,
}
animationsDesc[1].list[23] = {
  class = "Task",
  duration = 1800,
}
animationsDesc[1].list[24] = {
  class = "Task",
  duration = 2400,
}
animationsDesc[1].list[25] = {
  actor = "wrenna",
  class = "WalkToTask",
  directionOnFinish = "left",
  playDefaultOnFinish = true,
  target = { x=900, y=880, },
}
animationsDesc[1].list[26] = {
  actor = "ulric",
  class = "EmotionTask",
  emotion = "proud",
}
animationsDesc[1].list[27] = {
  actor = "ulric",
  class = "MessageTask",
  textId = "EP1_D08_DAY_START2",
}
animationsDesc[1].list[28] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "confused",
}
animationsDesc[1].list[29] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D08_DAY_START3",
}
animationsDesc[1].list[30] = {
  actor = "ulric",
  class = "EmotionTask",
  emotion = "shout",
}
animationsDesc[1].list[31] = {
  actor = "ulric",
  class = "MessageTask",
  textId = "EP1_D08_DAY_START4",
}
animationsDesc[1].list[32] = {
  actor = "hesper",
  class = "EmotionTask",
  emotion = "moody",
}
animationsDesc[1].list[33] = {
  actor = "hesper",
  class = "MessageTask",
  textId = "EP1_D08_DAY_START5",
}
animationsDesc[1].list[34] = {
  actor = "ulric",
  class = "EmotionTask",
  emotion = "shout",
}
animationsDesc[1].list[35] = {
  actor = "ulric",
  class = "MessageTask",
  textId = "EP1_D08_DAY_START6",
}
animationsDesc[1].list[36] = {
  class = "EndStoryTask",
}
animationsDesc[1].list[37] = {
  actor = "scout1",
  class = "WalkToTask",
  playDefaultOnFinish = true,
  target = "table-a:4_chair1",
}
animationsDesc[1].list[38] = {
  actor = "scout1",
  chair = "table-a:4_chair1",
  class = "SitTask",
}
animationsDesc[1].list[39] = {
  class = "Task",
  duration = 300,
}
animationsDesc[1].list[40] = {
  actor = "scout2",
  class = "WalkToTask",
  playDefaultOnFinish = true,
  target = "table-a:4_chair2",
}
animationsDesc[1].list[41] = {
  actor = "scout2",
  chair = "table-a:4_chair2",
  class = "SitTask",
}
animationsDesc[1].list[42] = {
  class = "Task",
  duration = 600,
}
animationsDesc[1].list[43] = {
  actor = "scout3",
  class = "WalkToTask",
  playDefaultOnFinish = true,
  target = "table-a:4_chair3",
}
animationsDesc[1].list[44] = {
  actor = "scout3",
  chair = "table-a:4_chair3",
  class = "SitTask",
}
animationsDesc[1].list[45] = {
  class = "Task",
  duration = 900,
}
animationsDesc[1].list[46] = {
  actor = "hesper",
  class = "WalkToTask",
  playDefaultOnFinish = true,
  target = "table-a:4_chair4",
}
animationsDesc[1].list[47] = {
  actor = "hesper",
  chair = "table-a:4_chair4",
  class = "SitTask",
}
animationsDesc[1].list[48] = {
  actor = "ulric",
  class = "WalkToTask",
  directionOnFinish = "up",
  playDefaultOnFinish = true,
  target = { x=560, y=1000, },
}
animationsDesc[1].list[49] = {
  actor = "wrenna",
  class = "EmotionTask",
}
animationsDesc[1].tree = {
  14,
  15,
  16,
  17,
  18,
  19,
  20,
  1,
  {
    { 6, 9, },
    { 21, 2, 7, },
    { 22, 3, 8, },
    { 23, 4, },
    { 24, 5, },
  },
  10,
  11,
  12,
  13,
  25,
  26,
  27,
  28,
  29,
  30,
  31,
  32,
  33,
  34,
  35,
  36,
  {
    { 37, 38, },
    { 39, 40, 41, },
    { 42, 43, 44, },
    { 45, 46, 47, },
    { 48, },
    { 49, },
  },
}
animationsDesc[2] = animationsDesc[2] or {}
animationsDesc[2].actors = {
  "wrenna",
  "oriel",
  "anselm",
  "odessa",
  "liesl",
  "rabbit",
  "rabbithousedoor",
  "mirabel",
  "ottilie",
}
animationsDesc[2].class = "TasksAnimation"
animationsDesc[2].id = "postShift"
animationsDesc[2].idx = 2
animationsDesc[2].list = animationsDesc[2].list or {}
animationsDesc[2].list[1] = {
  class = "StartStoryTask",
}
animationsDesc[2].list[2] = {
  class = "EndStoryTask",
}
animationsDesc[2].list[3] = {
  actor = "liesl",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[2].list[4] = {
  class = "Task",
  duration = 1000,
}
animationsDesc[2].list[5] = {
  class = "Task",
  duration = 1000,
}
animationsDesc[2].list[6] = {
  actor = "liesl",
  class = "WalkToTask",
  playDefaultOnFinish = true,
  target = { x=1173, y=555, },
}
animationsDesc[2].list[7] = {
  actor = "liesl",
  animation = "wave-left",
  class = "PlayAnimationTask",
  cycles = -1,
  frameTime = 200,
}
animationsDesc[2].list[8] = {
  actor = "liesl",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[2].list[9] = {
  class = "Task",
  comment = "Mirabel has watched the scouts from across the square",
}
animationsDesc[2].list[10] = {
  actor = "mirabel",
  class = "EmotionTask",
  emotion = "watch",
}
animationsDesc[2].list[11] = {
  actor = "mirabel",
  class = "MessageTask",
  textId = "EP1_D08_DAY_END2",
}
animationsDesc[2].list[12] = {
  actor = "mirabel",
  class = "MessageTask",
  textId = "EP1_D08_DAY_END3",
}
animationsDesc[2].list[13] = {
  class = "Task",
  comment = "Wrenna can hardly believe her ears",
}
animationsDesc[2].list[14] = {
  class = "Task",
  comment = "Ottilie tugs at her mother’s sleeve",
}
animationsDesc[2].list[15] = {
  actor = "ottilie",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[2].list[16] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[2].list[17] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D08_DAY_END4",
}
animationsDesc[2].list[18] = {
  actor = "mirabel",
  class = "EmotionTask",
  emotion = "arrogant",
}
animationsDesc[2].list[19] = {
  actor = "mirabel",
  class = "MessageTask",
  textId = "EP1_D08_DAY_END5",
}
animationsDesc[2].list[20] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "annoyed",
}
animationsDesc[2].list[21] = {
  actor = "mirabel",
  class = "MessageTask",
  textId = "EP1_D08_DAY_END6",
}
animationsDesc[2].list[22] = {
  actor = "mirabel",
  class = "MessageTask",
  textId = "EP1_D08_DAY_END7",
}
animationsDesc[2].list[23] = {
  actor = "mirabel",
  class = "PositionTask",
  position = { x=1500, y=620, },
}
animationsDesc[2].list[24] = {
  actor = "ottilie",
  class = "PositionTask",
  position = { x=1580, y=650, },
}
animationsDesc[2].list[25] = {
  actor = "wrenna",
  class = "PositionTask",
  position = { x=1011, y=952, },
}
animationsDesc[2].list[26] = {
  actor = "anselm",
  class = "PositionTask",
  position = { x=1300, y=900, },
}
animationsDesc[2].list[27] = {
  actor = "liesl",
  class = "PlayDefaultAnimationTask",
}
animationsDesc[2].list[28] = {
  actor = "ottilie",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[2].list[29] = {
  actor = "odessa",
  class = "PositionTask",
  position = { x=-150, y=330, },
}
animationsDesc[2].list[30] = {
  actor = "rabbit",
  class = "PositionTask",
  position = { x=190, y=700, },
}
animationsDesc[2].list[31] = {
  actor = "rabbit",
  class = "VisibleTask",
  visible = true,
}
animationsDesc[2].list[32] = {
  actor = "ottilie",
  class = "EmotionTask",
}
animationsDesc[2].list[33] = {
  actor = "ottilie",
  class = "MessageTask",
  textId = "EP1_D08_DAY_END1",
}
animationsDesc[2].list[34] = {
  actor = "wrenna",
  class = "WalkToTask",
  directionOnFinish = "right",
  playDefaultOnFinish = true,
  target = { x=1300, y=700, },
}
animationsDesc[2].list[35] = {
  actor = "mirabel",
  class = "WalkToTask",
  directionOnFinish = "left",
  playDefaultOnFinish = true,
  target = { x=1450, y=640, },
}
animationsDesc[2].list[36] = {
  actor = "anselm",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[2].list[37] = {
  class = "Task",
  duration = 500,
}
animationsDesc[2].list[38] = {
  actor = "mirabel",
  class = "EmotionTask",
  emotion = "stern",
}
animationsDesc[2].list[39] = {
  class = "Task",
  duration = 500,
}
animationsDesc[2].list[40] = {
  actor = "mirabel",
  class = "WalkToTask",
  target = { x=2100, y=330, },
}
animationsDesc[2].list[41] = {
  class = "Task",
  duration = 400,
}
animationsDesc[2].list[42] = {
  actor = "ottilie",
  class = "WalkToTask",
  target = { x=2100, y=350, },
}
animationsDesc[2].list[43] = {
  actor = "liesl",
  class = "PlayDefaultAnimationTask",
}
animationsDesc[2].list[44] = {
  actor = "liesl",
  class = "EmotionTask",
}
animationsDesc[2].list[45] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[2].list[46] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D08_DAY_END8",
}
animationsDesc[2].list[47] = {
  actor = "liesl",
  class = "WalkToTask",
  directionOnFinish = "left",
  playDefaultOnFinish = true,
  target = { x=420, y=760, },
}
animationsDesc[2].list[48] = {
  actor = "wrenna",
  class = "WalkToTask",
  directionOnFinish = "left",
  playDefaultOnFinish = true,
  target = { x=480, y=800, },
}
animationsDesc[2].list[49] = {
  actor = "wrenna",
  class = "EmotionTask",
}
animationsDesc[2].tree = {
  1,
  {
    { 23, },
    { 24, },
  },
  {
    { 25, },
    { 26, },
    { 6, 27, 3, 4, 7, },
    { 5, 28, },
    { 29, 30, 8, 31, 32, },
  },
  9,
  10,
  33,
  11,
  {
    { 34, },
    { 35, },
    { 36, },
    { 15, },
    { 37, 12, },
  },
  13,
  14,
  16,
  17,
  18,
  19,
  20,
  38,
  21,
  39,
  22,
  {
    { 40, },
    { 41, 42, },
    { 43, 44, },
  },
  45,
  46,
  {
    { 2, },
    { 47, },
    { 48, 49, },
  },
}
