/*
 * Builds triangle meshes in output pixels whose edges fade to transparent over a narrow rim.
 * Outlines are first made in local space, with as many points as their size on screen needs;
 * FillOutline then maps them through toPixels_ and adds the rim and the interior, while rings and
 * strokes lay their own strips. The drawing methods append to the caller's mesh and never clear
 * it, so vertex indices are counted on from what is already there. Opacity goes into a colour
 * once, in PaintAt for fills or at the start of StrokePolyline.
 */
#include "engine/render/Tessellator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Keeps red, green and blue, so a rim fades within its own hue instead of drifting towards another
// colour between vertices.
Color Transparent(Color c) { return c.WithAlpha(0.0f); }

// Segments a full circle of this radius (output pixels) needs so that no
// chord strays more than a quarter pixel from the arc.
int CircleSegments(float radiusPixels) {
  constexpr float kTolerance = 0.25f;
  float r = std::max(radiusPixels, kTolerance * 2);
  // Half the angle of one segment: the middle of a chord lies r * (1 - cos(step)) inside the arc,
  // which is set equal to the tolerance. For r = 50 the cosine is 0.995, step is about 0.1 and kPi
  // / step about 31.4, so 32 segments.
  float step = std::acos(std::clamp(1.0f - kTolerance / r, -1.0f, 1.0f));
  return std::clamp(static_cast<int>(std::ceil(kPi / std::max(step, 1e-3f))), 8, 192);
}

// Pixel-space filled circle with a one-pixel rim (line caps and joins).
void PixelCircle(Vector2 center, float radius, Color color, Mesh& mesh) {
  int segments = std::min(CircleSegments(radius), 64);
  int middle = mesh.Add(center, color);
  int first = static_cast<int>(mesh.vertices.size());
  for (int i = 0; i < segments; ++i) {
    float angle = 2 * kPi * i / segments;
    Vector2 dir{std::cos(angle), std::sin(angle)};
    // At radius 0.5, the least a stroke passes, this ring collapses onto the centre and only the
    // fading rim is left.
    mesh.Add(center + dir * std::max(0.0f, radius - 0.5f), color);
    mesh.Add(center + dir * (radius + 0.5f), Transparent(color));
  }
  for (int i = 0; i < segments; ++i) {
    int inner = first + i * 2, outer = inner + 1;
    // The modulo joins the last segment to the first; inner and outer vertices alternate, hence
    // the step of 2.
    int nextInner = first + ((i + 1) % segments) * 2, nextOuter = nextInner + 1;
    mesh.Triangle(middle, inner, nextInner);
    mesh.Quad(inner, outer, nextOuter, nextInner);
  }
}

}  // namespace

float Tessellator::PixelScale(Vector2 around) const {
  Vector2 p0 = toPixels_(around);
  Vector2 px = toPixels_(around + Vector2{1, 0}) - p0;
  Vector2 py = toPixels_(around + Vector2{0, 1}) - p0;
  // The root of the area a unit square covers on screen, so rotation does not change it and uneven
  // scales average out: 2 across and 8 down give 4.
  return std::sqrt(std::abs(Cross(px, py)));
}

Color Tessellator::PaintAt(const Paint& paint, Rect rect, Vector2 local) const {
  Color c = paint.color;
  if (paint.gradient != GradientKind::None) {
    float t = 0;
    switch (paint.gradient) {
      case GradientKind::Horizontal:
        t = rect.width > 0 ? (local.x - rect.x) / rect.width : 0;
        break;
      case GradientKind::Vertical:
        t = rect.height > 0 ? (local.y - rect.y) / rect.height : 0;
        break;
      case GradientKind::Radial: {
        Vector2 center = rect.Center();
        float dx = rect.width > 0 ? (local.x - center.x) / (rect.width * 0.5f) : 0;
        float dy = rect.height > 0 ? (local.y - center.y) / (rect.height * 0.5f) : 0;
        // Reaches 1 on the ellipse that touches the sides of the rect; the corners come to about
        // 1.41 and are clamped to the end colour below.
        t = std::sqrt(dx * dx + dy * dy);
        break;
      }
      case GradientKind::None:
        break;
    }
    c = Color::Lerp(paint.color, paint.to, std::clamp(t, 0.0f, 1.0f));
  }
  c.a *= opacity_;
  return c;
}

std::vector<Vector2> Tessellator::RoundedRectOutline(Rect rect, float radius) const {
  // Half the shorter side is the limit, where the corner arcs meet and the shape becomes a pill.
  radius = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
  std::vector<Vector2> outline;
  if (radius <= 0.0f) {
    outline = {
        rect.Min(), {rect.x + rect.width, rect.y}, rect.Max(), {rect.x, rect.y + rect.height}};
    return outline;
  }
  // A quarter of the full circle's segments, rounded up: a radius of 50 pixels gives 32 segments,
  // so 8 steps per corner.
  int perCorner = std::max(2, (CircleSegments(radius * PixelScale(rect.Center())) + 3) / 4);
  // Corners counter-clockwise from the bottom-right one.
  const Vector2 centers[4] = {{rect.x + rect.width - radius, rect.y + radius},
                              {rect.x + rect.width - radius, rect.y + rect.height - radius},
                              {rect.x + radius, rect.y + rect.height - radius},
                              {rect.x + radius, rect.y + radius}};
  for (int corner = 0; corner < 4; ++corner) {
    float start = -kPi / 2 + corner * kPi / 2;
    // Both ends of the arc are included (8 steps make 9 points), so the straight sides are simply
    // the gaps between corners.
    for (int i = 0; i <= perCorner; ++i) {
      float angle = start + (kPi / 2) * i / perCorner;
      outline.push_back(centers[corner] + Vector2{std::cos(angle), std::sin(angle)} * radius);
    }
  }
  return outline;
}

std::vector<Vector2> Tessellator::EllipseOutline(Rect rect) const {
  Vector2 center = rect.Center();
  // The longer half axis sets the count, so the flatter direction gets at least as many points as
  // it needs.
  float pixels = std::max(rect.width, rect.height) * 0.5f * PixelScale(center);
  int segments = std::max(12, CircleSegments(pixels));
  std::vector<Vector2> outline;
  outline.reserve(static_cast<size_t>(segments));
  for (int i = 0; i < segments; ++i) {
    float angle = 2 * kPi * i / segments;
    outline.push_back(center + Vector2{std::cos(angle) * rect.width * 0.5f,
                                       std::sin(angle) * rect.height * 0.5f});
  }
  return outline;
}

void Tessellator::FillOutline(std::span<const Vector2> outline, Rect paintRect, const Paint& paint,
                              float feather, Mesh& mesh, bool convex) const {
  // Points that land (almost) on the previous one on screen are dropped: the
  // corners of a pill meet in such pairs, and the tiny edge between them
  // would point its rim in a random direction (a dark nick at the side).
  constexpr float kSamePixel = 0.01f;
  std::vector<Vector2> local, pixels;
  local.reserve(outline.size());
  pixels.reserve(outline.size());
  for (Vector2 p : outline) {
    Vector2 q = toPixels_(p);
    if (!pixels.empty() && Vector2::Distance(pixels.back(), q) <= kSamePixel) continue;
    local.push_back(p);
    pixels.push_back(q);
  }
  // The outline is closed, so its end is checked against its start as well. Both lists are
  // shortened together because local[i] and pixels[i] must stay the same point.
  while (pixels.size() > 1 && Vector2::Distance(pixels.front(), pixels.back()) <= kSamePixel) {
    local.pop_back();
    pixels.pop_back();
  }
  size_t n = local.size();
  if (n < 3) return;

  Vector2 localCenter{};
  for (Vector2 p : local) localCenter += p;
  localCenter = localCenter / static_cast<float>(n);
  Vector2 pixelCenter = toPixels_(localCenter);

  float area = 0;
  // Sums to twice the signed area: the size rejects shapes flattened to a line, and the sign gives
  // the winding on screen, which a mirroring transform can reverse.
  for (size_t i = 0; i < n; ++i) area += Cross(pixels[i], pixels[(i + 1) % n]);
  if (std::abs(area) < 1e-6f) return;
  // A radial gradient needs its centre colour at the centre: keep the fan.
  if (paint.gradient == GradientKind::Radial) convex = false;
  float side = area > 0 ? 1.0f : -1.0f;
  // Multiplying by side makes the normal point outwards for either winding.
  auto edgeNormal = [&](Vector2 from, Vector2 to) {
    Vector2 e = (to - from).Normalized();
    return Vector2{e.y, -e.x} * side;
  };

  int center = mesh.Add(pixelCenter, PaintAt(paint, paintRect, localCenter));
  int first = static_cast<int>(mesh.vertices.size());
  float half = std::max(0.5f, feather * 0.5f);
  for (size_t i = 0; i < n; ++i) {
    Vector2 p = pixels[i];
    Vector2 n1 = edgeNormal(pixels[(i + n - 1) % n], p);
    Vector2 n2 = edgeNormal(p, pixels[(i + 1) % n]);
    Vector2 normal = (n1 + n2).Normalized();
    // Two edges that fold straight back have opposite normals that cancel out; one of them is used
    // instead of a zero vector.
    if (normal.SqrMagnitude() < 0.5f) normal = n2;
    // Lengthens the corner offset so the rim keeps its width along both edges: a square corner has
    // a dot product of 0.707 and a factor of 1.41. The floor of 0.35 stops sharp spikes at about
    // 2.86 times.
    float miter = 1.0f / std::max(0.35f, normal.Dot(n1));
    // A shape smaller than its rim must not fold its inner edge past the centre.
    float inward = std::min(half * miter, Vector2::Distance(p, pixelCenter) * 0.9f);
    Color c = PaintAt(paint, paintRect, local[i]);
    // The real edge runs midway through the rim, unless the inward limit applies. The order, inner
    // then outer, is what the index sums below rely on.
    mesh.Add(p - normal * inward, c);
    mesh.Add(p + normal * (half * miter), Transparent(c));
  }
  for (size_t i = 0; i < n; ++i) {
    int inner = first + static_cast<int>(i) * 2, outer = inner + 1;
    int nextInner = first + static_cast<int>((i + 1) % n) * 2, nextOuter = nextInner + 1;
    mesh.Quad(inner, outer, nextOuter, nextInner);
  }
  if (!convex) {
    // Concentric bands instead of one fan: thin triangles (cheap for the
    // software renderer) and a radial gradient sampled at every band.
    constexpr int kBands = 4;
    // Before the first band every point of the previous ring is the centre, which is why that band
    // uses triangles: its quads would have two equal corners.
    std::vector<int> previous(n, center);
    for (int band = 1; band <= kBands; ++band) {
      std::vector<int> ring(n);
      for (size_t i = 0; i < n; ++i) {
        int rim = first + static_cast<int>(i) * 2;
        if (band == kBands) {
          // The last band ends on the rim's own inner vertices, so the interior and the rim share
          // an edge with no seam.
          ring[i] = rim;
          continue;
        }
        float f = static_cast<float>(band) / kBands;
        // Steps of 0.25, 0.5 and 0.75 towards the rim. The position is worked out before mesh.Add,
        // which may move the vertex storage.
        Vector2 at = pixelCenter + (mesh.vertices[rim].position - pixelCenter) * f;
        ring[i] =
            mesh.Add(at, PaintAt(paint, paintRect, localCenter + (local[i] - localCenter) * f));
      }
      for (size_t i = 0; i < n; ++i) {
        size_t next = (i + 1) % n;
        if (band == 1)
          mesh.Triangle(center, ring[i], ring[next]);
        else
          mesh.Quad(previous[i], ring[i], ring[next], previous[next]);
      }
      previous = std::move(ring);
    }
    return;
  }
  // Zig-zag from the rightmost point, so the slices run across the shape.
  size_t start = 0;
  for (size_t i = 1; i < n; ++i)
    if (pixels[i].x > pixels[start].x) start = i;
  auto innerAt = [&](size_t k) { return first + static_cast<int>((start + k) % n) * 2; };
  size_t lo = 0, hi = n - 1;
  bool fromLow = true;
  // Advances from both ends in turn until two neighbours are left, giving n - 2 triangles. Six
  // points give (0,1,5), (1,4,5), (1,2,4) and (2,3,4). A hollow outline would be covered wrongly,
  // so the caller must vouch for convex.
  while (hi - lo >= 2) {
    if (fromLow) {
      mesh.Triangle(innerAt(lo), innerAt(lo + 1), innerAt(hi));
      ++lo;
    } else {
      mesh.Triangle(innerAt(lo), innerAt(hi - 1), innerAt(hi));
      --hi;
    }
    fromLow = !fromLow;
  }
}

void Tessellator::FillRing(Vector2 center, float innerRadius, float outerRadius, const Paint& paint,
                           Mesh& mesh) const {
  if (outerRadius <= 0) return;
  Rect paintRect{center.x - outerRadius, center.y - outerRadius, outerRadius * 2, outerRadius * 2};
  float scale = std::max(1e-4f, PixelScale(center));
  float half = 0.5f / scale;  // half a pixel in local units
  // A hole of half a pixel or less would put the innermost circle at or below radius 0, so a full
  // disc is drawn instead.
  if (innerRadius <= half) {
    FillOutline(EllipseOutline(paintRect), paintRect, paint, 1.0f, mesh);
    return;
  }
  int segments = std::max(16, CircleSegments(outerRadius * scale));
  // Four circles: transparent, opaque, opaque, transparent.
  float mid = (innerRadius + outerRadius) * 0.5f;
  // At scale 1, radii 10 and 14 give 9.5, 10.5, 13.5 and 14.5. Limiting the opaque pair to the
  // middle keeps the circles in order for thin rings: 10 and 10.4 give 9.5, 10.2, 10.2 and 10.9.
  const float radii[4] = {innerRadius - half, std::min(mid, innerRadius + half),
                          std::max(mid, outerRadius - half), outerRadius + half};
  int first = static_cast<int>(mesh.vertices.size());
  for (int i = 0; i < segments; ++i) {
    float angle = 2 * kPi * i / segments;
    Vector2 dir{std::cos(angle), std::sin(angle)};
    for (int k = 0; k < 4; ++k) {
      Vector2 local = center + dir * radii[k];
      Color c = PaintAt(paint, paintRect, local);
      mesh.Add(toPixels_(local), k == 0 || k == 3 ? Transparent(c) : c);
    }
  }
  for (int i = 0; i < segments; ++i) {
    int a = first + i * 4, b = first + ((i + 1) % segments) * 4;
    for (int k = 0; k < 3; ++k) mesh.Quad(a + k, a + k + 1, b + k + 1, b + k);
  }
}

void Tessellator::StrokePolyline(std::span<const Vector2> points, float width, Color color,
                                 bool closed, Mesh& mesh) const {
  if (points.size() < 2) return;
  color.a *= opacity_;
  std::vector<Vector2> pixels;
  for (Vector2 p : points) pixels.push_back(toPixels_(p));
  // Repeating the first point lets the segment loop draw the closing edge too.
  if (closed) pixels.push_back(pixels.front());
  float half = width * 0.5f * PixelScale(points[0]);
  // Hairlines keep one pixel of coverage, fainter instead of thinner.
  if (half < 0.5f) {
    color.a *= half * 2;
    half = 0.5f;
  }
  for (size_t i = 0; i + 1 < pixels.size(); ++i) {
    Vector2 a = pixels[i], b = pixels[i + 1];
    Vector2 dir = (b - a).Normalized();
    // Repeated points have no direction; the segment is skipped, but the circles below still mark
    // the spot.
    if (dir.SqrMagnitude() < 0.5f) continue;
    Vector2 normal{-dir.y, dir.x};
    // A width of 4 pixels gives -2.5, -1.5, 1.5 and 2.5: solid between the inner two, fading
    // outside them.
    const float offsets[4] = {-half - 0.5f, -half + 0.5f, half - 0.5f, half + 0.5f};
    int first = static_cast<int>(mesh.vertices.size());
    for (float offset : offsets) {
      Color c = (offset == offsets[0] || offset == offsets[3]) ? Transparent(color) : color;
      mesh.Add(a + normal * offset, c);
      mesh.Add(b + normal * offset, c);
    }
    for (int k = 0; k < 3; ++k) {
      int a0 = first + k * 2, b0 = a0 + 1, a1 = a0 + 2, b1 = a0 + 3;
      mesh.Quad(a0, b0, b1, a1);
    }
  }
  // Round joins and caps.
  size_t joints = closed ? pixels.size() - 1 : pixels.size();
  for (size_t i = 0; i < joints; ++i) PixelCircle(pixels[i], half, color, mesh);
}

}  // namespace engine
