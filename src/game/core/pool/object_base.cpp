/*
 * Fills a wrapper, stamps it with the current local time as its last use, and refuses an empty
 * target.
 */
#include "game/core/pool/object_base.h"

#include "engine/scene/time.h"
#include "game/core/framework_exception.h"
#include "game/core/text/text_utility.h"

namespace game {

ObjectBase::ObjectBase(std::string name, AnyTarget target, bool locked, int priority)
    : Name(std::move(name)),
      Target(std::move(target)),
      Locked(locked),
      Priority(priority),
      LastUseTime(DateTime::LocalNow(*engine::Time::GetClock())) {
  // The parameter `name` has been moved from by now, so the message reads the member.
  if (!Target) throw FrameworkException(TextUtility::Format("Target '{0}' is invalid.", Name));
}

}  // namespace game
