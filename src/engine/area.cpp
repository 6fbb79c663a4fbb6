/*
 * Answers overlap questions from the two stored sets alone, so a call runs no collision test and
 * sees no movement since they were filled.
 */
#include "engine/area.hpp"

#include <algorithm>

namespace td {

std::vector<Node*> Area2D::get_overlapping_bodies() const { return {bodies_in_.begin(), bodies_in_.end()}; }

std::vector<Node*> Area2D::get_overlapping_areas() const { return {areas_in_.begin(), areas_in_.end()}; }

bool Area2D::overlaps_body(const Node* body) const {
  // Compares addresses without reading through the pointer.
  return body && std::find(bodies_in_.begin(), bodies_in_.end(), body) != bodies_in_.end();
}

bool Area2D::overlaps_area(const Node* area) const {
  return area && std::find(areas_in_.begin(), areas_in_.end(), area) != areas_in_.end();
}

}  // namespace td
