#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/base/global.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Going to and fro between the closest points of two convex shapes closes in on a point that they share.
bool Touch(const Collider& a, const Collider& b) {
  constexpr int kRounds = 8;
  constexpr float kTouching = 1e-3f;
  Vec3 on_a = a.Bounds().Center();
  for (int round = 0; round < kRounds; ++round) {
    const Vec3 on_b = b.ClosestPoint(on_a);
    on_a = a.ClosestPoint(on_b);
    if (glm::distance(on_a, on_b) < kTouching) return true;
  }
  return false;
}

class PhysicsWorld : public Object {
 public:
  PhysicsWorld() {
    OnPhase(Phase::kPhysics).Connect(*this, [this] { UpdateTriggers(); });
  }

  std::vector<Collider*> colliders;

 private:
  struct Contact {
    Ref<Collider> trigger, visitor;
    friend bool operator==(const Contact&, const Contact&) = default;
  };
  using Hook = void (TriggerHandler::*)(Collider&);

  void UpdateTriggers() {
    const std::vector<Contact> before = std::exchange(contacts_, FindContacts());
    TellOfMissing(before, contacts_, &TriggerHandler::OnTriggerExit);
    TellOfMissing(contacts_, before, &TriggerHandler::OnTriggerEnter);
  }

  // A visitor that is no trigger itself meets only triggers, which are few: the rest of a crowd's colliders are not
  // measured at all.
  std::vector<Contact> FindContacts() const {
    std::vector<Collider*> visitors, triggers;
    for (Collider* collider : colliders) {
      if (collider->sets_off_triggers) visitors.push_back(collider);
      if (collider->is_trigger) triggers.push_back(collider);
    }
    // The triggers' bounds are worked out once, rather than once for every visitor.
    std::vector<Box3> trigger_bounds;
    trigger_bounds.reserve(triggers.size());
    for (const Collider* trigger : triggers) trigger_bounds.push_back(trigger->Bounds());
    std::vector<Contact> contacts;
    // Nobody would hear of a meeting of two nodes without handlers, such as the camera's and a passer-by's, so they are
    // not measured.
    const auto is_heard = [](const Collider& visitor, const Collider& other) {
      return visitor.GetNode().HearsTriggers() || other.GetNode().HearsTriggers();
    };
    const auto meet = [&](Collider& visitor, Collider& other) {
      // Two that each could be the other's trigger make one contact.
      if (!std::ranges::count(contacts, Contact{visitor, other}) && Touch(visitor, other)) {
        contacts.push_back({other, visitor});
      }
    };
    for (Collider* visitor : visitors) {
      const Box3 bounds = visitor->Bounds();
      if (visitor->is_trigger) {
        for (Collider* other : colliders) {
          if (&other->GetNode() != &visitor->GetNode() && is_heard(*visitor, *other) &&
              other->Bounds().Overlaps(bounds)) {
            meet(*visitor, *other);
          }
        }
        continue;
      }
      for (size_t i = 0; i < triggers.size(); ++i) {
        if (&triggers[i]->GetNode() != &visitor->GetNode() && is_heard(*visitor, *triggers[i]) &&
            trigger_bounds[i].Overlaps(bounds)) {
          meet(*visitor, *triggers[i]);
        }
      }
    }
    return contacts;
  }

  static void TellOfMissing(const std::vector<Contact>& contacts, const std::vector<Contact>& from, Hook hook) {
    for (const Contact& contact : contacts) {
      if (std::ranges::count(from, contact)) continue;
      Tell(contact.trigger, contact.visitor, hook);
      Tell(contact.visitor, contact.trigger, hook);
    }
  }

  static void Tell(const Ref<Collider>& own, const Ref<Collider>& other, Hook hook) {
    if (!own) return;
    for (const Ref<TriggerHandler>& handler : own->GetNode().GetAll<TriggerHandler>()) {
      if (handler && other) Guarded("a trigger", [&] { (*handler.*hook)(*other); });
    }
  }

  std::vector<Contact> contacts_;
};

}  // namespace

std::optional<RayHit> Physics::Raycast(const Ray& ray, float max_distance, LayerMask layers) {
  const std::vector<RayHit> hits = RaycastAll(ray, max_distance, layers);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float max_distance, LayerMask layers) {
  std::vector<RayHit> hits;
  for (Collider* collider : Global<PhysicsWorld>().colliders) {
    if (!layers.Has(collider->GetNode().Layer())) continue;
    if (std::optional<RayHit> hit = collider->Raycast(ray, max_distance)) hits.push_back(std::move(*hit));
  }
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

void Physics::Add(Collider& collider) { Global<PhysicsWorld>().colliders.push_back(&collider); }

void Physics::Remove(Collider& collider) { std::erase(Global<PhysicsWorld>().colliders, &collider); }

}  // namespace engine
