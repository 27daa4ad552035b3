/*
 * Fades blend shapes in and out over time, one expression at a time, with a queue for those that
 * wait. OnUpdate advances the current node, which writes its weight through the owner's SetWeight,
 * and takes the next from the queue once that node has finished. PlayFacialExpression refuses
 * names until Init has been given both a mesh and a list of shapes.
 */
#include "game/avatar/face/facial_expression.h"

#include "engine/scene/component_type.h"
#include "engine/scene/time.h"
#include "game/core/log/debuger.h"

namespace game {

REGISTER_COMPONENT(FacialExpression);

using ExpressionNode = FacialExpression::FacailExpressionNode;

void ExpressionNode::Update(float delta_time) {
  // Time maps to weight in a straight line: 0.15 of the 0.3 seconds gives 50. A speed of 2 halves
  // the fade.
  const auto weight_now = [this] { return time * MAX_FACAIL_VALUE / FACAIL_EXPREESION_TIME; };
  switch (state) {
    case State::Play:
      time += delta_time * speed;
      if (weight_now() > MAX_FACAIL_VALUE) {
        state = State::Keep;
      } else {
        facailExpression.SetWeight(face, weight_now());
      }
      break;
    case State::Keep:
      if (keep) {
        // A kept expression ends here with its weight still on the mesh. PlayFacialExpression and
        // ResetFace zero it; a queued expression that follows does not, and fades in on top of it.
        state = State::IsFinished;
      } else {
        // Play ends past the full time, say at 0.35, so the way out is made to start from exactly
        // 0.3.
        time = FACAIL_EXPREESION_TIME;
        state = State::Restore;
      }
      break;
    case State::Restore:
      time -= delta_time * speed;
      if (weight_now() < MIN_FACAIL_VALUE) {
        state = State::IsFinished;
      } else {
        facailExpression.SetWeight(face, weight_now());
      }
      break;
    case State::Unknown:
    case State::IsFinished:
      break;
  }
}

void FacialExpression::Init(Ref<SkinnedMeshRenderer> smr, std::vector<std::string> morphers) {
  m_SkinnedMesh = std::move(smr);
  m_FacailMorphers = std::move(morphers);
  if (!m_SkinnedMesh) return Debuger::LogError("facial expression need a skinned mesh rendearer");
  if (m_FacailMorphers.empty()) return Debuger::LogError("facial expression need some morpher data");
  m_InitOK = true;
}

bool FacialExpression::ContainFacialExpression(std::string_view face) const {
  if (!m_InitOK) return false;
  if (std::ranges::find(m_FacailMorphers, face) != m_FacailMorphers.end()) return true;
  Debuger::LogWaringFormat("can't find facail expression : {0}", face);
  return false;
}

void FacialExpression::PlayFacialExpression(std::string_view face, bool keep, float speed) {
  if (!ContainFacialExpression(face)) return;
  m_WaitingNode.clear();
  m_FacailNode.reset();
  // Weights outlast the node that wrote them, so the old expression is cleared before the new one
  // starts.
  ZeroAll();
  m_FacailNode = std::make_unique<FacailExpressionNode>(*this, std::string(face), keep, speed);
}

void FacialExpression::CrossFacailExpression(std::string_view face, bool keep, float speed) {
  m_WaitingNode.push_back(std::make_unique<FacailExpressionNode>(*this, std::string(face), keep, speed));
}

void FacialExpression::ResetFace() {
  m_WaitingNode.clear();
  m_FacailNode.reset();
  ZeroAll();
}

void FacialExpression::ZeroAll() {
  if (!m_SkinnedMesh) return;
  for (const std::string& face : m_FacailMorphers) SetWeight(face, MIN_FACAIL_VALUE);
}

void FacialExpression::OnUpdate() {
  if (m_FacailNode) {
    m_FacailNode->Update(Time::Delta());
    if (m_FacailNode->IsFinished()) m_FacailNode.reset();
  }
  // A node taken up here gets its first Update on the next frame.
  if (!m_WaitingNode.empty() && !m_FacailNode) {
    m_FacailNode = std::move(m_WaitingNode.front());
    m_WaitingNode.pop_front();
  }
}

void FacialExpression::SetWeight(std::string_view face, float weight) {
  if (!m_SkinnedMesh) return Debuger::LogError("failed to set blend shape , skinnedMesh is null");
  const int index = m_SkinnedMesh->mesh ? m_SkinnedMesh->mesh->BlendShapeIndex(face) : -1;
  if (index < 0) return Debuger::LogErrorFormat("cann't find blend shape by name : {0}", face);
  m_SkinnedMesh->SetBlendShapeWeight(index, weight);
}

}  // namespace game
