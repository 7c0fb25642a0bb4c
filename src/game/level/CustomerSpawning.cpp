// The module "script/level/CustomerSpawning": the level's customer-type list, the making of
// a customer group from a "spawn" entry, and the products of its orders.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/service/Service.h"
#include "engine/shift/ShiftSystem.h"
#include "script/Binding.h"
#include "script/NativeModule.h"
#include "script/NaturalOrder.h"

namespace mivella::game {
namespace {

using script::Call;
using script::State;
using script::Value;

// Spawn-entry keys that stay with the trigger and never reach the group.
const char* const kNotForGroup[] = {"trigger",   "triggers", "delay",  "type",      "defaultValues",
                                    "customers", "root",     "params", "__deleted", "__cpp"};

// A redraw for a self-exclusive order gives up after this many tries: a level that offers
// fewer products than the order has slots would otherwise never finish the order.
constexpr int kMaxRedraws = 100;

engine::Places& service(State& s) { return engine::Places::of(s); }

// The function is looked up by name at each call, so the script's own table helpers do the work
// and the name must exist in that global table.
Value fn(State& s, const char* table, const char* name) { return s.global(table).get(name); }
Value weightedPick(State& s, const Value& t) { return s.global("randomFromWeightedTable").call({t}).value(); }
double randomTo(State& s, double n) { return s.randomUpTo(n); }

// Number keys and text keys are different slots in a script table, so a key from sortedKeys() must
// be read back as the kind it is: 1 does not find "1".
Value valueAt(const Value& t, const Value& key) {
  return key.isNumber() ? t.get(key.toNumber()) : t.get(key.toString());
}

// Items are compared as text over positions 1 to length. A value that is no table holds nothing,
// so callers may pass a setting that was never given.
bool contains(const Value& list, const std::string& name) {
  for (std::size_t i = 1; list.isTable() && i <= list.length(); ++i)
    if (list.get(double(i)).toString() == name) return true;
  return false;
}

// Appends at length + 1, which keeps the list free of gaps; the loops over 1 to length() in this
// module depend on that.
void push(const Value& list, const script::Arg& v) { list.set(double(list.length() + 1), v); }

// A copy for a descriptor: engine objects are kept by reference, other tables copied deeply.
Value copied(State& s, const Value& v) {
  // The marker is read raw, from the table itself, so one that is merely inherited does not make a
  // plain table pass for an engine object.
  if (!v.isTable() || !v.rawget("__cpp").isNil()) return v;
  return fn(s, "table", "copy").call({v}).value();
}

// --- the customer-type list --------------------------------------------------------------------

Value triggerList(const Value& level) {
  // The list inside `trigger` wins over the level's own `triggers`. The result may still be no
  // table, which the caller has to check.
  Value t = level.get("trigger");
  if (t.isTable() && t.get("triggers").isTable()) return t.get("triggers");
  return level.get("triggers");
}

// Deals the level's spawns out among the customer types by weight. With 7 spawns and weights 50,
// 30 and 20 the shares 3.5, 2.1 and 1.4 round down to 3, 2 and 1, and the seventh place goes to a
// type drawn from the shuffled `spare`. spawnCustomerGroup later reads one type from the finished
// list for each group it generates.
int createCustomerTriggerTraitsList(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  // customerChances is only the starting point: a level that already has availableCustomerTraits
  // keeps it.
  if (self.get("availableCustomerTraits").isNil())
    self.set("availableCustomerTraits", self.get("customerChances"));
  Value chances = self.get("availableCustomerTraits");
  Value list = triggerList(self);
  // The number of "spawn" entries is the length the finished list aims for; other triggers do not
  // count.
  double n = 0;
  for (std::size_t i = 1; list.isTable() && i <= list.length(); ++i)
    if (list.get(double(i)).get("trigger").toString() == "spawn") ++n;
  // Only types the level really has get in, and only their weights reach `total`, so an unknown
  // name takes no share from the others. A negative weight counts as 0.
  std::vector<std::pair<std::string, double>> types;
  double total = 0;
  Value characterTypes = self.get("characterTypes");
  for (const Value& key : chances.sortedKeys()) {
    if (!key.isString()) continue;
    double w = chances.get(key.toString()).toNumber(0);
    if (!characterTypes.get(key.toString()).isTable())
      service(s).badInput("customerChances." + key.toString(),
                          "no character type of that name; it never comes");
    else
      types.push_back({key.toString(), w > 0 ? w : 0});
    total += w > 0 ? w : 0;
  }
  // `spare` holds each type once. Rounding down loses less than one spawn per type, so a single
  // pass over it is enough to fill the list, and a type whose share rounded to 0 can still get a
  // place.
  Value result = s.newTable(), spare = s.newTable();
  for (const auto& [type, w] : types) {
    // Weights that add up to nothing share the spawns evenly.
    double share = total > 0 ? std::floor(n * w / total) : std::floor(n / double(types.size()));
    for (double k = 0; k < share; ++k) push(result, type);
    push(spare, type);
  }
  fn(s, "table", "randomize").call({spare});
  for (std::size_t next = 1; double(result.length()) < n && next <= spare.length(); ++next)
    push(result, spare.get(double(next)));
  // Until here the list is grouped by type in key order; without this second shuffle all customers
  // of one type would come in a row.
  fn(s, "table", "randomize").call({result});
  self.set("customerTriggerTraitsList", result);
  return 0;
}

// --- spawning ----------------------------------------------------------------------------------

Value entrance(State& s, const Value& self) {
  // This fixed point is the answer whenever the level has no area number, the room is not found or
  // the room lists no entrances.
  Value point = s.newTable();
  point.set("x", 512);
  point.set("y", 300);
  Value area = self.get("areaId");
  if (!area.isNumber()) return point;
  Value room = self.callMethod("getRoom", {area}).value();
  Value entrances = room.isTable() ? room.get("entrances") : Value();
  if (!entrances.isTable() || entrances.length() == 0) return point;
  // One entrance is drawn by its position, counted from 1. It may be written with x and y or as a
  // plain pair, which the next two lines accept alike.
  Value e = entrances.get(randomTo(s, double(entrances.length())));
  point.set("x", e.get("x").isNil() ? e.get(1.0) : e.get("x"));
  point.set("y", e.get("y").isNil() ? e.get(2.0) : e.get("y"));
  return point;
}

// The size of a generated group; 0 when the place can take none.
int groupSize(State& s, const Value& self, const Value& entry, const std::string& place) {
  // A size written in the entry is taken as it is, cut to a whole number, and neither the chances
  // nor the place's maximum is asked.
  if (entry.get("size").isNumber()) return int(entry.get("size").toNumber());
  Value sizes = self.get("groupSizeChances");
  // A place without a row of its own uses the counter's row.
  Value weights = sizes.get(place);
  if (!weights.isTable()) weights = sizes.get("counter");
  int most = int(self.callMethod("maxGroupSizeForHandler", {place}).number(0));
  if (most <= 0) {
    // A full place is part of play: the entry waits for nobody and the shift goes on.
    Value strictPlace = s.global("ASSERT_GROUP_PLACE");
    // With ASSERT_GROUP_PLACE set, a full place is a script error, except for an entry that
    // carries skipWhenFull.
    if (!entry.get("skipWhenFull").toBool() && strictPlace.toBool())
      script::raise("The maximum group size was 0 at place='" + place + "'");
    return 0;
  }
  // The candidates are keyed by size, so the key the weighted pick returns is the size itself.
  // Sizes above the maximum are left out: with weights 10, 60 and 30 and room for two, the pick is
  // between 1 at 10 and 2 at 60.
  Value candidates = s.newTable();
  bool positive = false;
  for (int k = 1; k <= most; ++k) {
    Value w = weights.isTable() ? weights.get(double(k)) : Value();
    if (!w.isNumber()) continue;
    candidates.set(double(k), w);
    positive = positive || w.toNumber() > 0;
  }
  // The pick needs at least one weight above 0. Otherwise a warning is printed and every size from
  // 1 to the maximum is as likely.
  if (positive) return int(weightedPick(s, candidates).toNumber(1));
  Value text = s.global("serialize").call({"groupSizeChances", weights, 0}).value();
  s.print("Warning! Could not determine group size. Max: " + std::to_string(most) + ", " + text.toString());
  return int(randomTo(s, most));
}

// An entry without a place goes where `placeChances` sends it, among the places that can take
// a group now; the counter when none can.
std::string placeByChance(State& s, const Value& self) {
  Value chances = self.get("placeChances");
  Value open = s.newTable();
  for (const Value& key : chances.sortedKeys()) {
    // Written as "not above 0" so that a chance that is not a number at all is refused along with
    // zero and negative ones.
    if (!key.isString() || !(chances.get(key.toString()).toNumber(0) > 0)) continue;
    // The place is checked for being known first, and its room is asked only after that.
    if (!service(s).knownPlace(key.toString()) || service(s).maxGroupSize(key.toString()) <= 0) continue;
    open.set(key.toString(), chances.get(key.toString()));
  }
  // An empty table is never handed to the weighted pick; the missing answer then turns into the
  // counter on the next line.
  Value pick = open.sortedKeys().empty() ? Value() : weightedPick(s, open);
  return pick.isString() ? pick.toString() : "counter";
}

// Turns one item of a customer list into a descriptor. A table is copied, because spawning fills
// in class, name, position and gender, and those must not end up in the level's entry. Any other
// value is taken as the type name and becomes the `traits` of a new table.
Value customerFor(State& s, const Value& given) {
  if (given.isTable()) return copied(s, given);
  Value d = s.newTable();
  d.set("traits", given);
  return d;
}

// Makes one group in a fixed order: place, customers, check of their types, defaults and type
// fields, gender, the entry's remaining fields, and last the child of the system layer. Any return
// before that yields no value and creates no group.
int spawnCustomerGroup(Call& c) {
  State& s = c.state();
  Value self = c.value(1), entry = c.value(2);
  if (!entry.isTable()) entry = s.newTable();
  // Comes before everything else, so that a spawn in animation mode draws no random number,
  // records nothing and uses up no group id.
  if (s.global("g_animationMode").toBool()) return 0;
  engine::Places& sv = service(s);
  std::string place = entry.get("place").isString() ? entry.get("place").toString() : placeByChance(s, self);
  std::string note = place;
  if (entry.get("size").isNumber())
    note += " size " + engine::ServicePart::number(entry.get("size").toNumber());
  // Recorded before the checks below, so a spawn that is refused afterwards is in the record too.
  engine::ShiftSystem::of(s).record("spawn", note);

  Value types = self.get("characterTypes");
  Value origin = entrance(s, self);
  // Ids start at 1 and are used up even if the group is refused further down, so gaps in the
  // numbering are normal.
  double id = self.get<double>("customerGroupId", 0) + 1;
  self.set("customerGroupId", id);
  std::string number = engine::ServicePart::number(id);
  Value group = s.newTable();
  group.set("class", entry.get("class"));
  if (group.get("class").isNil()) group.set("class", "CustomerGroup");
  group.set("name", entry.get("name").isString() ? entry.get("name").toString() : "CustomerGroup " + number);
  group.set("quickBonus", true);
  Value customers = s.newTable();

  Value given = entry.get("customers");
  // Customers listed in the entry are taken in key order, and in this branch neither the place nor
  // its free room is checked. Only the other branch asks for a size and a type.
  if (given.isTable()) {
    for (const Value& key : given.sortedKeys()) push(customers, customerFor(s, valueAt(given, key)));
  } else {
    if (!sv.knownPlace(place)) {
      sv.badInput("spawn place '" + place + "'", "no station of the room is that place; no group comes");
      return 0;
    }
    int size = groupSize(s, self, entry, place);
    if (size <= 0) {
      s.print("Customer place '" + place + "' is full; the group does not come");
      return 0;
    }
    // One type is read for the whole group, so all generated customers share it. The position
    // defaults to 1 and is read here without being moved.
    Value list = self.get("customerTriggerTraitsList");
    Value type = list.isTable() ? list.get(self.get<double>("customerTriggerTraitsListIdx", 1)) : Value();
    if (!type.isString()) {
      sv.badInput("customerTriggerTraitsList",
                  "no customer type at position " +
                      engine::ServicePart::number(self.get<double>("customerTriggerTraitsListIdx", 1)) +
                      "; the group does not come");
      return 0;
    }
    for (int k = 0; k < size; ++k) push(customers, customerFor(s, type));
  }
  // All types are checked before any customer is filled in, so that one unknown type stops the
  // whole group instead of leaving it partly made.
  for (std::size_t k = 1; k <= customers.length(); ++k) {
    Value customer = customers.get(double(k));
    std::string traits = customer.get("traits").toString();
    if (!types.get(traits).isTable()) {
      sv.badInput("spawn customer type '" + traits + "'",
                  "no character type of that name; the group does not come");
      return 0;
    }
    if (customer.get("class").isNil()) customer.set("class", "Customer");
  }
  // These go into every customer ahead of the fields of its character type, which the loop below
  // adds.
  Value defaults = entry.get("defaultValues");
  if (defaults.isTable())
    for (std::size_t k = 1; k <= customers.length(); ++k)
      fn(s, "table", "copy_into").call({customers.get(double(k)), defaults});

  // The first two customers without a gender get one of each, and the swap decides at random who
  // is which. From the third on, the chances decide.
  const char* genders[] = {"male", "female"};
  if (randomTo(s, 2) == 2) std::swap(genders[0], genders[1]);
  Value remembered = self.get("genders");
  for (std::size_t k = 1; k <= customers.length(); ++k) {
    Value customer = customers.get(double(k));
    // Read again rather than kept from the check above, since defaultValues may have brought other
    // traits.
    std::string traits = customer.get("traits").toString();
    // The customer's own type is laid in before the "default" type.
    for (const Value& layer : {types.get(traits), types.get("default")})
      if (layer.isTable()) fn(s, "table", "copy_into").call({customer, layer, Value(), false});
    customer.set("x", origin.get("x"));
    customer.set("y", origin.get("y"));
    if (customer.get("name").isNil())
      customer.set("name", "Group " + number + ", Customer #" + std::to_string(k));
    // The order of preference is the gender remembered for the type, the customer's own, the mixed
    // pair, then the weighted chances. With useSingleGender, a first customer who gets "male" is
    // remembered, so a second one of the same type finds "male" here and never reaches the pair.
    Value gender = remembered.isTable() ? remembered.get(traits) : Value();
    if (gender.isNil()) gender = customer.get("gender");
    if (gender.isNil() && k <= 2) {
      customer.set("gender", genders[k - 1]);
      gender = customer.get("gender");
    }
    if (gender.isNil()) {
      // The entry's chances win over the level's; with neither, both genders are equally likely.
      Value chances = entry.get("genderChances");
      if (!chances.isTable()) chances = self.get("genderChances");
      if (!chances.isTable()) {
        chances = s.newTable();
        chances.set("male", 50);
        chances.set("female", 50);
      }
      gender = weightedPick(s, chances);
    }
    customer.set("gender", gender);
    // The gender is also set as a flag of its own name, because getNewProductFor looks up customer
    // fields by product keys: a number a product holds under "female" counts only for a customer
    // with that flag true.
    customer.set(gender.toString() == "female" ? "female" : "male", true);
    // The table is made on first use and kept on the level, so later groups of the same type get
    // the same gender as well.
    if (self.get("useSingleGender").toBool()) {
      if (!remembered.isTable()) {
        remembered = s.newTable();
        self.set("genders", remembered);
      }
      remembered.set(traits, gender);
    }
    if (place == "table") customer.set("edible", true);
  }
  group.set("customers", customers);
  group.set("startMood", self.callMethod("calcValueI", {"startMood"}).value());
  // Runs after the group's own values are set, so an entry can replace startMood or quickBonus.
  // Keys that are not text are passed over, and tables are copied so that the group does not
  // change the level's entry.
  for (const Value& key : entry.sortedKeys()) {
    if (!key.isString()) continue;
    bool skip = false;
    for (const char* k : kNotForGroup) skip = skip || key.toString() == k;
    if (!skip) group.set(key.toString(), copied(s, entry.get(key.toString())));
  }
  // Place and size are set last to win over the entry's fields: the place may have been drawn, and
  // an entry with size 4 but two listed customers makes a group of size 2.
  group.set("place", place);
  group.set("size", double(customers.length()));
  Value layer = self.get("systemLayer");
  if (!layer.isTable()) return 0;
  return c.push(layer.callMethod("newChild", {group}).value());
}

// --- orders ------------------------------------------------------------------------------------

int generateOrderDescription(Call& c) {
  // A ready order wins: first the first item of the group's `orders`, then its `customOrder`. Only
  // without either is an order drawn, product by product, through getNewProductFor.
  State& s = c.state();
  Value self = c.value(1), steps = c.value(2), perStep = c.value(3), group = c.value(4);
  bool selfExclusive = c.value(5).toBool();
  Value orders = group.get("orders");
  if (orders.isTable()) {
    auto keys = orders.sortedKeys();
    if (!keys.empty() && valueAt(orders, keys.front()).isTable())
      return c.push(valueAt(orders, keys.front()));
  }
  if (group.get("customOrder").isTable()) return c.push(group.get("customOrder"));
  std::string place = group.get("place").toString(""), tablePlace = group.get("tablePlace").toString("");
  // The most specific size wins: the one named after the table place, then the one named after the
  // place, then tableOrderSize. A place "counter" reads "counterOrderSize", for instance.
  Value size = self.get(tablePlace + "OrderSize");
  if (!size.isNumber()) size = self.get(place + "OrderSize");
  if (!size.isNumber()) size = self.get("tableOrderSize");
  double perStepCount, stepCount;
  // Away from the counter a step has at most one product per customer: an order size of 4 with two
  // customers gives 2. The counter ignores the group size and the wanted number of steps and
  // always makes a single step. Numbers passed as arguments replace the computed ones.
  if (place != "counter") {
    perStepCount =
        perStep.isNumber() ? perStep.toNumber() : std::min(size.toNumber(10), group.get<double>("size", 1));
    stepCount = steps.isNumber() ? steps.toNumber() : self.get<double>("orderSteps", 1);
  } else {
    perStepCount = perStep.isNumber() ? perStep.toNumber() : size.toNumber(2);
    stepCount = 1;
  }
  if (perStepCount <= 0) perStepCount = 2;
  // Spans all steps, so the rules against repeating a product look at the whole order and not just
  // at the current step.
  Value chosen = s.newTable();
  Value description = s.newTable(), list = s.newTable();
  description.set("steps", list);
  for (double i = 0; i < stepCount; ++i) {
    group.set("onlyOneProductCount", 0);
    Value step = s.newTable();
    for (double k = 0; k < perStepCount; ++k) {
      Value name = self.callMethod("getNewProductFor", {group, chosen}).value();
      for (int tries = 0; selfExclusive && name.isString() && contains(chosen, name.toString()); ++tries) {
        if (tries >= kMaxRedraws) {
          name = Value();
          break;
        }
        name = self.callMethod("getNewProductFor", {group, chosen}).value();
      }
      // A slot that got no product is left out, so a step can be shorter than planned. An empty
      // step still goes into the list.
      if (!name.isString()) continue;
      push(chosen, name);
      push(step, name);
    }
    push(list, step);
  }
  return c.push(description);
}

// The tables are grouped by complexity; one group with a single product is enough.
bool nonEmpty(const Value& tables) {
  for (const Value& key : tables.sortedKeys())
    if (!valueAt(tables, key).sortedKeys().empty()) return true;
  return false;
}

// canOrderPlaces decides alone when it is a list, and cantOrderPlaces is then not read. The latter
// may be a list, where "all" covers every place, or the bare text "all"; any other text forbids
// nothing.
bool forbiddenAt(const Value& settings, const std::string& tablePlace) {
  Value can = settings.get("canOrderPlaces");
  if (can.isTable()) return !contains(can, tablePlace);
  Value cant = settings.get("cantOrderPlaces");
  if (cant.isTable()) return contains(cant, "all") || contains(cant, tablePlace);
  return cant.isString() && cant.toString() == "all";
}

int getNewProductFor(Call& c) {
  State& s = c.state();
  // Sorts the products into three tables by complexity: `gameplay` takes every orderable one,
  // `zero` the permitted ones without weight, `allowed` the rest. The best table that is not empty
  // is used, first to draw a complexity and then a product from it.
  Value self = c.value(1), group = c.value(2), chosen = c.value(3);
  Value customer = group.get("main");
  if (!customer.isTable()) return 0;
  Value cls = customer.get("complexityClass");
  Value weights = cls.isNumber() ? self.get("complexityChances").get(cls.toNumber()) : Value();
  // The customer gets a copy of the level's row at its first order. The limits are counted down at
  // the end of this function, and without the copy every customer of the class would use up the
  // same row.
  if (customer.get("complexityLimits").isNil() && cls.isNumber()) {
    Value row = self.get("complexityLimits").get(cls.toNumber());
    if (row.isTable()) customer.set("complexityLimits", copied(s, row));
  }
  Value limits = customer.get("complexityLimits");
  std::string tablePlace = group.get("tablePlace").toString("");
  Value gameplay = s.newTable(), zero = s.newTable(), allowed = s.newTable();
  Value possible = self.get("possibleProducts"), all = self.get("productSettings");
  std::map<std::string, Value> customerSays;
  for (std::size_t i = 1; possible.isTable() && i <= possible.length(); ++i) {
    std::string name = possible.get(double(i)).toString();
    Value settings = all.get(name);
    if (!settings.isTable() || !settings.get("orderable").toBool()) continue;
    Value must = settings.get("mustOrderPlaces");
    // A product that must be ordered at this place is the answer at once, ahead of limits, flags
    // and weights, and without lowering a limit. The first one in possibleProducts wins, and one
    // already chosen is not forced again.
    if (must.isTable() && !contains(chosen, name) && (contains(must, "all") || contains(must, tablePlace)))
      return c.push(name);
    Value complexity = settings.get("complexity");
    if (!complexity.isString()) {
      service(s).badInput("productSettings." + name + ".complexity",
                          "an orderable product needs one; never ordered");
      continue;
    }
    // No number for a complexity means no limit; 0 or less means the customer has had its share.
    Value limit = limits.isTable() ? limits.get(complexity.toString()) : Value();
    bool forbidden = limit.isNumber() && limit.toNumber() <= 0;
    forbidden = forbidden || forbiddenAt(settings, tablePlace) ||
                (settings.get("unique").toBool() && contains(chosen, name));
    double weight = 1;
    // A product's flags and weights against the customer's own: a flag that differs forbids
    // it; its chance and each weight for a type the customer is make its weight, multiplied in
    // the keys' natural order (the product depends on it). The customer is asked once per key
    // and call: the same keys come up for every product, and nothing here changes the customer.
    if (!forbidden) {
      std::vector<Value::ScalarField> fields = settings.scalarFields();
      // These point into `fields`, which must therefore stay unchanged until the weight is
      // computed.
      std::vector<const Value::ScalarField*> factors;
      for (const Value::ScalarField& f : fields) {
        if (!f.isBoolean && f.key == "chance") {
          factors.push_back(&f);
          continue;
        }
        auto known = customerSays.find(f.key);
        if (known == customerSays.end()) known = customerSays.emplace(f.key, customer.get(f.key)).first;
        const Value& own = known->second;
        // Both sides must be booleans to clash. A flag the customer does not carry as a boolean
        // forbids nothing.
        if (f.isBoolean && own.isBoolean() && (f.number != 0) != own.toBool()) {
          forbidden = true;
          break;
        }
        // A numeric field counts only if the customer has a true flag of the same name; otherwise
        // it leaves the weight alone.
        if (!f.isBoolean && own.isBoolean() && own.toBool()) factors.push_back(&f);
      }
      std::sort(factors.begin(), factors.end(),
                [](const auto* a, const auto* b) { return script::naturalKeyLess(a->key, b->key); });
      // The factors are percentages: a chance of 50 and a "female" weight of 150 give 0.5 * 1.5 =
      // 0.75, which is stored below as 750.
      for (const Value::ScalarField* f : factors) weight *= f->number / 100;
    }
    // Comes before the check for forbidden products on purpose of the fallback: this table must
    // hold them too.
    gameplay.tableAt(complexity.toString()).set(name, 1000);
    if (forbidden) continue;
    if (weight <= 0)
      zero.tableAt(complexity.toString()).set(name, 1000);
    else
      allowed.tableAt(complexity.toString()).set(name, 1000 * weight);
  }
  Value candidates;
  auto draw = [&](const Value& tables) {
    return self.callMethod("getProductsFromArraysWithComplexity", {tables, weights}).value();
  };
  if (nonEmpty(allowed)) {
    candidates = draw(allowed);
  } else {
    s.print("Warning: no allowed products found.");
    s.print("\tCustomer place: " + tablePlace);
    if (nonEmpty(zero)) {
      s.print("\tFalling back to products with zero chance:");
      candidates = draw(zero);
    } else if (nonEmpty(gameplay)) {
      s.print("\tError. Falling back to ALL products valid for gameplay:");
      candidates = draw(gameplay);
    } else {
      s.print("\tPanic! Falling back to ALL products:");
      candidates = s.newTable();
      for (std::size_t i = 1; possible.isTable() && i <= possible.length(); ++i)
        candidates.set(possible.get(double(i)).toString(), 1000);
    }
  }
  // The draw by complexity can come back empty after its last try; then there is no product, and
  // the order leaves the slot out.
  if (!candidates.isTable() || candidates.sortedKeys().empty()) return 0;
  Value answer = weightedPick(s, candidates);
  Value complexity = all.get(answer.toString()).get("complexity");
  // Each product drawn uses up one of its complexity's limit: from 2 it goes to 1, then 0, and
  // from there the check above forbids that complexity.
  if (limits.isTable() && complexity.isString() && limits.get(complexity.toString()).isNumber())
    limits.set(complexity.toString(), limits.get(complexity.toString()).toNumber() - 1);
  return c.push(answer);
}

// Draws a complexity by weight until it hits one that has products. The customer's row may favour
// one that is empty now: with weights 80 and 20 and nothing under the first, about one try in five
// succeeds. The tries are bounded, since a row may name no filled complexity at all; the answer is
// then an empty table.
int getProductsFromArraysWithComplexity(Call& c) {
  State& s = c.state();
  Value tables = c.value(2), weights = c.value(3);
  if (!weights.isTable()) {
    // Without the customer's row every complexity the tables hold is as likely.
    weights = s.newTable();
    for (const Value& key : tables.sortedKeys()) weights.set(key.toString(), 1);
  }
  for (int i = 0; i < 1000; ++i) {
    Value pick = weightedPick(s, weights);
    Value t = pick.isNil() ? Value() : valueAt(tables, pick);
    if (t.isTable() && !t.sortedKeys().empty()) return c.push(t);
  }
  return c.push(s.newTable());
}

// Adds up what each group's order reports for the product; groups without an order add nothing.
int getNumTimedProductOrdered(Call& c) {
  Value groups = c.value(1).get("customerGroups");
  double n = 0;
  for (std::size_t i = 1; groups.isTable() && i <= groups.length(); ++i) {
    Value order = groups.get(double(i)).get("order");
    if (order.isTable()) n += order.callMethod("countProduct", {c.value(2)}).number(0);
  }
  return c.push(n);
}

// The names are how the functions reach each other too: generateOrderDescription calls
// "getNewProductFor" through the level, so an entry must be renamed together with its callers.
const script::Method kMethods[] = {
    {"createCustomerTriggerTraitsList", createCustomerTriggerTraitsList},
    {"spawnCustomerGroup", spawnCustomerGroup},
    {"generateOrderDescription", generateOrderDescription},
    {"getNewProductFor", getNewProductFor},
    {"getProductsFromArraysWithComplexity", getProductsFromArraysWithComplexity},
    {"getNumTimedProductOrdered", getNumTimedProductOrdered}};

// The functions become methods of MivLevel, which is why each takes the level as its first value
// and its real arguments from the second on.
void install(State& s) { s.getClass("MivLevel").methods(kMethods); }

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/level/CustomerSpawning", mivella::game::install);
