#pragma once

#include <tsl/ordered_map.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "game/core/math/rects.h"

namespace game {

// Answers which items overlap a rectangle. An item lives in the deepest node that contains it, so one that straddles a
// boundary, or lies outside the tree, stays further up. T is something that identifies an item, such as an id.
template <class T, class Hash = std::hash<T>>
class QuadTree {
 public:
  // Returns true to stop the walk.
  using ForEach = std::function<bool(const URect&)>;

  explicit QuadTree(URect bounds, uint8_t max_depth = 255)
      : Bounds(bounds), max_depth_(max_depth), root_(std::make_unique<QuadTreeNode>(bounds)) {
    if (max_depth < 1) throw std::invalid_argument("maxDepth cannot be less than 1.");
  }

  // Moves an item that is there already.
  void Insert(const T& item, URect bounds) {
    for (const float part : {bounds.x, bounds.y, bounds.w, bounds.h}) {
      if (!std::isfinite(part)) throw std::invalid_argument("bounds");
    }
    Remove(item);
    table_[item] = &root_->Insert({item, bounds}, 1, max_depth_);
  }

  bool Remove(const T& item) {
    const auto found = table_.find(item);
    if (found == table_.end()) return false;
    found->second->RemoveItem(item);
    table_.unordered_erase(found);
    return true;
  }

  // Touching an edge is not overlapping.
  std::vector<T> GetIntersectedItems(URect bounds) const {
    std::vector<T> items;
    root_->GetIntersectedItems(bounds, items);
    return items;
  }

  // For every item, gives the rectangle of the node that holds it.
  void Each(const ForEach& each) const {
    for (const auto& [item, node] : table_) {
      if (each(node->Bounds())) return;
    }
  }

  std::vector<T> Items() const {
    std::vector<T> items;
    for (const auto& [item, node] : table_) items.push_back(item);
    return items;
  }

  // As given at construction; changing it does not move the nodes.
  URect Bounds;

 private:
  struct QuadNodeItem {
    T Datum;
    URect Bounds;
  };

  class QuadTreeNode {
   public:
    explicit QuadTreeNode(URect bounds) : bounds_(bounds) {}

    const URect& Bounds() const { return bounds_; }

    QuadTreeNode& Insert(QuadNodeItem item, int depth, int max_depth) {
      QuadTreeNode* child = depth < max_depth ? GetItemContainerNode(item.Bounds) : nullptr;
      if (child) return child->Insert(std::move(item), depth + 1, max_depth);
      items_.push_back(std::move(item));
      return *this;
    }

    void RemoveItem(const T& item) {
      std::erase_if(items_, [&](const QuadNodeItem& each) { return each.Datum == item; });
    }

    void GetIntersectedItems(const URect& query, std::vector<T>& found) const {
      if (!query.IntersectsWith(bounds_)) return;
      if (query.Contains(bounds_)) return GetItemWithoutCheck(found);
      for (const Quadrant quadrant : kClockwise) {
        if (children_[quadrant]) children_[quadrant]->GetIntersectedItems(query, found);
      }
      for (const QuadNodeItem& item : items_) {
        if (query.IntersectsWith(item.Bounds)) found.push_back(item.Datum);
      }
    }

   private:
    // "Top" is the side of the smaller y.
    enum Quadrant { kTopLeft, kTopRight, kBottomLeft, kBottomRight };
    static constexpr std::array kClockwise = {kTopLeft, kTopRight, kBottomRight, kBottomLeft};

    QuadTreeNode* GetItemContainerNode(const URect& bounds) {
      for (const Quadrant quadrant : kClockwise) {
        const URect area = AreaOf(quadrant);
        if (!area.Contains(bounds)) continue;
        if (!children_[quadrant]) children_[quadrant] = std::make_unique<QuadTreeNode>(area);
        return children_[quadrant].get();
      }
      return nullptr;
    }

    URect AreaOf(Quadrant quadrant) const {
      URect area(bounds_.x, bounds_.y, bounds_.w * 0.5f, bounds_.h * 0.5f);
      if (quadrant == kTopRight || quadrant == kBottomRight) area.x += area.w;
      if (quadrant == kBottomLeft || quadrant == kBottomRight) area.y += area.h;
      return area;
    }

    void GetItemWithoutCheck(std::vector<T>& found) const {
      for (const QuadNodeItem& item : items_) found.push_back(item.Datum);
      for (const auto& child : children_) {
        if (child) child->GetItemWithoutCheck(found);
      }
    }

    URect bounds_;
    std::vector<QuadNodeItem> items_;
    std::array<std::unique_ptr<QuadTreeNode>, kClockwise.size()> children_;
  };

  uint8_t max_depth_;
  std::unique_ptr<QuadTreeNode> root_;
  tsl::ordered_map<T, QuadTreeNode*, Hash> table_;
};

}  // namespace game
