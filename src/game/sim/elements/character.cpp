// A character's life: its properties, health, behaviour tree and orders to its view.
#include "game/sim/elements/character.h"

#include <algorithm>
#include <stdexcept>

#include "game/ai/ai_tree_root.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/core/log/debuger.h"
#include "game/sim/castle_perception.h"

namespace game::sim {
namespace {

// The kinds' numbers have wide gaps, so a character keeps its values in the order of the schema.
std::optional<size_t> PlaceOfProperty(proto::RiskerPropertyType type) {
  static const auto kPlaces = [] {
    std::array<std::optional<size_t>, proto::RiskerPropertyType_ARRAYSIZE> places;
    const auto& kinds = *proto::RiskerPropertyType_descriptor();
    for (int place = 0; place < kinds.value_count(); ++place) places.at(kinds.value(place)->number()) = place;
    return places;
  }();
  return static_cast<size_t>(type) < kPlaces.size() ? kPlaces[type] : std::nullopt;
}

void RefuseNegativeAmount(int32_t amount, const char* message) {
  if (amount < 0) throw std::invalid_argument(message);
}

int32_t SumUpTo(int32_t a, int32_t b, int32_t limit) {
  return static_cast<int32_t>(std::min<int64_t>(int64_t{a} + b, limit));
}

}  // namespace

PropertyValues PropertiesOf(std::initializer_list<std::pair<proto::RiskerPropertyType, int32_t>> values) {
  PropertyValues properties;
  for (const auto& [type, value] : values) {
    proto::RiskerPropertyValue& property = *properties.Add();
    property.set_type(type);
    property.set_value(value);
  }
  return properties;
}

int32_t GetValueByType(const proto::RiskerInfo& info, proto::RiskerPropertyType type) {
  for (const auto& property : info.properties()) {
    if (property.type() == type) return property.value();
  }
  return 0;
}

Character::Character(GControllor& controllor, Ref<ICharacterView> view, const CharacterSetup& setup)
    : VisableElement(controllor, std::move(view)),
      Name(setup.name),
      Level(setup.level),
      CampType(setup.camp_type),
      AttackDistance(static_cast<float>(Per()->StateView()->ConstValues()->UNIVERSAL_ATTACK_RANGE)),
      properties_(proto::RiskerPropertyType_descriptor()->value_count()) {
  UpdateProperties(setup.properties);
  ResetHpAndMp();
  (*this)[proto::Hp]->OnBaseValueChange.Connect(*this, [this](const ValueChanageEventArgs& change) {
    if (change.OldValue == 0 && change.NewValue > 0) ClearDeathBuff();
  });
  Lock.OnStateOnchanged.Connect(*this, [this](StateChangedEventArgs change) {
    if (change.Type == proto::ALT_NOANI_TRIGGER && ElementView()) ElementView()->SetIsLockAni(change.IsLocked);
    if (change.Type != proto::ALT_NOAI) return;
    is_ai_locked_ = change.IsLocked;
    Wake();
  });
}

void Character::OnMade() {
  VisableElement::OnMade();
  AttachView();
  ShowHp(FinalValue(proto::Hp));
}

// A tree may hold a releaser that holds this character.
void Character::OnExitState() {
  ai_root_ = nullptr;
  next_.clear();
  VisableElement::OnExitState();
}

Ptr<ComplexValue> Character::operator[](proto::RiskerPropertyType type) {
  return const_cast<ComplexValue*>(std::as_const(*this)[type].get());
}

Ptr<const ComplexValue> Character::operator[](proto::RiskerPropertyType type) const {
  const std::optional<size_t> place = PlaceOfProperty(type);
  return place ? &properties_[*place] : nullptr;
}

void Character::UpdateProperties(const PropertyValues& properties) {
  for (const auto& property : properties) {
    if (const auto value = (*this)[property.type()]) value->SetBaseValue(property.value());
  }
}

void Character::ModifyValue(proto::RiskerPropertyType property, AddType add_type, float result_value) {
  (*this)[property]->Add(add_type, ToInt(result_value));
}

float Character::HPRate() const { return static_cast<float>(HP()) / static_cast<float>(FinalValue(proto::MaxHp)); }

float Character::MPRate() const { return static_cast<float>(MP()) / static_cast<float>(FinalValue(proto::MaxMp)); }

void Character::ResetHpAndMp() {
  SetHP(std::max(FinalValue(proto::Hp), FinalValue(proto::MaxHp)));
  SetMP(FinalValue(proto::MaxMp));
}

bool Character::SubHp(int32_t hp, bool can_dead) {
  RefuseNegativeAmount(hp, "sub hp must max zero.");
  if (Dead() || (!can_dead && HP() < hp)) return false;
  SetHP(HP() > hp ? HP() - hp : 0);
  ShowHp(HP());
  if (Dead()) Die();
  return true;
}

bool Character::AddHp(int32_t hp) {
  RefuseNegativeAmount(hp, "add hp must max zero.");
  if (Dead()) return false;
  SetHP(SumUpTo(HP(), hp, FinalValue(proto::MaxHp)));
  return true;
}

bool Character::SubMP(int32_t mp) {
  RefuseNegativeAmount(mp, "sub mp must max zero.");
  if (MP() < mp) return false;
  SetMP(MP() - mp);
  return true;
}

void Character::AddMP(int32_t mp) {
  RefuseNegativeAmount(mp, "add mp must max zero.");
  SetMP(SumUpTo(MP(), mp, FinalValue(proto::MaxMp)));
}

void Character::ShowHp(int32_t hp) {
  if (ElementView()) ElementView()->ChangeHp(hp, FinalValue(proto::MaxHp));
}

void Character::Die() {
  if (ElementView()) ElementView()->Death();
  if (const auto root = ai_root_) root->Stop();
  ai_root_ = nullptr;
  Wake();
}

void Character::FireEvent(RiskerEventType event_type) { OnEvent.Emit(event_type, *this); }

void Character::SetAITreeRoot(Shared<ai::AITreeRoot> root, bool force) {
  if (force) next_.clear();
  next_.push_back(std::move(root));
  Wake();
}

void Character::TickAi() {
  tick_ai_count_ += static_cast<int>(TakeRestedTicks());
  if (!next_.empty()) TakeNextTree();
  if (!ai_root_ || is_ai_locked_) {
    // Nothing is counted until a tree comes or the lock goes, and either wakes the character.
    if (next_.empty()) RestUntilWoken();
    return;
  }
  if (++tick_ai_count_ >= NEED_TICK_COUNT) {
    tick_ai_count_ = 0;
    if (ElementView()) StepTree();  // else its scene object has gone, and the element with it
  }
  RestUntilTreeIsDue();
}

void Character::StepTree() {
  try {
    Shared(ai_root_)->Tick();  // held, since a tree can kill its own character
  } catch (...) {
    ai_root_ = nullptr;
    throw;
  }
}

// Until the tree is due, a tick would only be counted, as long as no tree is queued, the tree stays and no lock
// forbids it. Each of those changes wakes the character, so the state may pass it over and count for it.
void Character::RestUntilTreeIsDue() {
  if (!next_.empty() || !ai_root_ || is_ai_locked_) return;
  RestFor(static_cast<uint32_t>(NEED_TICK_COUNT - 1 - tick_ai_count_));
}

// Stopping a tree runs its callback, which may change the queue, but never leaves it empty.
void Character::TakeNextTree() {
  if (const auto root = ai_root_) root->Stop();
  ai_root_ = std::move(next_.at(0));
  next_.erase(next_.begin());
}

bool Character::MoveToTarget(UVector3 target, bool no_ob) {
  return ElementView() && ElementView()->MoveTo(target, no_ob);
}

bool Character::TransferTo(UVector3 target, float radius) {
  return ElementView() && ElementView()->TransferToCircle(target, radius);
}

void Character::StopMove() {
  if (ElementView()) ElementView()->StopMove();
}

void Character::PlayMotion(std::string_view montion_key, LayerType body) {
  if (Lock.IsLock(proto::ALT_NOANI_TRIGGER)) {
    Debuger::LogWaringFormat("want trigger {1}, But {0} Is Lock triger", *this, montion_key);
  } else if (ElementView()) {
    ElementView()->PlayMotion(montion_key, body);
  }
}

void Character::BeginLanuchSelf(UQuaternion forward, float speed, float length, std::function<void()> on_end) {
  on_lanuch_end_ = std::move(on_end);
  if (ElementView()) ElementView()->LanuchSelf(forward, speed, length);
}

void Character::EndLanuch() {
  if (const auto on_end = std::exchange(on_lanuch_end_, nullptr)) on_end();
}

float Character::Size() const { return ElementView() ? ElementView()->GetSize() : 0; }

float Character::Distance(const Character& owner, const Character& target) {
  return std::max(0.f, UVector3::Distance(owner.Position(), target.Position()) - owner.Size() - target.Size());
}

}  // namespace game::sim
