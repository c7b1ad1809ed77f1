// Arc bands: the pixels near an ellipse between two angles.
#include "gui/core/gui_arc_band.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "gui/core/gui.h"
#include "gui/core/gui_context.h"

namespace {

void drawRun(void*, int y, int x0, int x1) {
  const GUI_Rect* outer = GUI_Ctx.outerClip;
  if (outer != nullptr && (y < outer->y0 || y > outer->y1)) return;
  GUI_DrawHorizontal(y, x0, x1);
}

}  // namespace

void GUI_ScanArcBand(int xc, int yc, int rx, int ry, int a0, int a1, GUI_SpanSink sink, void* context) {
  if (rx <= 0 || ry <= 0) return;
  while (a0 < 0) {
    a0 += 360;
    a1 += 360;
  }
  while (a0 >= 360) {
    a0 -= 360;
    a1 -= 360;
  }
  if (a1 < a0) return;
  const double half = (GUI_Ctx.penSize + 1.5) / 2;
  const double meanRadius = (rx + ry) / 2.0;
  const int reachX = rx + static_cast<int>(half) + 1;
  const int reachY = ry + static_cast<int>(half) + 1;
  // The band holds the points whose elliptic radius e satisfies |e - 1| * meanRadius <= half;
  // comparing e squared against the squared limits saves a square root per pixel.
  const double inner = std::max(0.0, 1.0 - half / meanRadius);
  const double outer = 1.0 + half / meanRadius;
  const double innerSquared = inner * inner;
  const double outerSquared = outer * outer;
  // Angles count anticlockwise from the right, with y growing downwards on screen. The
  // sector test uses cross products with the two end rays instead of an arc tangent per
  // pixel; rays at exactly the end angles belong to the arc.
  const double startRad = a0 * std::numbers::pi / 180.0;
  const double endRad = a1 * std::numbers::pi / 180.0;
  const double startX = std::cos(startRad), startY = std::sin(startRad);
  const double endX = std::cos(endRad), endY = std::sin(endRad);
  const double middleRad = (startRad + endRad) / 2;
  const double middleX = std::cos(middleRad), middleY = std::sin(middleRad);
  const bool fullCircle = a1 - a0 >= 360;
  const bool wide = a1 - a0 > 180;
  constexpr double kSlack = 1e-9;
  auto inSector = [&](double px, double py) {
    if (fullCircle) return true;
    const double slack = kSlack * (std::fabs(px) + std::fabs(py));
    const double afterStart = startX * py - startY * px;  // >= 0: anticlockwise of the start ray
    const double beforeEnd = px * endY - py * endX;       // >= 0: clockwise of the end ray
    if (wide) return afterStart >= -slack || beforeEnd >= -slack;
    // A narrow sector also lies on the near side of its bisector (this rules out the
    // direction opposite a ray, where both cross products vanish too).
    return afterStart >= -slack && beforeEnd >= -slack && px * middleX + py * middleY >= -slack;
  };
  const double invRx2 = 1.0 / (static_cast<double>(rx) * rx);
  const double invRy2 = 1.0 / (static_cast<double>(ry) * ry);
  auto inBand = [&](int dx, int dy) {
    const double e2 = static_cast<double>(dx) * dx * invRx2 + static_cast<double>(dy) * dy * invRy2;
    if (e2 < innerSquared || e2 > outerSquared) return false;
    if (dx == 0 && dy == 0) return inSector(1.0, 0.0);  // the centre counts as angle 0
    return inSector(dx, -dy);
  };
  // Only the columns near the band's two edges on each row can be inside it.
  auto columnReach = [&](double squaredLimit, int dy) {
    const double rest = squaredLimit - static_cast<double>(dy) * dy * invRy2;
    // A row that only touches the limit still holds its middle column.
    return rest < -1e-9 ? -1.0 : rx * std::sqrt(std::max(0.0, rest));
  };
  // Box around the sector: its corner points and the outer axis points it passes.
  int boxX0 = -reachX, boxX1 = reachX, boxY0 = -reachY, boxY1 = reachY;
  if (!fullCircle) {
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool first = true;
    auto include = [&](double angleDeg, double radius) {
      // The point at this polar angle on the ellipse of the given elliptic radius.
      const double rad = angleDeg * std::numbers::pi / 180.0;
      const double c = std::cos(rad), s = std::sin(rad);
      const double t = radius / std::sqrt(c * c * invRx2 + s * s * invRy2);
      const double x = t * c, y = -t * s;
      minX = first ? x : std::min(minX, x);
      maxX = first ? x : std::max(maxX, x);
      minY = first ? y : std::min(minY, y);
      maxY = first ? y : std::max(maxY, y);
      first = false;
    };
    for (double radius : {inner, outer}) {
      include(a0, radius);
      include(a1, radius);
    }
    for (int axis = 0; axis <= a1; axis += 90)
      if (axis >= a0) include(axis, outer);
    boxX0 = std::max(boxX0, static_cast<int>(std::floor(minX)) - 1);
    boxX1 = std::min(boxX1, static_cast<int>(std::ceil(maxX)) + 1);
    boxY0 = std::max(boxY0, static_cast<int>(std::floor(minY)) - 1);
    boxY1 = std::min(boxY1, static_cast<int>(std::ceil(maxY)) + 1);
  }
  for (int dy = boxY0; dy <= boxY1; ++dy) {
    const double outerReach = columnReach(outerSquared, dy);
    if (outerReach < 0) continue;
    const int outerX = std::min(reachX, static_cast<int>(outerReach) + 1);
    const double innerReach = columnReach(innerSquared, dy);
    const int innerX = innerReach < 0 ? 0 : std::max(0, static_cast<int>(innerReach) - 1);
    // Left edge from -outerX to -innerX, right edge from innerX to outerX (one run when they meet).
    const int spans[2][2] = {{-outerX, -innerX}, {innerX, outerX}};
    for (int part = 0; part < 2; ++part) {
      const int from = std::max(boxX0, part == 1 && innerX == 0 ? 1 : spans[part][0]);
      const int to = std::min(boxX1, spans[part][1]);
      int runStart = 0;
      bool inRun = false;
      for (int dx = from; dx <= to + 1; ++dx) {
        const bool inside = dx <= to && inBand(dx, dy);
        if (inside && !inRun) runStart = dx;
        if (!inside && inRun) sink(context, yc + dy, xc + runStart, xc + dx - 1);
        inRun = inside;
      }
    }
  }
}

void GUI_DrawArcBand(int xc, int yc, int rx, int ry, int a0, int a1) {
  GUI_ScanArcBand(xc, yc, rx, ry, a0, a1, &drawRun, nullptr);
}
