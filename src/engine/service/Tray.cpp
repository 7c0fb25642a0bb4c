// The carriers' trays: finished products carried to the customers, the compound in progress
// (ingredients joined in the order they are made), and the level's product checks.
#include "engine/service/Tray.h"

#include <string>

#include "engine/feedback/Challenges.h"
#include "engine/host/Host.h"
#include "engine/host/ObjectFactory.h"
#include "engine/service/Service.h"
#include "script/Binding.h"

MIVELLA_ENGINE_CLASS("Tray", "SpriteExt");

namespace mivella::engine {
namespace {

using script::Call;
using script::Value;

constexpr double kSlotWidth = 70;  // units between products shown on a tray

// Script lists count from 1, so items[0] goes to key 1; the list loops here that index by length()
// start there.
Value listOf(script::State& s, const std::vector<Value>& items) {
  Value t = s.newTable();
  for (std::size_t i = 0; i < items.size(); ++i) t.set(double(i + 1), items[i]);
  return t;
}

// Compares identity, not content: two entries both named "#a" are different products, so one can
// leave the tray while the other stays.
bool same(script::State& s, const Value& a, const Value& b) { return s.rawEquals(a, b); }

double capacity(ServicePart& sv, const Value& tray) {
  return sv.payment().calcValue("maxTraySize", tray.get("owner"));
}

// The full field is a stored answer, so this has to run after each change of products. With a
// capacity of 3, two products give false and the third gives true.
void updateFull(ServicePart& sv, const Value& tray) {
  tray.set("full", double(tray.get("products").length()) >= capacity(sv, tray));
}

// A source that is no table is its own name. For a table, a non-empty string from
// getIngredientNameForLogic wins; when the method is absent or gives nil or "", the ingredientName
// field is used.
std::string ingredientName(const Value& source) {
  if (!source.isTable()) return source.toString();
  if (!source.get("getIngredientNameForLogic").isNil()) {
    Value n = source.callMethod("getIngredientNameForLogic").value();
    if (n.isString() && !n.toString().empty()) return n.toString();
  }
  return source.get("ingredientName").toString();
}

Value level(Call& c) { return Trays::of(c.state()).level(); }

// Looks for an exact name, not a beginning; startOfProduct covers those. Compounds in progress are
// checked with finished false, the wider test, while makesValidProduct passes true and accepts
// possibleProducts alone.
bool validProduct(const Value& l, const std::string& name, bool finished) {
  Value possible = l.get("possibleProducts");
  for (std::size_t i = 1; possible.isTable() && i <= possible.length(); ++i)
    if (possible.get(double(i)).toString() == name) return true;
  // Without the flag, a product the level knows by its settings counts as well.
  return !finished && l.get("productSettings").get(name).isTable();
}

// A name is the start of a product when some possible product begins with it at an
// ingredient boundary ("#a" starts "#a#b", not "#ab").
bool startOfProduct(const Value& l, const std::string& name) {
  // An empty name matches the beginning of any text, so without this line it would count as the
  // start of every product that opens with '#'.
  if (name.empty()) return false;
  Value possible = l.get("possibleProducts");
  for (std::size_t i = 1; possible.isTable() && i <= possible.length(); ++i) {
    std::string p = possible.get(double(i)).toString();
    // The strict size test keeps p[name.size()] inside the text. It also means a complete product
    // is not its own start, which is why callers ask validProduct as well.
    if (p.size() > name.size() && p.compare(0, name.size(), name) == 0 &&
        (p[name.size()] == '#' || p[name.size()] == '.'))
      return true;
  }
  return false;
}

// --- the level's product checks --------------------------------------------------------------

int isValidProduct(Call& c) {
  // Only an explicit false as third argument selects the wider test; leaving it out or passing
  // another type asks for a finished product.
  return c.push(validProduct(c.value(1), c.string(2, ""), !(c.value(3).isBoolean() && !c.boolean(3))));
}
int isValidProductOrStart(Call& c) {
  std::string name = c.string(2, "");
  bool finished = !(c.value(3).isBoolean() && !c.boolean(3));
  return c.push(validProduct(c.value(1), name, finished) || startOfProduct(c.value(1), name));
}
int getTray(Call& c) { return c.push(Trays::of(c.state()).tray(c.value(2))); }

// --- the tray ----------------------------------------------------------------------------------

std::string compound(const Value& tray) { return tray.get("compoundName").toString(); }

// Marks the source as being worked on and records it. The compound stays as it is until
// commitIngredient accepts the ingredient.
int startIngredient(Call& c) {
  Value tray = c.value(1), source = c.value(7);
  tray.set("working", source);
  Trays::of(c.state()).record("trayIngredient", tray,
                              ingredientName(source) + " " + ServicePart::number(c.number(3, 0)));
  return 0;
}

// Joins the ingredient's name to the compound and checks the result before changing anything, so a
// refused ingredient leaves the tray as it was. With "#a" on the tray and "#a#b#c" possible, "#b"
// is accepted because "#a#b" is a start, while "#c" gives "#a#c" and is refused unless the level
// knows that name otherwise.
int commitIngredient(Call& c) {
  Value tray = c.value(1), source = c.value(3);
  std::string joined = compound(tray) + ingredientName(source);
  Value l = level(c);
  if (!validProduct(l, joined, false) && !startOfProduct(l, joined)) return c.push(false);
  Value sources = tray.get("compoundSources");
  // compoundSources and compoundName describe the same compound and must change together:
  // checkCompoundIngredients judges the sources and the name as one.
  sources.set(double(sources.length() + 1), source);
  tray.set("compoundName", joined);
  return c.push(true);
}

int getCurrentIngredients(Call& c) { return c.push(compound(c.value(1))); }
int getCurrentIngredientList(Call& c) { return c.push(c.value(1).get("compoundSources")); }
int getCurrentIngredientCount(Call& c) { return c.push(double(c.value(1).get("compoundSources").length())); }
int getIngredientSource(Call& c) { return c.push(c.value(1).get("compoundSources").get(c.number(3, 1))); }

int clearCurrentIngredients(Call& c) {
  Value tray = c.value(1);
  tray.set("compoundSources", c.state().newTable());
  tray.set("compoundName", "");
  return 0;
}

// The place of the next product, so it has to be asked before commitProduct adds one. A tray at x
// 100 holding two products gives 100 + 70 * 2 = 240.
int getProductScreenPos(Call& c) {
  Value tray = c.value(1);
  Value p = c.state().newTable();
  p.set("x", tray.get<double>("x", 0) + kSlotWidth * double(tray.get("products").length()));
  p.set("y", tray.get<double>("y", 0));
  return c.push(p);
}

int commitProduct(Call& c) {
  ServicePart& sv = Trays::of(c.state());
  Value tray = c.value(1), pos = c.value(4), source = c.value(5);
  std::string name = c.string(3, "");
  // The owner's capacity is worked out anew on each call and may differ from when full was last
  // stored, so it is refreshed before it decides.
  updateFull(sv, tray);
  if (tray.get("full").toBool()) {
    tray.callMethod("doBlink", {true});
    return c.push(false);
  }
  Value product = c.state().newTable();
  product.set("name", name);
  product.set("source", source);
  if (pos.isTable()) {
    product.set("x", pos.get("x"));
    product.set("y", pos.get("y"));
  }
  Value products = tray.get("products");
  products.set(double(products.length() + 1), product);
  // The new product is listed and full is up to date before trayLoaded runs, so an onCancelChain
  // hook sees the tray with the product on it.
  updateFull(sv, tray);
  sv.trays().trayLoaded(tray);
  sv.record("tray", tray, "+" + name);
  tellChallenge(c.state(), "onProductMade", name, tray);
  return c.push(true);
}

// Tries the name on the end of the compound without committing it; the tray does not change.
int makesValidProduct(Call& c) {
  return c.push(validProduct(level(c), compound(c.value(1)) + c.string(3, ""), true));
}
int makesValidProductOrStart(Call& c) {
  std::string joined = compound(c.value(1)) + c.string(3, "");
  return c.push(validProduct(level(c), joined, true) || startOfProduct(level(c), joined));
}

// A task starts: a compound whose sources have gone, or that no longer leads to a product,
// is dropped.
int checkCompoundIngredients(Call& c) {
  Value tray = c.value(1);
  std::string name = compound(tray);
  if (name.empty()) return 0;
  bool gone = false;
  // Only table sources can carry the __deleted mark. It is read raw, so the lookup stays on the
  // object itself and a class cannot answer for it.
  for (const Value& s : tray.get("compoundSources").items())
    gone = gone || (s.isTable() && s.rawget("__deleted").toBool());
  Value l = level(c);
  // clearCurrentIngredients gets this same call and takes the tray from argument 1, so the tray
  // must stay the first argument of both.
  if (gone || (!validProduct(l, name, false) && !startOfProduct(l, name))) clearCurrentIngredients(c);
  return 0;
}

int doBlink(Call& c) {
  if (c.boolean(2)) Trays::of(c.state()).record("trayBlink", c.value(1), "");
  return 0;
}

// Tray.removeProductsToTarget(tray, products, target): products are tray entries or names.
int removeProductsToTarget(Call& c) {
  script::State& s = c.state();
  Value tray = c.value(1), given = c.value(2), target = c.value(3);
  std::vector<Value> chosen;
  // Each match is erased from this vector, so an entry is chosen at most once: given "#a" twice,
  // two "#a" products go; given it once, only the first does. Requests that match nothing are
  // passed over.
  std::vector<Value> left = trayProducts(tray);
  for (const Value& g : given.items())
    for (auto it = left.begin(); it != left.end(); ++it)
      if (same(s, *it, g) || (g.isString() && it->get("name").toString() == g.toString())) {
        chosen.push_back(*it);
        left.erase(it);
        // The erase has invalidated the iterator, so the inner loop must end here.
        break;
      }
  removeFromTray(Trays::of(s), tray, chosen, target);
  return 0;
}

// The player takes a product off the tray: it goes back through the level's tray hook.
int removeProduct(Call& c) {
  script::State& s = c.state();
  Value tray = c.value(1);
  std::vector<Value> products = trayProducts(tray);
  // Positions count from 1 and default to the last product. On an empty tray the default is 0,
  // which the range check below turns away.
  std::size_t i = std::size_t(c.number(2, double(products.size())));
  if (i < 1 || i > products.size()) return 0;
  Value product = products[i - 1];
  // The product is off the tray before the hook runs, so onRemoveProductFromTray sees the tray
  // without it and gets the entry as an argument.
  removeFromTray(Trays::of(s), tray, {product}, Value());
  Value l = level(c);
  if (l.isTable() && !l.get("onRemoveProductFromTray").isNil())
    s.protectedCall(l.get("onRemoveProductFromTray"), {l, tray, product});
  return 0;
}

const script::Method kTrayMethods[] = {{"startIngredient", startIngredient},
                                       {"commitIngredient", commitIngredient},
                                       {"getCurrentIngredients", getCurrentIngredients},
                                       {"getCurrentIngredientList", getCurrentIngredientList},
                                       {"getCurrentIngredientCount", getCurrentIngredientCount},
                                       {"getIngredientSource", getIngredientSource},
                                       {"clearCurrentIngredients", clearCurrentIngredients},
                                       {"getProductScreenPos", getProductScreenPos},
                                       {"commitProduct", commitProduct},
                                       {"makesValidProduct", makesValidProduct},
                                       {"makesValidProductOrStart", makesValidProductOrStart},
                                       {"checkCompoundIngredients", checkCompoundIngredients},
                                       {"doBlink", doBlink},
                                       {"removeProductsToTarget", removeProductsToTarget},
                                       {"removeProduct", removeProduct}};
const script::Method kLevelMethods[] = {{"isValidProduct", isValidProduct},
                                        {"isValidProductOrStart", isValidProductOrStart},
                                        {"getTray", getTray}};

}  // namespace

std::vector<std::string> productParts(std::string_view product) {
  std::vector<std::string> parts;
  for (std::size_t i = 0; i < product.size();) {
    // Searching from i + 1 steps over the '#' that opens the current part; from i it would find
    // that same mark and the loop would never advance. For "#bread#ham.ready" the cuts fall at 0,
    // 6 and the end, 16. An empty product has no parts.
    std::size_t next = product.find('#', i + 1);
    if (next == std::string_view::npos) next = product.size();
    parts.emplace_back(product.substr(i, next - i));
    i = next;
  }
  return parts;
}

std::vector<Value> trayProducts(const Value& tray) { return tray.get("products").items(); }

// Matches entries by identity, so names must be turned into entries first, as
// removeProductsToTarget does. The products left keep their order and are numbered again from 1.
// The target is used only for the record: its name, "?" when it has none, or "nobody" when it is
// no table.
void removeFromTray(ServicePart& sv, const Value& tray, const std::vector<Value>& products,
                    const Value& target) {
  if (products.empty()) return;
  script::State& s = sv.state();
  std::vector<Value> kept;
  for (const Value& p : trayProducts(tray)) {
    bool taken = false;
    for (const Value& q : products) taken = taken || same(s, p, q);
    if (!taken) kept.push_back(p);
  }
  tray.set("products", listOf(s, kept));
  updateFull(sv, tray);
  std::string text;
  for (const Value& p : products) text += (text.empty() ? "" : ", ") + p.get("name").toString();
  sv.record("trayOut", tray,
            text + " to " + (target.isTable() ? target.get("name").toString("?") : "nobody"));
}

// Builds an actor's tray on first request and finds it again through trays_, which maps the
// actor's node index to the tray's. Gives nil for an actor without a node, one that carries no
// tray, or when there is no level.
Value Trays::tray(const Value& actor) {
  if (!actor.isTable()) return Value();
  std::uint32_t who = engine_.indexOf(actor);
  if (who == kNoNode) return Value();
  auto it = trays_.find(who);
  if (it != trays_.end()) {
    Value t = engine_.objectOf(it->second);
    if (t.isTable()) return t;
    // The index no longer leads to an object, so the entry is dropped and a new tray may be built
    // below.
    trays_.erase(it);
  }
  // Asked only when no tray exists yet: an actor keeps a live tray even if carriesTray is cleared
  // later.
  bool carrier = same(state(), actor, state().global("hero")) || actor.get("carriesTray").toBool();
  Value l = level();
  if (!carrier || l.isNil()) return Value();
  Value desc = state().newTable();
  desc.set("class", "Tray");
  desc.set("name", actor.get("name").toString("carrier") + "_tray");
  std::uint32_t layer = engine_.indexOf(l.get("topLayer"));
  Value t = buildObject(state(), desc, layer, "Tray");
  t.set("owner", actor);
  t.set("products", state().newTable());
  t.set("compoundSources", state().newTable());
  t.set("compoundName", "");
  t.set("chain", state().newTable());
  // Needs owner and products, so it must follow the lines that set them.
  updateFull(*this, t);
  trays_[who] = engine_.indexOf(t);
  return t;
}

// A chain of two or more is reported through onCancelChain while the tray still holds it; a
// shorter one is dropped without a call. Either way the tray ends with a new, empty chain.
void Trays::trayLoaded(const Value& tray) {
  Value chain = tray.get("chain");
  if (chain.isTable() && chain.length() >= 2) {
    Value l = level();
    if (l.isTable() && !l.get("onCancelChain").isNil())
      state().protectedCall(l.get("onCancelChain"), {l, tray});
  }
  tray.set("chain", state().newTable());
}

void installTrays(script::State& s) {
  s.getClass("Tray").methods(kTrayMethods);
  s.getClass("Level").methods(kLevelMethods);
}

}  // namespace mivella::engine
