#pragma once
// The script surfaces of the feedback component, one installer per file.

#include "script/State.h"

namespace mivella::engine {

void installLevelFeedback(script::State& s);  // the level's story bars, prompt and music
void installBalloonDialog(script::State& s);  // BalloonDialog, TypeLabel, the balloon buttons' presets
void installSounds(script::State& s);         // samples, loops and overhead icons of sprites
void installVideo(script::State& s);          // the video sprite
void installChallenges(script::State& s);     // the challenge manager, the kinds' base and its clock

}  // namespace mivella::engine
