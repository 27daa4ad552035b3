/*
 * Sends translation requests to web services and turns the replies into answers. A processor fills
 * its parameter list and builds an HTTP request that carries the translation request as its
 * target; the helper starts queued ones on fixed steps, polls the downloads on each update, and
 * calls the processor back. The processor then reads the reply and answers through the request's
 * callback. It is called back through a bare this, so it must outlive its requests.
 */
#include "game/social/chatlib/translate_http.h"

#include <openssl/evp.h>

#include "engine/base/global.h"
#include "engine/base/random.h"
#include "game/core/json/json_tool.h"
#include "game/social/chatlib/chat_system.h"

namespace game {
namespace {

constexpr std::string_view kUnknownAnswer = "The translation service gave an answer of unknown shape";

std::string Hex(std::span<const unsigned char> bytes) {
  std::string hex;
  for (const unsigned char byte : bytes) hex += fmt::format("{:02x}", byte);
  return hex;
}

}  // namespace

// shared_from_this needs an owner, so the request must already be held by a shared pointer, as
// CreateHttpRequest arranges with MakeShared.
void HttpRequest::Request() { HttpHelper::Instance().AddHttpRequest(Shared<HttpRequest>(shared_from_this())); }

void HttpHelper::OnFixedUpdate() {
  const int count = std::min(static_cast<int>(mHttpRequestList.size()), HTTP_PROCESS_PER_FIXUPDATE_NUM);
  for (int i = count - 1; i >= 0; --i) {
    Shared<HttpRequest> request = mHttpRequestList[static_cast<size_t>(i)];
    mHttpRequestList.erase(mHttpRequestList.begin() + i);
    // The query may hold credentials, so only the address is logged.
    LogModule::DebugLog(request->mUrl.substr(0, request->mUrl.find('?')));
    engine::HttpRequest http{.url = request->mUrl};
    // A request with a form is sent without its headers. CreateHttpRequest sets the form when the
    // message type is not HMT_GET.
    if (request->mUrlForm) {
      http.form = *request->mUrlForm;
    } else if (request->mHeaders && !request->mHeaders->empty()) {
      http.headers.assign(request->mHeaders->begin(), request->mHeaders->end());
    }
    running_.push_back({std::move(request), engine::Download(http)});
  }
}

void HttpHelper::OnUpdate() {
  for (size_t i = 0; i < running_.size();) {
    if (!running_[i].download.IsDone()) {
      ++i;
      continue;
    }
    // Moved out and erased before the callback runs, so the callback meets a list without the
    // finished entry. The index stays, as the next entry has slid into this place.
    const Running done = std::move(running_[i]);
    running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(i));
    done.request->DoCallback(done.download.Response());
  }
}

// Names and values go in without escaping, so a caller must encode text that may hold "&" or "=".
// The pairs a=1 and b=2 give "url?a=1&b=2".
std::string HttpHelper::GenerateGetUrlStringFromDict(const std::string& url, const HttpParams& params) {
  std::string query;
  for (const auto& [name, value] : params) query += (query.empty() ? "" : "&") + name + "=" + value;
  return url + "?" + query;
}

std::pair<std::string, HttpParams> HttpHelper::GeneratePostUrlStringFromDict(const std::string& url,
                                                                             const HttpParams& params) {
  return {url, params};
}

std::string HttpHelper::GenerateMD5String(const std::string& text) {
  static const EVP_MD* const mMD5Generator = EVP_md5();
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  EVP_Digest(text.data(), text.size(), digest.data(), &size, mMD5Generator, nullptr);
  return Hex(std::span(digest.data(), size));
}

std::string HttpHelper::UrlEncode(const std::string& text) {
  std::string encoded;
  // Every byte is escaped, even letters: "A" becomes "%41". The cast matters where char is signed,
  // since a UTF-8 byte such as 0xc3 would otherwise be formatted as a negative number.
  for (const char byte : text) encoded += fmt::format("%{:02x}", static_cast<unsigned char>(byte));
  return encoded;
}

TranslateHttpProcessor::TranslateHttpProcessor() {
  mOnHttpRequestResultDelegate = [this](const engine::HttpResponse& result, const std::any& target) {
    OnHttpRequestFinished(result, target);
  };
}

void TranslateHttpProcessor::Execute(const Shared<TranslateRequest>& request) { CreateHttpRequest(request)->Request(); }

Shared<HttpRequest> TranslateHttpProcessor::CreateHttpRequest(const Shared<TranslateRequest>& request) {
  // The parameter list belongs to the processor and is refilled for each request; the URL or form
  // built below takes copies, so requests still under way are not affected.
  GenerateParamMap(*request);
  auto http = MakeShared<HttpRequest>();
  if (m_HttpMessageType == HMT_GET) {
    http->mUrl = HttpHelper::GenerateGetUrlStringFromDict(m_Url, m_TranslatorParamMap);
  } else {
    std::tie(http->mUrl, http->mUrlForm) = HttpHelper::GeneratePostUrlStringFromDict(m_Url, m_TranslatorParamMap);
  }
  http->mHeaders = m_TranslatorHeaderMap;
  http->mCallback = mOnHttpRequestResultDelegate;
  // Keeps the request alive after the engine's queue has let go of it. The stored type must be
  // exactly the one in the any_cast of OnHttpRequestFinished, or the request comes back as null.
  http->mTarget = request;
  return http;
}

void TranslateHttpProcessor::OnHttpRequestFinished(const engine::HttpResponse& result, const std::any& target) const {
  const auto* request = std::any_cast<Shared<TranslateRequest>>(&target);
  const Shared<TranslateRequest> translate = request ? *request : nullptr;
  if (!result.error.empty()) {
    if (mOnProcessorErrorDelegate) mOnProcessorErrorDelegate(result.error, translate);
    return;
  }
  // Both delegates run if both are set, so a processor that answers from each would answer twice;
  // the ones below set one each.
  if (mOnProcessorTextResultDelegate) mOnProcessorTextResultDelegate(result.body, translate);
  if (mOnProcessorBytesResultDelegate) mOnProcessorBytesResultDelegate(result.body, translate);
}

void TranslateHttpProcessor::OnProcessResultError(const std::string& error, const Shared<TranslateRequest>& request) {
  engine::LogInfo("{}", error);
  if (request) request->DoCallback(request->Answer(error, true));
}

void TranslateHttpProcessor::SetParam(const std::string& name, std::string value) {
  const auto found = std::ranges::find(m_TranslatorParamMap, name, &HttpParams::value_type::first);
  if (found != m_TranslatorParamMap.end())
    found->second = std::move(value);
  else
    m_TranslatorParamMap.emplace_back(name, std::move(value));
}

const std::string& TranslateHttpProcessor::Param(const std::string& name) const {
  static const std::string none;
  const auto found = std::ranges::find(m_TranslatorParamMap, name, &HttpParams::value_type::first);
  return found != m_TranslatorParamMap.end() ? found->second : none;
}

TextTranslateProcessorData::TextTranslateProcessorData() {
  using enum LanguageType;
  m_DefaultLanguageName = "auto";
  // LT_None is listed too, so a request without a source language passes the language check; the
  // processor then sends "auto" itself. The default name covers languages that are not in this
  // table.
  m_SupportedLanguageMap = {
      {LT_None, ""},
      {LT_SimplifiedChinese, "zh"},
      {LT_TraditionalChinese, "cht"},
      {LT_English, "en"},
      {LT_French, "fra"},
      {LT_Russian, "ru"},
      {LT_Arabic, "ara"},
      {LT_ClassicalChinese, "wyw"},
      {LT_Cantonese, "yue"},
      {LT_Japanese, "jp"},
      {LT_Korean, "kor"},
      {LT_Spanish, "spa"},
      {LT_Thai, "th"},
      {LT_Portuguese, "pt"},
      {LT_German, "de"},
      {LT_Italian, "it"},
      {LT_Greek, "el"},
      {LT_Dutch, "nl"},
      {LT_Polish, "pl"},
      {LT_Bulgarian, "bul"},
      {LT_Estonian, "est"},
      {LT_Danish, "dan"},
      {LT_Finnish, "fin"},
      {LT_Czech, "cs"},
      {LT_Romanian, "rom"},
      {LT_Slovenian, "slo"},
      {LT_Swedish, "swe"},
      {LT_Hungarian, "hu"},
  };
}

TextTranslateProcessor::TextTranslateProcessor() {
  m_Url = URL + std::string(kPath);
  // Fixes the order of the fields. GenerateParamMap later replaces the values in place, all but
  // appid, which stays as it was at construction.
  for (const char* name : {"appid", "sign", "from", "to", "salt", "q"}) SetParam(name, "");
  SetParam("appid", APPID);
  mOnProcessorTextResultDelegate = [this](const std::string& text, const Shared<TranslateRequest>& request) {
    _OnProcessResultText(text, request);
  };
  mOnProcessorErrorDelegate = &OnProcessResultError;
  mProcessData = MakeShared<TextTranslateProcessorData>();
}

void TextTranslateProcessor::GenerateParamMap(const TranslateRequest& request) {
  const std::string q = request.Content();
  const std::string salt = std::to_string(engine::Global<engine::Random>().Range(0, 10000));
  // The digest covers id, text, salt and key joined in this order, with the text unencoded. The
  // salt and q sent must be the very strings that were signed, so both are made once and reused
  // below.
  SetParam("sign", HttpHelper::GenerateMD5String(APPID + q + salt + APPKEY));
  SetParam("salt", salt);
  SetParam("q", q);
  const auto& names = static_cast<const TextTranslateProcessorData&>(*mProcessData);
  SetParam("from", request.From() == LanguageType::LT_None ? "auto" : names.GetLanguageName(request.From()));
  SetParam("to", names.GetLanguageName(request.To()));
}

void TextTranslateProcessor::_OnProcessResultText(const std::string& text,
                                                  const Shared<TranslateRequest>& request) const {
  // The answer holds the player's words, so it stays out of the log.
  JsonValue answer;
  // A parse failure must not escape into the update loop that runs the callbacks; the type checks
  // below judge whatever answer then holds.
  try {
    answer = JsonReader::Read(text);
  } catch (const std::exception&) {
  }
  // The first result alone is read: {"trans_result":[{"dst":"hello"}]} answers "hello". A
  // trans_result of another shape leaves this block without trying error_code, and ends in the
  // unknown-shape error.
  if (answer.Type() == JsonType::Object && answer.IsMember("trans_result")) {
    const JsonValue& results = answer.Item("trans_result");
    if (results.Type() == JsonType::Array && results.Count() > 0 && results.GetAt(0).Type() == JsonType::Object &&
        results.GetAt(0).Item("dst").IsString()) {
      LogModule::DebugLog("Result = ");
      if (request) request->DoCallback(request->Answer(results.GetAt(0).Item("dst").AsString()));
      return;
    }
  } else if (answer.Type() == JsonType::Object && answer.IsMember("error_code")) {
    const JsonValue& code = answer.Item("error_code");
    const std::string message = answer.Item("error_msg").IsString() ? answer.Item("error_msg").AsString() : "";
    LogModule::ErrorLog("Error(" + (code.IsString() ? code.AsString() : "") + ") = " + message);
    if (request) request->DoCallback(request->Answer(message, true));
    return;
  }
  // An answer of no known shape still answers, so that the message that waits for it is not lost.
  OnProcessResultError(std::string(kUnknownAnswer), request);
}

TextToSpeechHttpProcessor::TextToSpeechHttpProcessor() {
  m_HttpMessageType = HMT_GET;
  m_Url = URL + std::string(kPath);
  m_TranslatorParamMap = {{"tex", ""}, {"cuid", ""}, {"lan", "zh"}, {"ctp", "1"}, {"tok", "1"}, {"per", "0"}};
  mOnProcessorBytesResultDelegate = [](const std::string& bytes, const Shared<TranslateRequest>& request) {
    if (!bytes.empty() && request) request->DoCallback(request->Answer(bytes));
  };
  mOnProcessorErrorDelegate = &OnProcessResultError;
  mProcessData = MakeShared<TextTranslateProcessorData>();
}

// Both languages must be Chinese, in either script, which fits the "lan" field fixed at "zh"; the
// general language data is not asked.
bool TextToSpeechHttpProcessor::IsAvailable(const TranslateRequest& request) const {
  const auto chinese = [](LanguageType language) {
    return language == LanguageType::LT_SimplifiedChinese || language == LanguageType::LT_TraditionalChinese;
  };
  return chinese(request.From()) && chinese(request.To());
}

void TextToSpeechHttpProcessor::GenerateParamMap(const TranslateRequest& request) {
  // Encoded here because the GET query is joined without escaping: a raw "&" would start another
  // field.
  SetParam("tex", HttpHelper::UrlEncode(request.Content()));
  SetParam("cuid", "111");
  SetParam("per", VoiceAt(mVoiceList, request.VoiceIndex()));
}

AccessTokenProcessor::AccessTokenProcessor() {
  m_HttpMessageType = HMT_GET;
  m_Url = OAuthUrl + std::string(kPath);
  m_TranslatorParamMap = {
      {"client_id", CLIENTID}, {"client_secret", CLIENTSECRET}, {"grant_type", std::string(GRANTTYPE)}};
}

WebServiceTranslator::WebServiceTranslator() {
  AddProcessor(TranslateRequestType::TRT_Translate, MakeShared<TextTranslateProcessor>());
  // Each type has one processor here, so a speech request that arrives while another is being
  // spoken finds none and waits in the engine's queue.
  AddProcessor(TranslateRequestType::TRT_TextToSpeech, MakeShared<SpeechSDKProcessor>());
  InitEx();
}

}  // namespace game
