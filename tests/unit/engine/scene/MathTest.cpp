#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/scene/Math.h"

using engine::Quaternion;
using engine::Vector3;

TEST(Math, EulerRotatesAboutTheDocumentedAxes) {
    const struct {
        Vector3 euler;
        Vector3 in, out;
    } cases[] = {
        {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},  // yaw turns forward to the right
        {{90, 0, 0}, Vector3::Forward(), {0, -1, 0}},        // pitch turns forward down
        {{0, 0, 90}, Vector3::Right(), Vector3::Up()},       // roll turns right to up
        // z first, then x, then y: roll 90 takes right to up, pitch 90 takes up to forward,
        // yaw 90 takes forward to right.
        {{90, 90, 90}, Vector3::Right(), Vector3::Right()},
    };
    for (const auto& c : cases) {
        ExpectNear(Quaternion::Euler(c.euler) * c.in, c.out);
    }
}

TEST(Math, EulerAnglesRoundTripInTheEngineRange) {
    const Vector3 cases[] = {
        {10, 20, 30}, {0, 270, 0}, {350, 5, 180}, {45, 135, 300}, {16.483f, 200.212f, 5.963f}};
    for (const Vector3& e : cases) {
        Vector3 back = Quaternion::Euler(e).EulerAngles();
        ExpectNear(back, e, 1e-2f);
        EXPECT_GE(back.y, 0.0f);
        EXPECT_LT(back.y, 360.0f);
    }
    // A negative angle reads back in [0, 360).
    ExpectNear(Quaternion::Euler(-17.5f, 0, 0).EulerAngles(), {342.5f, 0, 0}, 1e-2f);
}

TEST(Math, LookRotationPointsForwardAndKeepsUp) {
    Vector3 dir = Vector3{1, 2, -3}.Normalized();
    Quaternion q = Quaternion::LookRotation(dir);
    ExpectNear(q * Vector3::Forward(), dir);
    EXPECT_NEAR(engine::Dot(q * Vector3::Right(), Vector3::Up()), 0.0f, 1e-5f);  // no roll
    // Straight up still gives a valid rotation facing up.
    ExpectNear(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up());
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
}

TEST(Math, SlerpMovesAlongTheShorterArc) {
    Quaternion a = Quaternion::Euler(0, 10, 0);
    Quaternion b = Quaternion::Euler(0, 350, 0);
    ExpectNear(engine::Slerp(a, b, 0.5f) * Vector3::Forward(), Vector3::Forward());
    EXPECT_NEAR(engine::Angle(a, b), 20.0f, 1e-2f);
    EXPECT_NEAR(engine::Angle(engine::RotateTowards(a, b, 5.0f), a), 5.0f, 1e-2f);
}
