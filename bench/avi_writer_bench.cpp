// The video writer on an export's worth of frames: 500 bitmaps of the normal simulation window
// (680 x 550 at 24 bits, 1.1 MB each) written uncompressed into one video. Target: under 8 s, the
// writer's share of the export's 10 s budget.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/runtime/avi_writer.h"
#include "tests/platform/runtime/bitmap_file.h"
#include "tests/platform/runtime/scratch_folder.h"

namespace {

void BM_WriteFiveHundredWindowFrames(benchmark::State& state) {
  vb::InitAviWriter();
  ScratchFolder dir;
  const std::string frame = dir.Put("Anime/" + bmptest::FrameName(1), bmptest::Bitmap(680, 550, 24, 7));
  const std::vector<vb::String> files(500, frame);
  for (auto _ : state) {
    vb::AviStreamInfo info = vb::GetDefaultAviStreamInfo();
    info.rate = 10;
    if (!vb::WriteAviFromBitmapList(0, files, dir / "Movie.avi", info, false, false))
      state.SkipWithError("not written");
  }
  state.SetBytesProcessed(state.iterations() * int64_t{500} * 680 * 550 * 3);
}
BENCHMARK(BM_WriteFiveHundredWindowFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
