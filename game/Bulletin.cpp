/*
 * Decodes bulletin JSON and merges it into the bulletins the DataManager holds. GetBulletinSuc and
 * TestData both decode the complete text into a package before handing it to Intake, so text that
 * fails with SaveFileError changes nothing. Intake keeps two lists in step, AllBulletinData with
 * the records and AllBulletinInfo with the entries derived from them, and then calls
 * OnInitBulletin. The readers skip unknown members and leave missing ones at their defaults.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Clock.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "game/DataManager.h"
#include "state/JsonReader.h"
#include "state/SaveFiles.h"

namespace {

Bonuses ReadBonus(savejson::Reader& r) {
    Bonuses b;
    r.BeginObject();
    std::string_view name;
    while (r.NextMember(name)) {
        if (name == "id")
            b.id = r.String();
        else if (name == "count")
            b.count = r.Int();
        else
            r.Skip();
    }
    return b;
}

uint64_t ReadSeconds(savejson::Reader& r) {
    const int64_t value = r.Long();
    // Checked before the cast, because -1 as uint64_t would become 18446744073709551615, a time no
    // clock reaches.
    if (value < 0)
        r.Fail("a time in Unix seconds cannot be negative");
    return static_cast<uint64_t>(value);
}

BulletinData ReadBulletin(savejson::Reader& r) {
    BulletinData b;
    r.BeginObject();
    std::string_view name;
    while (r.NextMember(name)) {
        if (name == "id") {
            b.id = r.Int();
        } else if (name == "title") {
            b.title = r.String();
        } else if (name == "content") {
            b.content = r.String();
        } else if (name == "bonuses") {
            // A null means no bonuses and must be caught before BeginArray.
            if (r.IsNull())
                continue;
            r.BeginArray();
            while (r.NextElement()) b.bonuses.push_back(ReadBonus(r));
        } else if (name == "start_time") {
            b.start_time = ReadSeconds(r);
        } else if (name == "end_time") {
            b.end_time = ReadSeconds(r);
        } else if (name == "is_ack") {
            b.is_ack = r.Bool();
        } else if (name == "is_forever") {
            b.is_forever = r.Bool();
        } else {
            r.Skip();
        }
    }
    return b;
}

}  // namespace

// {"package": [bulletin, ...]}; a null package holds no bulletin.
void DecodeRecord(std::string_view text, BulletinPackage& out) {
    savejson::Reader r(text);
    r.BeginObject();
    std::string_view name;
    while (r.NextMember(name)) {
        if (name != "package") {
            r.Skip();
            continue;
        }
        if (r.IsNull())
            continue;
        r.BeginArray();
        while (r.NextElement()) out.package.push_back(ReadBulletin(r));
    }
    r.End();
}

namespace {

void Intake(DataManager& dm, const BulletinPackage& received) {
    // Whole seconds, rounded down; with both bounds inclusive, an end_time of 200 still holds at
    // 200.9.
    const uint64_t now = static_cast<uint64_t>(std::floor(engine::Time().UtcSeconds()));
    for (const BulletinData& b : received.package) {
        const bool inWindow = now >= b.start_time && now <= b.end_time;
        // Looked up with BulletinData's own ==. Bulletins that are held but absent from the
        // package are left alone.
        const auto held = std::find(dm.AllBulletinData.begin(), dm.AllBulletinData.end(), b);
        if (held != dm.AllBulletinData.end()) {
            // Already held and current: the held copy stays and the received one is dropped.
            if (inWindow)
                continue;
            dm.AllBulletinData.erase(held);
            // Info entries are matched by ID. The erase above has invalidated held, but b belongs
            // to the received package and can still be read.
            std::erase_if(dm.AllBulletinInfo, [&](const BulletinInfo& info) { return info.ID == b.id; });
            continue;
        }
        // Only bulletins not held yet get here; is_forever lets one in regardless of its window.
        if (!b.is_forever && !inWindow)
            continue;
        dm.AllBulletinData.push_back(b);
        dm.AllBulletinInfo.push_back(BulletinInfo{b.id, b.title, b.content, b.start_time, b.end_time, false});
    }
    // Called once per package, also when nothing was added or removed.
    if (dm.OnInitBulletin)
        dm.OnInitBulletin();
}

}  // namespace

void DataManager::GetBulletinSuc(const std::string& mailsJson) {
    std::shared_ptr<BulletinPackage> received;
    try {
        // Wraps the bare list into the object form that DecodeRecord reads: [{"id":1}] becomes
        // {"package":[{"id":1}]}.
        received = SaveFiles::Decode<BulletinPackage>("{\"package\":" + mailsJson + "}", "bulletins");
    } catch (const SaveFileError& e) {
        engine::Log::Warning(std::string("bulletins ignored: ") + e.what());
        return;
    }
    Intake(*this, *received);
}

// A failed request leaves the bulletins held as they are.
void DataManager::GetBulletinFail(int code, const std::string& msg) {
    (void)code;
    (void)msg;
}

// No bulletin service is defined: nothing is requested, and bulletins arrive
// only through GetBulletinSuc or TestData.
void DataManager::GetBulletinData() {}

void DataManager::TestData() {
    const std::string path = engine::AppFolders().StreamingAssetsPath() + "/test.json";
    std::shared_ptr<BulletinPackage> received;
    try {
        received = ReadTest<BulletinPackage>(path);
    } catch (const SaveFileError& e) {
        engine::Log::Warning(std::string("test bulletins ignored: ") + e.what());
        return;
    }
    // A null result, unlike an exception, is passed over without a warning.
    if (received)
        Intake(*this, *received);
}
