// Translation and speech through outside services: requests are queued, and each is handed to the first processor of
// the main translator that can serve it; the answer comes back through the request's callback.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "game/core/singleton.h"

namespace game {

enum class LanguageType : int32_t {
  LT_None,
  LT_SimplifiedChinese,
  LT_TraditionalChinese,
  LT_English,
  LT_French,
  LT_Russian,
  LT_Japanese,
  LT_Korean,
  LT_Spanish,
  LT_Arabic,
  LT_Bosnian_Latin,
  LT_Bulgarian,
  LT_Catalan,
  LT_Croatian,
  LT_Czech,
  LT_Danish,
  LT_Dutch,
  LT_Estonian,
  LT_Finnish,
  LT_German,
  LT_Greek,
  LT_HaitianCreole,
  LT_Hebrew,
  LT_Hindi,
  LT_HmongDaw,
  LT_Hungarian,
  LT_Indonesian,
  LT_Italian,
  LT_Kiswahili,
  LT_Klingon,
  LT_Klingon_pIqaD,
  LT_Latvian,
  LT_Lithuanian,
  LT_Malay,
  LT_Maltese,
  LT_Norwegian,
  LT_Persian,
  LT_Polish,
  LT_Portuguese,
  LT_QuerétaroOtomi,
  LT_Romanian,
  LT_Serbian_Cyrillic,
  LT_Serbian_Latin,
  LT_Slovak,
  LT_Slovenian,
  LT_Swedish,
  LT_Thai,
  LT_Turkish,
  LT_Ukrainian,
  LT_Urdu,
  LT_Vietnamese,
  LT_Welsh,
  LT_Yucatec_Maya,
  LT_ClassicalChinese,
  LT_Cantonese,
};

enum class TranslatorType { None, WebService };
enum class TranslateRequestType { TRT_Recognize, TRT_Translate, TRT_TextToSpeech };

struct RecognizeRequestData {
  std::string mContent;
};
struct TextTranslateRequestData {
  std::string mContent;
  LanguageType mFrom = LanguageType::LT_None, mTo = LanguageType::LT_None;
};
struct TextToSpeechRequestData {
  std::string mContent;
  LanguageType mFrom = LanguageType::LT_None, mTo = LanguageType::LT_None;
  int32_t mVoiceIndex = 0;
};

struct TranslateResponse {
  // The translation, the audio bytes of web speech, nothing for the device's speech, or the error.
  std::string mContent;
  // The request's target language.
  LanguageType mLanguage = LanguageType::LT_None;
  bool mIsError = false;
  int32_t mSerialNumber = 0;
};
using TranslateRequestCallback = std::function<void(const TranslateResponse&)>;

class TranslateRequest {
 public:
  using Data = std::variant<std::monostate, RecognizeRequestData, TextTranslateRequestData, TextToSpeechRequestData>;

  static Shared<TranslateRequest> CreateTextTranslateRequest(std::string text, TranslateRequestCallback callback,
                                                             int32_t serial, LanguageType from, LanguageType to);
  static Shared<TranslateRequest> CreateRecognizeRequest(std::string text, TranslateRequestCallback callback,
                                                         int32_t serial);
  static Shared<TranslateRequest> CreateTextToSpeechRequest(std::string text, TranslateRequestCallback callback,
                                                            int32_t serial, LanguageType from, LanguageType to,
                                                            int32_t voice);

  // Each is the neutral value where the data is not of the kind that the type names.
  std::string Content() const;
  LanguageType From() const;
  LanguageType To() const;
  int32_t VoiceIndex() const;
  TranslateRequestType Type() const { return mType; }
  int32_t SerialNumber() const { return mSerialNumber; }

  void DoCallback(const TranslateResponse& response) const {
    if (mCallback) mCallback(response);
  }
  // An answer to this request: no error unless an error text is given.
  TranslateResponse Answer(std::string content, bool is_error = false) const;

  Data mData;
  TranslateRequestCallback mCallback;
  TranslateRequestType mType = TranslateRequestType::TRT_Translate;
  int32_t mSerialNumber = 0;
};

class ITranslateProcessor {
 public:
  virtual ~ITranslateProcessor() = default;
  virtual void Execute(const Shared<TranslateRequest>& request) = 0;
  virtual bool IsAvailable(const TranslateRequest& request) const = 0;
};

// Which languages a service knows, and under what names.
class TranslateProcessData {
 public:
  virtual ~TranslateProcessData() = default;
  virtual bool IsAvailable(LanguageType from, LanguageType to) const = 0;
};

// How a processor with that language data answers whether it serves the request: recognition always, translation
// and speech for languages that the data knows, nothing without data.
bool IsServedBy(const TranslateProcessData* data, const TranslateRequest& request);
// The voice at the request's index, counted round the list.
const std::string& VoiceAt(const std::vector<std::string>& voices, int32_t index);

class BaseTranslateProcessData : public TranslateProcessData {
 public:
  // Both languages are known.
  bool IsAvailable(LanguageType from, LanguageType to) const override {
    return _IsSupportLanguage(from) && _IsSupportLanguage(to);
  }
  // The default name for a language that is not known.
  virtual std::string GetLanguageName(LanguageType language) const;
  virtual void AddLanguageName(LanguageType language, std::string name) {
    m_SupportedLanguageMap[language] = std::move(name);
  }

 protected:
  bool _IsSupportLanguage(LanguageType language) const { return m_SupportedLanguageMap.contains(language); }

  std::map<LanguageType, std::string> m_SupportedLanguageMap;
  std::string m_DefaultLanguageName;
};

enum TranslatorStatus { TS_NONE, TS_PREPARING, TS_READY };

// Owns the processors, in the order they were added.
class Translator {
 public:
  struct TranslateProcessorUnit {
    TranslateRequestType mType;
    Shared<ITranslateProcessor> mProcessor;
  };

  virtual ~Translator() = default;

  virtual TranslatorStatus Status() const { return m_Status; }
  // A translator that has not started prepares, and is not available yet.
  virtual bool IsAvailable();
  void AddProcessor(TranslateRequestType type, Shared<ITranslateProcessor> processor);
  // The first of the request's type that can serve it.
  Shared<ITranslateProcessor> GetTranslateProcessor(const TranslateRequest& request) const;

 protected:
  virtual void InitEx() { m_Status = TS_READY; }

  TranslatorStatus m_Status = TS_NONE;
  std::vector<TranslateProcessorUnit> m_ProcessorMap;
};

// What the device's speech engine answers: the serial in decimal, a comma and the event's name, then maybe more.
using SDKEventHandler = std::function<void(const Shared<TranslateRequest>&, const std::vector<std::string>&)>;
using SDKEventUnitProcessHandler =
    std::function<void(const std::vector<std::string>&, const Shared<TranslateRequest>&)>;

// A processor that drives a speech engine of the device, which answers by text messages to the translation engine.
class TranslateSDKProcessor : public ITranslateProcessor {
 public:
  void Execute(const Shared<TranslateRequest>&) override {}
  bool IsAvailable(const TranslateRequest& request) const override { return IsServedBy(mProcessData.get(), request); }
  Shared<TranslateProcessData> GetData() const { return mProcessData; }
  // Calls the handler that the event's second part names.
  void ProcessEvent(const std::vector<std::string>& parts, const Shared<TranslateRequest>& target);

 protected:
  void AddSDKEventHandler(std::string event, SDKEventHandler handler) {
    mSDKEventHandlerMap.insert_or_assign(std::move(event), std::move(handler));
  }

  Shared<TranslateProcessData> mProcessData;
  std::map<std::string, SDKEventHandler> mSDKEventHandlerMap;
};

// Speaks one text at a time.
class SpeechSDKProcessor : public TranslateSDKProcessor {
 public:
  // The speech service's credentials; empty until set.
  static inline std::string m_sAppID, m_sAppKey, m_sAppSecretKey;

  SpeechSDKProcessor();

  void Execute(const Shared<TranslateRequest>& request) override;
  // Free, and a speech request.
  bool IsAvailable(const TranslateRequest& request) const override;

  // The calls into the device's speech engine.
  void InitSDK(const std::string& app_id, const std::string& app_key, const std::string& secret_key);
  void SetSpeaker(const std::string& voice);
  void Speak(const std::string& text, const std::string& utterance_id);
  void SetMessageReceiver(const std::string& receiver);

  // Busy for all of them, from a speech request until the end of its speech.
  static inline bool m_bProcessing = false;

 private:
  void OnSynthesizeFinish(const Shared<TranslateRequest>& target, const std::vector<std::string>& parts);

  std::vector<std::string> mVoiceList;
  std::string receiver_;
};

struct TranslateSDKEventUnit {
  void ProcessEvent(const std::vector<std::string>& parts) const {
    if (mEventHandler) mEventHandler(parts, mTarget);
  }

  int32_t mSerialNumber = 0;
  SDKEventUnitProcessHandler mEventHandler;
  Shared<TranslateRequest> mTarget;
};

// The one engine, kept across scenes. It hands at most ten waiting requests to processors each fixed step; one that
// no processor serves waits for the next.
class TranslateEngine : public XSingleton<TranslateEngine> {
 public:
  static constexpr int TRANSLATEREQUEST_PROCESS_PER_FIXUPDATE_NUM = 10;

  static TranslateEngine& Instance() { return S(); }

  void OnCreated() override { GetNode().KeepAcrossScenes(); }
  void OnFixedUpdate() override;

  // Only a web-service translator, and only the first.
  void InitTranslator(TranslatorType type);
  void SetTranslateServiceKey(const std::string& app_id, const std::string& app_key);
  void Translate(std::string text, LanguageType from, LanguageType to, TranslateRequestCallback callback,
                 int32_t serial);
  void Recognize(std::string text, TranslateRequestCallback callback, int32_t serial);
  void Translate(Shared<TranslateRequest> request) { AddTranslateRequest(std::move(request)); }
  void AddTranslateRequest(Shared<TranslateRequest> request) { mTranslateRequestList.push_back(std::move(request)); }
  size_t PendingCount() const { return mTranslateRequestList.size(); }

  LanguageType CurrentLanguageType() const { return mCurLanguageType; }
  void CurrentLanguageType(LanguageType language) { mCurLanguageType = language; }
  bool NeedRecognize() const { return mNeedRecognize; }
  void NeedRecognize(bool need) { mNeedRecognize = need; }

  // A serial under which the speech engine's events for the target reach the handler; the first is 1.
  int32_t CreateSDKEventSerialNumber(SDKEventUnitProcessHandler handler, Shared<TranslateRequest> target);
  // A message of the speech engine: "serial,event[,…]". Anything else is ignored.
  void ProcessTranslateEngineEvent(const std::string& event);
  // Delivers the message at the start of the next fixed step, as the device's messages come.
  void PostTranslateEngineEvent(std::string event) { device_events_.push_back(std::move(event)); }
  // The name that the speech engine sends its messages to.
  std::string GetName() const { return "TranslateEngine"; }

 private:
  Shared<ITranslateProcessor> FindProcessor(const TranslateRequest& request) const;

  std::unique_ptr<Translator> mMainTranslator;
  std::vector<Shared<TranslateRequest>> mTranslateRequestList;
  LanguageType mCurLanguageType = LanguageType::LT_SimplifiedChinese;
  bool mNeedRecognize = false;
  int32_t mSDKEventSerialNumber = 0;
  std::map<int32_t, TranslateSDKEventUnit> mTranslateSDKEventUnitMap;
  std::vector<std::string> device_events_;
};

}  // namespace game
