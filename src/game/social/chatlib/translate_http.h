// The translation engine's web services: a small queue of HTTP requests, and the processors that turn a translate
// request into one and its answer into a response.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/http.h"
#include "game/core/singleton.h"
#include "game/social/chatlib/translate_engine.h"

namespace game {

// Names and values in the order they were set.
using HttpParams = std::vector<std::pair<std::string, std::string>>;

class HttpRequest;
// The finished result: an error text, or the body.
using HttpRequestCallback = std::function<void(const engine::HttpResponse&, const std::any& target)>;

class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
 public:
  // Queues it with the helper.
  void Request();
  void DoCallback(const engine::HttpResponse& result) const {
    if (mCallback) mCallback(result, mTarget);
  }

  std::string mUrl;
  // Posted when there is one; otherwise it is a GET.
  std::optional<HttpParams> mUrlForm;
  std::optional<std::map<std::string, std::string>> mHeaders;
  HttpRequestCallback mCallback;
  // Handed back with the result.
  std::any mTarget;
};

// Starts at most ten queued requests each fixed step, and calls each back once it has finished, whatever its outcome.
// Kept across scenes.
class HttpHelper : public XSingleton<HttpHelper> {
 public:
  static constexpr int HTTP_PROCESS_PER_FIXUPDATE_NUM = 10;

  static HttpHelper& Instance() { return S(); }

  void OnCreated() override { GetNode().KeepAcrossScenes(); }
  void OnFixedUpdate() override;
  void OnUpdate() override;

  void AddHttpRequest(Shared<HttpRequest> request) { mHttpRequestList.push_back(std::move(request)); }
  size_t PendingCount() const { return mHttpRequestList.size() + running_.size(); }

  // The address, "?" and the pairs as name=value joined by "&", not escaped.
  static std::string GenerateGetUrlStringFromDict(const std::string& url, const HttpParams& params);
  static std::pair<std::string, HttpParams> GeneratePostUrlStringFromDict(const std::string& url,
                                                                          const HttpParams& params);
  // 32 lower-case hexadecimal digits.
  static std::string GenerateMD5String(const std::string& text);
  // Every byte as "%" and two lower-case hexadecimal digits.
  static std::string UrlEncode(const std::string& text);

 private:
  struct Running {
    Shared<HttpRequest> request;
    engine::Download download;
  };

  std::vector<Shared<HttpRequest>> mHttpRequestList;
  std::vector<Running> running_;
};

enum HttpMessageType { HMT_POST, HMT_GET, HMT_BOTH };

// A processor that serves a translate request through one web service.
class TranslateHttpProcessor : public ITranslateProcessor {
 public:
  using ErrorDelegate = std::function<void(const std::string&, const Shared<TranslateRequest>&)>;
  using TextDelegate = std::function<void(const std::string&, const Shared<TranslateRequest>&)>;

  TranslateHttpProcessor();

  void Execute(const Shared<TranslateRequest>& request) override;
  bool IsAvailable(const TranslateRequest& request) const override { return IsServedBy(mProcessData.get(), request); }
  Shared<TranslateProcessData> GetData() const { return mProcessData; }

  Shared<HttpRequest> CreateHttpRequest(const Shared<TranslateRequest>& request);
  void OnHttpRequestFinished(const engine::HttpResponse& result, const std::any& target) const;
  // Logs the error and answers the request with it.
  static void OnProcessResultError(const std::string& error, const Shared<TranslateRequest>& request);

  ErrorDelegate mOnProcessorErrorDelegate;
  TextDelegate mOnProcessorTextResultDelegate;
  // The body as bytes.
  TextDelegate mOnProcessorBytesResultDelegate;

 protected:
  virtual void GenerateParamMap(const TranslateRequest&) {}
  void SetParam(const std::string& name, std::string value);
  const std::string& Param(const std::string& name) const;

  HttpParams m_TranslatorParamMap;
  std::map<std::string, std::string> m_TranslatorHeaderMap;
  HttpMessageType m_HttpMessageType = HMT_BOTH;
  std::string m_Url;
  HttpRequestCallback mOnHttpRequestResultDelegate;
  Shared<TranslateProcessData> mProcessData;
};

class TextTranslateProcessorData : public BaseTranslateProcessData {
 public:
  TextTranslateProcessorData();
};

// Text translation, posted as a signed form.
class TextTranslateProcessor : public TranslateHttpProcessor {
 public:
  static constexpr std::string_view kPath = "/api/trans/vip/translate";
  // The service's credentials, and its scheme and host. Translation is off while they are empty.
  static inline std::string APPID, APPKEY, URL;

  TextTranslateProcessor();

 protected:
  void GenerateParamMap(const TranslateRequest& request) override;

 private:
  void _OnProcessResultText(const std::string& text, const Shared<TranslateRequest>& request) const;
};

// Speech of Chinese text as audio bytes, fetched with a GET.
class TextToSpeechHttpProcessor : public TranslateHttpProcessor {
 public:
  static constexpr std::string_view kPath = "/text2audio";
  static inline std::string URL;

  TextToSpeechHttpProcessor();
  bool IsAvailable(const TranslateRequest& request) const override;

 protected:
  void GenerateParamMap(const TranslateRequest& request) override;

 private:
  std::vector<std::string> mVoiceList{"0", "1"};
};

// Asks the token service for an access token; the answer is not used.
class AccessTokenProcessor : public TranslateHttpProcessor {
 public:
  static constexpr std::string_view kPath = "/oauth/2.0/token";
  static constexpr std::string_view GRANTTYPE = "client_credentials";
  static inline std::string OAuthUrl, CLIENTID, CLIENTSECRET;

  AccessTokenProcessor();
};

// Translates text through the web service and speaks through the device.
class WebServiceTranslator : public Translator {
 public:
  WebServiceTranslator();

 private:
  Shared<AccessTokenProcessor> pTokenProcessor;
  std::string m_AuthorizationToken;
};

}  // namespace game
