-- The world map: the hub from which every map slot, the house and the airplane game start.
-- The map scene builds the six regions side by side, 2048 units wide each, and puts a slot
-- button (preset day_button) at each point of dayPositions; the hook animateEpisode, which
-- decorates a region, comes with the module.

setups.day_button = {
  mobileFlash = true,
  feedback = "feedback:particles",
  offSound = "sound_checkbox_off",
  onSound = "sound_checkbox_on",
  soundSection = "default",
  downScale = 1,
  highlightAlpha = 0,
  group = 12345, -- every slot button shares one group
}

local sky = 0x0668b2

scenes.map = {
  class = "MapScene",
  color = { a = 1, r = 0, g = 0, b = 0 },
  draw = "color",
  -- Each region's fifteen slots in map order; the path winds from the region's left edge to
  -- its right one, so that the next slot is always a little further along.
  dayPositions = {
    { -- region 1
      { x = 170, y = 1098 }, { x = 292, y = 1156 }, { x = 414, y = 827 }, { x = 536, y = 665 },
      { x = 658, y = 450 }, { x = 780, y = 659 }, { x = 902, y = 818 }, { x = 1024, y = 1152 },
      { x = 1146, y = 1100 }, { x = 1268, y = 1031 }, { x = 1390, y = 659 }, { x = 1512, y = 570 },
      { x = 1634, y = 491 }, { x = 1756, y = 809 }, { x = 1878, y = 975 },
    },
    { -- region 2
      { x = 2218, y = 950 }, { x = 2340, y = 780 }, { x = 2462, y = 478 }, { x = 2584, y = 581 },
      { x = 2706, y = 688 }, { x = 2828, y = 1057 }, { x = 2950, y = 1106 }, { x = 3072, y = 1133 },
      { x = 3194, y = 788 }, { x = 3316, y = 638 }, { x = 3438, y = 452 }, { x = 3560, y = 689 },
      { x = 3682, y = 856 }, { x = 3804, y = 1172 }, { x = 3926, y = 1089 },
    },
    { -- region 3
      { x = 4266, y = 553 }, { x = 4388, y = 550 }, { x = 4510, y = 572 }, { x = 4632, y = 935 },
      { x = 4754, y = 1061 }, { x = 4876, y = 1196 }, { x = 4998, y = 916 }, { x = 5120, y = 744 },
      { x = 5242, y = 464 }, { x = 5364, y = 599 }, { x = 5486, y = 725 }, { x = 5608, y = 1088 },
      { x = 5730, y = 1110 }, { x = 5852, y = 1107 }, { x = 5974, y = 750 },
    },
    { -- region 4
      { x = 6314, y = 488 }, { x = 6436, y = 804 }, { x = 6558, y = 971 }, { x = 6680, y = 1208 },
      { x = 6802, y = 1022 }, { x = 6924, y = 872 }, { x = 7046, y = 527 }, { x = 7168, y = 554 },
      { x = 7290, y = 603 }, { x = 7412, y = 972 }, { x = 7534, y = 1079 }, { x = 7656, y = 1182 },
      { x = 7778, y = 880 }, { x = 7900, y = 710 }, { x = 8022, y = 455 },
    },
    { -- region 5
      { x = 8362, y = 851 }, { x = 8484, y = 1169 }, { x = 8606, y = 1090 }, { x = 8728, y = 1001 },
      { x = 8850, y = 629 }, { x = 8972, y = 560 }, { x = 9094, y = 508 }, { x = 9216, y = 842 },
      { x = 9338, y = 1001 }, { x = 9460, y = 1210 }, { x = 9582, y = 995 }, { x = 9704, y = 833 },
      { x = 9826, y = 504 }, { x = 9948, y = 562 }, { x = 10070, y = 637 },
    },
    { -- region 6
      { x = 10410, y = 1110 }, { x = 10532, y = 1111 }, { x = 10654, y = 755 },
      { x = 10776, y = 616 }, { x = 10898, y = 457 }, { x = 11020, y = 717 },
      { x = 11142, y = 888 }, { x = 11264, y = 1186 }, { x = 11386, y = 1075 },
      { x = 11508, y = 964 }, { x = 11630, y = 596 }, { x = 11752, y = 553 },
      { x = 11874, y = 532 }, { x = 11996, y = 880 }, { x = 12118, y = 1028 },
    },
  },
  pinPositions = {
    { [1] = { x = 210, y = 948 }, [2] = { x = 332, y = 1006 }, [5] = { x = 698, y = 300 }, [11] = { x = 1430, y = 509 }, [13] = { x = 1674, y = 341 } },
    { [3] = { x = 2502, y = 328 }, [6] = { x = 2868, y = 907 }, [10] = { x = 3356, y = 488 }, [13] = { x = 3722, y = 706 } },
    { [4] = { x = 4672, y = 785 }, [9] = { x = 5282, y = 314 }, [13] = { x = 5770, y = 960 } },
    { [6] = { x = 6964, y = 722 }, [9] = { x = 7330, y = 453 }, [12] = { x = 7696, y = 1032 } },
    { [7] = { x = 9134, y = 358 }, [10] = { x = 9500, y = 1060 }, [12] = { x = 9744, y = 683 } },
    { [3] = { x = 10694, y = 605 }, [6] = { x = 11060, y = 567 }, [12] = { x = 11792, y = 403 } },
  },
  gradients = {
    { sky, sky, sky, sky, sky, sky, sky },
    { sky, sky, sky, sky, sky, sky, sky },
  },
  skyHeight = 600,
  skySpriteHeight = 2000,
  visibleHeight4_3 = 1536,
  visibleHeight16_9 = 1400,
  visibleHeight16_9_mobile = 1220,
  backgroundMiddle = 1280,
  zoomedOutVisibleHeight = 2500,
  mapIntroScrollDuration = 4000,
  components = {
    {
      class = "ScrollPanel",
      name = "scroll",
      x = 0,
      y = 0,
      width = 7048,
      height = 1536,
      contentClipping = false,
      scrollLockY = true,
      scrollTickDistance = 120,
      outOfBoundsMultiplier = 0,
    },
    {
      class = "Button",
      name = "house",
      image = "button_house:map_scene",
      setup = "btn",
      anchor = "topRight",
      children = {
        { class = "Sprite", name = "collectables_left", image = "collectables_left:map_scene", visible = false },
        {
          class = "Label",
          name = "collectables_left_text",
          setup = "txt_small",
          textScale = 42,
          text = "0",
          visible = false,
        },
      },
    },
    { class = "Button", name = "menu", image = "button_menu:menu", setup = "btn", anchor = "topLeft" },
  },
}
