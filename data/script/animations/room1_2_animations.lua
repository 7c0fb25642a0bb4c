animationsDesc = animationsDesc or {}
animationsDesc[1] = animationsDesc[1] or {}
animationsDesc[1].actors = {
  "wrenna",
  "oriel",
  "anselm",
  "odessa",
  "liesl_follow",
  "tobiah",
}
animationsDesc[1].class = "TasksAnimation"
animationsDesc[1].id = "preShift"
animationsDesc[1].idx = 1
animationsDesc[1].list = animationsDesc[1].list or {}
animationsDesc[1].list[1] = {
  actor = "tobiah",
  class = "PositionTask",
  position = { x=-116, y=763, },
}
animationsDesc[1].list[2] = {
  actor = "liesl_follow",
  class = "PositionTask",
  position = { x=-156, y=782, },
}
animationsDesc[1].list[3] = {
  actor = "odessa",
  class = "PositionTask",
  position = { x=-87, y=327, },
}
animationsDesc[1].list[4] = {
  actor = "wrenna",
  class = "PositionTask",
  position = { x=693, y=1031, },
}
animationsDesc[1].list[5] = {
  class = "FadeScreenTask",
  fadeOut = 1000,
}
animationsDesc[1].list[6] = {
  actor = "",
  class = "StartStoryTask",
}
animationsDesc[1].list[7] = {
  class = "Task",
  comment = "The morning after the storm: the awning hangs loose, the bench wobbles",
}
animationsDesc[1].list[8] = {
  class = "Task",
  comment = "Tobiah comes by on his way to the hardware shop",
}
animationsDesc[1].list[9] = {
  actor = "tobiah",
  appearanceId = "what",
  appearanceValue = "tool",
  class = "SetAppearanceTask",
}
animationsDesc[1].list[10] = {
  actor = "tobiah",
  class = "WalkToTask",
  playDefaultOnFinish = true,
  target = { x=364, y=1037, },
}
animationsDesc[1].list[11] = {
  actor = "tobiah",
  class = "EmotionTask",
  emotion = "raisebrow",
}
animationsDesc[1].list[12] = {
  actor = "tobiah",
  class = "MessageTask",
  textId = "EP1_D02_DAY_START1",
}
animationsDesc[1].list[13] = {
  class = "Task",
  duration = 500,
}
animationsDesc[1].list[14] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "surprised",
}
animationsDesc[1].list[15] = {
  actor = "tobiah",
  class = "EmotionTask",
  emotion = "explain",
}
animationsDesc[1].list[16] = {
  actor = "tobiah",
  class = "MessageTask",
  textId = "EP1_D02_DAY_START2",
}
animationsDesc[1].list[17] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "worried",
}
animationsDesc[1].list[18] = {
  actor = "tobiah",
  class = "EmotionTask",
  emotion = "reassure",
}
animationsDesc[1].list[19] = {
  actor = "tobiah",
  class = "MessageTask",
  textId = "EP1_D02_DAY_START3",
}
animationsDesc[1].list[20] = {
  actor = "tobiah",
  class = "EmotionTask",
  emotion = "plead",
}
animationsDesc[1].list[21] = {
  actor = "tobiah",
  class = "MessageTask",
  textId = "EP1_D02_DAY_START4",
}
animationsDesc[1].list[22] = {
  class = "Task",
  duration = 1000,
}
animationsDesc[1].list[23] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "mock",
}
animationsDesc[1].list[24] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "laugh",
}
animationsDesc[1].list[25] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D02_DAY_START5",
}
animationsDesc[1].list[26] = {
  actor = "tobiah",
  class = "EmotionTask",
  emotion = "argue",
}
animationsDesc[1].list[27] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "mock",
}
animationsDesc[1].list[28] = {
  actor = "tobiah",
  class = "MessageTask",
  textId = "EP1_D02_DAY_START6",
}
animationsDesc[1].list[29] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "annoyed",
}
animationsDesc[1].list[30] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D02_DAY_START7",
}
animationsDesc[1].list[31] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "laugh",
}
animationsDesc[1].list[32] = {
  actor = "tobiah",
  class = "EmotionTask",
  emotion = "laugh",
}
animationsDesc[1].list[33] = {
  class = "Task",
  duration = 1000,
}
animationsDesc[1].list[34] = {
  actor = "wrenna",
  class = "WalkToTask",
  directionOnFinish = "left",
  playDefaultOnFinish = true,
  target = { x=554, y=1037, },
}
animationsDesc[1].list[35] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "neutral",
}
animationsDesc[1].list[36] = {
  actor = "wrenna",
  animation = "get-card",
  class = "PlayAnimationTask",
  cycles = 1,
  duration = 500,
  frameTime = 650,
  wait = true,
  whenFinished = "default",
}
animationsDesc[1].list[37] = {
  actor = "tobiah",
  animation = "take-card",
  class = "PlayAnimationTask",
  cycles = 1,
  duration = 500,
  frameTime = 650,
  wait = true,
}
animationsDesc[1].list[38] = {
  actor = "tobiah",
  class = "WalkToTask",
  playDefaultOnFinish = true,
  target = { x=-137, y=765, },
}
animationsDesc[1].list[39] = {
  actor = "tobiah",
  class = "RemoveTask",
}
animationsDesc[1].list[40] = {
  class = "Task",
  comment = "Wrenna looks at the toolbox",
}
animationsDesc[1].list[41] = {
  class = "Task",
  comment = "Then at the torn awning",
}
animationsDesc[1].list[42] = {
  class = "Task",
  comment = "She rolls up her sleeves",
}
animationsDesc[1].list[43] = {
  class = "EndStoryTask",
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
  11,
  {
    { 12, },
    { 13, 14, },
  },
  15,
  16,
  17,
  18,
  19,
  20,
  {
    { 21, },
    { 22, 23, },
  },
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
}
animationsDesc[2] = animationsDesc[2] or {}
animationsDesc[2].actors = {
  "wrenna",
  "lucan",
  "rabbit",
  "odessa",
  "liesl_follow",
  "tobiah",
}
animationsDesc[2].class = "TasksAnimation"
animationsDesc[2].id = "postShift"
animationsDesc[2].idx = 2
animationsDesc[2].list = animationsDesc[2].list or {}
animationsDesc[2].list[1] = {
  actor = "lucan",
  class = "PositionTask",
  position = { x=-86, y=311, },
}
animationsDesc[2].list[2] = {
  actor = "lucan",
  appearanceId = "hat",
  appearanceValue = "hat",
  class = "SetAppearanceTask",
}
animationsDesc[2].list[3] = {
  actor = "odessa",
  class = "PositionTask",
  position = { x=-112, y=326, },
}
animationsDesc[2].list[4] = {
  actor = "rabbit",
  class = "PositionTask",
  position = { x=741, y=957, },
}
animationsDesc[2].list[5] = {
  actor = "rabbit",
  class = "VisibleTask",
}
animationsDesc[2].list[6] = {
  class = "StartStoryTask",
}
animationsDesc[2].list[7] = {
  class = "Task",
  duration = 2000,
}
animationsDesc[2].list[8] = {
  actor = "wrenna",
  class = "WalkToTask",
  playDefaultOnFinish = true,
  target = { x=370, y=1020, },
}
animationsDesc[2].list[9] = {
  class = "Task",
  duration = 1000,
}
animationsDesc[2].list[10] = {
  actor = "lucan",
  class = "EmotionTask",
  emotion = "hat",
}
animationsDesc[2].list[11] = {
  actor = "lucan",
  class = "WalkToTask",
  playDefaultOnFinish = true,
  target = { x=671, y=925, },
}
animationsDesc[2].list[12] = {
  actor = "liesl_follow",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[2].list[13] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[2].list[14] = {
  actor = "lucan",
  class = "MessageTask",
  textId = "EP1_D02_DAY_END1",
}
animationsDesc[2].list[15] = {
  actor = "liesl_follow",
  class = "WalkToTask",
  directionOnFinish = "left",
  playDefaultOnFinish = true,
  target = { x=987, y=957, },
}
animationsDesc[2].list[16] = {
  class = "Task",
  duration = 1500,
}
animationsDesc[2].list[17] = {
  actor = "odessa",
  class = "WalkToTask",
  playDefaultOnFinish = true,
  target = { x=1223, y=849, },
}
animationsDesc[2].list[18] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "mock",
}
animationsDesc[2].list[19] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D02_DAY_END2",
}
animationsDesc[2].list[20] = {
  actor = "lucan",
  class = "MessageTask",
  textId = "EP1_D02_DAY_END3",
}
animationsDesc[2].list[21] = {
  actor = "lucan",
  animation = "hat-off",
  class = "PlayAnimationTask",
  cycles = 1,
  wait = true,
}
animationsDesc[2].list[22] = {
  class = "Task",
  duration = 300,
}
animationsDesc[2].list[23] = {
  actor = "lucan",
  class = "PlaySoundTask",
  sound = "sfx_q52_poof_magichat",
}
animationsDesc[2].list[24] = {
  class = "Task",
  duration = 50,
}
animationsDesc[2].list[25] = {
  actor = "odessa",
  class = "EmotionTask",
  emotion = "joy",
}
animationsDesc[2].list[26] = {
  actor = "lucan",
  animation = "get-rabbit",
  class = "PlayAnimationTask",
  cycles = 1,
  wait = true,
}
animationsDesc[2].list[27] = {
  actor = "liesl_follow",
  animation = "jump",
  class = "PlayAnimationTask",
  cycles = -1,
  frameTime = 125,
}
animationsDesc[2].list[28] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "surprised",
}
animationsDesc[2].list[29] = {
  class = "Task",
  duration = 1000,
}
animationsDesc[2].list[30] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "annoyed",
}
animationsDesc[2].list[31] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D02_DAY_END4",
}
animationsDesc[2].list[32] = {
  actor = "lucan",
  class = "MessageTask",
  textId = "EP1_D02_DAY_END5",
}
animationsDesc[2].list[33] = {
  actor = "lucan",
  class = "MessageTask",
  textId = "EP1_D02_DAY_END6",
}
animationsDesc[2].list[34] = {
  class = "Task",
  duration = 200,
}
animationsDesc[2].list[35] = {
  actor = "lucan",
  animation = "rabbit-bite",
  class = "PlayAnimationTask",
  cycles = 1,
  wait = true,
}
animationsDesc[2].list[36] = {
  actor = "odessa",
  class = "EmotionTask",
  emotion = "surprised",
}
animationsDesc[2].list[37] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "surprised",
}
animationsDesc[2].list[38] = {
  class = "Task",
  duration = 300,
}
animationsDesc[2].list[39] = {
  actor = "lucan",
  animation = "rabbit_bitten",
  class = "PlayAnimationTask",
}
animationsDesc[2].list[40] = {
  actor = "rabbit",
  class = "VisibleTask",
  visible = true,
}
animationsDesc[2].list[41] = {
  actor = "rabbit",
  class = "WalkToTask",
  newAnimationWalkSpeed = 200,
  target = { x=955, y=955, },
}
animationsDesc[2].list[42] = {
  actor = "rabbit",
  class = "VisibleTask",
}
animationsDesc[2].list[43] = {
  actor = "liesl_follow",
  class = "PlayDefaultAnimationTask",
}
animationsDesc[2].list[44] = {
  actor = "liesl_follow",
  appearanceId = "bunny",
  appearanceValue = "bunny",
  class = "SetAppearanceTask",
}
animationsDesc[2].list[45] = {
  actor = "liesl_follow",
  animation = "bunny_hold",
  class = "PlayAnimationTask",
}
animationsDesc[2].list[46] = {
  class = "Task",
  duration = 100,
}
animationsDesc[2].list[47] = {
  actor = "lucan",
  animation = "hat-off",
  class = "PlayAnimationTask",
  reversed = true,
  wait = true,
}
animationsDesc[2].list[48] = {
  class = "Task",
  duration = 500,
}
animationsDesc[2].list[49] = {
  actor = "liesl_follow",
  animation = "bunny_cuddling",
  class = "PlayAnimationTask",
  cycles = 3,
  frameTime = 300,
  wait = true,
  whenFinished = "default",
}
animationsDesc[2].list[50] = {
  actor = "liesl_follow",
  class = "EmotionTask",
  emotion = "please",
}
animationsDesc[2].list[51] = {
  actor = "liesl_follow",
  class = "MessageTask",
  textId = "EP1_D02_DAY_END7",
}
animationsDesc[2].list[52] = {
  actor = "odessa",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[2].list[53] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "mock",
}
animationsDesc[2].list[54] = {
  actor = "lucan",
  animation = "hat-off",
  class = "PlayAnimationTask",
  cycles = 1,
  reversed = true,
  wait = true,
}
animationsDesc[2].list[55] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D02_DAY_END8",
}
animationsDesc[2].list[56] = {
  actor = "lucan",
  class = "PlayDefaultAnimationTask",
}
animationsDesc[2].list[57] = {
  actor = "liesl_follow",
  animation = "bunny_nod",
  class = "PlayAnimationTask",
  cycles = 5,
  frameTime = 200,
  wait = true,
  whenFinished = "default",
}
animationsDesc[2].list[58] = {
  class = "EndStoryTask",
}
animationsDesc[2].tree = {
  1,
  2,
  3,
  4,
  5,
  6,
  {
    { 7, 8, },
    { 9, 10, 11, 12, 13, 14, },
    { 15, },
    { 16, 17, },
  },
  18,
  19,
  20,
  21,
  22,
  23,
  24,
  25,
  26,
  {
    { 27, },
    { 28, },
  },
  29,
  30,
  31,
  32,
  {
    { 33, },
    { 34, 35, 36, 37, },
  },
  38,
  39,
  40,
  41,
  42,
  43,
  44,
  45,
  46,
  47,
  48,
  49,
  50,
  51,
  52,
  53,
  54,
  55,
  56,
  57,
  58,
}
