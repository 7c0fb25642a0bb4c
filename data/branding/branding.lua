-- Build settings of the desktop release. The engine reads these globals after the start-up
-- files have run; nothing in the game's scripts does. Times are in milliseconds.

SPLASH_FADE_TIME = 1000
SPLASH_DISPLAY_TIME = 2000

-- Shown after the game's name in the title bar ("<name> - <identifier>"); empty for releases.
BUILD_IDENTIFIER = ""

-- Episodes before this one cannot be played in this build.
firstAvailableEpisodeInThisBuild = 1

-- Web links: a partner id from the machine's registry takes precedence over this one.
onlinePartnerName = "kestrune"
onlineGameName = "q52"
doFacebook = false
doMoreGames = false

facebookPostLinkURL = "https://social.example/kestrune"
facebookLikeURL = "https://social.example/kestrune"
crosssellURL = "https://portal.kestrune.example/studio/rfbpost.jsp"
moreGamesURL = "https://portal.kestrune.example/studio/rfbpost.jsp"
gameFinishedURL = "https://portal.kestrune.example/studio/rfbpost.jsp"
loveMomentURL = "https://portal.kestrune.example/studio/rfbpost.jsp"

-- Saved data goes below the current user's own data folder, never a folder other users of
-- the machine can write.
saveDataAppend = "<studio>/<game name>"
saveDataLocalOnly = true
