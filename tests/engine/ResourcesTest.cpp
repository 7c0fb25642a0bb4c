// Resource references and the catalogue taken from the catalogue files.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/resources/Resources.h"
#include "support/ScriptTest.h"

namespace {

namespace fs = std::filesystem;
using mivella::engine::ResourceRef;
using mivella::script::ScriptError;
using mivella::test::ScriptTest;
namespace engine = mivella::engine;

// A section written after the colon beats the default: "vag_rounded_kq_small:default" stays in
// section "default" although "house" is offered. Only a bare id such as "waterdrip" takes the
// default, here "room4_icons".
TEST(ResourceRefs, SplitAtTheColonOrTakeTheDefaultSection) {
  struct Case {
    const char* reference;
    const char* defaultSection;
    ResourceRef expected;
  };
  const Case cases[] = {
      {"balloon_yes:gamescene", "", {"balloon_yes", "gamescene"}},
      {"vag_rounded_kq_small:default", "house", {"vag_rounded_kq_small", "default"}},
      {"waterdrip", "room4_icons", {"waterdrip", "room4_icons"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reference);
    EXPECT_EQ(engine::parseResourceRef(c.reference, c.defaultSection), c.expected);
  }
  // Samples have a built-in default section, "sound", so a bare name needs no second argument; a
  // colon still overrides it.
  EXPECT_EQ(engine::sampleRef("coin1"), (ResourceRef{"coin1", "sound"}));
  EXPECT_EQ(engine::sampleRef("MUSIC_intro:music"), (ResourceRef{"MUSIC_intro", "music"}));
}

TEST(ResourceRefs, MalformedReferencesAreRefusedByName) {
  struct Case {
    const char* reference;
    const char* defaultSection;
    const char* says;
  };
  const Case cases[] = {
      {"a:", "house", "'a:' has no section"},  // not the default section: a builder appended ":" to nothing
      {":b", "", "':b' has no id"},
      {"a:b:c", "", "'a:b:c' has more than one colon"},
      {"shadow", "", "'shadow' names no section"},
      {"", "house", "Empty resource reference"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reference);
    // A parse that returns normally reaches ADD_FAILURE, which records the failure without leaving
    // the loop, so the remaining cases still run.
    try {
      engine::parseResourceRef(c.reference, c.defaultSection);
      ADD_FAILURE() << "accepted";
    } catch (const ScriptError& e) {
      // Only part of the message is matched: text around it may change, but the quoted reference
      // and the reason must stay.
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

// Builds a throwaway data root with one shared catalogue and one per language, so the expected
// values depend on the text below and not on the game's own data.
class CatalogueTest : public ScriptTest {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's files.
    // Tests within one process share the path, which is why TearDown deletes the tree.
    root_ = fs::temp_directory_path() / ("mivella-catalogue-" + std::to_string(::getpid()));
    fs::create_directories(root_ / "script");
    fs::create_directories(root_ / "en.lproj/script");
    fs::create_directories(root_ / "fr.lproj/script");
    // The shared list has three entries. "balloon_yes" is repeated in both language files, and
    // "balloon_pointer3" has an id that differs from its file name; the tests below rely on both.
    write("script/CompiledResources.lua", R"(resourceList = {
      { class = "Image", f = { { h = 30, sh = 60, sw = 103, w = 57, x = 2 } }, file = "images/balloon/balloon_bottom.png",
        buffer = "software", h = 60, id = "balloon_bottom", sections = "gamescene", w = 103 },
      { class = "Image", f = { { h = 10, w = 10 } }, file = "images/shared_yes.png", h = 60, id = "balloon_yes",
        sections = "gamescene", w = 100 },
      { class = "Image", file = "images/balloon/balloon_pointer_large.png", id = "balloon_pointer3", sections = "gamescene" },
    })");
    write("en.lproj/script/LocalizedCompiledResources.lua", R"(resourceList = {
      { allowPvr = false, class = "Image", file = "images/en/balloon_yes.png", h = 60, id = "balloon_yes",
        sections = "gamescene", targetGameResolutionId = "small_buttons", w = 174 },
    })");
    write("fr.lproj/script/LocalizedCompiledResources.lua", R"(resourceList = {
      { class = "Image", file = "images/fr/balloon_yes.png", id = "balloon_yes", sections = "gamescene", w = 190 },
    })");
    useRoot("en");
  }
  void TearDown() override { fs::remove_all(root_); }
  // The temporary stream closes at the end of the statement, so the text is on disk before a
  // loader opens it. An existing file is overwritten.
  void write(const std::string& path, const std::string& text) { std::ofstream(root_ / path) << text; }
  // Restarts the script state on the temporary root in the given language. The catalogue has to be
  // loaded again afterwards.
  void useRoot(const std::string& lang) {
    auto options = defaultOptions(lang);
    options.script.dataRoot = root_;
    restart(options);
  }
  // The shared list goes in first and the language's second. The second path is the same for every
  // language; the state's language decides whether the en.lproj or the fr.lproj file answers.
  void loadBoth() {
    EXPECT_TRUE(engine::loadCatalogueFile(state(), "script/CompiledResources"));
    EXPECT_TRUE(engine::loadCatalogueFile(state(), "script/LocalizedCompiledResources"));
  }
  fs::path root_;
};

TEST_F(CatalogueTest, TheLanguagesImageWinsUnderTheSameId) {
  EXPECT_FALSE(engine::hasResources(state())) << "nothing loaded yet";
  loadBoth();
  // Three shared entries and one localized entry make three, not four, because the localized
  // "balloon_yes" replaces the shared one.
  EXPECT_EQ(engine::resourceCount(state()), 3u);
  EXPECT_TRUE(engine::hasResources(state()));
  auto yes = engine::findResource(state(), "balloon_yes:gamescene", "");
  // Stops the test on a missing entry, since the lines below dereference the result.
  ASSERT_TRUE(yes);
  EXPECT_EQ(yes->file, "images/en/balloon_yes.png");
  EXPECT_FALSE(yes->allowPvr);
  EXPECT_EQ(yes->targetGameResolutionId, "small_buttons");
  // The shared entry says 100, so 174 can only come from the English file.
  EXPECT_EQ(yes->w, 174);

  useRoot("fr");
  loadBoth();
  yes = engine::findResource(state(), "balloon_yes", "gamescene");
  ASSERT_TRUE(yes);
  EXPECT_EQ(yes->file, "images/fr/balloon_yes.png");
  // The French entry leaves allowPvr out, so this checks that the default is true.
  EXPECT_TRUE(yes->allowPvr);
}

TEST_F(CatalogueTest, EntriesKeepTheirFieldsAndFramesLeaveZerosOut) {
  loadBoth();
  auto bottom = engine::findResource(state(), "balloon_bottom:gamescene", "");
  ASSERT_TRUE(bottom);
  EXPECT_EQ(bottom->kind, "Image");
  EXPECT_EQ(bottom->buffer, "software");
  ASSERT_EQ(bottom->frames.size(), 1u);
  // The frame in the file gives x = 2 but neither y nor rx, which must read as 0. Its w of 57 is
  // separate from the entry's own w of 103.
  const auto& f = bottom->frames[0];
  EXPECT_EQ(f.x, 2);
  EXPECT_EQ(f.y, 0);
  EXPECT_EQ(f.rx, 0);
  EXPECT_EQ(f.sw, 103);
  EXPECT_EQ(f.w, 57);
  // The id names the entry, not the file.
  EXPECT_EQ(engine::findResource(state(), "balloon_pointer3:gamescene", "")->file,
            "images/balloon/balloon_pointer_large.png");
  // The section is part of the key, so a known id under another section finds nothing. A failed
  // lookup gives an empty result and does not throw.
  EXPECT_FALSE(engine::findResource(state(), "balloon_bottom:house", ""));
  EXPECT_FALSE(engine::findResource(state(), "balloon_pointer_large:gamescene", ""));
}

TEST_F(CatalogueTest, ANodeFindsABareIdInItsDefaultSection) {
  loadBoth();
  run("node = { defaultSection = 'gamescene' } other = {}");
  mivella::script::Value node = state().global("node");
  // The node's defaultSection turns the bare id into "balloon_yes" in "gamescene", which leads to
  // the English entry and its width of 174.
  EXPECT_EQ(engine::findResource(state(), engine::nodeResourceRef(node, "balloon_yes"))->w, 174);
  // A node without a defaultSection leaves the bare id with no section, which is an error already
  // when the reference is built, before any lookup.
  EXPECT_THROW(engine::nodeResourceRef(state().global("other"), "balloon_yes"), ScriptError);
}

TEST_F(CatalogueTest, FaultyCatalogueFilesAreRefusedByName) {
  // A file that isn't there is reported by returning false; one that is there but faulty throws.
  EXPECT_FALSE(engine::loadCatalogueFile(state(), "script/NoSuchResources"));
  struct Case {
    const char* text;
    const char* says;
  };
  const Case cases[] = {
      // A file that sets no list must not pass the previous file's list off as its own.
      {"local x = 1", "script/Faulty sets no resourceList"},
      {"resourceList = { { id = 'a', sections = 'gamescene' }, { sections = 'gamescene' } }",
       "script/Faulty: resource entry 2 has no id"},
      {"resourceList = { { id = 'a' } }", "script/Faulty: resource entry 1 ('a') has no section"},
  };
  // A good file is loaded first so that an earlier list exists when the first case, which sets
  // none, is tried.
  ASSERT_TRUE(engine::loadCatalogueFile(state(), "script/CompiledResources"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Each case rewrites the same path, so the loader has to read the file afresh every time.
    // Entries are counted from 1 in the messages: the second one, lacking an id, is "entry 2".
    write("script/Faulty.lua", c.text);
    try {
      engine::loadCatalogueFile(state(), "script/Faulty");
      ADD_FAILURE() << "accepted";
    } catch (const ScriptError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

}  // namespace
