/*
 * Plays the headless game against a local identity server, and then against an address taken from
 * ClosedPort, and checks what it asks, logs and stores. RunGame runs one whole game and can supply
 * the consent answers through the environment; the evidence is then read from the server's
 * counters and the files in the data folder. Both tests start the game twice on one data folder,
 * because the second start depends on what the preferences hold by then.
 */
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/unit/engine/TempDir.h"
#include "tests/unit/services/AntiServer.h"

namespace {

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The headless game for 600 simulated seconds; the scripted player answers the consent screens.
int RunGame(const std::string& data, const std::string& services, bool answers) {
    std::string command;
    if (answers)
        command += "STARFOLD_CONSENT_NAME='张三' STARFOLD_CONSENT_ID='11010519491231002X' ";
    // The error file lies beside the data folder, not in it: the shell opens it before the game
    // has made the folder, and it stays out of the scan for identity data.
    command += "'" STARFOLD_BIN "' --headless --fast --seconds 600 --data-dir '" + data + "' --services '" +
               services + "' </dev/null >/dev/null 2>'" + data + ".err'";
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

int CountLines(const std::string& text, const std::string& part) {
    int n = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) n += line.find(part) != std::string::npos ? 1 : 0;
    return n;
}

TEST(OnlineRun, TheHeadlessGameVerifiesWithALocalServerAndWritesNoIdentity) {
    TempDir dir;
    const std::string data = dir / "data";
    AntiServer server;
    ASSERT_EQ(RunGame(data, server.Url(), true), 0) << Slurp(data + ".err");
    EXPECT_EQ(server.keyRequests, 1);
    EXPECT_EQ(server.verifyRequests, 1);
    EXPECT_EQ(server.idCard, "11010519491231002X") << "the server opened the request";
    const std::string prefs = Slurp(data + "/prefs.txt");
    EXPECT_NE(prefs.find("doAntiAddiction\t1"), std::string::npos) << prefs;
    // The birthday is digits 7 to 14 of the number: 110105 19491231 002X gives 19491231. This part
    // may be stored, the full number may not.
    EXPECT_NE(prefs.find("birthday\t19491231"), std::string::npos) << prefs;
    const std::string log = Slurp(data + "/starfold.log");
    EXPECT_NE(log.find("consent: the player may play"), std::string::npos) << log;
    EXPECT_FALSE(Slurp(data + "/analytics.jsonl").empty());
    // Goes through the whole folder, so the log, the preferences and the events are all covered.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
        const std::string text = Slurp(entry.path());
        EXPECT_EQ(text.find("11010519491231002X"), std::string::npos) << entry.path();
        EXPECT_EQ(text.find("张三"), std::string::npos) << entry.path();
    }

    // The next start is a verified device: the server's clock, no new verification.
    ASSERT_EQ(RunGame(data, server.Url(), false), 0) << Slurp(data + ".err");
    // The server object outlives both runs and its counters add up, so 1 means that the second
    // start sent no verification.
    EXPECT_EQ(server.verifyRequests, 1);
    EXPECT_EQ(server.timeRequests, 1);
}

TEST(OnlineRun, WithoutAServerTheGamePlaysOnAndLogsOneLinePerService) {
    TempDir dir;
    const std::string data = dir / "data";
    const std::string nowhere = "http://127.0.0.1:" + std::to_string(ClosedPort());
    ASSERT_EQ(RunGame(data, nowhere, true), 0) << Slurp(data + ".err");
    std::string log = Slurp(data + "/starfold.log");
    // Exactly one line in 600 simulated seconds: a failed request must not fill the log.
    EXPECT_EQ(CountLines(log, "anti-addiction: the public key request"), 1) << log;
    EXPECT_FALSE(Slurp(data + "/analytics.jsonl").empty());

    // A device verified earlier plays on by the local clock.
    std::ofstream(data + "/prefs.txt", std::ios::app) << "i\tdoAntiAddiction\t1\ns\tbirthday\t19491231\n";
    ASSERT_EQ(RunGame(data, nowhere, false), 0) << Slurp(data + ".err");
    log = Slurp(data + "/starfold.log");
    // The text says that fetching the network time timed out and the local time is used.
    EXPECT_EQ(CountLines(log, "获取网络时间超时，使用本地时间"), 1) << log;
    EXPECT_NE(log.find("consent: the player may play"), std::string::npos);
}

}  // namespace
