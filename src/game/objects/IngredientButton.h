#pragma once
// What the two files of the ingredient button share: its listener calls, its worker's tray and
// the level's product check. IngredientButton.cpp holds the button's states, work and commit;
// IngredientStock.cpp its stock hooks and the taking back of tray products;
// IngredientChain.cpp its answers as a notify object, its names and the hint use chain.

#include <initializer_list>
#include <optional>
#include <string_view>

#include "script/State.h"

namespace mivella::game::buttons {

// The notify object chosen for an actor (absent: none).
script::Value notifyOf(const script::Value& self, const script::Value& actor);
// The notify object's hook with args; absent when there is no notify object or it lacks the hook.
script::Answer askNotify(const script::Value& self, const script::Value& actor, std::string_view hook,
                         std::initializer_list<script::Arg> args);
script::Value trayOf(script::State& s, const script::Value& actor);  // the level's tray of the actor, or nil
// Whether the level knows the name as a product (flag true) or as one at all (flag false).
bool levelAccepts(script::State& s, const script::Value& name, bool flag);

// Each status object in order, with the hook; askStatus stops at the first answer that is not
// absent and answers it.
script::Answer askStatus(const script::Value& self, std::string_view hook,
                         std::initializer_list<script::Arg> args);

void tellStatus(const script::Value& self, std::string_view hook, std::initializer_list<script::Arg> args);

// Reports, once each, a product no product of the level is made of (the button then stays out
// of play) and an image the catalogue lacks.
void checkProductAndImage(script::State& s, const script::Value& self);

void installIngredientChain(script::State& s);
void installIngredientStock(script::State& s);

}  // namespace mivella::game::buttons
