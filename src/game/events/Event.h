#pragma once
// What the event kinds share with the event base: the current level and its challenge
// manager, sequences by id, task descriptors, points, and the base's own operations.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "script/State.h"

namespace mivella::game::events {

bool isNode(const script::Value& v);                // an engine object (it carries a handle)
script::Value workerOf(const script::Value& task);  // the actor of a work task, nil without one
// The worker plays the target's work animation, by its descriptor's work keys.
void playWorkAnimation(const script::Value& worker, const script::Value& target);
script::Value level(script::State& s);
// The level's challenge manager told of the event; a manager that lacks the hook is left alone.
void tellChallenge(script::State& s, std::string_view hook, std::initializer_list<script::Arg> args = {});
// The level's challenge set up for an event of `steps` steps (at least one), counted or not.
void setupStepsChallenge(script::State& s, double steps, bool counted = true);
// The level's sequence of that id started with the parameters; nil when the level has none.
script::Value sequence(script::State& s, const std::string& id, const script::Arg& params = script::Nil{});
script::Value emptySequence(script::State& s);
// A CallTask that runs object:method(argument) at the end of the sequence (at once without one).
void atEnd(script::State& s, const script::Value& root, const script::Value& object, const char* method,
           const script::Arg& argument = script::Nil{});
script::Value task(script::State& s, const char* cls, const script::Value& actor);
// A CallTask for actor's queue that runs object:method(argument) when its turn comes.
script::Value callTask(script::State& s, const script::Value& actor, const script::Value& object,
                       const char* method, const script::Arg& argument = script::Nil{});
script::Value point(script::State& s, double x, double y);
// The Event class's own operation, called on self: what a kind's replacement runs first.
script::Answer base(script::State& s, std::string_view method, const script::Value& self,
                    std::initializer_list<script::Arg> args = {});
// A score floater of the event: the amount goes to the shift's score and BM_eventScore.
void scoreFloater(script::State& s, const char* style, const char* textId, double x, double y, double amount,
                  double delay = 0);
// A descriptor fault of the event: one message naming the level, the event and the key.
void badInput(script::State& s, const script::Value& event, const std::string& key,
              const std::string& problem);
// Items whose object is no node of one of the classes are left out, each with a message.
void keepItemsOf(script::State& s, const script::Value& event, std::initializer_list<const char*> classes);

}  // namespace mivella::game::events
