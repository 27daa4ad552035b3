/*
 * Checks how face documents are encoded, parsed, stored and ciphered. Data trees turn into compact
 * ASCII JSON and back, Storage maps a path's prefix to a place, and Security turns text into
 * base64 under a password. Failures come in two kinds: parsing and storage log an error and give
 * nothing, while wrong value access and ciphering throw.
 */
#include <fstream>

#include "game/avatar/figure/resource_manager.h"
#include "game/avatar/lib/security.h"
#include "game/avatar/lib/serializer.h"
#include "game/avatar/lib/storage.h"
#include "support/engine/engine_harness.h"

namespace test {
namespace {

using namespace game;
using serializer::Data;
using serializer::IDataobject;
using serializer::Serializer;
using storage::Storage;

class FaceDocuments : public EngineTest {
 protected:
  FaceDocuments() { ResourceManager::S().SetLoaderAgent(std::make_unique<ResourceAgentDefault>()); }

  // Opened as binary, so that the bytes are compared exactly as stored. A missing file reads as
  // empty text.
  std::string FileText(std::string_view name) {
    std::ifstream file(Home() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }
};

TEST_F(FaceDocuments, AreWrittenAsCompactAsciiInTheirOwnOrderWithDoublesThatStayDoubles) {
  Data root = Serializer::CreateDataobject();
  root->Set("maker_type", IDataobject::From(1));
  root->Set("Contollers", serializer::NewEmptyArray());
  EXPECT_EQ(Serializer::Encode(*root), R"({"maker_type":1,"Contollers":[]})");

  root->Set("maker_type", IDataobject::From(0));  // an existing key keeps its place
  Data list = Serializer::CreateDataobject();
  // A whole double keeps its ".0", so it is read back as a double and not as an integer. Very
  // small and large ones get a signed exponent of two digits.
  list->Add(IDataobject::From(1.0));
  list->Add(0.5);
  list->Add(1e-05);
  list->Add(1e20);
  list->Add(int64_t{5000000000});
  list->Add(std::string("q\"b\\\n\r\t\f\b \x7F\xC3\xA9\xF0\x9F\x98\x80"));
  root->Set("Contollers", list);
  EXPECT_EQ(Serializer::Encode(*root), R"({"maker_type":0,"Contollers":[1.0,0.5,1E-05,1E+20,5000000000,)"
                                       R"("q\"b\\\n\r\t\f\b \u007F\u00E9\uD83D\uDE00"]})");
}

TEST_F(FaceDocuments, ParseNumbersByTheirFormAndGiveBackWhatWasWritten) {
  const Data root =
      Serializer::Parse(R"({"int":1,"long":5000000000,"double":2.5,"text":"\u00e9\ud83d\ude00","none":null})");
  ASSERT_TRUE(root);
  EXPECT_EQ(static_cast<int32_t>(*(*root)["int"]), 1);
  EXPECT_EQ(static_cast<double>(*(*root)["int"]), 1.0);
  // Too large for 32 bits, whose limit is 2147483647, so the parser has to keep it as a 64-bit
  // integer.
  EXPECT_EQ(static_cast<int64_t>(*(*root)["long"]), 5000000000);
  EXPECT_EQ(static_cast<double>(*(*root)["double"]), 2.5);
  EXPECT_EQ(static_cast<std::string>(*(*root)["text"]), "\xC3\xA9\xF0\x9F\x98\x80");
  // A null is a key with an empty value: it counts among the five, whereas asking for an absent
  // key throws.
  EXPECT_FALSE((*root)["none"]);
  EXPECT_EQ(root->Count(), 5);
  EXPECT_EQ(static_cast<double>(*(*root)[2]), 2.5);  // an object's values also by place
  EXPECT_THROW((*root)["absent"], std::exception);
  // Numbers convert only where nothing is lost: an int can be read as a double, but not a double
  // as an int.
  EXPECT_THROW((void)static_cast<int32_t>(*(*root)["double"]), std::exception);
  EXPECT_THROW((void)static_cast<std::string>(*(*root)["int"]), std::exception);
  EXPECT_EQ(Serializer::Encode(*Serializer::Parse(Serializer::Encode(*root))), Serializer::Encode(*root));
}

TEST_F(FaceDocuments, ThatAreNotJsonAreReportedAndReadAsNone) {
  EXPECT_FALSE(Serializer::Parse("{"));
  const std::vector<std::string> errors = log.TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].starts_with("json can't parse! \n")) << errors[0];
}

TEST_F(FaceDocuments, AreStoredInThePlayersFolderWholeAndByTheirOwnBytes) {
  // A document not saved yet is a normal case, so nothing is logged.
  EXPECT_FALSE(Storage::Load("doc:makerdata"));
  EXPECT_TRUE(log.TakeErrors().empty());

  const std::string text = "{\"name\":\"\xE5\x8D\x8A\"}";
  // The longer text goes first, so a save that failed to cut the old file would leave its tail
  // behind the new one.
  ASSERT_TRUE(Storage::Save("doc:makerdata", "a much longer text than the next one"));
  ASSERT_TRUE(Storage::Save("doc:makerdata", text));
  EXPECT_EQ(FileText("makerdata"), text);
  EXPECT_EQ(Storage::Load("doc:makerdata"), text);
  EXPECT_EQ(&Storage::Instance(), &Storage::Instance());

  WriteAsset("Faces/Config.json", "{\"Contollers\":[]}");
  EXPECT_EQ(Storage::Load("res:Faces/Config"), "{\"Contollers\":[]}");
}

TEST_F(FaceDocuments, AreNeitherStoredNorReadOutsideThePlayersFolder) {
  constexpr std::string_view kOutside = "castellan_face_escape";
  // Covers climbing out directly and through a subfolder, an absolute path, an empty name, the
  // read-only res: prefix, an unknown prefix and a text too short to have one.
  for (const std::string_view path : {"doc:../x", "doc:../castellan_face_escape", "doc:/tmp/castellan_face_escape",
                                      "doc:a/../../castellan_face_escape", "doc:", "res:Faces/x", "web:x", "do"}) {
    EXPECT_FALSE(Storage::Save(path, "{}")) << path;
    EXPECT_EQ(log.TakeErrors().size(), 1u) << path;
  }
  // Looks on the disk as well, since a refusal that came after writing would still return false.
  EXPECT_FALSE(std::filesystem::exists(Home().parent_path() / kOutside));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path("/tmp") / kOutside));
  // Unlike a missing document, a refused path logs an error, which tells the two cases apart.
  for (const std::string_view path : {"doc:../castellan_face_escape", "doc:/etc/hostname", "web:x"}) {
    EXPECT_FALSE(Storage::Load(path)) << path;
    EXPECT_EQ(log.TakeErrors().size(), 1u) << path;
  }
}

TEST_F(FaceDocuments, AreCipheredWithDesAndReadBackOnlyWithTheirPassword) {
  using security::Security;
  const std::string secret = Security::Encrypt("face \xE5\x8D\x8A", "castellan!");
  // A fixed result: the same text and password give the same output each time, so documents saved
  // earlier stay readable.
  EXPECT_EQ(secret, "V689wSdaXKJ5h0PSUCLqMU==");
  EXPECT_EQ(Security::Decrypt(secret, "castellan?"), "face \xE5\x8D\x8A");  // only eight characters count
  EXPECT_THROW(Security::Decrypt(secret, "elsewhere"), security::SecurityError);
  EXPECT_THROW(Security::Encrypt("face", "short"), security::SecurityError);
  // These are eight characters and more in number but ten bytes, and a DES key is eight bytes, so
  // the password is refused. The literal is split because the digits would otherwise be read as
  // part of the hex escape.
  EXPECT_THROW(Security::Encrypt("face",
                                 "\xE5\x8D\x8A"
                                 "1234567"),
               security::SecurityError);
  EXPECT_THROW(Security::Decrypt("not base64!", "castellan"), security::SecurityError);
  // Valid base64, but only three bytes, while DES works in whole blocks of eight.
  EXPECT_THROW(Security::Decrypt("AAAA", "castellan"), security::SecurityError);
}

}  // namespace
}  // namespace test
