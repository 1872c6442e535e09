// One frame of the play screen in the middle of the deal animation, drawn by
// SDL's software renderer at 1080 × 1920: the table's background, about sixty
// cards (some flying turned and growing, some half-way through a flip), the
// buttons and labels. Reports the median, 90th and 99th percentiles of a frame:
// of a still frame, of the animation (the flying cards move at every frame),
// and of each part of the frame alone.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "backends/sdl/sdl_handles.h"
#include "backends/sdl/tree_renderer.h"
#include "platform/scene/sprite_catalogue.h"
#include "platform/ui/canvas.h"
#include "platform/ui/element.h"

namespace {

constexpr tp::ScreenSize kScreen{1080, 1920};
const std::string kAssets = TP_BENCH_ASSETS_DIR;

// Parts of the frame, to see what each costs.
enum Part : int {
    kBackground = 1,
    kUprightCards = 2,
    kTurnedCards = 4,
    kControls = 8,
    kEverything = 15,
    kMoving = 16,  // the flying and flipping cards move at every frame
};

tp::Element& AddSprite(tp::Element& parent, const std::string& sprite, tp::Vec2 position,
                       tp::Vec2 size) {
    tp::Element& e = parent.AddChild(sprite);
    e.anchoredPosition = position;
    e.sizeDelta = size;
    e.image.emplace().sprite = sprite;
    return e;
}

void AddLabel(tp::Element& parent, const std::string& text, tp::Vec2 position) {
    tp::Element& e = parent.AddChild("Label");
    e.anchoredPosition = position;
    e.sizeDelta = {200, 50};
    tp::Text& t = e.text.emplace();
    t.text = text;
    t.fontSize = 34;
    t.color = {1, 1, 1, 1};
    t.bold = true;
    t.outline = true;
}

struct Flight {
    tp::Element* card;
    tp::Vec2 from;
    tp::Vec2 to;
    float turns;
};

// The deal half done: the peaks' lower rows still in the stock, a third of the
// cards on their way turning and growing, two being turned face up. Returns
// the cards that move.
std::vector<Flight> BuildDealFrame(tp::Element& canvas, int parts) {
    std::vector<Flight> flights;
    if (parts & kBackground) AddSprite(canvas, "bg/3", {0, 0}, {1280, 1280});
    tp::Element& table = canvas.AddChild("Table");
    table.sizeDelta = {800, 1280};
    const tp::Vec2 card{80, 112};
    const tp::Vec2 stock{-200, -420};
    if (parts & kUprightCards)
        for (int i = 0; i < 24; ++i)  // the stock, a small offset per card
            AddSprite(table, "back/3", stock + tp::Vec2{i * 0.5f, i * 0.5f}, card);
    for (int i = 0; i < 28; ++i) {
        const int row = i < 3 ? 0 : i < 9 ? 1 : i < 18 ? 2 : 3;
        const tp::Vec2 place{-340 + static_cast<float>(i % 10) * 76,
                             380 - static_cast<float>(row) * 60};
        const bool flying = i % 3 == 1;
        if (!(parts & (flying ? kTurnedCards : kUprightCards))) continue;
        const bool faceUp = row == 3;
        tp::Element& e =
            AddSprite(table, faceUp ? "face/0/" + std::to_string(i) : "back/3", place, card);
        if (flying) {
            flights.push_back({&e, stock, place, 0.5f + static_cast<float>(i % 3) * 0.25f});
        } else if (i == 20 || i == 24) {
            flights.push_back({&e, place, place, 0});
        }
    }
    if (parts & kUprightCards) AddSprite(table, "face/0/40", {120, -420}, card);  // the waste
    if (parts & kControls) {
        tp::Element& bar = canvas.AddChild("TopBar");
        bar.anchoredPosition = {0, 580};
        bar.sizeDelta = {800, 120};
        bar.image.emplace().color = {0, 0, 0, 0.35f};
        AddLabel(bar, "Score 1250", {-250, 0});
        AddLabel(bar, "02:17", {0, 0});
        AddLabel(bar, "Level 12", {250, 0});
        tp::Element& buttons = canvas.AddChild("Buttons");
        buttons.anchoredPosition = {0, -560};
        const char* icons[] = {"ui/icon/undo", "ui/icon/hint", "ui/icon/new_deal", "ui/icon/home"};
        for (int i = 0; i < 4; ++i)
            AddSprite(buttons, icons[i], {-270 + static_cast<float>(i) * 180, 0}, {96, 96});
    }
    return flights;
}

// The cards `progress` (0 to 1, different for each) of the way: a flying card
// turns and grows from the stock to its place; a flipping one narrows and
// comes back mirrored.
void Animate(const std::vector<Flight>& flights, float time) {
    for (size_t i = 0; i < flights.size(); ++i) {
        const Flight& f = flights[i];
        const float progress = std::fmod(time + static_cast<float>(i) * 0.13f, 1.0f);
        if (f.turns > 0) {
            f.card->SetLocalPosition(tp::Lerp(f.from, f.to, progress));
            f.card->rotation = 360 * f.turns * progress;
            f.card->scale = {0.7f + 0.3f * progress, 0.7f + 0.3f * progress};
        } else {
            f.card->scale = {std::cos(3.14159265f * progress), 1};
        }
    }
}

void DealFrameAt1080x1920(benchmark::State& state) {
    const int parts = static_cast<int>(state.range(0));
    auto loaded = tp::SpriteCatalogue::LoadFile(kAssets + "/sprites.json");
    if (!loaded) {
        state.SkipWithError(("no art: " + loaded.Failure().message).c_str());
        return;
    }
    const tp::SpriteCatalogue sprites = loaded.Take();
    tp::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, kScreen.width, kScreen.height, 32,
                                                          SDL_PIXELFORMAT_RGB888));
    tp::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    tp::Element canvas("Canvas");
    const tp::CanvasMapping mapping(kScreen, tp::kPortraitReference);
    tp::FitRoot(canvas, mapping);
    const std::vector<Flight> flights = BuildDealFrame(canvas, parts);
    Animate(flights, 0.3f);
    {
        tp::TreeRenderer tree(renderer.get(), &sprites, kAssets);
        const auto frame = [&] {
            SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
            SDL_RenderClear(renderer.get());
            tree.Draw(canvas, mapping);
            SDL_RenderFlush(renderer.get());
        };
        frame();  // loads the atlases and rasterises the labels
        std::vector<double> milliseconds;
        float time = 0.3f;
        for (auto _ : state) {
            if (parts & kMoving) {
                time += 1.0f / 60;
                Animate(flights, time);
            }
            const auto start = std::chrono::steady_clock::now();
            frame();
            milliseconds.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
        }
        std::sort(milliseconds.begin(), milliseconds.end());
        const auto at = [&](double share) {
            return milliseconds[static_cast<size_t>(share *
                                                    static_cast<double>(milliseconds.size() - 1))];
        };
        state.counters["p50_ms"] = at(0.5);
        state.counters["p90_ms"] = at(0.9);
        state.counters["p99_ms"] = at(0.99);
    }
}
BENCHMARK(DealFrameAt1080x1920)
    ->ArgName("parts")
    ->Arg(kEverything | kMoving)
    ->Arg(kEverything)
    ->Arg(0)
    ->Arg(kBackground)
    ->Arg(kUprightCards)
    ->Arg(kTurnedCards)
    ->Arg(kTurnedCards | kMoving)
    ->Arg(kControls)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
