animationsDesc = animationsDesc or {}
animationsDesc[3689] = animationsDesc[3689] or {}
animationsDesc[3689].actors = {
  "wrenna",
  "tobiah",
}
animationsDesc[3689].class = "TasksAnimation"
animationsDesc[3689].id = "postShift"
animationsDesc[3689].idx = 3689
animationsDesc[3689].list = animationsDesc[3689].list or {}
animationsDesc[3689].list[1] = {
  class = "StartStoryTask",
}
animationsDesc[3689].list[2] = {
  class = "EndStoryTask",
  taskEnabled = false,
}
animationsDesc[3689].list[3] = {
  class = "FadeScreenTask",
  fadeIn = 1500,
}
animationsDesc[3689].list[4] = {
  class = "TriggerTask",
  trigger = "nextLevel",
}
animationsDesc[3689].tree = { 1, 3, 4, 2, }
animationsDesc[74587] = animationsDesc[74587] or {}
animationsDesc[74587].actors = {
  "wrenna",
  "tobiah",
}
animationsDesc[74587].class = "TasksAnimation"
animationsDesc[74587].id = "preShift"
animationsDesc[74587].idx = 74587
animationsDesc[74587].list = animationsDesc[74587].list or {}
animationsDesc[74587].list[1] = {
  class = "StartStoryTask",
}
animationsDesc[74587].list[2] = {
  class = "EndStoryTask",
}
animationsDesc[74587].list[3] = {
  class = "FadeScreenTask",
  fadeOut = 1500,
}
animationsDesc[74587].tree = { 1, 3, 2, }
