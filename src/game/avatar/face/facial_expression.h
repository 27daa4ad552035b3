#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/scene/component.h"
#include "game/core/prelude.h"

namespace game {

// Plays a face's expressions, each a blend shape that fades in to full weight, may hold there, and fades out.
class FacialExpression : public Component {
 public:
  static constexpr float MAX_FACAIL_VALUE = 100, MIN_FACAIL_VALUE = 0;

  // One expression on its way in and out.
  class FacailExpressionNode {
   public:
    static constexpr float FACAIL_EXPREESION_TIME = 0.3f;
    enum class State { Unknown, Play, Keep, Restore, IsFinished };

    FacailExpressionNode(FacialExpression& owner, std::string face, bool keep, float speed)
        : face(std::move(face)), keep(keep), speed(speed), facailExpression(owner) {}

    void Update(float delta_time);
    bool IsFinished() const { return state == State::IsFinished; }

    std::string face;
    bool keep;
    float speed;
    FacialExpression& facailExpression;
    float time = 0;
    State state = State::Play;
  };

  void Init(Ref<SkinnedMeshRenderer> smr, std::vector<std::string> morphers);
  // At once, in place of what is showing and of the queue.
  void PlayFacialExpression(std::string_view face, bool keep, float speed);
  // After those before it.
  void CrossFacailExpression(std::string_view face, bool keep, float speed);
  void ResetFace();
  bool ContainFacialExpression(std::string_view face) const;
  bool IsPlaying() const { return m_FacailNode && !m_FacailNode->IsFinished(); }
  size_t WaitingCount() const { return m_WaitingNode.size(); }

  void OnUpdate() override;

 private:
  void ZeroAll();
  void SetWeight(std::string_view face, float weight);

  std::vector<std::string> m_FacailMorphers;
  Ref<SkinnedMeshRenderer> m_SkinnedMesh;
  bool m_InitOK = false;
  std::unique_ptr<FacailExpressionNode> m_FacailNode;
  std::deque<std::unique_ptr<FacailExpressionNode>> m_WaitingNode;
};

}  // namespace game
