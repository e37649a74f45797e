// The flat grid at the size of the longest result tables: 10,000 rows of 8 columns set cell by
// cell, read back, scrolled to the end and painted; and 10,000 rows added one by one with every
// hundredth row's height set. Target: under 0.5 s each (a widget item per cell, or a layout
// rebuilt at every change, takes many times longer).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <memory>
#include <string>

#include "offscreen_application.h"
#include "platform/forms/form.h"
#include "platform/grid/flex_grid.h"

namespace {

class GridHost : public vb::Form {
 public:
  GridHost() : vb::Form("GridHost") {
    SetClientSize(12000, 8000);
    Grid.Move(120, 120, 9000, 4000);
  }
  vb::FlexGrid Grid{*this, "Grid"};
};

// Every iteration fills a grid freshly shown on its form; showing and closing it are not timed.
template <class Fill>
void TimeOnFreshGrid(benchmark::State& state, Fill fill) {
  benchapp::OffscreenApplication();
  for (auto _ : state) {
    state.PauseTiming();
    auto host = std::make_unique<GridHost>();
    host->Show();
    state.ResumeTiming();
    fill(host->Grid);
    state.PauseTiming();
    host.reset();
    state.ResumeTiming();
  }
}

void BM_TenThousandRowsSetReadAndPainted(benchmark::State& state) {
  TimeOnFreshGrid(state, [](vb::FlexGrid& g) {
    g.SetCols(8);
    g.SetRows(10001);
    for (vb::Long r = 1; r <= 10000; ++r)
      for (vb::Long c = 0; c < 8; ++c) g.SetTextMatrix(r, c, std::to_string(r * 10 + c));
    long long sum = 0;
    for (vb::Long r = 1; r <= 10000; ++r) sum += std::stoll(g.TextMatrix(r, 7));
    benchmark::DoNotOptimize(sum);
    g.SetRow(10000);
    g.ShowCell(10000, 7);
    QImage img(g.Widget()->size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    g.Paint(p);
  });
}
BENCHMARK(BM_TenThousandRowsSetReadAndPainted)->Unit(benchmark::kMillisecond);

void BM_TenThousandRowsAddedOneByOne(benchmark::State& state) {
  TimeOnFreshGrid(state, [](vb::FlexGrid& g) {
    g.SetRows(1);
    g.SetCols(6);
    for (int i = 1; i <= 10000; ++i) g.AddItem(std::to_string(i) + "\ta\tb\tc");
    for (vb::Long r = 1; r <= 10000; r += 100) g.SetRowHeight(r, 300);
  });
}
BENCHMARK(BM_TenThousandRowsAddedOneByOne)->Unit(benchmark::kMillisecond);

}  // namespace
