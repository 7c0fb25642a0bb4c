animationsDesc = animationsDesc or {}
animationsDesc[87804] = animationsDesc[87804] or {}
animationsDesc[87804].actors = {
  "wrenna",
  "vip1",
  "vip2",
  "vip3",
  "vip4",
}
animationsDesc[87804].class = "TasksAnimation"
animationsDesc[87804].id = "challengeLost"
animationsDesc[87804].idx = 87804
animationsDesc[87804].list = animationsDesc[87804].list or {}
animationsDesc[87804].list[1] = {
  class = "StartStoryTask",
}
animationsDesc[87804].list[2] = {
  class = "EndStoryTask",
}
animationsDesc[87804].list[3] = {
  actor = "vip1",
  class = "MessageTask",
  textId = "EP1_C04_LOST1",
}
animationsDesc[87804].list[4] = {
  class = "TriggerTask",
  trigger = "finishShift",
}
animationsDesc[87804].name = ""
animationsDesc[87804].tree = { 1, 3, 4, 2, }
