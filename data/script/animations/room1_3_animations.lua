animationsDesc = animationsDesc or {}
animationsDesc[1] = animationsDesc[1] or {}
animationsDesc[1].actors = {
  "wrenna",
  "oriel",
  "anselm",
  "odessa",
  "liesl_follow",
}
animationsDesc[1].class = "TasksAnimation"
animationsDesc[1].id = "preShift"
animationsDesc[1].idx = 1
animationsDesc[1].list = animationsDesc[1].list or {}
animationsDesc[1].list[1] = {
  actor = "anselm",
  class = "PositionTask",
  position = { x=2045, y=319, },
}
animationsDesc[1].list[2] = {
  actor = "wrenna",
  class = "PositionTask",
  position = { x=978, y=1248, },
}
animationsDesc[1].list[3] = {
  actor = "wrenna",
  animation = "work_up",
  class = "PlayAnimationTask",
  cycles = -1,
}
animationsDesc[1].list[4] = {
  actor = "liesl_follow",
  class = "PositionTask",
  position = { x=-172, y=786, },
}
animationsDesc[1].list[5] = {
  class = "FadeScreenTask",
  duration = 500,
  fadeOut = 500,
}
animationsDesc[1].list[6] = {
  class = "StartStoryTask",
}
animationsDesc[1].list[7] = {
  actor = "anselm",
  class = "WalkToTask",
  playDefaultOnFinish = true,
  target = { x=719, y=599, },
}
animationsDesc[1].list[8] = {
  class = "Task",
  duration = 3000,
}
animationsDesc[1].list[9] = {
  actor = "wrenna",
  class = "PlayDefaultAnimationTask",
}
animationsDesc[1].list[10] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "surprised",
}
animationsDesc[1].list[11] = {
  class = "Task",
  duration = 750,
}
animationsDesc[1].list[12] = {
  actor = "anselm",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[1].list[13] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[1].list[14] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D03_DAY_start1",
}
animationsDesc[1].list[15] = {
  actor = "wrenna",
  class = "WalkToTask",
  playDefaultOnFinish = true,
  target = { x=608, y=601, },
}
animationsDesc[1].list[16] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "hugselm",
}
animationsDesc[1].list[17] = {
  actor = "anselm",
  class = "VisibleTask",
}
animationsDesc[1].list[18] = {
  actor = "wrenna",
  class = "PositionTask",
  position = { x=641, y=599, },
}
animationsDesc[1].list[19] = {
  class = "Task",
  duration = 1200,
}
animationsDesc[1].list[20] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[1].list[21] = {
  actor = "anselm",
  class = "VisibleTask",
  visible = true,
}
animationsDesc[1].list[22] = {
  actor = "wrenna",
  class = "PositionTask",
  position = { x=562, y=601, },
}
animationsDesc[1].list[23] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D03_DAY_start2",
}
animationsDesc[1].list[24] = {
  actor = "anselm",
  class = "EmotionTask",
  emotion = "frown",
}
animationsDesc[1].list[25] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "mock",
}
animationsDesc[1].list[26] = {
  actor = "anselm",
  class = "MessageTask",
  textId = "EP1_D03_DAY_start3",
}
animationsDesc[1].list[27] = {
  actor = "anselm",
  class = "EmotionTask",
  emotion = "shrug",
}
animationsDesc[1].list[28] = {
  actor = "anselm",
  class = "MessageTask",
  textId = "EP1_D03_DAY_start4",
}
animationsDesc[1].list[29] = {
  class = "Task",
  comment = "Anselm kicks at the gravel",
}
animationsDesc[1].list[30] = {
  actor = "anselm",
  class = "EmotionTask",
  emotion = "confused",
}
animationsDesc[1].list[31] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "worried",
}
animationsDesc[1].list[32] = {
  actor = "anselm",
  class = "MessageTask",
  textId = "EP1_D03_DAY_start5",
}
animationsDesc[1].list[33] = {
  actor = "anselm",
  class = "EmotionTask",
  emotion = "rolleyes",
}
animationsDesc[1].list[34] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "worried2",
}
animationsDesc[1].list[35] = {
  actor = "anselm",
  class = "MessageTask",
  textId = "EP1_D03_DAY_start6",
}
animationsDesc[1].list[36] = {
  actor = "anselm",
  class = "EmotionTask",
  emotion = "frown",
}
animationsDesc[1].list[37] = {
  actor = "anselm",
  class = "MessageTask",
  textId = "EP1_D03_DAY_start7",
}
animationsDesc[1].list[38] = {
  actor = "anselm",
  class = "EmotionTask",
  emotion = "content",
}
animationsDesc[1].list[39] = {
  actor = "anselm",
  class = "MessageTask",
  textId = "EP1_D03_DAY_start8",
}
animationsDesc[1].list[40] = {
  actor = "anselm",
  class = "EmotionTask",
  emotion = "unhappy",
}
animationsDesc[1].list[41] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "sweet",
}
animationsDesc[1].list[42] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D03_DAY_start9",
}
animationsDesc[1].list[43] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[1].list[44] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "hugselm",
}
animationsDesc[1].list[45] = {
  actor = "anselm",
  class = "VisibleTask",
}
animationsDesc[1].list[46] = {
  actor = "wrenna",
  class = "PositionTask",
  position = { x=641, y=599, },
}
animationsDesc[1].list[47] = {
  class = "Task",
  duration = 100,
}
animationsDesc[1].list[48] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D03_DAY_start10",
}
animationsDesc[1].list[49] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[1].list[50] = {
  actor = "anselm",
  class = "VisibleTask",
  visible = true,
}
animationsDesc[1].list[51] = {
  actor = "wrenna",
  class = "PositionTask",
  position = { x=562, y=601, },
}
animationsDesc[1].list[52] = {
  class = "Task",
  comment = "Anselm wanders off towards the fence",
}
animationsDesc[1].list[53] = {
  class = "Task",
  duration = 1000,
}
animationsDesc[1].list[54] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "think",
}
animationsDesc[1].list[55] = {
  class = "Task",
  duration = 1500,
}
animationsDesc[1].list[56] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "confused",
}
animationsDesc[1].list[57] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D03_DAY_start11",
}
animationsDesc[1].list[58] = {
  actor = "anselm",
  class = "EmotionTask",
  emotion = "content",
}
animationsDesc[1].list[59] = {
  class = "Task",
  duration = 500,
}
animationsDesc[1].list[60] = {
  actor = "anselm",
  class = "WalkToTask",
  newAnimationWalkSpeed = 300,
  playDefaultOnFinish = true,
  target = { x=1348, y=538, },
}
animationsDesc[1].list[61] = {
  actor = "anselm",
  class = "EmotionTask",
  emotion = "shrug",
}
animationsDesc[1].list[62] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "confused2",
}
animationsDesc[1].list[63] = {
  actor = "anselm",
  class = "MessageTask",
  textId = "EP1_D03_DAY_start12",
}
animationsDesc[1].list[64] = {
  actor = "anselm",
  class = "EmotionTask",
}
animationsDesc[1].list[65] = {
  class = "EndStoryTask",
}
animationsDesc[1].list[66] = {
  actor = "anselm",
  class = "WalkToTask",
  playDefaultOnFinish = true,
  target = { x=1685, y=681, },
}
animationsDesc[1].list[67] = {
  actor = "wrenna",
  class = "EmotionTask",
}
animationsDesc[1].tree = {
  1,
  2,
  3,
  4,
  5,
  6,
  {
    { 7, },
    { 8, 9, 10, },
  },
  11,
  12,
  13,
  14,
  {
    {
      15,
      {
        { 16, },
        { 17, },
      },
      18,
    },
  },
  19,
  {
    { 20, },
    { 21, },
  },
  22,
  23,
  24,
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
    { 44, },
    { 45, },
  },
  46,
  47,
  48,
  {
    { 49, },
    { 50, },
    { 51, },
  },
  52,
  {
    { 53, 54, 55, 56, 57, },
    { 58, 59, 60, },
  },
  61,
  62,
  63,
  64,
  65,
  66,
  67,
}
animationsDesc[2] = animationsDesc[2] or {}
animationsDesc[2].actors = {
  "wrenna",
  "mirabel",
  "anselm",
  "odessa",
  "liesl_follow",
  "ottilie",
  "rabbit",
}
animationsDesc[2].class = "TasksAnimation"
animationsDesc[2].id = "postShift"
animationsDesc[2].idx = 2
animationsDesc[2].list = animationsDesc[2].list or {}
animationsDesc[2].list[1] = {
  class = "StartStoryTask",
}
animationsDesc[2].list[2] = {
  actor = "mirabel",
  class = "WalkToTask",
  playDefaultOnFinish = true,
  target = { x=678, y=640, },
}
animationsDesc[2].list[3] = {
  actor = "liesl_follow",
  animation = "play",
  class = "PlayAnimationTask",
  cycles = -1,
  duration = -1,
  frameTime = 200,
}
animationsDesc[2].list[4] = {
  actor = "anselm",
  class = "WalkToTask",
  playDefaultOnFinish = true,
  target = { x=988, y=962, },
}
animationsDesc[2].list[5] = {
  actor = "anselm",
  class = "EmotionTask",
  emotion = "cheer",
}
animationsDesc[2].list[6] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "crouch",
}
animationsDesc[2].list[7] = {
  actor = "liesl_follow",
  class = "WalkToTask",
  directionOnFinish = "left",
  playDefaultOnFinish = true,
  target = { x=706, y=974, },
}
animationsDesc[2].list[8] = {
  actor = "liesl_follow",
  class = "EmotionTask",
  emotion = "hide",
}
animationsDesc[2].list[9] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "care",
}
animationsDesc[2].list[10] = {
  actor = "ottilie",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[2].list[11] = {
  actor = "mirabel",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[2].list[12] = {
  actor = "mirabel",
  class = "MessageTask",
  textId = "EP1_D03_DAY_END1",
}
animationsDesc[2].list[13] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[2].list[14] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D03_DAY_END2",
}
animationsDesc[2].list[15] = {
  actor = "mirabel",
  class = "EmotionTask",
  emotion = "arrogant",
}
animationsDesc[2].list[16] = {
  actor = "mirabel",
  class = "MessageTask",
  textId = "EP1_D03_DAY_END3",
}
animationsDesc[2].list[17] = {
  actor = "ottilie",
  class = "WalkToTask",
  directionOnFinish = "up",
  playDefaultOnFinish = true,
  target = { x=1863, y=789, },
}
animationsDesc[2].list[18] = {
  actor = "liesl_follow",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[2].list[19] = {
  actor = "anselm",
  class = "EmotionTask",
  emotion = "neutral",
}
animationsDesc[2].list[20] = {
  actor = "mirabel",
  class = "PositionTask",
  position = { x=-160, y=330, },
}
animationsDesc[2].list[21] = {
  actor = "ottilie",
  class = "PositionTask",
  position = { x=-190, y=350, },
}
animationsDesc[2].list[22] = {
  actor = "anselm",
  class = "PositionTask",
  position = { x=1685, y=681, },
}
animationsDesc[2].list[23] = {
  actor = "wrenna",
  class = "PositionTask",
  position = { x=1011, y=952, },
}
animationsDesc[2].list[24] = {
  actor = "ottilie",
  class = "WalkToTask",
  playDefaultOnFinish = true,
  target = { x=745, y=700, },
}
animationsDesc[2].list[25] = {
  actor = "ottilie",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[2].list[26] = {
  class = "Task",
  duration = 800,
}
animationsDesc[2].list[27] = {
  actor = "liesl_follow",
  class = "PositionTask",
  position = { x=-150, y=780, },
}
animationsDesc[2].list[28] = {
  class = "Task",
  duration = 500,
}
animationsDesc[2].list[29] = {
  class = "Task",
  duration = 1200,
}
animationsDesc[2].list[30] = {
  actor = "anselm",
  class = "EmotionTask",
}
animationsDesc[2].list[31] = {
  actor = "wrenna",
  class = "WalkToTask",
  directionOnFinish = "left",
  playDefaultOnFinish = true,
  target = { x=760, y=980, },
}
animationsDesc[2].list[32] = {
  class = "Task",
  duration = 300,
}
animationsDesc[2].list[33] = {
  actor = "liesl_follow",
  class = "PlayDefaultAnimationTask",
}
animationsDesc[2].list[34] = {
  actor = "ottilie",
  class = "EmotionTask",
  emotion = "giggle",
}
animationsDesc[2].list[35] = {
  class = "Task",
  duration = 500,
}
animationsDesc[2].list[36] = {
  actor = "liesl_follow",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[2].list[37] = {
  actor = "wrenna",
  class = "EmotionTask",
}
animationsDesc[2].list[38] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "surprised",
}
animationsDesc[2].list[39] = {
  class = "Task",
  duration = 300,
}
animationsDesc[2].list[40] = {
  actor = "ottilie",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[2].list[41] = {
  actor = "ottilie",
  class = "MessageTask",
  textId = "EP1_D03_DAY_END4",
}
animationsDesc[2].list[42] = {
  actor = "mirabel",
  class = "EmotionTask",
}
animationsDesc[2].list[43] = {
  class = "Task",
  duration = 600,
}
animationsDesc[2].list[44] = {
  actor = "liesl_follow",
  class = "WalkToTask",
  directionOnFinish = "right",
  playDefaultOnFinish = true,
  target = { x=1780, y=820, },
}
animationsDesc[2].list[45] = {
  actor = "mirabel",
  class = "WalkToTask",
  directionOnFinish = "right",
  playDefaultOnFinish = true,
  target = { x=1500, y=700, },
}
animationsDesc[2].list[46] = {
  actor = "mirabel",
  class = "EmotionTask",
  emotion = "watch",
}
animationsDesc[2].list[47] = {
  actor = "anselm",
  class = "WalkToTask",
  directionOnFinish = "right",
  playDefaultOnFinish = true,
  target = { x=880, y=930, },
}
animationsDesc[2].list[48] = {
  actor = "anselm",
  class = "EmotionTask",
  emotion = "mock",
}
animationsDesc[2].list[49] = {
  actor = "anselm",
  class = "MessageTask",
  textId = "EP1_D03_DAY_END5",
}
animationsDesc[2].list[50] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "explain",
}
animationsDesc[2].list[51] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D03_DAY_END6",
}
animationsDesc[2].list[52] = {
  actor = "anselm",
  class = "EmotionTask",
  emotion = "shrug",
}
animationsDesc[2].list[53] = {
  class = "Task",
  duration = 500,
}
animationsDesc[2].list[54] = {
  class = "EndStoryTask",
}
animationsDesc[2].list[55] = {
  actor = "wrenna",
  class = "EmotionTask",
}
animationsDesc[2].list[56] = {
  actor = "anselm",
  class = "EmotionTask",
}
animationsDesc[2].list[57] = {
  actor = "mirabel",
  class = "EmotionTask",
}
animationsDesc[2].tree = {
  20,
  21,
  22,
  23,
  1,
  {
    { 24, 25, },
    { 26, 2, },
    { 27, 3, },
    { 28, 4, 5, 29, 30, },
    { 31, 32, 6, },
  },
  {},
  33,
  7,
  8,
  9,
  10,
  11,
  12,
  {
    { 13, 14, },
    { 34, 35, 36, 37, },
  },
  15,
  38,
  39,
  16,
  {
    { 17, 40, 41, },
    { 42, },
    { 18, },
    { 43, 44, },
  },
  {
    { 45, 46, },
    { 47, 19, 48, 49, },
  },
  50,
  51,
  52,
  53,
  54,
  {
    { 55, },
    { 56, },
    { 57, },
  },
}
