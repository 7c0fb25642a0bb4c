animationsDesc = animationsDesc or {}
animationsDesc[1] = animationsDesc[1] or {}
animationsDesc[1].actors = {
  "wrenna",
  "tobiah",
}
animationsDesc[1].class = "TasksAnimation"
animationsDesc[1].id = "preShift"
animationsDesc[1].idx = 1
animationsDesc[1].list = animationsDesc[1].list or {}
animationsDesc[1].list[1] = {
  class = "StartStoryTask",
}
animationsDesc[1].list[2] = {
  class = "EndStoryTask",
}
animationsDesc[1].list[3] = {
  class = "FadeScreenTask",
  fadeOut = 1500,
}
animationsDesc[1].list[4] = {
  class = "Task",
  comment = "The tray cracked in the morning rush: one plate at a time today",
}
animationsDesc[1].tree = { 1, 3, 4, 2, }
