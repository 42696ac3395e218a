/*
 * Checks the MP3 reader on streams built in memory and on the sounds the build generated. Good
 * streams must give an exact frame count and length, also with tags around them, and damaged ones
 * must be refused with a message that says where reading failed. The last test is skipped when the
 * build has no sounds folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/audio/Mp3Info.h"
#include "engine/base/FileIO.h"
#include "tests/unit/audio/AudioTestSupport.h"

using engine::audio::ReadMp3Info;

TEST(Mp3Info, AWholeStreamGivesItsLengthAndFormat) {
    // The length 10 is passed because the header contains zero bytes, at which a plain C string
    // would end. Its last byte, 5, is the size of the "abcde" that follows.
    std::string id3 = std::string("ID3\x03\x00\x00\x00\x00\x00\x05", 10) + "abcde";
    struct Case {
        const char* what;
        std::string bytes;
        int frames;
    };
    // The tag at the end is 3 + 125 = 128 bytes, the fixed size of an ID3v1 tag.
    const Case cases[] = {
        {"plain", Mp3Frames(10), 10},
        {"after an ID3v2 tag", id3 + Mp3Frames(3), 3},
        {"before an ID3v1 tag", Mp3Frames(4) + "TAG" + std::string(125, ' '), 4},
    };
    for (const Case& c : cases) {
        std::string error;
        auto info = ReadMp3Info(c.bytes, &error);
        ASSERT_TRUE(info) << c.what << ": " << error;
        EXPECT_EQ(info->frames, c.frames) << c.what;
        EXPECT_EQ(info->sampleRate, 44100) << c.what;
        EXPECT_EQ(info->channels, 1) << c.what;
        EXPECT_NEAR(info->seconds, Mp3Seconds(c.frames), 1e-9) << c.what;
    }
}

TEST(Mp3Info, DamagedStreamsAreRefusedWithThePlace) {
    std::string wrongLayer = Mp3Frames(2);
    wrongLayer[417 + 1] = '\xFD';  // layer II in the second frame
    struct Case {
        const char* what;
        std::string bytes;
        const char* message;
    };
    // Frames are 417 bytes, so the second starts at 417 and data after two frames at 834. Cutting
    // three frames (1251 bytes) to 1000 leaves 166 bytes of the third.
    const Case cases[] = {
        {"empty", "", "no MP3 frames"},
        {"text", "RIFF not a stream", "no MP3 frame at byte 0"},
        {"cut short", Mp3Frames(3).substr(0, 1000), "cut short"},
        {"another layer", wrongLayer, "no MP3 frame at byte 417"},
        {"junk after the frames", Mp3Frames(2) + "xx", "no MP3 frame at byte 834"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ReadMp3Info(c.bytes, &error)) << c.what;
        // Only a part of the message is compared, so the wording around it may change.
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    }
}

TEST(Mp3Info, TheShippedClipsAreWholeStreams) {
    const std::string folder = std::string(STARFOLD_BUILD_DIR) + "/generated/sounds";
    if (!std::filesystem::is_directory(folder))
        GTEST_SKIP() << "no generated sounds in " << folder;
    int clips = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        auto bytes = engine::ReadFile(entry.path().string());
        ASSERT_TRUE(bytes) << entry.path();
        std::string error;
        auto info = ReadMp3Info(*bytes, &error);
        ASSERT_TRUE(info) << entry.path() << ": " << error;
        EXPECT_GT(info->seconds, 0.05) << entry.path();
        ++clips;
    }
    // Without this an empty folder would pass, as the loop would check nothing.
    EXPECT_GT(clips, 0);
}
