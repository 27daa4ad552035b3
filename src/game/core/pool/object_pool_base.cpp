/*
 * Keeps wrapped objects in a list of records, each with a count of its current holders. Register
 * adds a record, Spawn raises its count and Unspawn lowers it. Changes of capacity or expire time,
 * a registration and the timer in Update all lead to Release, which hands the free objects to a
 * filter and drops those that it chooses. Objects that are held or locked stay until Shutdown, so
 * the pool can exceed its capacity.
 */
#include "game/core/pool/object_pool_base.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "game/core/framework_exception.h"
#include "game/core/log/debuger.h"

namespace game {
namespace {

// Local time, as the constructor of ObjectBase also stamps it, so that the expiry can be compared
// with LastUseTime.
DateTime PoolTimeNow() { return DateTime::LocalNow(*Time::GetClock()); }

}  // namespace

ObjectPoolBase::ObjectPoolBase(const std::type_info& object_type, const ObjectPoolSettings& settings,
                               bool allow_multi_spawn)
    : AutoReleaseInterval(settings.auto_release_interval.value_or(settings.expire_time)),
      Priority(settings.priority),
      object_type_(object_type),
      name_(settings.name),
      allow_multi_spawn_(allow_multi_spawn) {
  // The setters reject negative values. Their call to Release finds no records yet.
  SetCapacity(settings.capacity);
  SetExpireTime(settings.expire_time);
}

std::string ObjectPoolBase::FullName() const { return TextUtility::GetFullName(object_type_, name_); }

std::vector<ObjectInfo> ObjectPoolBase::GetAllObjectInfos() const {
  std::vector<ObjectInfo> infos;
  for (const auto& [object, spawn_count] : records_) {
    infos.push_back({object->Name, object->Locked, object->CustomCanReleaseFlag(), object->Priority,
                     object->LastUseTime, spawn_count});
  }
  return infos;
}

void ObjectPoolBase::SetCapacity(int capacity) {
  if (capacity < 0) throw FrameworkException("Capacity is invalid.");
  if (capacity == capacity_) return;
  Debuger::LogFormat("Object pool '{0}' capacity changed from '{1}' to '{2}'.", FullName(), capacity_, capacity);
  capacity_ = capacity;
  // A lower capacity takes effect at once: with 10 records and a capacity of 7, this asks for 3 to
  // be released.
  Release();
}

void ObjectPoolBase::SetExpireTime(float seconds) {
  if (seconds < 0) throw FrameworkException("ExpireTime is invalid.");
  if (seconds == expire_time_) return;
  Debuger::LogFormat("Object pool '{0}' expire time changed from '{1}' to '{2}'.", FullName(), expire_time_, seconds);
  expire_time_ = seconds;
  Release();
}

void ObjectPoolBase::Register(Shared<ObjectBase> object, bool spawned) {
  if (!object) throw FrameworkException("Object is invalid.");
  Debuger::LogFormat(spawned ? "Object pool '{0}' create and spawned '{1}'." : "Object pool '{0}' create '{1}'.",
                     FullName(), object->Name);
  records_.push_back({object, spawned ? 1 : 0});
  if (spawned) object->OnSpawn();
  // A spawned object already has a count of 1 and is not a candidate here. An unspawned one is,
  // and with a capacity of 0 it can be released before this call returns.
  Release();
}

bool ObjectPoolBase::CanSpawn(std::string_view name) const {
  return std::ranges::any_of(records_, [&](const Record& record) { return IsAvailable(record, name); });
}

Shared<ObjectBase> ObjectPoolBase::Spawn(std::string_view name) {
  // Takes the first match in the order of registration. With multiple spawning allowed, that is
  // the same object each time while its record stays, and its count grows.
  const auto record = std::ranges::find_if(records_, [&](const Record& each) { return IsAvailable(each, name); });
  if (record == records_.end()) return nullptr;
  // A copy, since OnSpawn may change the records and so invalidate the iterator.
  const Shared<ObjectBase> object = record->object;
  Debuger::LogFormat("Object pool '{0}' spawn '{1}'.", FullName(), name);
  ++record->spawn_count;
  object->LastUseTime = PoolTimeNow();
  object->OnSpawn();
  return object;
}

void ObjectPoolBase::Unspawn(const void* target) {
  // This copies the record, so the object stays at hand while the hook runs. The pool's own count
  // drops only at the end, which keeps the object from being free during OnUnspawn.
  const auto [object, spawn_count] = RecordOf(target);
  if (spawn_count == 0) throw FrameworkException("Spawn count is less than 0.");
  Debuger::LogFormat("Object pool '{0}' unspawn '{1}'.", FullName(), object->Name);
  object->OnUnspawn();
  object->LastUseTime = PoolTimeNow();
  --RecordOf(target).spawn_count;  // the hook may have moved the records
}

void ObjectPoolBase::SetLocked(const void* target, bool locked) {
  ObjectBase& object = *RecordOf(target).object;
  Debuger::LogFormat("Object pool '{0}' set locked '{1}' to '{2}.", FullName(), object.Name, locked);
  // Unlocking releases nothing by itself; the object becomes a candidate for the next release.
  object.Locked = locked;
}

void ObjectPoolBase::SetPriority(const void* target, int priority) {
  ObjectBase& object = *RecordOf(target).object;
  Debuger::LogFormat("Object pool '{0}' set priority '{1}' to '{2}.", FullName(), object.Name, priority);
  object.Priority = priority;
}

void ObjectPoolBase::Release(int count, const ObjectPoolReleaseFilterCallback& filter) {
  if (!filter) throw FrameworkException("Release object filter callback is invalid.");
  const bool expires = expire_time_ < ObjectPoolSettings::DefaultExpireTime;
  // Without an expire time the filter gets a DateTime(), which the default filter reads as no
  // expiry.
  const DateTime expiry = expires ? PoolTimeNow() - TimeSpan::FromSeconds(expire_time_) : DateTime();
  // Any release restarts the wait for the automatic one, not just those that Update starts.
  auto_release_time_ = 0;
  // Below capacity the count is negative and becomes 0: 3 records and a capacity of 10 give -7.
  // The default filter then chooses expired objects only. The loop runs over the filter's own
  // list, so erasing records does not disturb it.
  for (const auto& object : filter(FreeObjects(), std::max(count, 0), expiry)) ReleaseObject(object);
}

void ObjectPoolBase::ReleaseAllUnused() {
  for (const auto& object : FreeObjects()) ReleaseObject(object);
}

void ObjectPoolBase::Update(float elapsed_seconds, float real_elapsed_seconds) {
  auto_release_time_ += real_elapsed_seconds;
  // Release sets the timer to 0 and drops any excess: with an interval of 10, a timer at 10.5 does
  // not carry 0.5 over.
  if (auto_release_time_ < AutoReleaseInterval) return;
  Debuger::LogFormat("Object pool '{0}' auto release start.", FullName());
  Release();
  Debuger::LogFormat("Object pool '{0}' auto release complete.", FullName());
}

void ObjectPoolBase::Shutdown() {
  // Releases held and locked objects too. The records are emptied first, so a Release that calls
  // back into the pool finds none.
  for (const Record& record : std::exchange(records_, {})) record.object->Release(true);
}

PooledObjects ObjectPoolBase::DefaultReleaseObjectFilterCallback(PooledObjects candidates, int count, DateTime expiry) {
  const auto has_expired = [&](const auto& object) { return expiry > DateTime() && object->LastUseTime <= expiry; };
  PooledObjects chosen;
  // Expired objects are taken from the back, so the last candidate is released first, and `count`
  // does not limit them.
  std::copy_if(candidates.rbegin(), candidates.rend(), std::back_inserter(chosen), has_expired);
  // Removes what was just chosen, so that no object is chosen twice.
  std::erase_if(candidates, has_expired);

  std::ranges::stable_sort(candidates, {},
                           [](const auto& object) { return std::pair(object->Priority, object->LastUseTime); });
  // With a count of 3, one expired object and five others, 2 more are taken. If more than `count`
  // have expired, the clamp gives 0.
  const auto more = std::clamp<ptrdiff_t>(count - std::ssize(chosen), 0, std::ssize(candidates));
  chosen.insert(chosen.end(), candidates.begin(), candidates.begin() + more);
  return chosen;
}

const void* ObjectPoolBase::TargetOf(const Shared<ObjectBase>& object) {
  if (!object) throw FrameworkException("Object is invalid.");
  return object->Target.get();
}

std::vector<ObjectPoolBase::Record>::iterator ObjectPoolBase::FindRecord(const void* target) {
  return std::ranges::find(records_, target, [](const Record& record) { return TargetOf(record.object); });
}

// The reference points into the vector, so it holds only until a record is added or removed.
ObjectPoolBase::Record& ObjectPoolBase::RecordOf(const void* target) {
  if (!target) throw FrameworkException("Target is invalid.");
  const auto record = FindRecord(target);
  if (record != records_.end()) return *record;
  throw FrameworkException(TextUtility::Format("Can not find target in object pool '{0}'.", FullName()));
}

bool ObjectPoolBase::IsAvailable(const Record& record, std::string_view name) const {
  // A lock is not checked, because it holds back the release of an object and not its use.
  return record.object->Name == name && (allow_multi_spawn_ || record.spawn_count == 0);
}

PooledObjects ObjectPoolBase::FreeObjects() const {
  PooledObjects objects;
  for (const auto& [object, spawn_count] : records_) {
    if (spawn_count == 0 && !object->Locked && object->CustomCanReleaseFlag()) objects.push_back(object);
  }
  return objects;
}

void ObjectPoolBase::ReleaseObject(const Shared<ObjectBase>& object) {
  if (!object) throw FrameworkException("Can not release null object.");
  const auto record = FindRecord(TargetOf(object));
  // A filter that returns the same object twice ends here, since the first pass has erased its
  // record.
  if (record == records_.end()) throw FrameworkException("Can not release object which is not found.");
  Debuger::LogFormat("Object pool '{0}' release '{1}'.", FullName(), object->Name);
  // The record goes before the object's own Release runs, so that code no longer finds the object
  // in the pool. The caller's list still holds it.
  records_.erase(record);
  object->Release(false);
}

}  // namespace game
