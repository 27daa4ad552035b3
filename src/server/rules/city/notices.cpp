// The notice that every player reads on the main screen. Its texts are keys, which the client shows in its language.
#include "server/rule.h"

namespace server {
namespace {

// Raised whenever the texts change, so that players see the notice as unread again.
constexpr int32_t kCurrentNoticeId = 1;
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kNoticeParts{{
    {"UI_Notice_Title_Harvest", "UI_Notice_Text_Harvest"},
    {"UI_Notice_Title_Shore", "UI_Notice_Text_Shore"},
}};

void AnswerNotice(Context&, const proto::C2S_QueryNotice&, proto::S2C_QueryNotice& reply) {
  for (const auto& [title, text] : kNoticeParts) {
    reply.add_title(std::string(title));
    reply.add_notice(std::string(text));
  }
  reply.set_notice_id(kCurrentNoticeId);
}
RULE(AnswerNotice);

}  // namespace
}  // namespace server
