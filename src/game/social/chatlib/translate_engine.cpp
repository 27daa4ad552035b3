/*
 * Queues translation, recognition and speech requests and hands them, a few each fixed step, to
 * processors that can serve them. The engine asks the main translator for a processor, and a
 * request that finds none stays queued for a later step. Device speech takes a longer path: its
 * processor registers a handler under a fresh event serial, and the engine routes the speech
 * engine's text message back by that serial. The service key has to be set before InitTranslator,
 * whose text processor copies the id.
 */
#include "game/social/chatlib/translate_engine.h"

#include "engine/base/text.h"
#include "game/social/chatlib/chat_system.h"
#include "game/social/chatlib/translate_http.h"

namespace game {

Shared<TranslateRequest> TranslateRequest::CreateTextTranslateRequest(std::string text,
                                                                      TranslateRequestCallback callback, int32_t serial,
                                                                      LanguageType from, LanguageType to) {
  auto request = MakeShared<TranslateRequest>();
  request->mData = TextTranslateRequestData{std::move(text), from, to};
  request->mCallback = std::move(callback);
  request->mType = TranslateRequestType::TRT_Translate;
  request->mSerialNumber = serial;
  return request;
}

Shared<TranslateRequest> TranslateRequest::CreateRecognizeRequest(std::string text, TranslateRequestCallback callback,
                                                                  int32_t serial) {
  auto request = MakeShared<TranslateRequest>();
  request->mData = RecognizeRequestData{std::move(text)};
  request->mCallback = std::move(callback);
  request->mType = TranslateRequestType::TRT_Recognize;
  request->mSerialNumber = serial;
  return request;
}

Shared<TranslateRequest> TranslateRequest::CreateTextToSpeechRequest(std::string text,
                                                                     TranslateRequestCallback callback, int32_t serial,
                                                                     LanguageType from, LanguageType to,
                                                                     int32_t voice) {
  auto request = MakeShared<TranslateRequest>();
  request->mData = TextToSpeechRequestData{std::move(text), from, to, voice};
  request->mCallback = std::move(callback);
  request->mType = TranslateRequestType::TRT_TextToSpeech;
  request->mSerialNumber = serial;
  return request;
}

std::string TranslateRequest::Content() const {
  switch (mType) {
    case TranslateRequestType::TRT_Recognize:
      if (const auto* data = std::get_if<RecognizeRequestData>(&mData)) return data->mContent;
      break;
    case TranslateRequestType::TRT_Translate:
      if (const auto* data = std::get_if<TextTranslateRequestData>(&mData)) return data->mContent;
      break;
    case TranslateRequestType::TRT_TextToSpeech:
      if (const auto* data = std::get_if<TextToSpeechRequestData>(&mData)) return data->mContent;
      break;
  }
  return {};
}

LanguageType TranslateRequest::From() const {
  if (mType == TranslateRequestType::TRT_Translate) {
    if (const auto* data = std::get_if<TextTranslateRequestData>(&mData)) return data->mFrom;
  } else if (mType == TranslateRequestType::TRT_TextToSpeech) {
    if (const auto* data = std::get_if<TextToSpeechRequestData>(&mData)) return data->mFrom;
  }
  return LanguageType::LT_None;
}

// Answer takes its language from here, so the answer to a recognition request carries LT_None and
// not a detected language.
LanguageType TranslateRequest::To() const {
  if (mType == TranslateRequestType::TRT_Translate) {
    if (const auto* data = std::get_if<TextTranslateRequestData>(&mData)) return data->mTo;
  } else if (mType == TranslateRequestType::TRT_TextToSpeech) {
    if (const auto* data = std::get_if<TextToSpeechRequestData>(&mData)) return data->mTo;
  }
  return LanguageType::LT_None;
}

int32_t TranslateRequest::VoiceIndex() const {
  if (mType != TranslateRequestType::TRT_TextToSpeech) return -1;
  const auto* data = std::get_if<TextToSpeechRequestData>(&mData);
  return data ? data->mVoiceIndex : -1;
}

TranslateResponse TranslateRequest::Answer(std::string content, bool is_error) const {
  return {.mContent = std::move(content), .mLanguage = To(), .mIsError = is_error, .mSerialNumber = mSerialNumber};
}

std::string BaseTranslateProcessData::GetLanguageName(LanguageType language) const {
  const auto found = m_SupportedLanguageMap.find(language);
  return found != m_SupportedLanguageMap.end() ? found->second : m_DefaultLanguageName;
}

bool Translator::IsAvailable() {
  switch (m_Status) {
    case TS_READY:
      return true;
    case TS_NONE:
      // Starts the translator but still refuses this call. With the base InitEx, which sets
      // TS_READY at once, the next call succeeds, even one for another request in the same fixed
      // step.
      InitEx();
      return false;
    case TS_PREPARING:
      return false;
  }
  return false;
}

void Translator::AddProcessor(TranslateRequestType type, Shared<ITranslateProcessor> processor) {
  m_ProcessorMap.push_back({type, std::move(processor)});
}

Shared<ITranslateProcessor> Translator::GetTranslateProcessor(const TranslateRequest& request) const {
  for (const TranslateProcessorUnit& unit : m_ProcessorMap) {
    // The processor's own check can change between steps: a busy speech processor refuses, the
    // search yields null, and the request keeps its place in the queue.
    if (unit.mType == request.Type() && unit.mProcessor && unit.mProcessor->IsAvailable(request))
      return unit.mProcessor;
  }
  return nullptr;
}

bool IsServedBy(const TranslateProcessData* data, const TranslateRequest& request) {
  if (!data) return false;
  switch (request.Type()) {
    case TranslateRequestType::TRT_Recognize:
      return true;
    case TranslateRequestType::TRT_Translate:
    case TranslateRequestType::TRT_TextToSpeech:
      return data->IsAvailable(request.From(), request.To());
  }
  return false;
}

// A remainder can be negative in C++, so count is added before the second one. With four voices,
// index 5 gives 1, and index -1 gives -1, then 3, the last voice. The list must not be empty, as
// its size is the divisor, and the reference lives no longer than the list.
const std::string& VoiceAt(const std::vector<std::string>& voices, int32_t index) {
  const auto count = static_cast<int32_t>(voices.size());
  return voices[static_cast<size_t>(((index % count) + count) % count)];
}

void TranslateSDKProcessor::ProcessEvent(const std::vector<std::string>& parts,
                                         const Shared<TranslateRequest>& target) {
  if (parts.size() < 2) return;
  if (const auto found = mSDKEventHandlerMap.find(parts[1]); found != mSDKEventHandlerMap.end())
    found->second(target, parts);
}

SpeechSDKProcessor::SpeechSDKProcessor() : mVoiceList{"0", "1", "2", "3"} {
  AddSDKEventHandler("SynthesizeFinish",
                     [this](const Shared<TranslateRequest>& target, const std::vector<std::string>& parts) {
                       OnSynthesizeFinish(target, parts);
                     });
  SetMessageReceiver(TranslateEngine::Instance().GetName());
}

// Does not go through the base check: that one refuses everything without language data, and this
// class sets none.
bool SpeechSDKProcessor::IsAvailable(const TranslateRequest& request) const {
  return !m_bProcessing && request.Type() == TranslateRequestType::TRT_TextToSpeech;
}

void SpeechSDKProcessor::Execute(const Shared<TranslateRequest>& request) {
  if (!mVoiceList.empty()) SetSpeaker(VoiceAt(mVoiceList, request->VoiceIndex()));
  // The handler and request are stored in the engine before Speak is called, so the finish message
  // can find them. The handler holds a bare this, so the processor must still exist when the event
  // comes.
  const int32_t serial = TranslateEngine::Instance().CreateSDKEventSerialNumber(
      [this](const std::vector<std::string>& parts, const Shared<TranslateRequest>& target) {
        ProcessEvent(parts, target);
      },
      request);
  Speak(request->Content(), std::to_string(serial));
  m_bProcessing = true;
}

// The request is answered first and the flag cleared after; a callback that asks for more speech
// just adds to the queue. The flag is cleared even without a target, or no later speech would
// start.
void SpeechSDKProcessor::OnSynthesizeFinish(const Shared<TranslateRequest>& target, const std::vector<std::string>&) {
  LogModule::DebugLog("OnSynthesizeFinish ");
  if (target && target->Type() == TranslateRequestType::TRT_TextToSpeech) target->DoCallback(target->Answer({}));
  m_bProcessing = false;
}

// This device has no speech engine: nothing is said, and speaking ends at once, as the engine would report it.
void SpeechSDKProcessor::InitSDK(const std::string&, const std::string&, const std::string&) {}
void SpeechSDKProcessor::SetSpeaker(const std::string&) {}
void SpeechSDKProcessor::Speak(const std::string&, const std::string& utterance_id) {
  // Posted and not processed here, because Execute sets m_bProcessing after Speak returns: an
  // immediate finish would clear the flag first and leave it set for good. For serial 1 the
  // message is "1,SynthesizeFinish", handled at the next fixed step.
  TranslateEngine::Instance().PostTranslateEngineEvent(utterance_id + ",SynthesizeFinish");
}
void SpeechSDKProcessor::SetMessageReceiver(const std::string& receiver) { receiver_ = receiver; }

void TranslateEngine::InitTranslator(TranslatorType type) {
  if (type == TranslatorType::WebService && !mMainTranslator)
    mMainTranslator = std::make_unique<WebServiceTranslator>();
}

// Call it before InitTranslator: the signature reads id and key at each request, while the "appid"
// field keeps the id from when the processor was built, and the two have to match.
void TranslateEngine::SetTranslateServiceKey(const std::string& app_id, const std::string& app_key) {
  TextTranslateProcessor::APPID = app_id;
  TextTranslateProcessor::APPKEY = app_key;
}

void TranslateEngine::Translate(std::string text, LanguageType from, LanguageType to, TranslateRequestCallback callback,
                                int32_t serial) {
  AddTranslateRequest(
      TranslateRequest::CreateTextTranslateRequest(std::move(text), std::move(callback), serial, from, to));
}

void TranslateEngine::Recognize(std::string text, TranslateRequestCallback callback, int32_t serial) {
  AddTranslateRequest(TranslateRequest::CreateRecognizeRequest(std::move(text), std::move(callback), serial));
}

Shared<ITranslateProcessor> TranslateEngine::FindProcessor(const TranslateRequest& request) const {
  if (!mMainTranslator || !mMainTranslator->IsAvailable()) return nullptr;
  return mMainTranslator->GetTranslateProcessor(request);
}

void TranslateEngine::OnFixedUpdate() {
  // The list is swapped out first, so an event posted by a handler waits for the next step and
  // does not disturb this loop. Events come before requests, so a finish that frees the speech
  // processor lets a waiting speech request start in the same step.
  for (const std::string& event : std::exchange(device_events_, {})) ProcessTranslateEngineEvent(event);
  const int count =
      std::min(static_cast<int>(mTranslateRequestList.size()), TRANSLATEREQUEST_PROCESS_PER_FIXUPDATE_NUM);
  // Runs backwards so that erasing entry i leaves the lower indices in place. With 12 waiting,
  // entries 9 down to 0 are tried and the last two wait; of several that are served, the later one
  // in the queue goes first.
  for (int i = count - 1; i >= 0; --i) {
    // Copied, not referenced: the erase below destroys the queue's pointer while Execute still
    // needs the request.
    const Shared<TranslateRequest> request = mTranslateRequestList[static_cast<size_t>(i)];
    const Shared<ITranslateProcessor> processor = FindProcessor(*request);
    if (!processor) continue;
    mTranslateRequestList.erase(mTranslateRequestList.begin() + i);
    processor->Execute(request);
  }
}

int32_t TranslateEngine::CreateSDKEventSerialNumber(SDKEventUnitProcessHandler handler,
                                                    Shared<TranslateRequest> target) {
  ++mSDKEventSerialNumber;
  mTranslateSDKEventUnitMap.insert_or_assign(
      mSDKEventSerialNumber, TranslateSDKEventUnit{mSDKEventSerialNumber, std::move(handler), std::move(target)});
  return mSDKEventSerialNumber;
}

// For "7,SynthesizeFinish", 7 selects the stored unit, which gets all the parts, so its handler
// reads the event's name from the second.
void TranslateEngine::ProcessTranslateEngineEvent(const std::string& event) {
  std::vector<std::string> parts;
  for (const std::string_view part : Split(event, ',')) parts.emplace_back(part);
  if (parts.size() < 2) return;
  const std::optional<int32_t> serial = ParseNumber<int32_t>(parts[0]);
  if (!serial) return;
  if (const auto found = mTranslateSDKEventUnitMap.find(*serial); found != mTranslateSDKEventUnitMap.end())
    found->second.ProcessEvent(parts);
}

}  // namespace game
