/*
 * Follows a SingletonMono component through its life: creation on first use, the callbacks driven
 * by scene frames, survival of a scene change, and removal by node or by reset. The test component
 * writes each callback into a shared list, whose order the tests compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ResTestSupport.h"
#include "core/SingletonMono.h"

namespace {

std::vector<std::string> calls;

namespace services {
// Sits in nested namespaces on purpose for the test: the node must be called "NetWorkHttp",
// without any qualifier.
class NetWorkHttp : public SingletonMono<NetWorkHttp> {
protected:
    void OnAwake() override { calls.push_back("OnAwake"); }
    void OnStart() override { calls.push_back("OnStart"); }
    void OnUpdate() override { calls.push_back("OnUpdate"); }
    void BeforeOnDestroy() override { calls.push_back("BeforeOnDestroy"); }
};
}  // namespace services

using services::NetWorkHttp;

class SingletonMonoTest : public ResTest {
protected:
    void SetUp() override {
        ResTest::SetUp();
        // Cleared after the base SetUp, so callbacks caused by its reset do not count.
        calls.clear();
    }
};

}  // namespace

TEST_F(SingletonMonoTest, FirstUseMakesAPersistentSceneObjectNamedAfterTheType) {
    EXPECT_FALSE(NetWorkHttp::Exists());
    NetWorkHttp& http = NetWorkHttp::Instance();
    EXPECT_EQ(&NetWorkHttp::Instance(), &http);
    EXPECT_EQ(http.GetNode().Name(), "NetWorkHttp");
    EXPECT_EQ(calls, (std::vector<std::string>{"OnAwake"}));

    // Two frames of 0.05 s, hence one OnStart and two OnUpdate calls.
    Run(0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"OnAwake", "OnStart", "OnUpdate", "OnUpdate"}));

    engine::ActiveScene().UnloadContent();  // a scene change
    EXPECT_EQ(&NetWorkHttp::Instance(), &http);
}

TEST_F(SingletonMonoTest, TheInstanceGoesWithItsNodeAndWithAReset) {
    NetWorkHttp& first = NetWorkHttp::Instance();
    engine::ActiveScene().DestroyImmediate(first.GetNode());
    EXPECT_EQ(calls.back(), "BeforeOnDestroy");
    EXPECT_FALSE(NetWorkHttp::Exists());
    NetWorkHttp::Instance();
    // The new instance brought one node with it, and nothing remains of the destroyed one.
    EXPECT_EQ(engine::ActiveScene().RootCount(), 1);

    SingletonRegistry::ResetAll();
    EXPECT_FALSE(NetWorkHttp::Exists());
    EXPECT_EQ(engine::ActiveScene().RootCount(), 0);
}

TEST_F(SingletonMonoTest, AComponentPlacedInTheSceneBecomesTheInstance) {
    engine::Node& node = engine::ActiveScene().CreateNode("Placed");
    NetWorkHttp& placed = node.AddComponent<NetWorkHttp>();
    EXPECT_EQ(&NetWorkHttp::Instance(), &placed);
    // Still one root node: Instance() adopted the placed component and made no object of its own.
    EXPECT_EQ(engine::ActiveScene().RootCount(), 1);
}
