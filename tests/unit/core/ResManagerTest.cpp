/*
 * Checks how ResManager gets from a resource path to a loaded asset: the path checksum, the
 * configuration read by Init, the bundles with their dependencies, and the typed assets cached by
 * LoadRes. Most tests write bundle files into the folder of the ResTest fixture, call Init and
 * then request assets. Some rewrite or delete those files between calls to show what is cached and
 * what is read again. The last two tests also use AssetBundle directly, for damaged data and for
 * unloading.
 */
#include <gtest/gtest.h>

#include "ResTestSupport.h"

// "123456789" is the customary check input for CRC-32, with the result 0xCBF43926, and the empty
// path gives 0. The last case compares a literal with the same text spelled out as UTF-8 bytes, so
// it fails if the compiler stores the literal in another encoding.
TEST(PathCRC, IsTheZlibCrc32OfTheUtf8Bytes) {
    const struct {
        const char* path;
        uint32_t crc;
    } cases[] = {
        {"", 0u},
        {"123456789", 0xCBF43926u},
        {"Assets/GameData/CombatEffect/Prefab/Explosion_Big.prefab", 1283053765u},
        {"Assets/GameData/Sounds/点击.mp3",
         ResManager::PathCRC("Assets/GameData/Sounds/\xe7\x82\xb9\xe5\x87\xbb.mp3")},
    };
    for (const auto& c : cases) EXPECT_EQ(ResManager::PathCRC(c.path), c.crc) << c.path;
}

TEST_F(ResTest, InitLoadsTheConfigurationFromTheConfigBundle) {
    WriteConfig({{"Assets/GameData/Missiles/NuclearBomb.prefab", "missiles", "NuclearBomb.prefab", {}}});
    res().Init();
    EXPECT_EQ(res().ABOrgPath, dir.string() + "/");
    ASSERT_TRUE(res().LoadConfig);
    ASSERT_EQ(res().LoadConfig->ABResList.size(), 1u);
    EXPECT_EQ(res().LoadConfig->ABResList[0].ABName, "missiles");
    EXPECT_TRUE(Logged("资源配置加载成功"));
    // The configuration bundle stays registered after Init like other loaded bundles.
    EXPECT_EQ(res().ABDic.count("configdata"), 1u);
}

// Goes through three failures in turn: no bundle, a bundle without the expected file, and an entry
// without a bundle name. The log is not cleared in between, which works because each step looks
// for a different message.
TEST_F(ResTest, InitFailuresAreLoggedAndLeaveNoConfiguration) {
    res().Init();
    EXPECT_TRUE(Logged("无法加载配置数据包"));
    EXPECT_FALSE(res().LoadConfig);
    EXPECT_EQ(res().LoadRes<engine::TextAsset>("Assets/GameData/x.json"), nullptr);

    // Init must let go of the bundle loaded earlier, or the rewritten file in the next step would
    // not be seen.
    WriteBundle("configdata", {{"Other.json", "{}"}});
    res().Init();
    EXPECT_TRUE(Logged("未找到 ABLoadConfig.json"));
    EXPECT_FALSE(res().LoadConfig);

    // One bad entry rejects the whole configuration, and the message gives the entry's index and
    // the field.
    WriteBundle("configdata", {{"ABLoadConfig.json", R"({"ABResList": [{"ResPath": "a", "ResCRC": -1}]})"}});
    res().Init();
    EXPECT_TRUE(Logged("ABLoadConfig.json: entry 0: \"ABName\" must be a text"));
    EXPECT_FALSE(res().LoadConfig);
}

TEST_F(ResTest, ReInitDropsBundlesResourcesAndPools) {
    WriteConfig({{"Assets/T.prefab", "things", "T.prefab", {}}});
    WriteBundle("things", {{"T.prefab", Template("T")}});
    res().Init();
    auto first = res().LoadRes<engine::Prefab>("Assets/T.prefab");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(res().GetOBJFromPool("Assets/T.prefab", {}, false), nullptr);
    res().Init();
    EXPECT_EQ(res().ResDic.size(), 0u);
    EXPECT_TRUE(res().PoolDic.empty());
    EXPECT_EQ(res().ABDic.count("things"), 0u);
    auto second = res().LoadRes<engine::Prefab>("Assets/T.prefab");
    EXPECT_NE(second, nullptr);
    // A different object shows that the asset was built again from its bundle and not taken from a
    // cache that outlived Init.
    EXPECT_NE(second, first);
}

TEST_F(ResTest, LoadResLoadsAnAssetOnceAndChecksItsKind) {
    WriteConfig({{"Assets/GameData/Config/Text.json", "texts", "Text.json", {}},
                 {"Assets/GameData/Sounds/Hit.mp3", "sounds", "Hit.mp3", {}}});
    WriteBundle("texts", {{"Text.json", "{\"a\": 1}"}});
    WriteBundle("sounds", {{"Hit.mp3", "ID3-bytes"}});
    res().Init();

    auto a = res().LoadRes<engine::TextAsset>("Assets/GameData/Config/Text.json");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Text(), "{\"a\": 1}");
    std::filesystem::remove(dir / "texts");  // a second load would have to read the file again
    EXPECT_EQ(res().LoadRes<engine::TextAsset>("Assets/GameData/Config/Text.json"), a);
    // The cache entry is found by path, but its kind must match too: asking for audio where text
    // is stored gives nullptr and does not convert it.
    EXPECT_EQ(res().LoadRes<engine::AudioClip>("Assets/GameData/Config/Text.json"),
              nullptr);  // cached as text

    auto clip = res().LoadRes<engine::AudioClip>("Assets/GameData/Sounds/Hit.mp3");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Bytes(), "ID3-bytes");
    EXPECT_EQ(res().LoadRes<engine::TextAsset>("Assets/GameData/Sounds/Missing.mp3"), nullptr);
}

TEST_F(ResTest, DependencyBundlesAreLoadedFirstAndOnlyOnce) {
    WriteConfig({{"Assets/A.prefab", "ships", "A.prefab", {"shared"}},
                 {"Assets/B.prefab", "effects", "B.prefab", {"shared"}}});
    WriteBundle("shared", {{"Mat.json", "{}"}});
    WriteBundle("ships", {{"A.prefab", Template("A")}});
    WriteBundle("effects", {{"B.prefab", Template("B")}});
    res().Init();
    ASSERT_NE(res().LoadRes<engine::Prefab>("Assets/A.prefab"), nullptr);
    ASSERT_EQ(res().ABDic.count("shared"), 1u);
    // Remembers the bundle object, so that the request for B can be shown to reuse it, not merely
    // to leave some entry under the same name.
    auto shared = res().ABDic["shared"];
    ASSERT_NE(res().LoadRes<engine::Prefab>("Assets/B.prefab"), nullptr);
    EXPECT_EQ(res().ABDic["shared"], shared);
    // Loading the same bundle a second time would fail: only one bundle of a name at a time.
    std::string error;
    EXPECT_EQ(engine::AssetBundle::LoadFromFile((dir / "shared").string(), &error), nullptr);
    EXPECT_NE(error.find("already loaded"), std::string::npos);
}

TEST_F(ResTest, AMissingBundleIsRetriedAtTheNextRequest) {
    // No configuration exists here and Init fails, yet LoadAssetBundle still works, because it
    // goes by the bundle name alone.
    res().Init();
    EXPECT_EQ(res().LoadAssetBundle("uipanel"), nullptr);
    // A failed load must leave no entry behind. An empty entry would be found by the next call and
    // hide the file written below.
    EXPECT_EQ(res().ABDic.count("uipanel"), 0u);
    WriteBundle("uipanel", {{"MainPackage.json", "{}"}});
    auto bundle = res().LoadAssetBundle("uipanel");
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(res().LoadAssetBundle("uipanel"), bundle);
}

TEST_F(ResTest, ADamagedBundleFileYieldsNone) {
    std::filesystem::path p = dir / "broken";
    FILE* f = std::fopen(p.c_str(), "wb");
    // The first four bytes are the signature of a zip entry, so the file looks right at the start
    // and fails only when more of it is read.
    std::fputs("PK\x03\x04 not really a zip", f);
    std::fclose(f);
    res().Init();
    EXPECT_EQ(res().LoadAssetBundle("broken"), nullptr);
    std::string error;
    EXPECT_EQ(engine::AssetBundle::LoadFromMemory("broken", "garbage", &error), nullptr);
    EXPECT_NE(error.find("broken"), std::string::npos);
}

TEST_F(ResTest, BundlesRoundTripAndUnload) {
    // The explicit length 3 keeps the leading zero byte. Built from the plain literal, the string
    // would end there and be empty, and the test could not show that binary content survives.
    WriteBundle("b", {{"dir/one.txt", "1"}, {"two.txt", std::string("\0\x01\x02", 3)}});
    auto b = engine::AssetBundle::LoadFromFile((dir / "b").string());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->AssetNames(), (std::vector<std::string>{"dir/one.txt", "two.txt"}));
    EXPECT_EQ(b->LoadAsset<engine::TextAsset>("two.txt")->Text(), std::string("\0\x01\x02", 3));
    EXPECT_EQ(b->LoadAsset<engine::Prefab>("two.txt"), nullptr);  // not a template
    EXPECT_TRUE(Logged("asset 'two.txt' cannot be loaded"));
    EXPECT_EQ(engine::AssetBundle::LoadedBundleNames(), (std::vector<std::string>{"b"}));
    // The test still holds b, so the object outlives the unload, but it reports itself as not
    // loaded and gives no more assets. The name is free again, which the last line relies on.
    engine::AssetBundle::UnloadAllAssetBundles(true);
    EXPECT_FALSE(b->IsLoaded());
    EXPECT_EQ(b->LoadAsset<engine::TextAsset>("dir/one.txt"), nullptr);
    EXPECT_NE(engine::AssetBundle::LoadFromFile((dir / "b").string()), nullptr);  // may load again
}
