// The engine's player-data classes; the game's "script/Player" module extends them.
#include "engine/host/Host.h"

MIVELLA_ENGINE_CLASS("Player", "ScriptObject");
MIVELLA_ENGINE_CLASS("MivPlayer", "Player");
