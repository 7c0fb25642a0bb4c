-- Title
texts["GAME_TITLE"] = "Mivella - Wrenna’s Hearth Haven"

-- Common
texts["dummy"] = ""
texts["LOADING"] = "Loading..."
texts["QUIT_HEADER"] = "Quit"
texts["QUESTION_QUIT"] = "Are you sure you want to quit?"
texts["CLICK_TO_CONTINUE"] = "Click to continue..."
texts["DIGIT_GROUPING_SYMBOL"] = ","
texts["FRACTION_SYMBOL"] = "."

-- Errors
texts["ERROR"] = "Error"
texts["ERROR_HELP"] = "Please visit the location you acquired this game and request help regarding this error:"
texts["ERROR_NO_DRIVER"] = "No video driver installed."
texts["ERROR_WRONG_DIRECTX"] = "Wrong version of DirectX. DirectX 9 is needed."
texts["ERROR_NO_HARDWARESUPPORT"] = "No support for hardware accelerated games."
texts["ERROR_OUT_OF_MEMORY"] = "The video card is out of memory. Try switching your display to 16 bit color."
texts["ERROR_WRONG_DRIVER"] = "The video card driver you have installed doesn’t function correctly. Please try to install an up-to-date version."

-- Downloads
texts["DOWNLOAD_PACKAGE"] = "Downloading Files"
texts["DOWNLOAD_PERCENTAGE"] = "%.1f%%"
texts["DOWNLOAD_ROAMING"] = "You are on a roaming network. Do you want to download the package “%s”?"
texts["DOWNLOAD_INSUFFICIENT_SPACE"] = "Insufficient space available to install this package. Please free some space."
texts["DOWNLOAD_MB"] = "(%.2f MB)"
texts["DOWNLOAD_FREE_SPACE"] = "(%.2f MB free)"
texts["DOWNLOAD_NOT_CONNECTED"] = "You are not connected to the internet. Please connect to the internet."
texts["DOWNLOAD_MANIFEST_ERROR"] = "An error occurred trying to configure downloads. Please retry or contact technical support."
texts["DOWNLOAD_DL_ERROR"] = "An error occurred while downloading “%s”. Please retry or contact technical support."
texts["DOWNLOAD_INSTALL_ERROR"] = "An error occurred trying to install a download. Please retry or contact technical support."

-- Content status
texts["CONTENT_STATUS"] = "Content status"
texts["CONTENT_NAME_2"] = "Episode 2: Brackwater Lake"
texts["CONTENT_NAME_3"] = "Episode 3: Jollyvale"
texts["CONTENT_NAME_4"] = "Episode 4: Farmers Market"

-- Score pop-ups
texts["DELIVER_FULL_ORDER"] = "Full order!"
texts["DELIVER_FULL_ORDER_FMT"] = "+%s"
texts["DELIVER_COMBO"] = "Combo!"
texts["DELIVER_COMBO_FMT"] = "+%s"
texts["DELIVER_COMBO_EXTRA_FMT"] = "x%s"
texts["QUICK_BONUS"] = "Quick bonus!"
texts["QUICK_BONUS_FMT"] = "+%s"
texts["CHECKOUT_FMT"] = "+%s"
texts["CHECKOUT_TIP_FMT"] = "Tip +%s"
texts["CHECKOUT_COMBO"] = "Checkout combo!"
texts["CHECKOUT_COMBO_FMT"] = "+%s"
texts["CHECKOUT_CHOICE_TIP"] = "Great choice!"
texts["CHECKOUT_CHOICE_TIP_BONUS_FMT"] = "+%s"

-- Event scores
texts["EVENT_SCORE_ONE_DONE"] = "Well done!"
texts["EVENT_SCORE_ONE_DONE_FMT"] = "+%s"
texts["EVENT_SCORE_ALL_DONE"] = "All done!"
texts["EVENT_SCORE_ALL_DONE_FMT"] = "+%s"

-- Mouse
texts["MOUSE_FOUND"] = "Gotcha, little mouse!"
texts["MOUSE_FOUND_FMT"] = "+%s"

-- Reservations
texts["RESERVATION_SUCCESS"] = "Reservation kept!"
texts["RESERVATION_SUCCESS_FMT"] = "+%s"
texts["RESERVATION_CALL_MISSED"] = "Missed call!"
texts["RESERVATION_FAILED"] = "Reservation lost!"
texts["RESERVATION_MADE"] = "Table reserved!"

-- First-shift tutorial
texts["TUTORIAL_QUESTION"] = "Shall I show you how everything works first?"
texts["TUTORIAL_0"] = "My very first day! I hope I still remember how all of this works..."
texts["TUTORIAL_1"] = "Don’t worry, Wrenna, I’ll walk you through it. Here comes your first customer!"
texts["TUTORIAL_2"] = "Give her a moment to choose. Her order will pop up in a little bubble."
texts["TUTORIAL_3"] = "Lovely! Now click on the customer to hand her the order."
texts["TUTORIAL_4"] = "She loved it! And look, she’s ready to pay."
texts["TUTORIAL_5"] = "Customers pay at the register. Click on it to collect the money."
texts["TUTORIAL_6"] = "The register... right. I’d better not keep her waiting!"
texts["TUTORIAL_6b"] = "Here come two guests for a table! I’ll take their order as soon as they’re ready."
texts["TUTORIAL_7a"] = "Served! Now they’ll enjoy their meal and pay at the register afterwards."
texts["TUTORIAL_8"] = "Phew, all paid! This is actually fun."
texts["TUTORIAL_9"] = "Don’t forget the table, though! Nobody wants to sit at a dirty one."
texts["TUTORIAL_10"] = "Yes, boss! Off I go to tidy up."
texts["TUTORIAL_10a"] = "Eek! Was that a mouse?!"
texts["TUTORIAL_10b"] = "A mouse at our stand? Not on my watch!"
texts["TUTORIAL_10c"] = "Quick, click on it before it scurries away!"
texts["TUTORIAL_11"] = "Nice catch! Keep your eyes open, little mice love to hide around here."
texts["TUTORIAL_12"] = "Serve quickly, keep everyone smiling and collect the money at the register. I think I’ve got it!"
texts["TUTORIAL_13"] = "Alright, let’s open the stand for real!"

-- Challenges of the first venue
texts["CHALLENGE1_1"] = "Save your feet: don’t walk too far during this shift!"
texts["CHALLENGE1_2"] = "Complete the special task of the day!"
texts["CHALLENGE1_3"] = "Earn 5 quick bonuses!"
texts["CHALLENGE1_4"] = "Catch the mice that sneak around the stand!"
texts["CHALLENGE1_5"] = "Complete the special task of the day!"
texts["CHALLENGE1_6"] = "Oops, the tray is broken! Make it through the day anyway."
texts["CHALLENGE1_7"] = "Serve every order complete, all at once!"
texts["CHALLENGE1_8"] = "Today everyone wants flowers!"
texts["CHALLENGE1_9"] = "Complete the special task of the day!"
texts["CHALLENGE1_10"] = "Earn your first star in the first half of the shift!"
texts["CHALLENGE1_11"] = "A very special guest is coming! Make sure they leave delighted."
texts["CHALLENGE1_12"] = "Complete the special task of the day!"
texts["CHALLENGE1_13"] = "Delight every kind of customer until they’re beaming!"
texts["CHALLENGE1_14"] = "Everyone arrives grumpy today. Cheer them up!"
texts["CHALLENGE1_15"] = "Make every product on the menu at least once!"
texts["VIP_FAILED"] = "Oh no! The special guest left disappointed."

-- Level challenge bar
texts["LIESL_FOOD"] = "Lunch for Liesl’s friends"

-- Scenery
texts["DEBUG_BIRD_AWAY"] = "Tweet! That’s it, I’m off to find a quieter tree!"

-- Level start
texts["SCORE"] = "Score:"

-- Airplane
texts["PLANE_DISTANCE"] = "Distance:"
texts["PLANE_METERS"] = "%s m"
texts["PLANE_COINS"] = "%s/%s"
texts["PLANE_LAP"] = "Lap %s"
texts["NO_HIGHSCORES"] = "No high scores yet. Take to the skies!"
texts["CLICK_TO_FLY"] = "CLICK TO FLY!"

language = "English"
