animationsDesc = animationsDesc or {}
animationsDesc[1] = animationsDesc[1] or {}
animationsDesc[1].actors = {
  "wrenna",
  "oriel",
  "anselm",
  "odessa",
  "liesl",
  "caspian",
  "cressida",
}
animationsDesc[1].class = "TasksAnimation"
animationsDesc[1].id = "preShift"
animationsDesc[1].idx = 1
animationsDesc[1].list = animationsDesc[1].list or {}
animationsDesc[1].list[1] = {
  actor = "caspian",
  class = "PositionTask",
  position = { x=-73, y=317, },
}
animationsDesc[1].list[2] = {
  actor = "cressida",
  class = "PositionTask",
  position = { x=-100, y=343, },
}
animationsDesc[1].list[3] = {
  actor = "liesl",
  class = "PositionTask",
  position = { x=-180, y=779, },
}
animationsDesc[1].list[4] = {
  actor = "anselm",
  class = "PositionTask",
  position = { x=-152, y=771, },
}
animationsDesc[1].list[5] = {
  actor = "wrenna",
  class = "PositionTask",
  position = { x=1435, y=1247, },
}
animationsDesc[1].list[6] = {
  actor = "story_baseballbat",
  class = "VisibleTask",
}
animationsDesc[1].list[7] = {
  actor = "accidentfree",
  appearanceId = "days",
  appearanceValue = "1",
  class = "SetAppearanceTask",
}
animationsDesc[1].list[8] = {
  actor = "wrenna",
  animation = "work_up",
  class = "PlayAnimationTask",
  cycles = -1,
}
animationsDesc[1].list[9] = {
  class = "StartStoryTask",
}
animationsDesc[1].list[10] = {
  class = "FadeScreenTask",
  fadeOut = 1500,
}
animationsDesc[1].list[11] = {
  actor = "caspian",
  class = "WalkToTask",
  playDefaultOnFinish = true,
  target = { x=831, y=883, },
}
animationsDesc[1].list[12] = {
  class = "Task",
  duration = 300,
}
animationsDesc[1].list[13] = {
  actor = "cressida",
  class = "WalkToTask",
  playDefaultOnFinish = true,
  target = { x=667, y=847, },
}
animationsDesc[1].list[14] = {
  actor = "caspian",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[1].list[15] = {
  actor = "wrenna",
  class = "PlayDefaultAnimationTask",
}
animationsDesc[1].list[16] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "smile",
}
animationsDesc[1].list[17] = {
  actor = "caspian",
  class = "MessageTask",
  textId = "EP1_D07_DAY_START1",
}
animationsDesc[1].list[18] = {
  actor = "wrenna",
  class = "WalkToTask",
  playDefaultOnFinish = true,
  target = { x=1043, y=899, },
}
animationsDesc[1].list[19] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[1].list[20] = {
  actor = "caspian",
  class = "EmotionTask",
  emotion = "explain",
}
animationsDesc[1].list[21] = {
  actor = "caspian",
  class = "MessageTask",
  textId = "EP1_D07_DAY_START2",
}
animationsDesc[1].list[22] = {
  actor = "cressida",
  class = "EmotionTask",
  emotion = "embarassed",
}
animationsDesc[1].list[23] = {
  actor = "caspian",
  class = "EmotionTask",
  emotion = "determined",
}
animationsDesc[1].list[24] = {
  actor = "cressida",
  class = "MessageTask",
  textId = "EP1_D07_DAY_START3",
}
animationsDesc[1].list[25] = {
  actor = "caspian",
  class = "EmotionTask",
  emotion = "visualize",
}
animationsDesc[1].list[26] = {
  actor = "caspian",
  class = "MessageTask",
  textId = "EP1_D07_DAY_START4",
}
animationsDesc[1].list[27] = {
  actor = "caspian",
  class = "MessageTask",
  textId = "EP1_D07_DAY_START5",
}
animationsDesc[1].list[28] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "laugh",
}
animationsDesc[1].list[29] = {
  actor = "cressida",
  class = "EmotionTask",
  emotion = "idle",
}
animationsDesc[1].list[30] = {
  actor = "caspian",
  class = "EmotionTask",
  emotion = "idle",
}
animationsDesc[1].list[31] = {
  actor = "caspian",
  class = "MessageTask",
  textId = "EP1_D07_DAY_START6",
}
animationsDesc[1].list[32] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "confused",
}
animationsDesc[1].list[33] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D07_DAY_START7",
}
animationsDesc[1].list[34] = {
  actor = "caspian",
  class = "EmotionTask",
  emotion = "determined",
}
animationsDesc[1].list[35] = {
  actor = "caspian",
  class = "MessageTask",
  textId = "EP1_D07_DAY_START8",
}
animationsDesc[1].list[36] = {
  actor = "cressida",
  class = "EmotionTask",
  emotion = "rolleyes",
}
animationsDesc[1].list[37] = {
  actor = "cressida",
  class = "MessageTask",
  textId = "EP1_D07_DAY_START9",
}
animationsDesc[1].list[38] = {
  actor = "cressida",
  class = "EmotionTask",
  emotion = "explain",
}
animationsDesc[1].list[39] = {
  actor = "caspian",
  class = "EmotionTask",
  emotion = "explain",
}
animationsDesc[1].list[40] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "think",
}
animationsDesc[1].list[41] = {
  actor = "caspian",
  class = "MessageTask",
  textId = "EP1_D07_DAY_START10",
}
animationsDesc[1].list[42] = {
  actor = "caspian",
  class = "WalkToTask",
  playDefaultOnFinish = true,
  target = { x=1448, y=1107, },
}
animationsDesc[1].list[43] = {
  class = "Task",
  duration = 200,
}
animationsDesc[1].list[44] = {
  actor = "caspian",
  animation = "tryfood",
  class = "PlayAnimationTask",
  cycles = 2,
  frameTime = 250,
  wait = true,
}
animationsDesc[1].list[45] = {
  actor = "caspian",
  class = "PlayDefaultAnimationTask",
}
animationsDesc[1].list[46] = {
  actor = "caspian",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[1].list[47] = {
  class = "Task",
  duration = 1500,
}
animationsDesc[1].list[48] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[1].list[49] = {
  actor = "caspian",
  class = "MessageTask",
  textId = "EP1_D07_DAY_START11",
}
animationsDesc[1].list[50] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "laugh",
}
animationsDesc[1].list[51] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D07_DAY_START12",
}
animationsDesc[1].list[52] = {
  class = "Task",
  duration = 1500,
}
animationsDesc[1].list[53] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[1].list[54] = {
  actor = "caspian",
  class = "EmotionTask",
  emotion = "teach",
}
animationsDesc[1].list[55] = {
  actor = "cressida",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[1].list[56] = {
  actor = "caspian",
  class = "MessageTask",
  textId = "EP1_D07_DAY_START13",
}
animationsDesc[1].list[57] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "confused2",
}
animationsDesc[1].list[58] = {
  class = "EndStoryTask",
}
animationsDesc[1].list[59] = {
  actor = "wrenna",
  class = "EmotionTask",
}
animationsDesc[1].list[60] = {
  actor = "caspian",
  class = "WalkToTask",
  playDefaultOnFinish = true,
  target = { x=-104, y=329, },
}
animationsDesc[1].list[61] = {
  class = "Task",
  duration = 1320,
}
animationsDesc[1].list[62] = {
  actor = "cressida",
  class = "WalkToTask",
  playDefaultOnFinish = true,
  target = { x=-100, y=329, },
}
animationsDesc[1].tree = {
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
  {
    { 11, },
    { 12, 13, },
  },
  14,
  15,
  16,
  17,
  {
    { 18, 19, },
    { 20, 21, 22, 23, 24, },
  },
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
  37,
  38,
  39,
  40,
  41,
  42,
  43,
  {
    { 44, 45, 46, },
    { 47, 48, 49, },
  },
  50,
  51,
  {
    {},
    { 52, 53, },
    { 54, 55, 56, },
    { 57, },
  },
  {
    { 58, },
    { 59, },
    { 60, },
    { 61, 62, },
  },
}
animationsDesc[2] = animationsDesc[2] or {}
animationsDesc[2].actors = {
  "wrenna",
  "matthias",
  "anselm",
  "oriel",
  "liesl",
}
animationsDesc[2].class = "TasksAnimation"
animationsDesc[2].id = "postShift"
animationsDesc[2].idx = 2
animationsDesc[2].list = animationsDesc[2].list or {}
animationsDesc[2].list[1] = {
  class = "StartStoryTask",
}
animationsDesc[2].list[2] = {
  actor = "matthias",
  appearanceId = "carry",
  appearanceValue = "carry",
  class = "SetAppearanceTask",
}
animationsDesc[2].list[3] = {
  actor = "liesl",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[2].list[4] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "reach",
}
animationsDesc[2].list[5] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "reach-confused",
}
animationsDesc[2].list[6] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "laugh",
}
animationsDesc[2].list[7] = {
  actor = "oriel",
  class = "EmotionTask",
  emotion = "reach",
}
animationsDesc[2].list[8] = {
  actor = "liesl",
  appearanceId = "run",
  appearanceValue = "run",
  class = "SetAppearanceTask",
}
animationsDesc[2].list[9] = {
  actor = "oriel",
  animation = "pickup-liesl",
  class = "PlayAnimationTask",
  cycles = 1,
  wait = true,
}
animationsDesc[2].list[10] = {
  actor = "oriel",
  class = "WalkToTask",
  target = { x=731, y=577, },
}
animationsDesc[2].list[11] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D07_DAY_END1",
}
animationsDesc[2].list[12] = {
  actor = "wrenna",
  class = "WalkToTask",
  directionOnFinish = "right",
  playDefaultOnFinish = true,
  target = { x=1099, y=553, },
}
animationsDesc[2].list[13] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "sweet",
}
animationsDesc[2].list[14] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D07_DAY_END2",
}
animationsDesc[2].list[15] = {
  actor = "liesl",
  class = "VisibleTask",
  visible = true,
}
animationsDesc[2].list[16] = {
  actor = "oriel",
  class = "EmotionTask",
  emotion = "notamused",
}
animationsDesc[2].list[17] = {
  actor = "oriel",
  class = "MessageTask",
  textId = "EP1_D07_DAY_END3",
}
animationsDesc[2].list[18] = {
  actor = "oriel",
  class = "EmotionTask",
  emotion = "arrogant",
}
animationsDesc[2].list[19] = {
  actor = "oriel",
  class = "MessageTask",
  textId = "EP1_D07_DAY_END4",
}
animationsDesc[2].list[20] = {
  actor = "matthias",
  appearanceId = "balls",
  appearanceValue = "balls",
  class = "SetAppearanceTask",
}
animationsDesc[2].list[21] = {
  actor = "oriel",
  class = "PositionTask",
  position = { x=-150, y=330, },
}
animationsDesc[2].list[22] = {
  actor = "matthias",
  class = "PositionTask",
  position = { x=-180, y=350, },
}
animationsDesc[2].list[23] = {
  actor = "liesl",
  class = "PositionTask",
  position = { x=1000, y=640, },
}
animationsDesc[2].list[24] = {
  actor = "anselm",
  class = "PositionTask",
  position = { x=1300, y=900, },
}
animationsDesc[2].list[25] = {
  actor = "wrenna",
  class = "PositionTask",
  position = { x=1011, y=952, },
}
animationsDesc[2].list[26] = {
  actor = "oriel",
  class = "WalkToTask",
  playDefaultOnFinish = true,
  target = { x=860, y=620, },
}
animationsDesc[2].list[27] = {
  class = "Task",
  duration = 500,
}
animationsDesc[2].list[28] = {
  actor = "matthias",
  class = "WalkToTask",
  directionOnFinish = "right",
  playDefaultOnFinish = true,
  target = { x=700, y=700, },
}
animationsDesc[2].list[29] = {
  actor = "liesl",
  class = "VisibleTask",
}
animationsDesc[2].list[30] = {
  actor = "matthias",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[2].list[31] = {
  actor = "matthias",
  class = "MessageTask",
  textId = "EP1_D07_DAY_END5",
}
animationsDesc[2].list[32] = {
  actor = "anselm",
  class = "WalkToTask",
  directionOnFinish = "left",
  playDefaultOnFinish = true,
  target = { x=1150, y=700, },
}
animationsDesc[2].list[33] = {
  actor = "anselm",
  class = "EmotionTask",
  emotion = "shrug",
}
animationsDesc[2].list[34] = {
  actor = "anselm",
  class = "MessageTask",
  textId = "EP1_D07_DAY_END6",
}
animationsDesc[2].list[35] = {
  actor = "oriel",
  class = "EmotionTask",
  emotion = "rolleyes",
}
animationsDesc[2].list[36] = {
  class = "Task",
  duration = 500,
}
animationsDesc[2].list[37] = {
  class = "EndStoryTask",
}
animationsDesc[2].list[38] = {
  actor = "wrenna",
  class = "EmotionTask",
}
animationsDesc[2].list[39] = {
  actor = "anselm",
  class = "EmotionTask",
}
animationsDesc[2].tree = {
  21,
  22,
  23,
  24,
  25,
  1,
  {
    { 26, },
    { 27, 28, },
  },
  2,
  3,
  4,
  5,
  6,
  7,
  8,
  9,
  29,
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
  34,
  35,
  36,
  37,
  38,
  39,
}
animationsDesc[1386] = animationsDesc[1386] or {}
animationsDesc[1386].actors = animationsDesc[1386].actors or {}
animationsDesc[1386].class = "TasksAnimation"
animationsDesc[1386].id = "initScene"
animationsDesc[1386].idx = 1386
animationsDesc[1386].list = animationsDesc[1386].list or {}
animationsDesc[1386].list[3] = {
  actor = "accidentfree",
  appearanceId = "days",
  appearanceValue = "1",
  class = "SetAppearanceTask",
}
animationsDesc[1386].tree = { 3, }
