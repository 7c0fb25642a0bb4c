animationsDesc = animationsDesc or {}
animationsDesc[1] = animationsDesc[1] or {}
animationsDesc[1].actors = {
  "wrenna",
  "fennick",
  "anselm",
  "odessa",
  "liesl",
  "piran",
}
animationsDesc[1].class = "TasksAnimation"
animationsDesc[1].id = "preShift"
animationsDesc[1].idx = 1
animationsDesc[1].list = animationsDesc[1].list or {}
animationsDesc[1].list[1] = {
  actor = "wrenna",
  class = "PositionTask",
  position = { x=-145, y=823, },
}
animationsDesc[1].list[2] = {
  actor = "accidentfree",
  appearanceId = "days",
  appearanceValue = "1",
  class = "SetAppearanceTask",
}
animationsDesc[1].list[3] = {
  actor = "piran",
  appearanceId = "skate",
  appearanceValue = "skate",
  class = "SetAppearanceTask",
}
animationsDesc[1].list[4] = {
  actor = "fennick",
  class = "PositionTask",
  position = { x=2077, y=331, },
}
animationsDesc[1].list[5] = {
  actor = "piran",
  class = "PositionTask",
  position = { x=2130, y=328, },
}
animationsDesc[1].list[6] = {
  actor = "liesl",
  class = "PositionTask",
  position = { x=-191, y=768, },
}
animationsDesc[1].list[7] = {
  actor = "anselm",
  class = "PositionTask",
  position = { x=-173, y=791, },
}
animationsDesc[1].list[8] = {
  class = "StartStoryTask",
}
animationsDesc[1].list[9] = {
  class = "FadeScreenTask",
  fadeOut = 1500,
}
animationsDesc[1].list[10] = {
  class = "Task",
  comment = "Morning: the park keeper arrives with his son on a skateboard",
}
animationsDesc[1].list[11] = {
  class = "Task",
  duration = 3000,
}
animationsDesc[1].list[12] = {
  actor = "fennick",
  class = "WalkToTask",
  directionOnFinish = "right",
  playDefaultOnFinish = true,
  target = { x=520, y=766, },
}
animationsDesc[1].list[13] = {
  class = "Task",
  duration = 500,
}
animationsDesc[1].list[14] = {
  actor = "piran",
  class = "WalkToTask",
  directionOnFinish = "right",
  playDefaultOnFinish = true,
  target = { x=705, y=675, },
}
animationsDesc[1].list[15] = {
  actor = "piran",
  class = "EmotionTask",
  emotion = "down",
}
animationsDesc[1].list[16] = {
  actor = "wrenna",
  class = "WalkToTask",
  playDefaultOnFinish = true,
  target = { x=861, y=611, },
}
animationsDesc[1].list[17] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "turnaround",
}
animationsDesc[1].list[18] = {
  class = "Task",
  duration = 1000,
}
animationsDesc[1].list[19] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "sweet",
}
animationsDesc[1].list[20] = {
  class = "Task",
  duration = 1500,
}
animationsDesc[1].list[21] = {
  actor = "wrenna",
  class = "WalkToTask",
  playDefaultOnFinish = true,
  target = { x=946, y=893, },
}
animationsDesc[1].list[22] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "normal",
}
animationsDesc[1].list[23] = {
  class = "Task",
  duration = 1000,
}
animationsDesc[1].list[24] = {
  actor = "anselm",
  class = "WalkToTask",
  playDefaultOnFinish = true,
  target = { x=1089, y=930, },
}
animationsDesc[1].list[25] = {
  actor = "fennick",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[1].list[26] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[1].list[27] = {
  actor = "anselm",
  class = "EmotionTask",
  emotion = "shocked",
}
animationsDesc[1].list[28] = {
  actor = "fennick",
  class = "MessageTask",
  textId = "EP1_D05_DAY_START1",
}
animationsDesc[1].list[29] = {
  class = "Task",
  comment = "Anselm stares at the skateboard",
}
animationsDesc[1].list[30] = {
  actor = "anselm",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[1].list[31] = {
  actor = "anselm",
  class = "MessageTask",
  textId = "EP1_D05_DAY_START2",
}
animationsDesc[1].list[32] = {
  class = "Task",
  comment = "Fennick beams",
}
animationsDesc[1].list[33] = {
  actor = "fennick",
  class = "EmotionTask",
  emotion = "proud",
}
animationsDesc[1].list[34] = {
  actor = "fennick",
  class = "MessageTask",
  textId = "EP1_D05_DAY_START3",
}
animationsDesc[1].list[35] = {
  actor = "fennick",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[1].list[36] = {
  actor = "fennick",
  class = "MessageTask",
  textId = "EP1_D05_DAY_START4",
}
animationsDesc[1].list[37] = {
  actor = "fennick",
  class = "EmotionTask",
  emotion = "explain",
}
animationsDesc[1].list[38] = {
  actor = "anselm",
  class = "EmotionTask",
  emotion = "laugh",
}
animationsDesc[1].list[39] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "laugh",
}
animationsDesc[1].list[40] = {
  actor = "fennick",
  class = "MessageTask",
  textId = "EP1_D05_DAY_START5",
}
animationsDesc[1].list[41] = {
  actor = "fennick",
  class = "EmotionTask",
  emotion = "explain-right",
}
animationsDesc[1].list[42] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "neutral",
}
animationsDesc[1].list[43] = {
  actor = "anselm",
  class = "EmotionTask",
  emotion = "neutral",
}
animationsDesc[1].list[44] = {
  actor = "fennick",
  class = "MessageTask",
  textId = "EP1_D05_DAY_START6",
}
animationsDesc[1].list[45] = {
  class = "Task",
  comment = "Piran rolls his eyes",
}
animationsDesc[1].list[46] = {
  actor = "piran",
  class = "EmotionTask",
  emotion = "casual",
}
animationsDesc[1].list[47] = {
  class = "Task",
  duration = 2000,
}
animationsDesc[1].list[48] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "confused",
}
animationsDesc[1].list[49] = {
  actor = "anselm",
  class = "EmotionTask",
  emotion = "rolleyes",
}
animationsDesc[1].list[50] = {
  actor = "piran",
  class = "MessageTask",
  textId = "EP1_D05_DAY_START7",
}
animationsDesc[1].list[51] = {
  actor = "fennick",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[1].list[52] = {
  class = "Task",
  duration = 2000,
}
animationsDesc[1].list[53] = {
  actor = "fennick",
  class = "EmotionTask",
  emotion = "explain",
}
animationsDesc[1].list[54] = {
  actor = "anselm",
  class = "EmotionTask",
  emotion = "content",
}
animationsDesc[1].list[55] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "smile",
}
animationsDesc[1].list[56] = {
  actor = "piran",
  class = "EmotionTask",
  emotion = "down",
}
animationsDesc[1].list[57] = {
  actor = "fennick",
  class = "MessageTask",
  textId = "EP1_D05_DAY_START8",
}
animationsDesc[1].list[58] = {
  actor = "fennick",
  class = "EmotionTask",
  emotion = "explain-right",
}
animationsDesc[1].list[59] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "sweet",
}
animationsDesc[1].list[60] = {
  actor = "fennick",
  class = "MessageTask",
  textId = "EP1_D05_DAY_START9",
}
animationsDesc[1].list[61] = {
  actor = "piran",
  class = "EmotionTask",
  emotion = "lookdown",
}
animationsDesc[1].list[62] = {
  class = "Task",
  duration = 1000,
}
animationsDesc[1].list[63] = {
  actor = "fennick",
  class = "EmotionTask",
  emotion = "disappoint",
}
animationsDesc[1].list[64] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "confused",
}
animationsDesc[1].list[65] = {
  actor = "anselm",
  class = "EmotionTask",
  emotion = "rolleyes",
}
animationsDesc[1].list[66] = {
  actor = "piran",
  class = "MessageTask",
  textId = "EP1_D05_DAY_START10",
}
animationsDesc[1].list[67] = {
  actor = "fennick",
  class = "EmotionTask",
  emotion = "annoyed",
}
animationsDesc[1].list[68] = {
  actor = "fennick",
  class = "MessageTask",
  textId = "EP1_D05_DAY_START11",
}
animationsDesc[1].list[69] = {
  class = "Task",
  duration = 1000,
}
animationsDesc[1].list[70] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "laugh",
}
animationsDesc[1].list[71] = {
  actor = "anselm",
  class = "EmotionTask",
  emotion = "laugh",
}
animationsDesc[1].list[72] = {
  actor = "fennick",
  class = "WalkToTask",
  target = { x=2107, y=327, },
}
animationsDesc[1].list[73] = {
  class = "Task",
  comment = "Piran takes his place by the queue",
}
animationsDesc[1].list[74] = {
  class = "EndStoryTask",
}
animationsDesc[1].list[75] = {
  actor = "wrenna",
  class = "EmotionTask",
}
animationsDesc[1].list[76] = {
  actor = "anselm",
  class = "EmotionTask",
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
    {
      11,
      {
        { 12, },
        { 13, 14, 15, },
      },
    },
    { 16, 17, 18, 19, 20, 21, 22, },
    { 23, 24, },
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
  59,
  60,
  61,
  62,
  63,
  64,
  65,
  66,
  67,
  68,
  69,
  70,
  71,
  72,
  73,
  74,
  75,
  76,
}
animationsDesc[2] = animationsDesc[2] or {}
animationsDesc[2].actors = {
  "wrenna",
  "fennick",
  "anselm",
  "mirabel",
  "liesl",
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
  actor = "ottilie",
  class = "PositionTask",
  position = { x=-155, y=335, },
}
animationsDesc[2].list[3] = {
  class = "Task",
  comment = "Ottilie comes back from the pond in her pageant dress, covered in mud",
}
animationsDesc[2].list[4] = {
  actor = "anselm",
  class = "EmotionTask",
  emotion = "mudanxious",
}
animationsDesc[2].list[5] = {
  actor = "ottilie",
  class = "PositionTask",
  position = { x=777, y=1015, },
}
animationsDesc[2].list[6] = {
  actor = "ottilie",
  appearanceId = "pageant",
  appearanceValue = "pageant",
  class = "SetAppearanceTask",
}
animationsDesc[2].list[7] = {
  actor = "mirabel",
  class = "EmotionTask",
  emotion = "stern",
}
animationsDesc[2].list[8] = {
  actor = "ottilie",
  class = "EmotionTask",
  emotion = "angry",
}
animationsDesc[2].list[9] = {
  class = "Task",
  duration = 500,
}
animationsDesc[2].list[10] = {
  actor = "mirabel",
  class = "MessageTask",
  textId = "EP1_D05_DAY_END1",
}
animationsDesc[2].list[11] = {
  actor = "mirabel",
  class = "WalkToTask",
  playDefaultOnFinish = true,
  target = { x=852, y=961, },
}
animationsDesc[2].list[12] = {
  class = "Task",
  comment = "Mirabel looks at the mud, then at the stand",
}
animationsDesc[2].list[13] = {
  actor = "mirabel",
  class = "EmotionTask",
  emotion = "think",
}
animationsDesc[2].list[14] = {
  actor = "mirabel",
  class = "MessageTask",
  textId = "EP1_D05_DAY_END2",
}
animationsDesc[2].list[15] = {
  class = "Task",
  comment = "Ottilie scoops up a handful of mud",
}
animationsDesc[2].list[16] = {
  actor = "ottilie",
  animation = "pageant_mudplay",
  class = "PlayAnimationTask",
  cycles = -1,
  frameTime = 450,
}
animationsDesc[2].list[17] = {
  class = "Task",
  comment = "She takes aim at Anselm",
}
animationsDesc[2].list[18] = {
  actor = "ottilie",
  animation = "pageant_mudaim",
  class = "PlayAnimationTask",
  cycles = 3,
  frameTime = 400,
  wait = true,
}
animationsDesc[2].list[19] = {
  actor = "ottilie",
  animation = "pageant_mudthrow",
  class = "PlayAnimationTask",
  cycles = 1,
  frameTime = 250,
  wait = true,
}
animationsDesc[2].list[20] = {
  actor = "mirabel",
  class = "PositionTask",
  position = { x=1300, y=900, },
}
animationsDesc[2].list[21] = {
  actor = "anselm",
  class = "PositionTask",
  position = { x=1089, y=930, },
}
animationsDesc[2].list[22] = {
  actor = "liesl",
  class = "PositionTask",
  position = { x=650, y=990, },
}
animationsDesc[2].list[23] = {
  actor = "wrenna",
  class = "PositionTask",
  position = { x=946, y=893, },
}
animationsDesc[2].list[24] = {
  actor = "ottilie",
  class = "MessageTask",
  textId = "EP1_D05_DAY_END3",
}
animationsDesc[2].list[25] = {
  actor = "anselm",
  class = "EmotionTask",
  emotion = "shocked",
}
animationsDesc[2].list[26] = {
  actor = "anselm",
  class = "MessageTask",
  textId = "EP1_D05_DAY_END4",
}
animationsDesc[2].list[27] = {
  actor = "liesl",
  class = "EmotionTask",
  emotion = "laugh",
}
animationsDesc[2].list[28] = {
  actor = "liesl",
  class = "MessageTask",
  textId = "EP1_D05_DAY_END5",
}
animationsDesc[2].list[29] = {
  actor = "mirabel",
  class = "EmotionTask",
  emotion = "angry",
}
animationsDesc[2].list[30] = {
  actor = "mirabel",
  class = "MessageTask",
  textId = "EP1_D05_DAY_END6",
}
animationsDesc[2].list[31] = {
  actor = "mirabel",
  class = "WalkToTask",
  target = { x=-160, y=330, },
}
animationsDesc[2].list[32] = {
  class = "Task",
  duration = 600,
}
animationsDesc[2].list[33] = {
  actor = "ottilie",
  class = "PlayDefaultAnimationTask",
}
animationsDesc[2].list[34] = {
  actor = "ottilie",
  class = "WalkToTask",
  target = { x=-190, y=350, },
}
animationsDesc[2].list[35] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "laugh",
}
animationsDesc[2].list[36] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D05_DAY_END7",
}
animationsDesc[2].list[37] = {
  actor = "anselm",
  class = "EmotionTask",
  emotion = "annoyed",
}
animationsDesc[2].list[38] = {
  class = "Task",
  duration = 500,
}
animationsDesc[2].list[39] = {
  class = "EndStoryTask",
}
animationsDesc[2].list[40] = {
  actor = "wrenna",
  class = "EmotionTask",
}
animationsDesc[2].list[41] = {
  actor = "anselm",
  class = "EmotionTask",
}
animationsDesc[2].tree = {
  20,
  21,
  22,
  23,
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
  24,
  17,
  18,
  19,
  25,
  26,
  27,
  28,
  29,
  30,
  {
    { 31, },
    { 32, 33, 34, },
  },
  35,
  36,
  37,
  38,
  39,
  40,
  41,
}
animationsDesc[86816] = animationsDesc[86816] or {}
animationsDesc[86816].actors = animationsDesc[86816].actors or {}
animationsDesc[86816].class = "TasksAnimation"
animationsDesc[86816].id = "initScene"
animationsDesc[86816].idx = 86816
animationsDesc[86816].list = animationsDesc[86816].list or {}
animationsDesc[86816].list[2] = {
  actor = "accidentfree",
  appearanceId = "days",
  appearanceValue = "1",
  class = "SetAppearanceTask",
}
animationsDesc[86816].tree = { 2, }
