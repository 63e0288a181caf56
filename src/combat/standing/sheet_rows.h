// A sheet's rows built at compile time, so that a family writes a window once for several of its
// members and a pose with its blend in one line.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

#include "combat/standing/move_sheet.h"

constexpr Step Row(int from, int to, Op op, Side who, double a = 0, double b = 0, double c = 0,
                   double d = 0, std::uint16_t limbs = 0, std::uint16_t when = 0, int only = 0,
                   int came = 0) {
  return {from, to, op, who, a, b, c, d, limbs, when, only, came};
}
// A row for one member.
constexpr Step MemberRow(int only, int from, int to, Op op, Side who, double a = 0, double b = 0,
                         double c = 0, double d = 0, std::uint16_t limbs = 0,
                         std::uint16_t when = 0) {
  return {from, to, op, who, a, b, c, d, limbs, when, only, 0};
}

template <std::size_t N>
struct SheetRows {
  std::array<Step, N> rows{};
  std::size_t count = 0;

  constexpr void Add(Step s) { rows[count++] = s; }
  // The same row for each of the members named.
  constexpr void Each(std::initializer_list<int> ids, Step s) {
    for (const int id : ids) {
      s.only = id;
      Add(s);
    }
  }
  // A pose and its blend speed (one member when `only` is given).
  constexpr void Pose(int from, int to, Side who, int pose, int transition, int only = 0) {
    Add({from, to, Op::kPose, who, static_cast<double>(pose), 0, 0, 0, 0, 0, only});
    Add({from, to, Op::kTransition, who, static_cast<double>(transition), 0, 0, 0, 0, 0, only});
  }
  constexpr std::span<const Step> Span() const { return {rows.data(), count}; }
};
