// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TableOutline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "game/Layout.h"

namespace art {

namespace {

// Turns the cushion rows and pocket centres into one closed polygon and a list of cushion
// segments. The constructor links points into a graph in which a point with a single link is a
// loose jaw end, ties those ends to the pockets, then walks the ring into Points. Contains tests
// against that polygon, while CushionDistance measures to the cushions alone, so the lines through
// a pocket mouth bound the region without counting as rubber.
struct TGraph {
    std::vector<game::TPointD> Points;
    std::vector<std::vector<int>> Links;

    int Add(double x, double y) {
        // Only exactly equal coordinates share a point; the slightest difference between two rows'
        // ends would leave both loose.
        for (std::size_t i = 0; i < Points.size(); ++i) {
            if (Points[i].X == x && Points[i].Y == y) return static_cast<int>(i);
        }
        Points.push_back({x, y});
        Links.emplace_back();
        return static_cast<int>(Points.size() - 1);
    }

    void Link(int a, int b) {
        Links[a].push_back(b);
        Links[b].push_back(a);
    }
};

}  // namespace

TTableOutline::TTableOutline() {
    TGraph graph;
    for (const auto& row : game::CushionRows) {
        graph.Link(graph.Add(row.X, row.Y), graph.Add(row.X + row.DX, row.Y + row.DY));
    }
    // A second pass, because an end is known to be loose only once every row has been linked.
    for (const auto& row : game::CushionRows) {
        const game::TPointD a{static_cast<double>(row.X), static_cast<double>(row.Y)};
        const game::TPointD b{a.X + row.DX, a.Y + row.DY};
        const int end = graph.Add(b.X, b.Y);
        if (graph.Links[graph.Add(a.X, a.Y)].size() == 1) {
            Cushions.push_back({b, a, true});  // keep the loose end last
        } else {
            Cushions.push_back({a, b, graph.Links[end].size() == 1});
        }
    }
    // Each pocket joins the two loose jaw ends nearest to it.
    for (const auto& pocket : game::Pockets) {
        const int centre = graph.Add(pocket.X, pocket.Y);
        for (int side = 0; side < 2; ++side) {
            int best = -1;
            double bestDistance = std::numeric_limits<double>::infinity();
            for (std::size_t i = 0; i < graph.Points.size(); ++i) {
                // After the first side the centre has one link too and would be its own nearest
                // point. A jaw already joined has two links and is passed over.
                if (graph.Links[i].size() != 1 || static_cast<int>(i) == centre) continue;
                const double d =
                    std::hypot(graph.Points[i].X - pocket.X, graph.Points[i].Y - pocket.Y);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = static_cast<int>(i);
                }
            }
            if (best < 0) throw std::logic_error("A pocket has no cushion jaw to join");
            graph.Link(best, centre);
        }
    }
    // Two links everywhere still allows several separate rings; the walk below rules that out by
    // counting the points it reaches.
    for (const auto& links : graph.Links) {
        if (links.size() != 2) throw std::logic_error("The cushions do not form one closed line");
    }
    // No point has index -1, so the first step takes point 0's first link; later steps take the
    // link that does not lead back.
    int previous = -1;
    int current = 0;
    do {
        Points.push_back(graph.Points[current]);
        const int next =
            graph.Links[current][0] != previous ? graph.Links[current][0] : graph.Links[current][1];
        previous = current;
        current = next;
    } while (current != 0 && Points.size() <= graph.Points.size());
    if (Points.size() != graph.Points.size()) {
        throw std::logic_error("The cushions form more than one closed line");
    }
}

bool TTableOutline::Contains(double x, double y) const {
    bool inside = false;
    for (std::size_t i = 0, j = Points.size() - 1; i < Points.size(); j = i++) {
        const auto& a = Points[i];
        const auto& b = Points[j];
        // The first test is true only if the edge's ends lie on different sides of y, so a level
        // edge never reaches the division.
        if ((a.Y > y) != (b.Y > y) && x < (b.X - a.X) * (y - a.Y) / (b.Y - a.Y) + a.X) {
            inside = !inside;
        }
    }
    return inside;
}

double TTableOutline::CushionDistance(double x, double y, double beyond) const {
    double nearest = std::numeric_limits<double>::infinity();
    for (const auto& cushion : Cushions) {
        const double dx = cushion.B.X - cushion.A.X;
        const double dy = cushion.B.Y - cushion.A.Y;
        const double length = std::hypot(dx, dy);
        const double along = ((x - cushion.A.X) * dx + (y - cushion.A.Y) * dy) / length;
        double d = 0;
        if (cushion.LooseB && along > length) {
            const double across =
                std::abs((x - cushion.A.X) * dy - (y - cushion.A.Y) * dx) / length;
            // For a cushion from (0, 0) to a loose end at (10, 0) with `beyond` 5, the point (12,
            // 3) gives max(3, 5 + 12 - 10) = 7, not the 3.6 of the straight distance.
            d = std::max(across, beyond + along - length);
        } else {
            const double t = std::clamp(along / length, 0.0, 1.0);
            d = std::hypot(x - (cushion.A.X + t * dx), y - (cushion.A.Y + t * dy));
        }
        nearest = std::min(nearest, d);
    }
    return nearest;
}

}  // namespace art
