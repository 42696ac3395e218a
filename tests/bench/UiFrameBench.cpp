// One UI frame on the CPU: advancing the toolkit (scrolling, the virtual list recycling rows
// and laying out the new ones' texts) and building the draw list, for a chat list of 5,000
// rows of mixed Latin and CJK text at 1080×1920, scrolled every frame.
// Counters: best_ms and worst_ms, the thread's CPU time of the fastest and slowest timed frame
// (after a warm-up that fills the glyph atlas), so a preemption on a busy machine does not
// count as UI work; worst_wall_ms is the slowest frame by the wall clock, preemption included;
// vertices per frame. Goal: best ≤ 1 ms, worst ≤ 3 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include <time.h>

#include "engine/ui/List.h"
#include "engine/ui/Package.h"
#include "engine/ui/Root.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine::ui;

std::map<std::string, std::string> ChatPackage() {
    return {
        {"package.json", R"({"name": "BenchPackage", "id": "bench001"})"},
        {"images.json", R"({"images": [{"id": "img1", "name": "bubble", "size": [48, 48], "shape": "roundrect",
            "radius": 16, "fill": "#1B2438", "line": [2, "#26314A"], "scale9": [18, 18, 18, 18]}]})"},
        {"components/ChatRow.json", R"({"id": "row1", "name": "ChatRow", "size": [1016, 120], "children": [
            {"type": "graph", "name": "avatar", "xy": [0, 8], "size": [72, 72], "shape": "ellipse", "color": "#4FD1FF"},
            {"type": "image", "name": "bubble", "src": "bubble", "xy": [88, 0], "size": [928, 120], "relations": "size"},
            {"type": "text", "name": "txt_Name", "xy": [112, 12], "size": [600, 36], "fontSize": 26,
             "color": "#9AA7C0", "singleLine": true, "ellipsis": true},
            {"type": "text", "name": "txt_Content", "xy": [112, 52], "size": [880, 60], "fontSize": 34,
             "autoSize": "height"}]})"},
        {"components/Chat.json", R"({"id": "chat", "name": "Chat", "size": [1080, 1920], "children": [
            {"type": "graph", "name": "bg", "size": [1080, 1920], "color": "#0A0F1C"},
            {"type": "list", "name": "list_Dialogbox", "xy": [32, 32], "size": [1016, 1856], "lineGap": 24,
             "item": "ui://bench001row1"}]})"},
    };
}

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

constexpr const char* kNames[] = {"Captain Ilse", "领航员 陈", "機関士 ハル", "Signal"};
constexpr const char* kLines[] = {
    "Signal received from the outer ring. Decoding now; it repeats every ninety seconds.",
    "来自外环的信号已经收到，正在解码。它每九十秒重复一次，像是在呼唤我们。",
    "遠い星からの便り：私たちはまだここにいる。[color=#FFC24B]応答せよ[/color]。",
    "[color=#25dafd,#3ab6fa]Power +2,048[/color] · 能量增长 · the seams glow brighter.",
    "우리는 어둠 속에서 메시지를 읽는다. The ark turns slowly.",
    "Short reply.",
};

void BM_ChatListFrame(benchmark::State& state) {
    std::string error;
    auto package = Package::Load(ChatPackage(), &error);
    if (!package) {
        std::fprintf(stderr, "UiFrameBench: %s\n", error.c_str());
        state.SkipWithError("package");
        return;
    }
    AddPackage(package);
    {
        Root root;
        root.SetViewport(1080, 1920);
        Component& chat = root.AddChild(package->CreateObject("Chat"));
        auto* list = chat.Get<List>("list_Dialogbox");
        list->SetVirtual();
        list->SetItemRenderer([](int index, Component& item) {
            item.SetData(index);
            const size_t i = static_cast<size_t>(index);
            item.Get<TextField>("txt_Name")->SetText(kNames[i % std::size(kNames)]);
            auto* text = item.Get<TextField>("txt_Content");
            text->SetText(kLines[(i * 7 + i / 3) % std::size(kLines)]);
            item.SetSize(item.width(), text->y() + text->height() + 16);
        });
        list->SetNumItems(5000);
        ScrollPane& pane = *list->scrollPane();
        const float dt = 1.0f / 45;
        float speed = 900;  // units per second: a brisk drag
        auto frame = [&] {
            float next = pane.posY() + speed * dt;
            if (next >= pane.contentHeight() - pane.viewHeight() || next <= 0)
                speed = -speed;
            pane.SetPosY(next);
            root.Advance(dt);
            const DrawList& drawn = root.BuildDrawList();
            benchmark::DoNotOptimize(drawn.vertices.data());
            return drawn.vertices.size();
        };
        for (int i = 0; i < 90; ++i) frame();  // warm-up: glyphs of every kind of row
        double best = 1e9, worst = 0, worstWall = 0, vertices = 0;
        int64_t frames = 0;
        for (auto _ : state) {
            const auto t0 = std::chrono::steady_clock::now();
            const double c0 = ThreadCpuMs();
            vertices += static_cast<double>(frame());
            const double ms = ThreadCpuMs() - c0;
            const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            best = std::min(best, ms);
            worst = std::max(worst, ms);
            worstWall = std::max(worstWall, wall);
            ++frames;
        }
        state.counters["best_ms"] = best;
        state.counters["worst_ms"] = worst;
        state.counters["worst_wall_ms"] = worstWall;
        state.counters["vertices"] = frames ? vertices / static_cast<double>(frames) : 0;
        state.counters["items_created"] = list->CreatedCount();
        std::fprintf(stderr,
                     "UiFrameBench: %lld frames, CPU best %.3f ms, worst %.3f ms (wall worst %.3f ms), %d items created\n",
                     static_cast<long long>(frames), best, worst, worstWall, list->CreatedCount());
    }
    RemoveAllPackages();
}
BENCHMARK(BM_ChatListFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
