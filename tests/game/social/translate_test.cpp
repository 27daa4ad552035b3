/*
 * Takes translation requests through the engine's queue and HttpHelper to a web service on the
 * loopback, and brings the answers back to callbacks or into the chat. Nothing moves by itself:
 * the fixed updates of the engine and the helper must run, and for chat messages ChatManager's
 * Tick as well. The service's address and keys are static settings, so each fixture sets them
 * before use and clears them afterwards. FakeService records requests for inspection, while the
 * last fixture talks to the local server's translator and so checks that both sides sign alike.
 */
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <gmock/gmock.h>

#include <mutex>
#include <thread>

#include "engine/base/text.h"
#include "game/core/json/json_tool.h"
#include "game/social/chat/chat_manager.h"
#include "game/social/chatlib/translate_http.h"
#include "server/server.h"
#include "support/engine/engine_harness.h"

namespace game {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;

// A web service on the loopback that answers every request alike, and keeps what it was asked.
class FakeService {
 public:
  struct Asked {
    std::string method, target, body;
  };

  // Port 0 lets the system pick a free one, which Address reads back. The thread starts in the
  // body, when the members declared after it, such as the mutex and the answer, have been
  // initialized; Serve uses them from its first request on.
  FakeService() : acceptor_(io_, {asio::ip::make_address("127.0.0.1"), 0}) {
    thread_ = std::thread([this] { Serve(); });
  }
  ~FakeService() {
    // A blocked accept wakes only for a caller.
    stopping_ = true;
    asio::ip::tcp::socket wake(io_);
    boost::system::error_code error;
    wake.connect(acceptor_.local_endpoint(), error);
    thread_.join();
  }

  std::string Address() const { return fmt::format("http://127.0.0.1:{}", acceptor_.local_endpoint().port()); }
  // The answer stays in force for later requests until it is replaced, and it may be changed while
  // the thread is serving.
  void Answer(http::status status, std::string body) {
    const std::scoped_lock lock(mutex_);
    status_ = status;
    body_ = std::move(body);
  }
  std::vector<Asked> TakeAsked() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(asked_, {});
  }

 private:
  void Serve() {
    boost::system::error_code error;
    while (true) {
      asio::ip::tcp::socket socket(io_);
      if (acceptor_.accept(socket, error) || stopping_) return;
      boost::beast::flat_buffer buffer;
      http::request<http::string_body> request;
      http::read(socket, buffer, request, error);
      // A request that cannot be read is neither recorded nor answered, and the loop waits for the
      // next caller.
      if (error) continue;
      http::response<http::string_body> response;
      {
        const std::scoped_lock lock(mutex_);
        // Recorded before the response is written, so a test that has its answer will find the
        // request in TakeAsked.
        asked_.push_back({std::string(request.method_string()), std::string(request.target()), request.body()});
        response.result(status_);
        response.body() = body_;
      }
      // Sets the Content-Length from the body, which tells the client where the response ends.
      response.prepare_payload();
      http::write(socket, response, error);
    }
  }

  asio::io_context io_;
  asio::ip::tcp::acceptor acceptor_;
  std::thread thread_;
  std::atomic<bool> stopping_ = false;
  std::mutex mutex_;
  http::status status_ = http::status::ok;
  std::string body_;
  std::vector<Asked> asked_;
};

// The form fields of a posted body, unescaped.
std::map<std::string, std::string> FormOf(const std::string& body) {
  std::map<std::string, std::string> fields;
  for (const std::string_view pair : engine::Split(body, '&')) {
    const size_t equals = pair.find('=');
    std::string value;
    for (size_t i = equals + 1; i < pair.size(); ++i) {
      if (pair[i] == '%' && i + 2 < pair.size()) {
        value += static_cast<char>(std::stoi(std::string(pair.substr(i + 1, 2)), nullptr, 16));
        i += 2;
      } else {
        value += pair[i] == '+' ? ' ' : pair[i];
      }
    }
    fields[std::string(pair.substr(0, equals))] = value;
  }
  return fields;
}

class Translation : public test::EngineTest {
 protected:
  Translation() {
    TextTranslateProcessor::URL = service.Address();
    // The processor and the chat manager each hold an id and a key, so both are set, for tests
    // that use the engine directly as well as those that go through the chat.
    TextTranslateProcessor::APPID = ChatManager::TranslateAppID = "10000000000000017";
    TextTranslateProcessor::APPKEY = ChatManager::TranslateAppKey = "Kx1iC6hJo9Fi0Du0Fb8I";
  }
  // The settings are static and would outlive the fixture, leaving translation switched on, with
  // the address of a service that has gone, for the tests that follow.
  ~Translation() override {
    TextTranslateProcessor::URL = TextTranslateProcessor::APPID = TextTranslateProcessor::APPKEY = "";
    ChatManager::TranslateAppID = ChatManager::TranslateAppKey = "";
  }

  // The engine's and the helper's fixed steps, and frames until the answers are there.
  void Run(const std::function<bool()>& done) {
    ASSERT_TRUE(StepUntil([&] {
      // The engine comes first, so a request that it hands over can be started by the helper in
      // the same step. The assertion around this leaves just Run when it fails, so a caller that
      // needs the result has to check for it again.
      TranslateEngine::Instance().OnFixedUpdate();
      HttpHelper::Instance().OnFixedUpdate();
      return done();
    }));
  }

  FakeService service;
};

TEST_F(Translation, AnswersComeBackAsTheServiceGivesThemOrAsErrors) {
  // An error code may be a number or a string, and without an error_msg the content is empty. An
  // answer that has neither a usable translation nor an error code still calls back, marked as an
  // error.
  const struct {
    http::status status;
    std::string answer;
    std::string content;
    bool is_error;
  } cases[] = {
      {http::status::ok, R"({"from":"zh","to":"en","trans_result":[{"src":"你好","dst":"Hello"}]})", "Hello", false},
      {http::status::ok, R"({"error_code":54001,"error_msg":"Invalid Sign"})", "Invalid Sign", true},
      {http::status::ok, R"({"error_code":"52003"})", "", true},
      // Shapes that are neither still answer, so that nothing waits for ever.
      {http::status::ok, R"({"trans_result":[]})", "The translation service gave an answer of unknown shape", true},
      {http::status::ok, R"({"trans_result":[{"dst":7}]})", "The translation service gave an answer of unknown shape",
       true},
      {http::status::ok, "<html>busy</html>", "The translation service gave an answer of unknown shape", true},
      {http::status::ok, R"({"result":"Hello"})", "The translation service gave an answer of unknown shape", true},
      {http::status::internal_server_error, "", "HTTP status 500", true},
  };
  TranslateEngine& engine = TranslateEngine::Instance();
  engine.InitTranslator(TranslatorType::WebService);
  int32_t serial = 100;
  for (const auto& each : cases) {
    service.Answer(each.status, each.answer);
    std::optional<TranslateResponse> response;
    engine.Translate(
        "你好", LanguageType::LT_None, LanguageType::LT_English,
        [&](const TranslateResponse& answer) { response = answer; }, ++serial);
    Run([&] { return response.has_value(); });
    ASSERT_TRUE(response) << each.answer;
    // Empties the log of what the failing cases wrote; this test judges by the response alone.
    log.TakeErrors();
    EXPECT_EQ(response->mContent, each.content) << each.answer;
    EXPECT_EQ(response->mIsError, each.is_error) << each.answer;
    EXPECT_EQ(response->mSerialNumber, serial);
    EXPECT_EQ(response->mLanguage, LanguageType::LT_English);

    const std::vector<FakeService::Asked> asked = service.TakeAsked();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].method, "POST");
    EXPECT_EQ(asked[0].target, "/api/trans/vip/translate");
    std::map<std::string, std::string> form = FormOf(asked[0].body);
    EXPECT_EQ(form["appid"], "10000000000000017");
    EXPECT_EQ(form["q"], "你好");
    // The source language was LT_None, which leaves it to the service to detect it.
    EXPECT_EQ(form["from"], "auto");
    EXPECT_EQ(form["to"], "en");
    // The signature is the MD5 of id, text, salt and key in this order, taken over the plain text
    // and not its escaped form. The salt is chosen for each request, so it is read back from the
    // form.
    EXPECT_EQ(form["sign"],
              HttpHelper::GenerateMD5String("10000000000000017你好" + form["salt"] + "Kx1iC6hJo9Fi0Du0Fb8I"));
    EXPECT_LE(std::stoi(form["salt"]), 9999);
  }
}

TEST_F(Translation, TheEngineHandsOverTenAStepAndKeepsWhatNoProcessorServes) {
  service.Answer(http::status::ok, R"({"trans_result":[{"dst":"x"}]})");
  TranslateEngine& engine = TranslateEngine::Instance();
  engine.Translate("早", LanguageType::LT_SimplifiedChinese, LanguageType::LT_English, {}, 0);
  engine.OnFixedUpdate();
  EXPECT_EQ(engine.PendingCount(), 1u) << "no translator is set up yet";

  // Setting up the kind None provides no processor, so the request keeps waiting instead of being
  // lost.
  engine.InitTranslator(TranslatorType::None);
  engine.OnFixedUpdate();
  EXPECT_EQ(engine.PendingCount(), 1u);
  engine.InitTranslator(TranslatorType::WebService);
  // The second set-up must not make requests go out twice; the eleven that the service counts at
  // the end show that it does not.
  engine.InitTranslator(TranslatorType::WebService);
  for (int i = 0; i < 10; ++i) {
    engine.Translate("早", LanguageType::LT_SimplifiedChinese, LanguageType::LT_English, {}, i + 1);
  }
  engine.Translate("早", LanguageType::LT_SimplifiedChinese, LanguageType::LT_Hebrew, {}, 99);
  engine.Recognize("早", {}, 98);
  engine.OnFixedUpdate();
  // The 13 are the one from before, ten more, the Hebrew one and the recognition. Ten leave in the
  // first step and one in the second, and the two that cannot be served stay queued through the
  // twenty steps after that.
  EXPECT_EQ(engine.PendingCount(), 3u) << "ten of thirteen go in a step";
  EXPECT_EQ(HttpHelper::Instance().PendingCount(), 10u);
  engine.OnFixedUpdate();
  EXPECT_EQ(engine.PendingCount(), 2u) << "Hebrew and recognition have no processor";
  for (int i = 0; i < 20; ++i) engine.OnFixedUpdate();
  EXPECT_EQ(engine.PendingCount(), 2u);

  HttpHelper& helper = HttpHelper::Instance();
  helper.OnFixedUpdate();
  // The helper counts a request until it is done, not until it is sent.
  EXPECT_EQ(helper.PendingCount(), 11u) << "started, and still running";
  Run([&] { return helper.PendingCount() == 0; });
  EXPECT_EQ(service.TakeAsked().size(), 11u);
}

TEST_F(Translation, SpeechTakesOneRequestAtATime) {
  TranslateEngine& engine = TranslateEngine::Instance();
  engine.InitTranslator(TranslatorType::WebService);
  std::vector<int32_t> spoken;
  const auto speak = [&](int32_t serial) {
    engine.Translate(TranslateRequest::CreateTextToSpeechRequest(
        "你好", [&](const TranslateResponse& response) { spoken.push_back(response.mSerialNumber); }, serial,
        LanguageType::LT_SimplifiedChinese, LanguageType::LT_SimplifiedChinese, 5));
  };
  speak(1);
  speak(2);
  engine.OnFixedUpdate();
  EXPECT_EQ(engine.PendingCount(), 1u) << "the later is served first, and the earlier waits while it is spoken";
  // None of these three ends the speech of request 2: the first has no event name, the second no
  // number, and the third names another request.
  engine.ProcessTranslateEngineEvent("2");
  engine.ProcessTranslateEngineEvent("two,SynthesizeFinish");
  engine.ProcessTranslateEngineEvent("7,SynthesizeFinish");
  EXPECT_THAT(spoken, testing::IsEmpty());
  engine.OnFixedUpdate();
  EXPECT_THAT(spoken, testing::ElementsAre(2)) << "the device's end of speech comes in the next step";
  // The end of request 2 frees the device, and request 1 is handed over within the same step. Its
  // own callback comes one step later.
  EXPECT_EQ(engine.PendingCount(), 0u);
  engine.OnFixedUpdate();
  EXPECT_THAT(spoken, testing::ElementsAre(2, 1));
}

TEST_F(Translation, AReceivedMessageGetsItsTranslationOrComesAsItIs) {
  const auto deliver = [&](const std::string& text) {
    auto chat = MakeShared<SData_Chat>();
    chat->chatType = ChatType::System;
    chat->chatContent = text;
    ChatManager::ParseReturnChatMessageWithTranslate(chat);
    const ChatList& list = ChatManager::S().GetChatListByChannel2(ChatType::System, 0);
    // The list keeps earlier messages, so an arrival is seen by its growth and not by its being
    // non-empty.
    const size_t before = list.size();
    Run([&] {
      // The message is added to its channel from Tick, once the translation has come or failed, so
      // the loop has to run this besides the two updates.
      ChatManager::S().Tick(0);
      return ChatManager::S().GetChatListByChannel2(ChatType::System, 0).size() > before;
    });
    return ChatManager::S().GetChatListByChannel2(ChatType::System, 0).back()->chatContent;
  };
  service.Answer(http::status::ok, R"({"trans_result":[{"dst":"Good morning"}]})");
  // The translation goes below the original text and does not replace it. When there is none, the
  // original stands alone.
  EXPECT_EQ(deliver("早上好"), "早上好\nPS: Good morning");
  service.Answer(http::status::ok, R"({"error_code":"54003","error_msg":"Access Frequency Limited"})");
  EXPECT_EQ(deliver("早上好"), "早上好");
  service.Answer(http::status::ok, "{}");
  EXPECT_EQ(deliver("早上好"), "早上好") << "an answer of unknown shape loses no message";
  EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("Access Frequency Limited")));
  EXPECT_EQ(service.TakeAsked().size(), 3u);

  // An empty key is enough to switch translation off: no request is made, and the message is still
  // delivered.
  ChatManager::TranslateAppKey = "";
  EXPECT_EQ(deliver("晚安"), "晚安");
  EXPECT_THAT(service.TakeAsked(), testing::IsEmpty()) << "translation is off without its settings";
}

// The local server's stand-in for the service, set up as the launcher does when the configuration asks for it.
class LocalTranslation : public test::EngineTest {
 protected:
  // The processor's own id and key are not set here. Those of the chat manager are what the
  // requests end up signed with, as the test below shows by changing that key alone.
  LocalTranslation() {
    TextTranslateProcessor::URL = server.TranslatorUrl();
    ChatManager::TranslateAppID = server.TranslatorAppId();
    ChatManager::TranslateAppKey = server.TranslatorKey();
  }
  ~LocalTranslation() override {
    TextTranslateProcessor::URL = TextTranslateProcessor::APPID = TextTranslateProcessor::APPKEY = "";
    ChatManager::TranslateAppID = ChatManager::TranslateAppKey = "";
  }

  // What another player wrote, as the chat shows it.
  std::string Receive(const std::string& text) {
    JsonValue message(JsonType::Object);
    message.SetItem("chatType", static_cast<int>(ChatType::System));
    message.SetItem("chatContent", text);
    message.SetItem("sourceId", 7);
    const size_t before = ChatManager::S().GetChatListByChannel2(ChatType::System, 0).size();
    ChatManager::S().AnalyzeChatConent(JsonWriter::Write(message));
    EXPECT_TRUE(StepUntil([&] {
      TranslateEngine::Instance().OnFixedUpdate();
      HttpHelper::Instance().OnFixedUpdate();
      ChatManager::S().Tick(0);
      return ChatManager::S().GetChatListByChannel2(ChatType::System, 0).size() > before;
    }));
    return ChatManager::S().GetChatListByChannel2(ChatType::System, 0).back()->chatContent;
  }

  server::Server server{{.translator = true}};
};

TEST_F(LocalTranslation, TheGamesOwnTextsAreTranslatedForWhoeverSignsWithTheServersKey) {
  EXPECT_EQ(Receive("要交易吗？"), "要交易吗？\nPS: Shall we trade?");
  // An echoed text counts as a translation like any other, so it is shown twice.
  EXPECT_EQ(Receive("随便聊聊"), "随便聊聊\nPS: 随便聊聊") << "what it does not know comes back as it was";

  ChatManager::TranslateAppKey = "not the server's";
  EXPECT_EQ(Receive("谢谢！"), "谢谢！") << "a request signed with another key is refused";
  EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("Invalid sign")));
  EXPECT_TRUE(server::Server({}).TranslatorUrl().empty()) << "no stand-in unless it is asked for";
}

TEST(TranslationHelpers, WriteTheServicesForms) {
  // Letters are escaped as well, not just reserved characters, and the hexadecimal digits are
  // lower case and always two: a line break gives %0a.
  EXPECT_EQ(HttpHelper::UrlEncode("a\n"), "%61%0a");
  EXPECT_EQ(HttpHelper::UrlEncode("语"), "%e8%af%ad");
  EXPECT_EQ(HttpHelper::GenerateMD5String(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(HttpHelper::GenerateMD5String("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // The values are joined as they are: "%41" is not escaped a second time, so the caller has to
  // encode them beforehand.
  EXPECT_EQ(HttpHelper::GenerateGetUrlStringFromDict("https://x/t", {{"a", "1"}, {"b", "%41"}}),
            "https://x/t?a=1&b=%41");

  TextTranslateProcessorData names;
  EXPECT_EQ(names.GetLanguageName(LanguageType::LT_Japanese), "jp");
  // Hebrew has no name of its own here and falls back to "auto". That would not do for a target,
  // so IsAvailable refuses it below, while LT_None is accepted as a source.
  EXPECT_EQ(names.GetLanguageName(LanguageType::LT_Hebrew), "auto");
  EXPECT_FALSE(names.IsAvailable(LanguageType::LT_English, LanguageType::LT_Hebrew));
  EXPECT_TRUE(names.IsAvailable(LanguageType::LT_None, LanguageType::LT_Cantonese));
  // Pins the number behind the name, so that inserting a language before it is noticed.
  EXPECT_EQ(static_cast<int>(LanguageType::LT_Cantonese), 54);
}

}  // namespace
}  // namespace game
