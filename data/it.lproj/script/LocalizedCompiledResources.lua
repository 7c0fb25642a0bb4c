-- The images with lettering in this language: the speech balloons' buttons, the play and skip
-- buttons, the sign shown when a shift ends, the episode titles and the dialogs' buttons. Ids,
-- files, whole sizes and flags are the same in every language; only the frame, where the
-- lettering lies inside the whole image, is this language's own. Keys stand in alphabetical
-- order, and a number that is 0 is left out.

resourceList = {
  { allowPvr = false, class = "Image", f = { { h = 26, rx = 53, ry = 5, sh = 46, sw = 68, w = 38, x = 1, y = 1 } }, file = "images/balloon/balloon_no.png", h = 60, id = "balloon_no", sections = "gamescene", targetGameResolutionId = "small_buttons", w = 174 },
  { allowPvr = false, class = "Image", f = { { h = 27, rx = 51, ry = 3, sh = 48, sw = 73, w = 41, x = 1, y = 1 } }, file = "images/balloon/balloon_ok.png", h = 60, id = "balloon_ok", sections = "gamescene", targetGameResolutionId = "small_buttons", w = 174 },
  { allowPvr = false, class = "Image", f = { { h = 26, rx = 46, ry = 5, sh = 46, sw = 48, w = 27, x = 1, y = 1 } }, file = "images/balloon/balloon_yes.png", h = 60, id = "balloon_yes", sections = "gamescene", targetGameResolutionId = "small_buttons", w = 174 },
  { allowPvr = false, class = "Image", f = { { h = 57, rx = 9, sh = 102, sw = 371, w = 206, x = 1, y = 1 } }, file = "images/game_scene/button_play.png", h = 104, id = "button_play", sections = "gamescene", w = 386 },
  { class = "Image", f = { { h = 34, rx = 74, sh = 60, sw = 125, w = 70, x = 1, y = 1 } }, file = "images/game_scene/button_skip.png", h = 60, id = "button_skip", sections = "gamescene", w = 260 },
  { allowPvr = false, class = "Image", f = { { h = 101, rx = 9, ry = 47, sh = 181, sw = 595, w = 330, x = 1, y = 1 } }, file = "images/game_scene/day_ends.png", h = 279, id = "day_ends", sections = "gamescene", w = 612 },
  { allowPvr = false, class = "Image", f = { { h = 207, rx = 486, ry = 14, sh = 374, sw = 1103, w = 611, x = 1, y = 1 } }, file = "images/game_scene/episode_title1.png", h = 474, id = "episode_title1", multiResolution = true, sections = "gamescene", w = 1800 },
  { allowPvr = false, class = "Image", f = { { h = 193, rx = 579, ry = 14, sh = 347, sw = 786, w = 436, x = 1, y = 1 } }, file = "images/game_scene/episode_title2.png", h = 474, id = "episode_title2", multiResolution = true, sections = "gamescene", w = 1800 },
  { allowPvr = false, class = "Image", f = { { h = 44, rx = 56, ry = 38, sh = 79, sw = 338, w = 188, x = 1, y = 1 } }, file = "images/shop/button_continue.png", h = 130, id = "button_continue", sections = "gamescene", w = 300 },
  { allowPvr = false, class = "Image", f = { { h = 44, rx = 102, ry = 38, sh = 79, sw = 101, w = 56, x = 1, y = 1 } }, file = "images/shop/button_no.png", h = 120, id = "button_no", sections = "gamescene", w = 260 },
  { allowPvr = false, class = "Image", f = { { h = 44, rx = 25, ry = 38, sh = 79, sw = 378, w = 210, x = 1, y = 1 } }, file = "images/shop/button_share.png", h = 120, id = "button_share", sections = "gamescene", w = 260 },
  { allowPvr = false, class = "Image", f = { { h = 44, rx = 102, ry = 38, sh = 79, sw = 101, w = 56, x = 1, y = 1 } }, file = "images/shop/button_yes.png", h = 120, id = "button_yes", sections = "gamescene", w = 260 },
}
