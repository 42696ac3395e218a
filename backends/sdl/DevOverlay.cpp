/*
 * Keeps recent frame times and draws them, with game values and a speed selector, in an ImGui
 * window over the OpenGL frame. The constructor creates the context and then the SDL and OpenGL
 * backends, and the destructor undoes this in reverse. Draw stores the new time and has BuildFrame
 * lay the window out; a radio button there sets the step count that StepsPerFrame reports.
 */
#include "backends/sdl/DevOverlay.h"

#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <algorithm>
#include <numeric>

#include "game/DataManager.h"
#include "state/PlayerData.h"

namespace sdlbackend {

namespace {

// Game frames per drawn frame on offer; a longer label than "16x" must still fit the eight-byte
// buffer in BuildFrame.
constexpr int kSpeeds[] = {1, 2, 4, 8, 16};

bool IsMouse(const SDL_Event& e) {
    return e.type == SDL_MOUSEMOTION || e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP ||
           e.type == SDL_MOUSEWHEEL;
}

bool IsKeyboard(const SDL_Event& e) {
    return e.type == SDL_KEYDOWN || e.type == SDL_KEYUP || e.type == SDL_TEXTINPUT;
}

}  // namespace

DevOverlay::DevOverlay(SDL_Window* window, void* glContext) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing written beside the game
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window, glContext);
    ImGui_ImplOpenGL3_Init("#version 330 core");
}

DevOverlay::~DevOverlay() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool DevOverlay::ProcessEvent(const SDL_Event& event) {
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    // ImGui has been given the event either way; the result only tells whether it claims that
    // device. Events of other kinds, such as quit or focus, return false and so still reach the
    // game.
    return (IsMouse(event) && io.WantCaptureMouse) || (IsKeyboard(event) && io.WantCaptureKeyboard);
}

void DevOverlay::Draw(double frameSeconds, bool fastMode) {
    // next_ counts samples without wrapping and the modulo picks the slot, so with 120 slots index
    // 125 overwrites slot 5.
    frameMs_[next_++ % frameMs_.size()] = static_cast<float>(frameSeconds * 1000.0);
    // Until the ring is full, only written slots count: after 3 frames the sum is divided by 3,
    // not 120.
    const size_t filled = std::min(next_, frameMs_.size());
    const float average = std::accumulate(frameMs_.begin(), frameMs_.begin() + std::ptrdiff_t(filled), 0.0f) /
                          static_cast<float>(std::max<size_t>(1, filled));

    // A window that sizes itself is measured in its first frame and shown from the second:
    // the first frame ever is laid out twice, so the overlay shows as soon as it is opened.
    for (int pass = primed_ ? 1 : 0; pass < 2; ++pass) {
        BuildFrame(average, filled, fastMode);
        ImGui::Render();
    }
    primed_ = true;
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void DevOverlay::BuildFrame(float average, size_t filled, bool fastMode) {
    // The backends go first, because the SDL one sets the display size and time step that
    // ImGui::NewFrame reads.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    io.DeltaTime = std::max(io.DeltaTime, 1e-4f);  // two passes can fall in one clock tick
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.85f);
    if (ImGui::Begin("Developer (F3)", nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
        // Draw has already advanced next_, so the newest sample sits one behind it.
        ImGui::Text("frame %.2f ms (average of %zu: %.2f ms, %.0f fps)",
                    frameMs_[(next_ - 1) % frameMs_.size()], filled, average,
                    average > 0 ? 1000.0f / average : 0.0f);
        // Once the ring is full, the offset is the oldest slot, so the plot runs from oldest to
        // newest on a fixed scale of 0 to 40 ms.
        ImGui::PlotLines("##frames", frameMs_.data(), static_cast<int>(frameMs_.size()),
                         static_cast<int>(next_ % frameMs_.size()), nullptr, 0.0f, 40.0f, ImVec2(260, 40));
        // The game rows are left out while there is no manager or no current save to read.
        if (DataManager::Exists() && DataManager::Instance().CurData) {
            const DataManager& data = DataManager::Instance();
            const PlayerData& save = *data.CurData;
            ImGui::Separator();
            ImGui::Text("chat row  %d", save.CurChatIndex);
            ImGui::Text("power     %.0f", data.CurPower.Get());
            ImGui::Text("rate      %.1f /s", static_cast<double>(data.BuildRates));
            ImGui::Text("star      %d   round %d", data.CurStarIndex, save.CurRound);
            ImGui::Text("date      %d-%02d-%02d", data.CurYear, data.CurMonth, data.CurDay);
        }
        ImGui::Separator();
        if (fastMode) {
            ImGui::TextUnformatted("time speed: fast mode (as fast as it runs)");
        } else {
            ImGui::TextUnformatted("time speed");
            for (int speed : kSpeeds) {
                ImGui::SameLine();
                char label[8];
                std::snprintf(label, sizeof label, "%dx", speed);
                if (ImGui::RadioButton(label, steps_ == speed))
                    steps_ = speed;
            }
        }
    }
    // ImGui needs End after each Begin, even when Begin returned false for a collapsed window.
    ImGui::End();
}

}  // namespace sdlbackend
