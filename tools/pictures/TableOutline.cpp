#include "TableOutline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "game/Geometry.h"

namespace art {

namespace {

struct TGraph {
    std::vector<game::TPointD> Points;
    std::vector<std::vector<int>> Links;

    int Add(double x, double y) {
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

double SegmentDistance(game::TPointD p, game::TPointD a, game::TPointD b) {
    const double dx = b.X - a.X;
    const double dy = b.Y - a.Y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.X - (a.X + t * dx), p.Y - (a.Y + t * dy));
}

}  // namespace

TTableOutline::TTableOutline() {
    TGraph graph;
    for (const auto& row : game::CushionRows) {
        graph.Link(graph.Add(row.X, row.Y), graph.Add(row.X + row.DX, row.Y + row.DY));
    }
    // Each pocket joins the two loose jaw ends nearest to it.
    for (const auto& pocket : game::Pockets) {
        const int centre = graph.Add(pocket.X, pocket.Y);
        for (int side = 0; side < 2; ++side) {
            int best = -1;
            double bestDistance = std::numeric_limits<double>::infinity();
            for (std::size_t i = 0; i < graph.Points.size(); ++i) {
                if (graph.Links[i].size() != 1 || static_cast<int>(i) == centre) continue;
                const double d = std::hypot(graph.Points[i].X - pocket.X,
                                            graph.Points[i].Y - pocket.Y);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = static_cast<int>(i);
                }
            }
            if (best < 0) throw std::logic_error("A pocket has no cushion jaw to join");
            graph.Link(best, centre);
        }
    }
    for (const auto& links : graph.Links) {
        if (links.size() != 2) throw std::logic_error("The cushions do not form one closed line");
    }
    int previous = -1;
    int current = 0;
    do {
        Points.push_back(graph.Points[current]);
        const int next = graph.Links[current][0] != previous ? graph.Links[current][0]
                                                             : graph.Links[current][1];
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
        if ((a.Y > y) != (b.Y > y) && x < (b.X - a.X) * (y - a.Y) / (b.Y - a.Y) + a.X) {
            inside = !inside;
        }
    }
    return inside;
}

double TTableOutline::SignedDistance(double x, double y) const {
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0, j = Points.size() - 1; i < Points.size(); j = i++) {
        nearest = std::min(nearest, SegmentDistance({x, y}, Points[j], Points[i]));
    }
    return Contains(x, y) ? -nearest : nearest;
}

}  // namespace art
