// One headless frame of an idle screen of 300 elements: input, per-frame steps,
// timers, routines, tweens and the layout pass, with nothing moving.
#include <benchmark/benchmark.h>

#include "backends/headless/headless_host.h"

namespace {

// Ten panels of thirty elements, some in a grid, some in a row, as a screen
// with a level map or a calendar would hold.
void BuildIdleScreen(tp::Element& canvas) {
    for (int panel = 0; panel < 10; ++panel) {
        tp::Element& group = canvas.AddChild("Panel" + std::to_string(panel));
        group.group.emplace();
        if (panel % 2 == 0) {
            group.grid.emplace();
            group.grid->cellSize = {60, 60};
            group.grid->columns = 6;
        } else {
            group.horizontal.emplace();
            group.horizontal->spacing = 8;
        }
        for (int i = 0; i < 29; ++i) {
            tp::Element& item = group.AddChild("Item" + std::to_string(i));
            item.sizeDelta = {50, 50};
            if (i % 3 == 0) {
                item.text.emplace();
                item.text->text = std::to_string(i);
            } else {
                item.image.emplace();
            }
            if (i % 5 == 0) item.button.emplace();
        }
    }
}

void IdleFrameOf300Elements(benchmark::State& state) {
    tp::HeadlessHost host(tp::HeadlessOptions{});
    BuildIdleScreen(host.Canvas());
    host.Frame();
    for (auto _ : state) host.Frame();
}
BENCHMARK(IdleFrameOf300Elements);

}  // namespace

BENCHMARK_MAIN();
