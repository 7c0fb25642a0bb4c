animationsDesc = animationsDesc or {}
animationsDesc[22343] = animationsDesc[22343] or {}
animationsDesc[22343].actors = {
  "wrenna",
  "tobiah",
}
animationsDesc[22343].class = "TasksAnimation"
animationsDesc[22343].id = "preShift"
animationsDesc[22343].idx = 22343
animationsDesc[22343].list = animationsDesc[22343].list or {}
animationsDesc[22343].list[1] = {
  class = "StartStoryTask",
}
animationsDesc[22343].list[2] = {
  class = "EndStoryTask",
}
animationsDesc[22343].list[3] = {
  class = "FadeScreenTask",
  fadeOut = 1500,
}
animationsDesc[22343].tree = { 1, 3, 2, }
animationsDesc[78471] = animationsDesc[78471] or {}
animationsDesc[78471].actors = {
  "wrenna",
  "tobiah",
}
animationsDesc[78471].class = "TasksAnimation"
animationsDesc[78471].id = "postShift"
animationsDesc[78471].idx = 78471
animationsDesc[78471].list = animationsDesc[78471].list or {}
animationsDesc[78471].list[1] = {
  class = "StartStoryTask",
}
animationsDesc[78471].list[2] = {
  class = "EndStoryTask",
  taskEnabled = false,
}
animationsDesc[78471].list[3] = {
  class = "FadeScreenTask",
  fadeIn = 1500,
}
animationsDesc[78471].list[4] = {
  class = "TriggerTask",
  trigger = "nextLevel",
}
animationsDesc[78471].tree = { 1, 3, 4, 2, }
