/*
 * Checks the trees as data: reading and writing them as XML and as a binary store, building them
 * into nodes that run, and finding them by name. Tree turns text into data nodes, StoreOf and
 * ReadTreeStore take these through the bytes, and CreateFrom or ChangeAiTree builds what a
 * character runs. Bad data can be caught at two stages, on reading or only on building, and the
 * tests keep the two apart. The library tests write their files before the library loads, since
 * the store and the XML files compete for the same names.
 */
#include "engine/assets/assets.h"
#include "game/ai/ai_tree_parse.h"
#include "game/ai/data/action_nodes.h"
#include "game/ai/data/condition_nodes.h"
#include "game/ai/data/control_nodes.h"
#include "game/ai/data/node_kind.h"
#include "game/ai/data/tree_store.h"
#include "game/ai/tree_fixture.h"
#include "game/ai/tree_library.h"
#include "game/core/log/debuger.h"
#include "support/engine/temp_folder.h"

namespace test {
namespace {

using engine::MakeShared;
using engine::Shared;
using testing::HasSubstr;
using testing::ThrowsMessage;
using namespace std::string_literals;

using TreeData = TreeTest;

std::string StoreOf(const Shared<ai::TreeNode>& node, std::string path = "") {
  return ai::WriteTreeStore(std::array{ai::TreeStore{std::move(path), node}});
}

Shared<ai::TreeNode> ThroughStore(const Shared<ai::TreeNode>& node) {
  return ai::ReadTreeStore(StoreOf(node)).at(0).node;
}

// A store of one node whose message is short.
std::string StoreAround(const std::string& node) {
  // Each length is a single byte, and the outer one counts two more for the inner mark and length:
  // a node of 3 bytes gets 5 and 3. Nodes with zero bytes must be passed as string literals with
  // the s suffix, or they would be cut at the first zero.
  return "\x0a"s + char(node.size() + 2) + "\x12" + char(node.size()) + node;
}

TEST_F(TreeData, EveryKindSurvivesBothFormsAndBuilds) {
  // A new kind has to be counted here.
  ASSERT_EQ(ai::NodeKind::All().size(), 96u);
  // Gives the empty path a tree, so that a link whose path was left out can be built.
  castle.trees[""] = ai::MakeEmptyTree();
  for (const ai::NodeKind& kind : ai::NodeKind::All()) {
    SCOPED_TRACE(kind.type_name);
    const auto node = ai::TreeNode::CreateInstance(*kind.type);
    EXPECT_THAT(node->guid, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    const std::string xml = ai::WriteTreeXml(node);
    EXPECT_EQ(ai::WriteTreeXml(ThroughStore(Tree(xml))), xml);

    // A probability node is not built on its own, and its selector takes no other kind of child,
    // so the selector stays empty. The rest get a child because some, such as Cd, are refused
    // without one.
    if (node.As<ai::TreeNodeProbabilityNode>()) continue;
    if (!node.As<ai::TreeNodeProbabilitySelector>()) node->childs = {ai::MakeEmptyTree()};
    EXPECT_EQ(ai::AITreeParse::CreateFrom(node, per)->Root().Guid(), node->guid);
  }
}

TEST_F(TreeData, TheShortFormTheLongFormAndTheStoreRunAlikeOnEverySixthTick) {
  const auto short_form = Tree(R"(<Sequence guid="s"><SetIntKey guid="k" key="n" value="2..3"/></Sequence>)");
  const auto long_form = Tree(R"(<TreeNode xsi:type="TreeNodeSequence"><guid>s</guid><childs>
    <TreeNode xsi:type="TreeNodeSetIntKey"><guid>k</guid><key>n</key>
      <value><min>2</min><max>3</max><type>Range</type></value></TreeNode></childs></TreeNode>)");
  for (const auto& tree : {short_form, long_form, ThroughStore(short_form)}) {
    EXPECT_EQ(ai::WriteTreeXml(tree), ai::WriteTreeXml(long_form));
    const Root root = per.ChangeAiTree(*ada, tree, "tree");
    EXPECT_TRUE(root->Root().FindGuid("k"));
    castle.Step(5);
    EXPECT_EQ(root->GetInt("n"), 0);
    // Ticks 6 and 12 are now past, so the tree has run twice and added 2 each time. A result of 4
    // also shows that the range 2..3 leaves out its upper end.
    castle.Step(7);
    EXPECT_EQ(root->GetInt("n"), 4);
    ada->Lock.Lock(proto::ALT_NOAI);
    // Five steps are due in these 30 ticks, and the lock holds them all back. A round takes 5 + 7
    // + 30 = 42 ticks, a multiple of six, so the next tree begins at the same point of the beat.
    castle.Step(30);
    ada->Lock.Unlock(proto::ALT_NOAI);
    EXPECT_EQ(root->GetInt("n"), 4);
  }
}

TEST_F(TreeData, ATreeStepsOnlyForACharacterWithAViewAndTheControllorTicksOnlyCharacters) {
  const Root root = per.ChangeAiTree(*ada, Tree(R"(<SetIntKey key="n" modeType="Add" value="1"/>)"), "tree");
  castle.Step(6);
  EXPECT_EQ(root->GetInt("n"), 1);
  // The tree was due twice more in the next 12 ticks, but a view that is done stops it.
  view.is_done = true;
  castle.Step(12);
  EXPECT_EQ(root->GetInt("n"), 1);

  EXPECT_THROW(per.RiskerControllor.GetAction(castle.Now(), *castle.AddBuilding()), std::invalid_argument);
}

TEST_F(TreeData, TheStoreHasItsOwnNumbersAndEncodings) {
  const auto building = MakeShared<ai::TreeNodeFindBuilding>();
  building->tType = ai::TreeNodeFindBuilding::TargetType::Home;
  building->Radius = 7;
  building->name = "n";
  // The exact bytes are pinned because stores already written depend on them: writing and reading
  // could change together and still agree with each other.
  EXPECT_EQ(StoreOf(building), StoreAround("\xfa\x20\x13"
                                           "\xa5\x06\1\0\0\0"
                                           "\xba\x06\x0a\x0d\7\0\0\0\x15\7\0\0\0"
                                           "\x12\1n"s));

  // The name first, an unknown field, then the type with fields 107 and 108.
  const auto count = ai::ReadTreeStore(StoreAround("\x12\1n"
                                                   "\x48\5"
                                                   "\xe2\x21\6\xd8\x06\1\xe0\x06\2"s))
                         .at(0)
                         .node.As<ai::TreeNodeTargetsNumCheckInRadius>();
  // The name is kept although it came before the type was known, and the unknown field is passed
  // over without harm to what follows.
  EXPECT_EQ(count->name, "n");
  EXPECT_TRUE(count->igroneNoTarget);
  EXPECT_EQ(count->lvCmpType, ai::CompareType::Equal);
}

TEST_F(TreeData, TheStoreLosesZerosAndFalseButXmlKeepsThem) {
  const auto tree = Tree(R"(<Sequence><WaitForSeconds time="0"/><ReleaseSkill waitReleaserEnd="false"/>
    <TargetBuildingType type="-7"/></Sequence>)");
  const auto stored = ThroughStore(tree);
  // Zero is not written to the store, so reading it back gives the default of the field, 1000 here
  // and true for waitReleaserEnd. A tree that needs such a value has to come from XML.
  EXPECT_EQ(tree->childs[0].As<ai::TreeNodeWaitForSeconds>()->time, 0);
  EXPECT_EQ(stored->childs[0].As<ai::TreeNodeWaitForSeconds>()->time, 1000);
  EXPECT_FALSE(tree->childs[1].As<ai::TreeNodeReleaseSkill>()->waitReleaserEnd);
  EXPECT_TRUE(stored->childs[1].As<ai::TreeNodeReleaseSkill>()->waitReleaserEnd);
  EXPECT_EQ(stored->childs[2].As<ai::TreeNodeTargetBuildingType>()->type, -7);
}

TEST_F(TreeData, BrokenDataIsRefused) {
  // The first of these announces five bytes and then ends.
  for (const std::string& bytes :
       {"\x0a\x05"s, StoreAround("\xe2\x21\3\xe0\x06\7"), StoreAround("\xaa\x1f\0\xb2\x1f\0"s)}) {
    EXPECT_THROW(ai::ReadTreeStore(bytes), ai::TreeError);
  }
  std::string deep = "<Roll/>";
  // The loop starts at 1 because the Roll is itself a level, so deep has exactly kDeepestTree
  // levels and is still accepted. One more Negation is refused.
  for (int level = 1; level < ai::kDeepestTree; ++level) deep = "<Negation>" + deep + "</Negation>";
  EXPECT_TRUE(Succeeds(deep));
  for (const std::string& xml : {"<Negation>" + deep + "</Negation>", "<Nonsense/>"s, R"(<Roll cType="Near"/>)"s,
                                 R"(<Roll value="9..1"/>)"s, "<Sequence><Rol/></Sequence>"s}) {
    EXPECT_THROW(Tree(xml), engine::ContentError) << xml;
  }
  castle.trees["deep"] = Tree(deep);
  // These can be read, which is why Tree stands outside the check, and fail only when built. The
  // link to deep shows that linked trees count towards the depth: the link is one level above a
  // tree that is already as deep as allowed.
  for (const auto& [xml, message] : {std::pair{"<TreeNode/>", "Not parsed TreeNode:TreeNode"},
                                     {"<Cd/>", "needs a child"},
                                     {"<ProbabilitySelector><Roll/></ProbabilitySelector>", "may hold only"},
                                     {R"(<LinkChild treePath="none"/>)", "no tree"},
                                     {R"(<LinkChild treePath="deep"/>)", "too deeply"}}) {
    const auto tree = Tree(xml);
    EXPECT_THAT([&] { ai::AITreeParse::CreateFrom(tree, per); }, ThrowsMessage<ai::TreeError>(HasSubstr(message)));
  }
}

TEST_F(TreeData, TheLibraryFindsTreesInAnyCaseAndPrefersTheStore) {
  WriteAsset("AI/Guard.xml", "<Roll/>");
  WriteAsset("AI/Cook.xml", "<GoHome/>");
  ai::TreeLibrary library;
  library.InitTrees();
  // The store and the file now both hold this name, in different case. The store's empty tree
  // wins, unless the second argument is false, which gives the Roll of the file.
  library.LoadStore(StoreOf(ai::MakeEmptyTree(), "GUARD.xml"));
  EXPECT_EQ(library.LoadTreeByName("guard.XML")->guid, "_EMPTY");
  EXPECT_TRUE(library.LoadTreeByName("Guard.xml", false).As<ai::TreeNodeRoll>());
  EXPECT_TRUE(library.LoadTreeByName("COOK.xml"));
  // Both spellings give the very same node, not two copies.
  EXPECT_EQ(library.LoadTreeByName("cook.xml"), library.LoadTreeByName("Cook.xml"));
  EXPECT_FALSE(library.LoadTreeByName(""));

  EXPECT_FALSE(library.LoadTreeByName("Nobody.xml"));
  EXPECT_THAT(log.TakeErrors(), testing::Contains(HasSubstr("AI/Nobody.xml")));
  // Two stores joined end to end read as one with two records, and paths that differ only in case
  // clash.
  EXPECT_THROW(library.LoadStore(StoreOf(nullptr, "a") + StoreOf(nullptr, "A")), ai::TreeError);
}

// A tree read from its XML is worth a warning only where a store was packaged that should have held it.
TEST_F(TreeData, OnlyAStoreThatLacksATreeIsWarnedOf) {
  WriteAsset("AI/Cook.xml", "<GoHome/>");
  engine::Global<game::DebugerConfig>().LogSwitch = true;
  std::vector<std::string> warnings;
  const engine::LogListener listener(
      [&](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::kWarning) warnings.emplace_back(message);
      },
      engine::LogListener::Muted::kHear);
  ai::TreeLibrary without_store;
  without_store.InitTrees();
  EXPECT_TRUE(without_store.LoadTreeByName("Cook.xml"));
  EXPECT_THAT(warnings, testing::IsEmpty());

  ai::TreeLibrary with_store;
  // With a store loaded, the tree it lacks is still served from XML but costs one warning, while
  // the one it holds costs none.
  with_store.LoadStore(StoreOf(ai::MakeEmptyTree(), "Guard.xml"));
  EXPECT_TRUE(with_store.LoadTreeByName("Cook.xml"));
  EXPECT_TRUE(with_store.LoadTreeByName("Guard.xml"));
  EXPECT_THAT(warnings, testing::ElementsAre("No found Tree:AI/Cook.xml"));
}

TEST_F(TreeData, AnUnreadableStoreIsLoggedAndTheXmlTreesServe) {
  WriteAsset("AI/Guard.xml", "<Roll/>");
  TempFolder content;
  engine::SaveFile(content.Path() / "AITrees.bin", StoreOf(nullptr, "a") + StoreOf(nullptr, "A"));
  // The temporary folder is in place just for InitTrees. The real one has to be put back, since
  // the setting is global and would reach later tests.
  const engine::FilePath real = std::exchange(engine::Global<engine::Folders>().content, content.Path());
  ai::TreeLibrary library;
  library.InitTrees();
  engine::Global<engine::Folders>().content = real;
  EXPECT_THAT(log.TakeErrors(), testing::Contains(HasSubstr("AITrees.bin")));
  EXPECT_TRUE(library.LoadTreeByName("Guard.xml").As<ai::TreeNodeRoll>());
}

TEST_F(TreeData, TheGamesOwnTreesAreSpeltRightAndBuild) {
  struct StrictLoader : ai::ITreeLoader {
    Shared<ai::TreeNode> LoadPath(std::string_view name, const Shared<ai::TreeNode>&) override {
      const std::string path = fmt::format("AI/{}", name.substr(0, name.rfind('.')));
      // Links are resolved by this loader too, so a misspelt name in a linked tree is refused as
      // well.
      return ai::ReadTreeXml(engine::Assets::Require<engine::TextAsset>(path)->text, path, game::UnknownXml::kRefuse);
    }
  } loader;
  const std::vector<std::string> paths = engine::Assets::List("AI", ".xml");
  // Without this an empty list would pass the test with nothing checked.
  EXPECT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    // The listed paths have no extension, and LoadPath cuts one off, so it is added here. Cutting
    // after the first slash keeps subfolders in the name.
    ai::AITreeParse::CreateFrom(loader.LoadPath(path.substr(path.find('/') + 1) + ".xml", nullptr), loader);
  }
}

}  // namespace
}  // namespace test
