// The level's engine half of story mode, the click-to-continue prompt and the music.
#include <cstdio>

#include "engine/feedback/Feedback.h"
#include "engine/feedback/FeedbackBindings.h"
#include "engine/host/Host.h"
#include "script/Binding.h"

MIVELLA_ENGINE_CLASS("Level", "Scene");

namespace mivella::engine {
namespace {

using script::Call;
using script::Value;

std::uint32_t selfIndex(Call& c) { return Engine::of(c.state()).indexOf(c.value(1)); }

// Flags that count as true unless they are false.
bool unlessFalse(Call& c, int i) { return c.isNil(i) || c.boolean(i); }

int startStory(Call& c) {
  Feedback::of(c.state()).startStory(selfIndex(c), unlessFalse(c, 2), unlessFalse(c, 3));
  return 0;
}

int endStory(Call& c) {
  Feedback::of(c.state()).endStory(selfIndex(c), unlessFalse(c, 2));
  return 0;
}

int showClickToContinue(Call& c) {
  Feedback::of(c.state()).showClickToContinue(selfIndex(c), c.number(2, 0));
  return 0;
}

int hideClickToContinue(Call& c) {
  Feedback::of(c.state()).hideClickToContinue(selfIndex(c));
  return 0;
}

// setMusicAndMood(music, mood, quickFade), or one table of those keys. An absent music or mood
// keeps the one playing.
int setMusicAndMood(Call& c) {
  Feedback& f = Feedback::of(c.state());
  Value music = c.value(2), mood = c.value(3);
  if (music.isTable()) {
    Value t = music;
    music = t.get("music");
    mood = t.get("mood");
  }
  f.setMusic(selfIndex(c), music.isString() ? music.toString() : f.music(),
             mood.isString() ? mood.toString() : f.mood());
  return 0;
}

int fadeMusic(Call& c) {
  char text[48];
  std::snprintf(text, sizeof text, "volume %g over %g ms", c.number(2, 0), c.number(3, 0));
  Feedback::of(c.state()).record("musicFade", selfIndex(c), text);
  return 0;
}

const script::Method kMethods[] = {{"startStory", startStory},
                                   {"endStory", endStory},
                                   {"showClickToContinue", showClickToContinue},
                                   {"hideClickToContinue", hideClickToContinue},
                                   {"setMusicAndMood", setMusicAndMood},
                                   {"fadeMusic", fadeMusic}};

}  // namespace

void installLevelFeedback(script::State& s) { s.getClass("Level").methods(kMethods); }

}  // namespace mivella::engine
