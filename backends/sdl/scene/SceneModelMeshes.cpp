#include "backends/sdl/scene/SceneModelMeshes.h"

#include <array>
#include <cmath>

#include "backends/sdl/scene/SceneMeshBuilder.h"

namespace sdlbackend {

using engine::kPi;
using engine::Vector3;

void Builder::Box(const Vector3& c, const Vector3& ax, const Vector3& ay, const Vector3& az) {
    const Vector3 axes[3] = {ax, ay, az};
    for (int axis = 0; axis < 3; ++axis) {
        const Vector3 u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
        for (float sign : {-1.0f, 1.0f}) {
            const Vector3 centre = c + axes[axis] * sign;
            const Vector3 n = (axes[axis] * sign).Normalized();
            Quad(Vertex(centre - u - v, n, 0, 0), Vertex(centre + u - v, n, 1, 0), Vertex(centre + u + v, n, 1, 1),
                 Vertex(centre - u + v, n, 0, 1));
        }
    }
}

void Builder::Box(const Vector3& lo, const Vector3& hi) {
    const Vector3 h = (hi - lo) * 0.5f;
    Box(lo + h, {h.x, 0, 0}, {0, h.y, 0}, {0, 0, h.z});
}

void Builder::Lathe(std::span<const ProfilePoint> profile, int segments, bool alongZ, const Vector3& offset) {
    // The point at angle `a` of a profile point (also used for normals: radial and axial parts).
    auto place = [alongZ](float radius, float along, float a) {
        const float c = std::cos(a) * radius, s = std::sin(a) * radius;
        return alongZ ? Vector3{c, s, along} : Vector3{c, along, s};
    };
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        const ProfilePoint p0 = profile[i], p1 = profile[i + 1];
        const float dr = p1.radius - p0.radius, da = p1.along - p0.along;
        if (std::fabs(dr) + std::fabs(da) < 1e-6f)
            continue;
        // Outward normal of the step in the (radius, along) plane; steps running down the axis
        // face the other way along it.
        float nr = da, na = -dr;
        const float len = std::hypot(nr, na);
        nr /= len, na /= len;
        if (nr < 0 || (std::fabs(nr) < 1e-6f && na * (p0.along + p1.along) < 0))
            nr = -nr, na = -na;
        for (int s = 0; s < segments; ++s) {
            const float a0 = 2 * kPi * float(s) / float(segments), a1 = 2 * kPi * float(s + 1) / float(segments);
            const float am = 0.5f * (a0 + a1);
            const Vector3 n = place(nr, na, am).Normalized();
            const float v0 = float(i) / float(profile.size() - 1), v1 = float(i + 1) / float(profile.size() - 1);
            const float u0 = float(s) / float(segments), u1 = float(s + 1) / float(segments);
            const uint32_t a = Vertex(offset + place(p0.radius, p0.along, a0), n, u0, v0);
            const uint32_t b = Vertex(offset + place(p0.radius, p0.along, a1), n, u1, v0);
            const uint32_t c = Vertex(offset + place(p1.radius, p1.along, a1), n, u1, v1);
            const uint32_t d = Vertex(offset + place(p1.radius, p1.along, a0), n, u0, v1);
            if (p0.radius > 1e-6f && p1.radius > 1e-6f) {
                Quad(a, b, c, d);
            } else if (p0.radius > 1e-6f) {
                Triangle(a, b, c);
            } else if (p1.radius > 1e-6f) {
                Triangle(a, c, d);
            }
        }
    }
}

namespace {

using engine::render::Model;

// Fins, vanes or wings: `count` thin plates spaced about the y axis (or z), from radius r0 to
// r1, between `from` and `to` along the axis.
void Plates(Builder& b, int count, float r0, float r1, float from, float to, float thickness, bool alongZ,
            float turn = 0) {
    for (int i = 0; i < count; ++i) {
        const float a = turn + 2 * kPi * float(i) / float(count);
        const float rm = 0.5f * (r0 + r1), hr = 0.5f * (r1 - r0), ha = 0.5f * (to - from), am = 0.5f * (from + to);
        const Vector3 radial = alongZ ? Vector3{std::cos(a), std::sin(a), 0} : Vector3{std::cos(a), 0, std::sin(a)};
        const Vector3 axis = alongZ ? Vector3{0, 0, 1} : Vector3{0, 1, 0};
        const Vector3 side = engine::Cross(axis, radial);
        b.Box(radial * rm + axis * am, radial * hr, axis * ha, side * (0.5f * thickness));
    }
}

MeshData Ark() {
    Builder b;
    // Nose, forward hull with two bands, waist, aft hull and the engine skirt.
    constexpr std::array<ProfilePoint, 16> hull = {{{0, 1.0f},
                                                    {0.14f, 0.93f},
                                                    {0.27f, 0.76f},
                                                    {0.34f, 0.55f},
                                                    {0.34f, 0.44f},
                                                    {0.4f, 0.42f},
                                                    {0.4f, 0.34f},
                                                    {0.33f, 0.32f},
                                                    {0.31f, -0.1f},
                                                    {0.39f, -0.12f},
                                                    {0.39f, -0.22f},
                                                    {0.3f, -0.24f},
                                                    {0.27f, -0.62f},
                                                    {0.36f, -0.78f},
                                                    {0.41f, -1.0f},
                                                    {0, -1.0f}}};
    b.Lathe(hull, 12, false);
    Plates(b, 3, 0.28f, 0.5f, -0.95f, -0.45f, 0.035f, false, kPi / 6);
    // Two radiator spines along the forward hull.
    Plates(b, 2, 0.3f, 0.45f, -0.05f, 0.3f, 0.02f, false, kPi / 2);
    return b.data;
}

MeshData ArkCabin() {
    Builder b;
    constexpr std::array<ProfilePoint, 12> shell = {{{0, 1.0f},
                                                     {0.22f, 0.95f},
                                                     {0.4f, 0.8f},
                                                     {0.46f, 0.55f},
                                                     {0.5f, 0.5f},
                                                     {0.5f, 0.35f},
                                                     {0.45f, 0.3f},
                                                     {0.45f, -0.3f},
                                                     {0.5f, -0.35f},
                                                     {0.5f, -0.5f},
                                                     {0.3f, -0.9f},
                                                     {0, -1.0f}}};
    b.Lathe(shell, 14, false);
    return b.data;
}

MeshData ArkEngine() {
    Builder b;
    constexpr std::array<ProfilePoint, 9> bell = {{{0, 1.0f},
                                                   {0.3f, 1.0f},
                                                   {0.3f, 0.7f},
                                                   {0.36f, 0.6f},
                                                   {0.5f, -0.55f},
                                                   {0.5f, -1.0f},
                                                   {0.4f, -1.0f},
                                                   {0.28f, -0.2f},
                                                   {0, -0.2f}}};
    b.Lathe(bell, 16, false);
    // Vanes round the throat: the engine's spin shows in them.
    Plates(b, 6, 0.3f, 0.46f, 0.2f, 0.75f, 0.05f, false);
    return b.data;
}

MeshData Fighter() {
    Builder b;
    // Fuselage along +z, swept wings, twin engine pods at the back.
    constexpr std::array<ProfilePoint, 6> body = {
        {{0, 0.5f}, {0.08f, 0.32f}, {0.14f, 0.05f}, {0.15f, -0.3f}, {0.11f, -0.45f}, {0, -0.45f}}};
    b.Lathe(body, 6, true);
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 root{0.12f * side, 0, -0.1f}, tip{0.5f * side, -0.04f, -0.38f};
        const Vector3 span = (tip - root) * 0.5f;
        b.Box(root + span, span, {0, 0.025f, 0}, Vector3{0, 0, 0.12f});
        b.Box({0.2f * side - 0.05f, -0.07f, -0.5f}, {0.2f * side + 0.05f, 0.03f, -0.12f});
    }
    b.Box({-0.02f, 0.05f, -0.4f}, {0.02f, 0.25f, -0.2f});
    return b.data;
}

MeshData Cruiser() {
    Builder b;
    // A long hull along y with a bridge tower, armour bands and a drive section.
    constexpr std::array<ProfilePoint, 10> hull = {{{0, 1.0f},
                                                    {0.2f, 0.82f},
                                                    {0.3f, 0.5f},
                                                    {0.3f, 0.3f},
                                                    {0.42f, 0.25f},
                                                    {0.42f, -0.25f},
                                                    {0.32f, -0.3f},
                                                    {0.3f, -0.8f},
                                                    {0.4f, -1.0f},
                                                    {0, -1.0f}}};
    b.Lathe(hull, 8, false);
    b.Box({-0.12f, -0.1f, 0.3f}, {0.12f, 0.35f, 0.5f});
    Plates(b, 4, 0.3f, 0.5f, -0.95f, -0.55f, 0.04f, false, kPi / 4);
    return b.data;
}

MeshData Gun() {
    Builder b;
    b.Box({-0.4f, -0.5f, -0.4f}, {0.4f, -0.25f, 0.4f});
    b.Box({-0.28f, -0.25f, -0.3f}, {0.28f, 0.12f, 0.22f});
    for (float x : {-0.12f, 0.12f}) {
        constexpr std::array<ProfilePoint, 5> barrel = {
            {{0, 0.1f}, {0.07f, 0.1f}, {0.07f, 0.44f}, {0.09f, 0.5f}, {0, 0.5f}}};
        b.Lathe(barrel, 6, true, {x, -0.05f, 0});
    }
    return b.data;
}

MeshData Station() {
    Builder b;
    // Armoured hub, a dorsal deck and radiator wings to both sides.
    b.Box({-0.2f, -0.2f, -0.3f}, {0.2f, 0.2f, 0.3f});
    b.Box({-0.3f, -0.08f, -0.4f}, {0.3f, 0.08f, 0.4f});
    b.Box({-0.12f, 0.2f, -0.15f}, {0.12f, 0.32f, 0.2f});
    for (float side : {-1.0f, 1.0f}) {
        b.Box({0.3f * side - 0.02f, -0.02f, -0.05f}, {0.3f * side + 0.02f, 0.02f, 0.05f});
        const float x0 = side > 0 ? 0.32f : -0.5f, x1 = side > 0 ? 0.5f : -0.32f;
        b.Box({x0, -0.015f, -0.3f}, {x1, 0.015f, 0.3f});
    }
    return b.data;
}

MeshData Missile() {
    Builder b;
    constexpr std::array<ProfilePoint, 7> body = {
        {{0, 0.5f}, {0.14f, 0.36f}, {0.2f, 0.2f}, {0.2f, -0.38f}, {0.16f, -0.45f}, {0.16f, -0.5f}, {0, -0.5f}}};
    b.Lathe(body, 8, true);
    Plates(b, 4, 0.18f, 0.48f, -0.5f, -0.22f, 0.05f, true, kPi / 4);
    return b.data;
}

MeshData Bolt() {
    Builder b;
    constexpr std::array<ProfilePoint, 7> spindle = {
        {{0, 0.5f}, {0.22f, 0.34f}, {0.42f, 0.12f}, {0.5f, -0.05f}, {0.36f, -0.25f}, {0.14f, -0.42f}, {0, -0.5f}}};
    b.Lathe(spindle, 8, true);
    return b.data;
}

MeshData Robot() {
    Builder b;
    // A round body with a sensor head and two working arms.
    constexpr std::array<ProfilePoint, 8> body = {
        {{0, 0.55f}, {0.24f, 0.5f}, {0.34f, 0.3f}, {0.36f, -0.1f}, {0.3f, -0.4f}, {0.2f, -0.6f}, {0.1f, -1.0f}, {0, -1.0f}}};
    b.Lathe(body, 8, false);
    constexpr std::array<ProfilePoint, 5> head = {{{0, 1.0f}, {0.12f, 0.96f}, {0.18f, 0.8f}, {0.12f, 0.58f}, {0, 0.55f}}};
    b.Lathe(head, 8, false);
    for (float side : {-1.0f, 1.0f}) {
        b.Box({0.33f * side, 0.15f, 0}, {0.17f * side, 0, 0}, {0, 0.05f, 0}, {0, 0, 0.05f});
        b.Box({0.46f * side, -0.1f, 0.06f}, {0.03f * side, 0, 0}, {0, 0.26f, 0}, {0, 0, 0.03f});
    }
    return b.data;
}

MeshData City() {
    Builder b;
    // One eighth of a city ring: a curved deck just inside the outer ring's band (radius 0.5
    // of the unit cube, the ring's own radius), towers standing up and hanging down from it.
    // Eight of them, turned by 45 degrees each, close the circle as they are built.
    constexpr int kSteps = 6;
    constexpr float kInner = 0.4f, kOuter = 0.47f, kSpan = kPi / 4;
    for (int i = 0; i < kSteps; ++i) {
        const float a = -kSpan / 2 + kSpan * (float(i) + 0.5f) / float(kSteps);
        const Vector3 radial{std::cos(a), 0, std::sin(a)}, along{-std::sin(a), 0, std::cos(a)};
        const float half = 0.5f * kSpan / float(kSteps) * kOuter;
        b.Box(radial * (0.5f * (kInner + kOuter)), radial * (0.5f * (kOuter - kInner)), {0, 0.008f, 0},
              along * half);
        // Two towers a step, of heights that do not repeat from step to step.
        for (int t = 0; t < 2; ++t) {
            const float r = kInner + (kOuter - kInner) * (t == 0 ? 0.3f : 0.72f);
            const float height = 0.02f + 0.045f * std::fabs(std::sin(float(i * 2 + t) * 2.3f + 0.7f));
            const float sign = (i + t) % 2 == 0 ? 1.0f : -1.0f;
            const Vector3 base = radial * r + along * (half * (t == 0 ? -0.4f : 0.45f));
            b.Box(base + Vector3{0, sign * (0.008f + height / 2), 0}, radial * 0.011f, {0, height / 2, 0},
                  along * (half * 0.35f));
        }
    }
    return b.data;
}

MeshData Tower() {
    Builder b;
    b.Box({-0.5f, -0.5f, -0.5f}, {0.5f, -0.3f, 0.5f});
    b.Box({-0.32f, -0.3f, -0.32f}, {0.32f, 0.15f, 0.32f});
    b.Box({-0.2f, 0.15f, -0.2f}, {0.2f, 0.32f, 0.2f});
    constexpr std::array<ProfilePoint, 4> mast = {{{0, 0.5f}, {0.03f, 0.5f}, {0.05f, 0.32f}, {0, 0.32f}}};
    b.Lathe(mast, 6, false);
    return b.data;
}

Vector3 UnitAxis(int k) {
    return {k == 0 ? 1.0f : 0.0f, k == 1 ? 1.0f : 0.0f, k == 2 ? 1.0f : 0.0f};
}

MeshData Truss() {
    Builder b;
    constexpr float kBeam = 0.035f, kEdge = 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        const Vector3 along = UnitAxis(axis), u = UnitAxis((axis + 1) % 3), v = UnitAxis((axis + 2) % 3);
        // The four edges along this axis.
        for (float s : {-kEdge, kEdge}) {
            for (float t : {-kEdge, kEdge}) b.Box(u * s + v * t, along * (kEdge + kBeam), u * kBeam, v * kBeam);
        }
        // A diagonal brace on both faces across this axis.
        for (float side : {-kEdge, kEdge}) {
            const Vector3 diagonal = (u + v) * kEdge;
            b.Box(along * side, diagonal, along * (0.7f * kBeam), engine::Cross(along, diagonal).Normalized() * (0.7f * kBeam));
        }
    }
    return b.data;
}

MeshData RingArc() {
    Builder b;
    // A sixth of the band (the ring models are placed sixty degrees apart, so the ring closes
    // as they are built), in straight sections, with a rib every other section.
    constexpr int kSections = 12;
    constexpr float kSpan = kPi / 3, kRadius = 0.5f;
    for (int i = 0; i < kSections; ++i) {
        const float a = -kSpan / 2 + kSpan * (float(i) + 0.5f) / float(kSections);
        const Vector3 radial{std::cos(a), 0, std::sin(a)}, along{-std::sin(a), 0, std::cos(a)};
        const float half = 0.5f * kSpan / float(kSections) * kRadius * 1.02f;
        b.Box(radial * kRadius, radial * 0.028f, {0, 0.01f, 0}, along * half);
        if (i % 2 == 1)
            b.Box(radial * kRadius + along * half * 0.8f, radial * 0.027f, {0, 0.018f, 0}, along * (half * 0.18f));
    }
    return b.data;
}

MeshData Shell() {
    Builder b;
    b.Grid(40, 20, [](float u, float v, Vector3& p, Vector3& n) {
        const float a = 2 * kPi * u, t = kPi * (v - 0.5f);
        n = {std::cos(t) * std::cos(a), std::sin(t), std::cos(t) * std::sin(a)};
        p = n * 0.5f;
    });
    return b.data;
}

MeshData Ejector() {
    Builder b;
    // A braced foot, a barrel running up through six coils and a flared muzzle.
    constexpr std::array<ProfilePoint, 7> foot = {
        {{0, -1.0f}, {0.5f, -1.0f}, {0.5f, -0.92f}, {0.4f, -0.86f}, {0.3f, -0.8f}, {0.16f, -0.78f}, {0, -0.78f}}};
    b.Lathe(foot, 16, false);
    constexpr std::array<ProfilePoint, 6> barrel = {
        {{0, -0.8f}, {0.12f, -0.8f}, {0.12f, 0.9f}, {0.17f, 0.96f}, {0.17f, 1.0f}, {0, 1.0f}}};
    b.Lathe(barrel, 12, false);
    constexpr std::array<ProfilePoint, 6> coil = {
        {{0.12f, -0.05f}, {0.34f, -0.05f}, {0.38f, -0.02f}, {0.38f, 0.02f}, {0.34f, 0.05f}, {0.12f, 0.05f}}};
    for (int i = 0; i < 6; ++i) {
        // The coils close up towards the muzzle, where the load moves fastest.
        const float y = -0.55f + 1.35f * std::sqrt(float(i) / 5.0f);
        b.Lathe(coil, 16, false, {0, y, 0});
    }
    Plates(b, 3, 0.12f, 0.46f, -0.8f, -0.3f, 0.05f, false, kPi / 6);
    // Three rails along the barrel carry the coils.
    Plates(b, 3, 0.12f, 0.3f, -0.3f, 0.85f, 0.03f, false, kPi / 6);
    return b.data;
}

MeshData Anchor() {
    Builder b;
    constexpr std::array<ProfilePoint, 11> tower = {{{0, -1.0f},
                                                     {0.5f, -1.0f},
                                                     {0.5f, -0.9f},
                                                     {0.34f, -0.78f},
                                                     {0.2f, -0.6f},
                                                     {0.14f, 0.6f},
                                                     {0.24f, 0.68f},
                                                     {0.24f, 0.84f},
                                                     {0.1f, 0.9f},
                                                     {0.08f, 1.0f},
                                                     {0, 1.0f}}};
    b.Lathe(tower, 12, false);
    Plates(b, 4, 0.16f, 0.44f, -0.9f, -0.3f, 0.05f, false, kPi / 4);
    return b.data;
}

MeshData Climber() {
    Builder b;
    // A hub round the cable, a rim of modules and four spokes between them.
    constexpr std::array<ProfilePoint, 8> hub = {
        {{0, 1.0f}, {0.1f, 1.0f}, {0.16f, 0.5f}, {0.2f, 0.3f}, {0.2f, -0.3f}, {0.16f, -0.5f}, {0.1f, -1.0f}, {0, -1.0f}}};
    b.Lathe(hub, 10, false);
    constexpr std::array<ProfilePoint, 6> rim = {
        {{0.4f, -0.2f}, {0.46f, -0.25f}, {0.5f, -0.12f}, {0.5f, 0.12f}, {0.46f, 0.25f}, {0.4f, 0.2f}}};
    b.Lathe(rim, 16, false);
    Plates(b, 4, 0.18f, 0.42f, -0.08f, 0.08f, 0.06f, false);
    return b.data;
}

// `count` boxes round the y axis at `radius`, each covering `fill` of its share of the circle.
void Arc(Builder& b, int count, float radius, float y, float halfRadial, float halfHeight, float fill, float turn = 0) {
    for (int i = 0; i < count; ++i) {
        const float a = turn + 2 * kPi * (float(i) + 0.5f) / float(count);
        const Vector3 radial{std::cos(a), 0, std::sin(a)}, along{-std::sin(a), 0, std::cos(a)};
        const float half = fill * kPi / float(count) * radius;
        b.Box(radial * radius + Vector3{0, y, 0}, radial * halfRadial, {0, halfHeight, 0}, along * half);
    }
}

MeshData Gimbal() {
    Builder b;
    constexpr int kSections = 48;
    for (float y : {-0.02f, 0.02f}) Arc(b, kSections, 0.5f, y, 0.012f, 0.007f, 1.03f);
    Arc(b, kSections, 0.5f, 0, 0.007f, 0.014f, 0.12f);
    // Heavier blocks where the rings' pivots sit, a quarter turn apart.
    Arc(b, 4, 0.5f, 0, 0.022f, 0.028f, 0.05f, -kPi / 4);
    return b.data;
}

MeshData Shield() {
    Builder b;
    // A third of the band, centred on +z (the side a cover's hit point faces): the three covers,
    // a third of a turn apart, close the band between them instead of lying over one another.
    // Two staggered rows of energy panels between a rail above and one below, small gaps at
    // the ends so each cover reads as a plate of its own. Only the outer faces are built: seen
    // through the band, the far side faces away and is culled, so its light does not pile up
    // where the band is seen edge-on.
    constexpr int kPanels = 10;
    constexpr float kRadius = 0.5f, kHalfHeight = 0.009f, kFill = 0.84f;
    constexpr float kSpan = 2 * kPi / 3, kEndGap = 0.06f;
    constexpr float kFrom = 0.5f * kPi - 0.5f * kSpan + kEndGap, kTo = 0.5f * kPi + 0.5f * kSpan - kEndGap;
    auto band = [&b](float a0, float a1, float y0, float y1) {
        const Vector3 r0{std::cos(a0), 0, std::sin(a0)}, r1{std::cos(a1), 0, std::sin(a1)};
        const float mid = 0.5f * (a0 + a1);
        const Vector3 n{std::cos(mid), 0, std::sin(mid)};
        const Vector3 lo{0, y0, 0}, hi{0, y1, 0};
        b.Quad(b.Vertex(r0 * kRadius + lo, n, 0, 0), b.Vertex(r1 * kRadius + lo, n, 1, 0),
               b.Vertex(r1 * kRadius + hi, n, 1, 1), b.Vertex(r0 * kRadius + hi, n, 0, 1));
    };
    const float step = (kTo - kFrom) / float(kPanels);
    for (int row = 0; row < 2; ++row) {
        const float y = row == 0 ? 0.011f : -0.011f;
        // The lower row is shifted by half a panel, so one panel fewer fits in it.
        const int count = kPanels - row;
        for (int i = 0; i < count; ++i) {
            const float mid = kFrom + step * (float(i) + 0.5f + 0.5f * float(row));
            const float half = 0.5f * kFill * step;
            band(mid - half, mid + half, y - kHalfHeight, y + kHalfHeight);
        }
    }
    // The rails: thin strips along the whole plate, in short facets that follow the curve.
    constexpr int kFacets = 24;
    for (float y : {0.024f, -0.024f}) {
        for (int i = 0; i < kFacets; ++i) {
            const float a0 = kFrom + (kTo - kFrom) * float(i) / float(kFacets);
            const float a1 = kFrom + (kTo - kFrom) * float(i + 1) / float(kFacets);
            band(a0, a1, y - 0.0035f, y + 0.0035f);
        }
    }
    return b.data;
}

MeshData Swarm() {
    Builder b;
    // Rows of different counts, so the plates never line up across the belt.
    Arc(b, 44, 0.49f, -0.018f, 0.004f, 0.009f, 0.7f);
    Arc(b, 38, 0.5f, 0, 0.004f, 0.01f, 0.75f, 0.05f);
    Arc(b, 32, 0.51f, 0.018f, 0.004f, 0.009f, 0.7f, 0.11f);
    return b.data;
}

MeshData Seed() {
    Builder b;
    constexpr std::array<ProfilePoint, 10> spindle = {{{0, 1.0f},
                                                       {0.12f, 0.85f},
                                                       {0.26f, 0.45f},
                                                       {0.32f, 0.05f},
                                                       {0.28f, -0.4f},
                                                       {0.18f, -0.72f},
                                                       {0.26f, -0.86f},
                                                       {0.26f, -0.96f},
                                                       {0.16f, -1.0f},
                                                       {0, -1.0f}}};
    b.Lathe(spindle, 10, false);
    Plates(b, 3, 0.2f, 0.48f, -0.9f, 0.1f, 0.03f, false, kPi / 2);
    return b.data;
}

MeshData Tether() {
    Builder b;
    // A strand the whole height, thickened by a collar every tenth of it; the beads catch the
    // light along the cable, which is only a few pixels wide, so it reads as built, not drawn.
    constexpr std::array<ProfilePoint, 4> strand = {{{0, -1.0f}, {0.22f, -1.0f}, {0.22f, 1.0f}, {0, 1.0f}}};
    b.Lathe(strand, 8, false);
    constexpr std::array<ProfilePoint, 6> collar = {{{0.22f, -0.03f},
                                                     {0.38f, -0.025f},
                                                     {0.42f, -0.01f},
                                                     {0.42f, 0.01f},
                                                     {0.38f, 0.025f},
                                                     {0.22f, 0.03f}}};
    for (int i = 1; i < 10; ++i) b.Lathe(collar, 8, false, {0, -1.0f + 0.2f * float(i), 0});
    // The counterweight's beacon at the top.
    constexpr std::array<ProfilePoint, 5> head = {
        {{0.22f, 0.9f}, {0.5f, 0.93f}, {0.5f, 0.97f}, {0.3f, 1.0f}, {0, 1.0f}}};
    b.Lathe(head, 10, false);
    return b.data;
}

MeshData Lance() {
    Builder b;
    // A bright core the whole length, rings of light standing off it at even steps.
    constexpr std::array<ProfilePoint, 4> core = {{{0, -1.0f}, {0.16f, -1.0f}, {0.16f, 1.0f}, {0, 1.0f}}};
    b.Lathe(core, 12, false);
    constexpr std::array<ProfilePoint, 4> ring = {
        {{0.3f, -0.012f}, {0.5f, -0.004f}, {0.5f, 0.004f}, {0.3f, 0.012f}}};
    for (int i = 0; i < 12; ++i) b.Lathe(ring, 20, false, {0, -0.92f + 1.84f * float(i) / 11.0f, 0});
    return b.data;
}

// A four-sided spike along `ray` from `from` (its base `half` wide) to a point at `to`.
void Spike(Builder& b, const Vector3& ray, float from, float to, float half) {
    const Vector3 side =
        engine::Cross(ray, std::fabs(ray.y) < 0.9f ? Vector3{0, 1, 0} : Vector3{1, 0, 0}).Normalized();
    const Vector3 other = engine::Cross(ray, side);
    const Vector3 base = ray * from, tip = ray * to;
    const Vector3 corners[4] = {side * half, other * half, side * -half, other * -half};
    for (int i = 0; i < 4; ++i) {
        const Vector3 a = base + corners[i], c = base + corners[(i + 1) % 4];
        const Vector3 n = engine::Cross(c - a, tip - a).Normalized();
        // Facing away from the spike's axis (the builder turns the triangle to wind about it).
        const Vector3 out = Dot(n, corners[i] + corners[(i + 1) % 4]) < 0 ? n * -1.0f : n;
        b.Triangle(b.Vertex(a, out, 0, 0), b.Vertex(c, out, 1, 0), b.Vertex(tip, out, 0.5f, 1));
    }
}

MeshData Nova() {
    Builder b;
    // A faceted heart with a crown of tapering rays along the twelve corners of an icosahedron.
    constexpr std::array<ProfilePoint, 7> heart = {{{0, -0.28f},
                                                    {0.14f, -0.24f},
                                                    {0.24f, -0.14f},
                                                    {0.28f, 0},
                                                    {0.24f, 0.14f},
                                                    {0.14f, 0.24f},
                                                    {0, 0.28f}}};
    b.Lathe(heart, 10, false);
    const float phi = 0.5f * (1 + std::sqrt(5.0f));
    for (int i = 0; i < 12; ++i) {
        const float s1 = (i & 1) ? -1.0f : 1.0f, s2 = (i & 2) ? -1.0f : 1.0f;
        const Vector3 corners[3] = {{0, s1, s2 * phi}, {s1, s2 * phi, 0}, {s2 * phi, 0, s1}};
        Spike(b, corners[i / 4].Normalized(), 0.2f, 0.49f, 0.045f);
    }
    return b.data;
}

}  // namespace

MeshData BuildModel(Model model) {
    switch (model) {
        case Model::Basic:
        case Model::Count:
            break;
        case Model::Ark:
            return Ark();
        case Model::ArkCabin:
            return ArkCabin();
        case Model::ArkEngine:
            return ArkEngine();
        case Model::Fighter:
            return Fighter();
        case Model::Cruiser:
            return Cruiser();
        case Model::Gun:
            return Gun();
        case Model::Station:
            return Station();
        case Model::Missile:
            return Missile();
        case Model::Bolt:
            return Bolt();
        case Model::Robot:
            return Robot();
        case Model::City:
            return City();
        case Model::Tower:
            return Tower();
        case Model::Truss:
            return Truss();
        case Model::RingArc:
            return RingArc();
        case Model::Shell:
            return Shell();
        case Model::Ejector:
            return Ejector();
        case Model::Anchor:
            return Anchor();
        case Model::Climber:
            return Climber();
        case Model::Gimbal:
            return Gimbal();
        case Model::Shield:
            return Shield();
        case Model::Swarm:
            return Swarm();
        case Model::Seed:
            return Seed();
        case Model::Tether:
            return Tether();
        case Model::Lance:
            return Lance();
        case Model::Nova:
            return Nova();
    }
    return {};
}

}  // namespace sdlbackend
