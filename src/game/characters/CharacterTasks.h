#pragma once
// What the character modules share: positions and the task queue of a character.

#include "script/State.h"

namespace mivella::game {

struct Point {
  double x = 0, y = 0;
};

// {x, y} or a two-item list.
Point pointOf(const script::Value& v);
script::Value copyPoint(script::State& s, const script::Value& v);

// Queues the descriptor on the actor's queue through the task system; answers the task.
script::Value queueTask(script::State& s, const script::Value& actor, const script::Value& descriptor);
void cancelTask(script::State& s, const script::Value& task);
void cancelAllTasks(script::State& s, const script::Value& actor);
bool alive(const script::Value& object);  // an engine object that has not gone

}  // namespace mivella::game
