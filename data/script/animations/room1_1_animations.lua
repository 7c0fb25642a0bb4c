animationsDesc = animationsDesc or {}
animationsDesc[2] = animationsDesc[2] or {}
animationsDesc[2].actors = {
  "wrenna",
  "tobiah",
  "liesl_follow",
  "mirabel",
  "ottilie",
  "man",
  "lucan",
  "odessa",
}
animationsDesc[2].class = "TasksAnimation"
animationsDesc[2].id = "preShift"
animationsDesc[2].idx = 2
animationsDesc[2].list = animationsDesc[2].list or {}
animationsDesc[2].list[1] = {
  class = "StartStoryTask",
}
animationsDesc[2].list[2] = {
  actor = "wrenna",
  class = "PositionTask",
  position = { x=1011, y=952, },
}
animationsDesc[2].list[3] = {
  actor = "tobiah",
  class = "EmotionTask",
  emotion = "reassure",
}
animationsDesc[2].list[4] = {
  actor = "wrenna",
  class = "PlayDefaultAnimationTask",
  taskEnabled = false,
}
animationsDesc[2].list[5] = {
  class = "Task",
  comment = "Opening morning: Wrenna and Tobiah behind the counter, Liesl beside them",
}
animationsDesc[2].list[6] = {
  class = "Task",
  comment = "Liesl runs off to play by the fence",
}
animationsDesc[2].list[7] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D01_DAY_START1",
}
animationsDesc[2].list[8] = {
  actor = "tobiah",
  class = "MessageTask",
  textId = "EP1_D01_DAY_START2",
}
animationsDesc[2].list[9] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D01_DAY_START3",
}
animationsDesc[2].list[10] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D01_DAY_START4",
}
animationsDesc[2].list[11] = {
  actor = "liesl_follow",
  class = "SetTask",
  values = "flipHorizontal=true",
}
animationsDesc[2].list[12] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "anxious",
}
animationsDesc[2].list[13] = {
  actor = "tobiah",
  class = "EmotionTask",
  emotion = "raisebrow",
}
animationsDesc[2].list[14] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "halfsmile",
}
animationsDesc[2].list[15] = {
  actor = "tobiah",
  class = "EmotionTask",
  emotion = "explain",
}
animationsDesc[2].list[16] = {
  class = "FadeScreenTask",
  fadeDelay = 1000,
  fadeIn = 1500,
}
animationsDesc[2].list[17] = {
  class = "ViewPositionTask",
  position = { x=700, y=768, },
}
animationsDesc[2].list[18] = {
  actor = "liesl_follow",
  class = "PositionTask",
  position = { x=-188, y=790, },
}
animationsDesc[2].list[19] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "nervous",
}
animationsDesc[2].list[20] = {
  actor = "tobiah",
  class = "PositionTask",
  position = { x=816, y=948, },
}
animationsDesc[2].list[21] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "blue-think",
}
animationsDesc[2].list[22] = {
  actor = "liesl_follow",
  class = "WalkToTask",
  newAnimationWalkSpeed = 500,
  target = { x=-120, y=790, },
}
animationsDesc[2].list[23] = {
  actor = "tobiah",
  class = "MessageTask",
  textId = "EP1_D01_DAY_START5",
}
animationsDesc[2].list[24] = {
  actor = "tobiah",
  class = "MessageTask",
  dialogId = "TUTORIAL_QUESTION",
  msgType = "yesno",
  textId = "TUTORIAL_QUESTION",
}
animationsDesc[2].list[25] = {
  class = "Task",
  comment = "Story mode stays on: both answers close it (TutorialContent 1, onTutorialEnd)",
}
animationsDesc[2].name = "Day 1: opening the stand"
animationsDesc[2].tree = {
  1,
  17,
  2,
  20,
  4,
  5,
  16,
  19,
  7,
  3,
  8,
  12,
  9,
  13,
  14,
  10,
  6,
  11,
  {
    { 22, 18, },
    { 15, 21, },
  },
  23,
  25,
  24,
}
animationsDesc[3] = animationsDesc[3] or {}
animationsDesc[3].actors = {
  "wrenna",
  "anselm",
}
animationsDesc[3].allowAutoSkip = false
animationsDesc[3].class = "TasksAnimation"
animationsDesc[3].id = "TutorialContent 7a"
animationsDesc[3].idx = 3
animationsDesc[3].list = animationsDesc[3].list or {}
animationsDesc[3].list[1] = {
  class = "StartStoryTask",
}
animationsDesc[3].list[2] = {
  class = "EndStoryTask",
}
animationsDesc[3].list[5] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "TUTORIAL_8",
}
animationsDesc[3].list[6] = {
  actor = "wrenna",
  class = "MessageTask",
  dialogId = "killMouse",
  duration = -1,
  keepOpen = true,
  needsClick = false,
  textId = "TUTORIAL_8",
}
animationsDesc[3].list[7] = {
  class = "TriggerTask",
  params = "mouse1",
  trigger = "doHintArrow",
}
animationsDesc[3].list[8] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[3].list[9] = {
  class = "Task",
  duration = 700,
}
animationsDesc[3].name = "Mouse intermission"
animationsDesc[3].tree = { 1, 8, 9, 5, 6, 2, 7, }
animationsDesc[7] = animationsDesc[7] or {}
animationsDesc[7].actors = {
  "tobiah",
  "wrenna",
}
animationsDesc[7].allowAutoSkip = false
animationsDesc[7].animSkippable = false
animationsDesc[7].class = "TasksAnimation"
animationsDesc[7].id = "onTutorialEnd"
animationsDesc[7].idx = 7
animationsDesc[7].list = animationsDesc[7].list or {}
animationsDesc[7].list[2] = {
  class = "TriggerTask",
  trigger = "startShift",
}
animationsDesc[7].list[3] = {
  actor = "tobiah",
  class = "WalkToTask",
  target = { x=-221, y=715, },
}
animationsDesc[7].list[4] = {
  class = "EndStoryTask",
}
animationsDesc[7].list[5] = {
  actor = "tobiah",
  class = "RemoveTask",
}
animationsDesc[7].list[17] = {
  actor = "tobiah",
  class = "EmotionTask",
  emotion = "",
}
animationsDesc[7].list[18] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "",
}
animationsDesc[7].list[30] = {
  actor = "wrenna",
  class = "PlayDefaultAnimationTask",
}
animationsDesc[7].name = "tutEnd"
animationsDesc[7].tree = { 30, 18, 17, 3, 5, 2, 4, }
animationsDesc[8] = animationsDesc[8] or {}
animationsDesc[8].actors = {
  "wrenna",
  "tobiah",
}
animationsDesc[8].allowAutoSkip = false
animationsDesc[8].class = "TasksAnimation"
animationsDesc[8].id = "TutorialContent 1"
animationsDesc[8].idx = 8
animationsDesc[8].list = animationsDesc[8].list or {}
animationsDesc[8].list[2] = {
  actor = "tobiah",
  class = "MessageTask",
  textId = "TUTORIAL_1",
}
animationsDesc[8].list[3] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "TUTORIAL_0",
}
animationsDesc[8].list[4] = {
  class = "TriggerTask",
  params = "{ delay = 1000, place = \"counter\", moodDropEnabled = false, customers = { { traits = \"regular\", thinkTime = 2000 } }, orders = { { class = \"Order\", steps = { { \"#pastries-a\", \"#pastries-b\", \"#pastries-c\", \"#pastries-d\" } } } } }",
  trigger = "fireSpawnTrigger",
}
animationsDesc[8].list[5] = {
  class = "TriggerTask",
  params = "firstCustomer",
  trigger = "setTutorialState",
}
animationsDesc[8].list[6] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "halfsmile",
}
animationsDesc[8].list[7] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "",
}
animationsDesc[8].list[8] = {
  actor = "tobiah",
  class = "WalkToTask",
  newAnimationWalkSpeed = 500,
  playDefaultOnFinish = true,
  target = { x=1426, y=1079, },
}
animationsDesc[8].list[9] = {
  actor = "wrenna",
  class = "AllowIdleAnimationsTask",
  playIdleAnimations = true,
}
animationsDesc[8].list[10] = {
  class = "Task",
  duration = 1000,
}
animationsDesc[8].list[11] = {
  actor = "tobiah",
  class = "EmotionTask",
  emotion = "",
}
animationsDesc[8].list[12] = {
  class = "Task",
  duration = 500,
}
animationsDesc[8].list[13] = {
  class = "Task",
  duration = 200,
}
animationsDesc[8].list[14] = {
  actor = "tobiah",
  class = "EmotionTask",
  emotion = "explain",
}
animationsDesc[8].list[15] = {
  class = "EndStoryTask",
}
animationsDesc[8].list[16] = {
  actor = "wrenna",
  class = "WalkToTask",
  directionOnFinish = "down",
  newAnimationWalkSpeed = 500,
  playDefaultOnFinish = true,
  target = { x=1024, y=1289, },
}
animationsDesc[8].list[17] = {
  actor = "tobiah",
  class = "EmotionTask",
  emotion = "",
}
animationsDesc[8].name = "startTutorial"
animationsDesc[8].tree = {
  9,
  6,
  11,
  3,
  {
    { 16, 7, 13, },
    { 10, 14, 2, 15, 5, 4, 12, 8, 17, },
  },
}
animationsDesc[9] = animationsDesc[9] or {}
animationsDesc[9].actors = {
  "wrenna",
  "tobiah",
}
animationsDesc[9].allowAutoSkip = false
animationsDesc[9].class = "TasksAnimation"
animationsDesc[9].id = "TutorialContent 2"
animationsDesc[9].idx = 9
animationsDesc[9].list = animationsDesc[9].list or {}
animationsDesc[9].list[2] = {
  actor = "tobiah",
  class = "MessageTask",
  keepOpen = true,
  needsClick = false,
  textId = "TUTORIAL_2",
}
animationsDesc[9].list[7] = {
  class = "Task",
  duration = 250,
}
animationsDesc[9].name = "firstCustomer: thinking"
animationsDesc[9].tree = { 7, 2, }
animationsDesc[10] = animationsDesc[10] or {}
animationsDesc[10].actors = {
  "wrenna",
  "tobiah",
}
animationsDesc[10].allowAutoSkip = false
animationsDesc[10].class = "TasksAnimation"
animationsDesc[10].id = "TutorialContent 3"
animationsDesc[10].idx = 10
animationsDesc[10].list = animationsDesc[10].list or {}
animationsDesc[10].list[2] = {
  class = "TriggerTask",
  params = "firstCustomerOrder",
  trigger = "setTutorialState",
}
animationsDesc[10].list[3] = {
  class = "TriggerTask",
  params = "p2",
  trigger = "doHintArrow",
}
animationsDesc[10].name = "firstCustomer: ordering"
animationsDesc[10].tree = { 2, 3, }
animationsDesc[11] = animationsDesc[11] or {}
animationsDesc[11].actors = {
  "wrenna",
  "tobiah",
}
animationsDesc[11].allowAutoSkip = false
animationsDesc[11].class = "TasksAnimation"
animationsDesc[11].id = "TutorialContent 4"
animationsDesc[11].idx = 11
animationsDesc[11].list = animationsDesc[11].list or {}
animationsDesc[11].list[11] = {
  class = "TriggerTask",
  params = "tutorialCustomer",
  trigger = "doHintArrow",
}
animationsDesc[11].list[12] = {
  class = "TriggerTask",
  params = "firstCustomerOrderDelivery",
  trigger = "setTutorialState",
}
animationsDesc[11].list[13] = {
  actor = "tobiah",
  class = "MessageTask",
  keepOpen = true,
  needsClick = false,
  textId = "TUTORIAL_3",
}
animationsDesc[11].list[14] = {
  actor = "tobiah",
  class = "RemoveMessageTask",
  textId = "TUTORIAL_2",
}
animationsDesc[11].name = "firstCustomerOrder: product on the tray"
animationsDesc[11].tree = { 14, 13, 12, 11, }
animationsDesc[12] = animationsDesc[12] or {}
animationsDesc[12].actors = {
  "wrenna",
  "tobiah",
  "tutorialCharacter",
}
animationsDesc[12].allowAutoSkip = false
animationsDesc[12].class = "TasksAnimation"
animationsDesc[12].id = "TutorialContent 5"
animationsDesc[12].idx = 12
animationsDesc[12].list = animationsDesc[12].list or {}
animationsDesc[12].list[2] = {
  class = "TriggerTask",
  params = "register",
  trigger = "doHintArrow",
}
animationsDesc[12].list[3] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "confused2",
}
animationsDesc[12].list[4] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "TUTORIAL_6",
}
animationsDesc[12].list[5] = {
  class = "TriggerTask",
  params = "firstCustomerOrderDelivered",
  trigger = "setTutorialState",
}
animationsDesc[12].list[6] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "worried",
}
animationsDesc[12].list[8] = {
  actor = "tobiah",
  class = "MessageTask",
  textId = "TUTORIAL_5",
}
animationsDesc[12].list[9] = {
  actor = "tobiah",
  class = "EmotionTask",
  emotion = "raisebrow",
}
animationsDesc[12].list[10] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "TUTORIAL_4",
  tipSide = "left",
}
animationsDesc[12].list[11] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[12].list[12] = {
  class = "Task",
  duration = 2000,
}
animationsDesc[12].list[13] = {
  actor = "tobiah",
  class = "RemoveMessageTask",
  textId = "TUTORIAL_3",
}
animationsDesc[12].list[14] = {
  class = "EndStoryTask",
}
animationsDesc[12].list[15] = {
  class = "StartStoryTask",
}
animationsDesc[12].name = "firstCustomerOrderDelivery: paying"
animationsDesc[12].tree = { 13, 15, 11, 12, 10, 9, 3, 8, 6, 4, 14, 5, 2, }
animationsDesc[13] = animationsDesc[13] or {}
animationsDesc[13].actors = {
  "wrenna",
  "tobiah",
}
animationsDesc[13].allowAutoSkip = false
animationsDesc[13].class = "TasksAnimation"
animationsDesc[13].id = "TutorialContent 6"
animationsDesc[13].idx = 13
animationsDesc[13].list = animationsDesc[13].list or {}
animationsDesc[13].list[2] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "TUTORIAL_6b",
}
animationsDesc[13].list[3] = {
  class = "CallTask",
  taskEnabled = false,
}
animationsDesc[13].list[4] = {
  barsAnimated = false,
  class = "StartStoryTask",
}
animationsDesc[13].list[5] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[13].list[6] = {
  class = "TriggerTask",
  params = "{ delay = 0, place = \"table\", size = 2, moodDropEnabled = false, customers = { { traits = \"regular\", thinkTime = 500, eatTime = 3000, gender = \"male\" }, { traits = \"regular\", thinkTime = 500, eatTime = 3000, gender = \"female\" } }, orders = { { class = \"Order\", steps = { { \"#pastries-a\", \"#pastries-b\", \"#pastries-c\", \"#pastries-d\", \"#snacks-a\", \"#snacks-b\", \"#snacks-c\", \"#snacks-d\" } } } } }",
  trigger = "fireSpawnTrigger",
}
animationsDesc[13].list[7] = {
  class = "EndStoryTask",
}
animationsDesc[13].list[8] = {
  class = "TriggerTask",
  params = "firstGroup",
  trigger = "setTutorialState",
}
animationsDesc[13].list[11] = {
  class = "Task",
  duration = 4000,
}
animationsDesc[13].name = "firstCustomerOrderDelivered: paid"
animationsDesc[13].tree = { 8, 6, 11, 4, 5, 2, 7, 3, }
animationsDesc[14] = animationsDesc[14] or {}
animationsDesc[14].actors = {
  "wrenna",
}
animationsDesc[14].allowAutoSkip = false
animationsDesc[14].class = "TasksAnimation"
animationsDesc[14].id = "TutorialContent 7"
animationsDesc[14].idx = 14
animationsDesc[14].list = animationsDesc[14].list or {}
animationsDesc[14].list[4] = {
  class = "TriggerTask",
  params = "p2, p5, tutorialCustomer",
  trigger = "doHintArrow",
}
animationsDesc[14].name = "firstGroup: ordering"
animationsDesc[14].tree = { 4, }
animationsDesc[15] = animationsDesc[15] or {}
animationsDesc[15].actors = {
  "wrenna",
  "tobiah",
}
animationsDesc[15].allowAutoSkip = false
animationsDesc[15].class = "TasksAnimation"
animationsDesc[15].id = "TutorialContent 8"
animationsDesc[15].idx = 15
animationsDesc[15].list = animationsDesc[15].list or {}
animationsDesc[15].list[3] = {
  class = "TriggerTask",
  params = "register",
  trigger = "doHintArrow",
}
animationsDesc[15].list[4] = {
  class = "TriggerTask",
  params = "firstGroupDone",
  trigger = "setTutorialState",
}
animationsDesc[15].list[5] = {
  barsAnimated = false,
  class = "StartStoryTask",
}
animationsDesc[15].list[6] = {
  class = "EndStoryTask",
}
animationsDesc[15].name = "firstGroup: paying"
animationsDesc[15].tree = { 5, 4, 3, 6, }
animationsDesc[16] = animationsDesc[16] or {}
animationsDesc[16].actors = {
  "wrenna",
  "tobiah",
}
animationsDesc[16].allowAutoSkip = false
animationsDesc[16].class = "TasksAnimation"
animationsDesc[16].id = "TutorialContent 9"
animationsDesc[16].idx = 16
animationsDesc[16].list = animationsDesc[16].list or {}
animationsDesc[16].list[2] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "TUTORIAL_8",
}
animationsDesc[16].list[3] = {
  actor = "tobiah",
  class = "MessageTask",
  textId = "TUTORIAL_9",
}
animationsDesc[16].list[4] = {
  class = "Task",
  duration = 500,
}
animationsDesc[16].list[5] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "TUTORIAL_10",
}
animationsDesc[16].list[6] = {
  actor = "tobiah",
  class = "EmotionTask",
  emotion = "explain",
}
animationsDesc[16].list[7] = {
  actor = "tobiah",
  class = "EmotionTask",
  emotion = "",
}
animationsDesc[16].list[9] = {
  class = "TriggerTask",
  params = "table-b:2",
  trigger = "doHintArrow",
}
animationsDesc[16].list[10] = {
  class = "TriggerTask",
  params = "firstTableCleaning",
  trigger = "setTutorialState",
}
animationsDesc[16].list[11] = {
  class = "Task",
  duration = 400,
}
animationsDesc[16].list[16] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[16].list[17] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "mock",
}
animationsDesc[16].list[18] = {
  class = "EndStoryTask",
}
animationsDesc[16].list[19] = {
  class = "StartStoryTask",
}
animationsDesc[16].name = "firstGroupDone: paid"
animationsDesc[16].tree = { 19, 2, 16, 6, 3, 17, 4, 5, 11, 7, 18, 10, 9, }
animationsDesc[17] = animationsDesc[17] or {}
animationsDesc[17].actors = {
  "wrenna",
  "tobiah",
}
animationsDesc[17].allowAutoSkip = false
animationsDesc[17].class = "TasksAnimation"
animationsDesc[17].id = "TutorialContent 10"
animationsDesc[17].idx = 17
animationsDesc[17].list = animationsDesc[17].list or {}
animationsDesc[17].list[4] = {
  actor = "wrenna",
  class = "WalkToTask",
  directionOnFinish = "up",
  newAnimationWalkSpeed = 500,
  playDefaultOnFinish = true,
  target = "table-b:2",
}
animationsDesc[17].name = "firstTableCleaning: to the table"
animationsDesc[17].tree = { 4, }
animationsDesc[18] = animationsDesc[18] or {}
animationsDesc[18].actors = {
  "wrenna",
  "tobiah",
}
animationsDesc[18].allowAutoSkip = false
animationsDesc[18].class = "TasksAnimation"
animationsDesc[18].id = "TutorialContent 11"
animationsDesc[18].idx = 18
animationsDesc[18].list = animationsDesc[18].list or {}
animationsDesc[18].list[2] = {
  class = "EndStoryTask",
}
animationsDesc[18].list[3] = {
  class = "StartStoryTask",
}
animationsDesc[18].list[4] = {
  actor = "tobiah",
  class = "EmotionTask",
  emotion = "determined",
}
animationsDesc[18].list[5] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "surprised",
}
animationsDesc[18].list[6] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "TUTORIAL_10a",
}
animationsDesc[18].list[7] = {
  actor = "tobiah",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[18].list[9] = {
  actor = "tobiah",
  class = "MessageTask",
  textId = "TUTORIAL_10b",
}
animationsDesc[18].list[10] = {
  actor = "tobiah",
  class = "MessageTask",
  textId = "TUTORIAL_10c",
}
animationsDesc[18].list[11] = {
  class = "TriggerTask",
  params = "mouse1",
  trigger = "doHintArrow",
}
animationsDesc[18].list[13] = {
  actor = "mouse1",
  class = "VisibleTask",
  visible = true,
}
animationsDesc[18].list[14] = {
  actor = "mouse1",
  class = "SetTask",
  values = "showing=true",
}
animationsDesc[18].list[15] = {
  actor = "mouse1",
  class = "PlaySoundTask",
  sound = "mouse_squeak",
}
animationsDesc[18].list[16] = {
  actor = "mouse1",
  class = "PlayAnimationTask",
  cycles = 1,
  frameTime = 100,
  wait = true,
}
animationsDesc[18].name = "firstTableCleaning: the mouse"
animationsDesc[18].tree = { 3, 13, 14, 15, 16, 5, 6, 4, 9, 7, 10, 2, 11, }
animationsDesc[25923] = animationsDesc[25923] or {}
animationsDesc[25923].actors = {
  "wrenna",
  "tobiah",
}
animationsDesc[25923].class = "TasksAnimation"
animationsDesc[25923].id = "TutorialContent 12"
animationsDesc[25923].idx = 25923
animationsDesc[25923].list = animationsDesc[25923].list or {}
animationsDesc[25923].list[1] = {
  class = "StartStoryTask",
}
animationsDesc[25923].list[2] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "",
}
animationsDesc[25923].list[3] = {
  class = "TriggerTask",
  params = "",
  trigger = "endTutorial",
}
animationsDesc[25923].list[4] = {
  actor = "liesl_follow",
  class = "VisibleTask",
  visible = true,
}
animationsDesc[25923].list[5] = {
  actor = "tobiah",
  class = "EmotionTask",
  emotion = "explain",
}
animationsDesc[25923].list[6] = {
  actor = "wrenna",
  class = "WalkToTask",
  playDefaultOnFinish = true,
  target = { x=835, y=1271, },
}
animationsDesc[25923].list[7] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "TUTORIAL_13",
}
animationsDesc[25923].list[8] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "TUTORIAL_12",
}
animationsDesc[25923].list[9] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "explain",
}
animationsDesc[25923].list[10] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "explain2",
}
animationsDesc[25923].list[11] = {
  actor = "tobiah",
  class = "MessageTask",
  textId = "TUTORIAL_11",
}
animationsDesc[25923].list[12] = {
  actor = "tobiah",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[25923].list[13] = {
  actor = "tobiah",
  class = "EmotionTask",
  emotion = "raisebrow",
}
animationsDesc[25923].list[14] = {
  actor = "tobiah",
  class = "WalkToTask",
  playDefaultOnFinish = true,
  target = { x=92, y=1079, },
}
animationsDesc[25923].list[15] = {
  class = "Task",
  duration = 500,
}
animationsDesc[25923].list[17] = {
  actor = "tobiah",
  class = "WalkToTask",
  target = { x=-221, y=715, },
}
animationsDesc[25923].name = "clickedOnMouse: ready for the shift"
animationsDesc[25923].tree = {
  1,
  5,
  11,
  9,
  13,
  8,
  10,
  12,
  7,
  2,
  {
    { 6, },
    { 15, 14, 17, },
  },
  4,
  3,
}
animationsDesc[28461] = animationsDesc[28461] or {}
animationsDesc[28461].actors = {
  "wrenna",
  "tobiah",
}
animationsDesc[28461].class = "TasksAnimation"
animationsDesc[28461].id = "onTutorialNo"
animationsDesc[28461].idx = 28461
animationsDesc[28461].list = animationsDesc[28461].list or {}
animationsDesc[28461].list[2] = {
  class = "TriggerTask",
  name = "onTutorialEnd",
  trigger = "animation",
}
animationsDesc[28461].list[3] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D01_DAY_START7",
}
animationsDesc[28461].list[4] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D01_DAY_START6",
}
animationsDesc[28461].list[5] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "mock",
}
animationsDesc[28461].list[6] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "smile",
}
animationsDesc[28461].list[7] = {
  actor = "wrenna",
  class = "AllowIdleAnimationsTask",
  playIdleAnimations = true,
}
animationsDesc[28461].list[8] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "",
}
animationsDesc[28461].list[9] = {
  actor = "tobiah",
  class = "EmotionTask",
  emotion = "raisebrow",
}
animationsDesc[28461].name = "onTutorialNo"
animationsDesc[28461].tree = { 5, 9, 4, 6, 3, 7, 8, 2, }
animationsDesc[36207] = animationsDesc[36207] or {}
animationsDesc[36207].actors = {
  "wrenna",
  "tobiah",
  "mirabel",
  "liesl_follow",
  "ottilie",
}
animationsDesc[36207].class = "TasksAnimation"
animationsDesc[36207].id = "postShift"
animationsDesc[36207].idx = 36207
animationsDesc[36207].list = animationsDesc[36207].list or {}
animationsDesc[36207].list[1] = {
  class = "StartStoryTask",
}
animationsDesc[36207].list[2] = {
  class = "EndStoryTask",
}
animationsDesc[36207].list[3] = {
  actor = "mirabel",
  class = "MessageTask",
  textId = "EP1_D01_DAY_END1",
}
animationsDesc[36207].list[4] = {
  actor = "mirabel",
  class = "MessageTask",
  textId = "EP1_D01_DAY_END2",
}
animationsDesc[36207].list[5] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D01_DAY_END3",
}
animationsDesc[36207].list[6] = {
  actor = "mirabel",
  class = "MessageTask",
  textId = "EP1_D01_DAY_END4",
}
animationsDesc[36207].list[7] = {
  actor = "mirabel",
  class = "MessageTask",
  textId = "EP1_D01_DAY_END5",
}
animationsDesc[36207].list[8] = {
  actor = "ottilie",
  class = "MessageTask",
  textId = "EP1_D01_DAY_END6",
}
animationsDesc[36207].list[9] = {
  actor = "mirabel",
  class = "PositionTask",
  position = { x=2090, y=333, },
}
animationsDesc[36207].list[10] = {
  actor = "ottilie",
  class = "PositionTask",
  position = { x=2090, y=333, },
}
animationsDesc[36207].list[11] = {
  actor = "wrenna",
  class = "WalkToTask",
  directionOnFinish = "down",
  playDefaultOnFinish = true,
  target = { x=916, y=971, },
}
animationsDesc[36207].list[12] = {
  actor = "liesl_follow",
  class = "WalkToTask",
  directionOnFinish = "down",
  playDefaultOnFinish = true,
  target = { x=1006, y=971, },
}
animationsDesc[36207].list[13] = {
  actor = "wrenna",
  animation = "pickup-liesl",
  class = "PlayAnimationTask",
  cycles = 1,
  frameTime = 350,
  wait = true,
}
animationsDesc[36207].list[14] = {
  actor = "liesl_follow",
  class = "VisibleTask",
}
animationsDesc[36207].list[15] = {
  actor = "wrenna",
  animation = "liesl-wriggle",
  class = "PlayAnimationTask",
  cycles = 5,
  frameTime = 350,
  wait = true,
}
animationsDesc[36207].list[16] = {
  actor = "mirabel",
  class = "WalkToTask",
  directionOnFinish = "down",
  playDefaultOnFinish = true,
  target = { x=678, y=594, },
}
animationsDesc[36207].list[17] = {
  actor = "ottilie",
  class = "WalkToTask",
  directionOnFinish = "down",
  newAnimationWalkSpeed = 500,
  playDefaultOnFinish = true,
  target = { x=731, y=342, },
}
animationsDesc[36207].list[18] = {
  class = "Task",
  duration = 5000,
}
animationsDesc[36207].list[19] = {
  actor = "wrenna",
  animation = "pickup-liesl",
  class = "PlayAnimationTask",
  cycles = 1,
  frameTime = 350,
  reversed = true,
  wait = true,
  whenFinished = "default",
}
animationsDesc[36207].list[20] = {
  actor = "liesl_follow",
  class = "VisibleTask",
  visible = true,
}
animationsDesc[36207].list[21] = {
  actor = "liesl_follow",
  class = "WalkToTask",
  directionOnFinish = "down",
  playDefaultOnFinish = true,
  target = { x=428, y=634, },
}
animationsDesc[36207].list[22] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "surprised",
}
animationsDesc[36207].list[23] = {
  actor = "mirabel",
  class = "EmotionTask",
  emotion = "explain2",
}
animationsDesc[36207].list[24] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "confused",
}
animationsDesc[36207].list[25] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "halfsmile",
}
animationsDesc[36207].list[26] = {
  actor = "mirabel",
  class = "EmotionTask",
  emotion = "arrogant",
}
animationsDesc[36207].list[27] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "unsure",
}
animationsDesc[36207].list[28] = {
  actor = "ottilie",
  class = "EmotionTask",
  emotion = "annoyed",
}
animationsDesc[36207].list[29] = {
  actor = "ottilie",
  appearanceId = "pageant",
  class = "RemoveAppearanceTask",
}
animationsDesc[36207].list[30] = {
  class = "Task",
  duration = 1000,
}
animationsDesc[36207].list[32] = {
  actor = "liesl_follow",
  animation = "play",
  class = "PlayAnimationTask",
  cycles = -1,
  duration = -1,
}
animationsDesc[36207].list[33] = {
  actor = "liesl_follow",
  class = "PlayDefaultAnimationTask",
}
animationsDesc[36207].list[34] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "worried2",
}
animationsDesc[36207].list[35] = {
  actor = "mirabel",
  class = "EmotionTask",
  emotion = "neutral",
}
animationsDesc[36207].list[36] = {
  class = "Task",
  duration = 500,
}
animationsDesc[36207].list[37] = {
  actor = "mirabel",
  class = "WalkToTask",
  directionOnFinish = "down",
  playDefaultOnFinish = true,
  target = { x=1316, y=645, },
}
animationsDesc[36207].list[38] = {
  actor = "mirabel",
  class = "EmotionTask",
  emotion = "arrogant",
}
animationsDesc[36207].list[39] = {
  actor = "mirabel",
  class = "WalkToTask",
  directionOnFinish = "down",
  playDefaultOnFinish = true,
  target = { x=1324, y=979, },
}
animationsDesc[36207].list[40] = {
  actor = "mirabel",
  class = "EmotionTask",
  emotion = "think",
}
animationsDesc[36207].list[41] = {
  class = "Task",
  duration = 2000,
}
animationsDesc[36207].list[42] = {
  class = "Task",
  duration = 1500,
}
animationsDesc[36207].list[43] = {
  actor = "ottilie",
  class = "EmotionTask",
  emotion = "shy-right",
}
animationsDesc[36207].list[44] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "worried2",
}
animationsDesc[36207].list[45] = {
  class = "Task",
  duration = 2000,
}
animationsDesc[36207].list[46] = {
  actor = "ottilie",
  class = "EmotionTask",
  emotion = "shy-down",
}
animationsDesc[36207].list[47] = {
  actor = "liesl_follow",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[36207].list[48] = {
  actor = "ottilie",
  class = "WalkToTask",
  directionOnFinish = "down",
  newAnimationWalkSpeed = 500,
  playDefaultOnFinish = true,
  target = { x=308, y=631, },
}
animationsDesc[36207].list[49] = {
  class = "Task",
  duration = 2000,
}
animationsDesc[36207].list[50] = {
  class = "Task",
  duration = 500,
}
animationsDesc[36207].list[51] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "confused",
}
animationsDesc[36207].list[52] = {
  class = "Task",
  duration = 3000,
}
animationsDesc[36207].list[53] = {
  actor = "ottilie",
  class = "EmotionTask",
  emotion = "lookright",
}
animationsDesc[36207].list[54] = {
  class = "Task",
  duration = 4000,
}
animationsDesc[36207].list[55] = {
  actor = "ottilie",
  class = "EmotionTask",
  emotion = "laugh",
}
animationsDesc[36207].list[56] = {
  actor = "ottilie",
  class = "EmotionTask",
  emotion = "sad",
}
animationsDesc[36207].list[57] = {
  actor = "liesl_follow",
  class = "EmotionTask",
  emotion = "hide",
}
animationsDesc[36207].list[58] = {
  actor = "liesl_follow",
  class = "EmotionTask",
  emotion = "sad",
}
animationsDesc[36207].list[59] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "confused",
}
animationsDesc[36207].list[60] = {
  actor = "mirabel",
  class = "EmotionTask",
  emotion = "explain2",
}
animationsDesc[36207].list[61] = {
  actor = "mirabel",
  class = "EmotionTask",
  emotion = "upset",
}
animationsDesc[36207].name = ""
animationsDesc[36207].tree = {
  1,
  9,
  10,
  29,
  {
    {
      {
        { 11, },
        { 12, },
      },
      14,
      13,
    },
  },
  {
    { 16, 38, 41, 37, 40, 42, 39, },
    { 36, 17, 46, 49, 48, },
    {
      18,
      15,
      19,
      {
        { 50, 51, },
        { 20, 21, 47, },
      },
    },
  },
  {
    { 23, 3, },
    { 22, 45, 44, },
  },
  {
    { 24, 32, 4, 25, 35, 5, 26, 34, 6, },
    { 43, 52, 53, 54, 55, },
  },
  56,
  33,
  57,
  59,
  60,
  7,
  28,
  58,
  27,
  61,
  8,
  30,
  2,
}
animationsDesc[78600] = animationsDesc[78600] or {}
animationsDesc[78600].actors = {
  "wrenna",
  "tobiah",
}
animationsDesc[78600].class = "TasksAnimation"
animationsDesc[78600].id = "TutorialContent 7-2"
animationsDesc[78600].idx = 78600
animationsDesc[78600].list = animationsDesc[78600].list or {}
animationsDesc[78600].list[2] = {
  actor = "wrenna",
  class = "WalkToTask",
  playDefaultOnFinish = true,
  target = { x=1260, y=1248, },
}
animationsDesc[78600].list[3] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "determined",
}
animationsDesc[78600].list[4] = {
  class = "Task",
  duration = 3000,
}
animationsDesc[78600].list[5] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "TUTORIAL_7a",
}
animationsDesc[78600].name = "firstGroup: served at the table"
animationsDesc[78600].tree = { 4, 3, 5, 2, }
