#pragma once
// The graph data export "グラフデータ出力": the current pond's level-volume graph and routing graph
// as CSV files for a spreadsheet. Each save button proposes a name made from the last file of the
// run (or the data file), asks for the file and hands the path to the graph CSV writer.
#include "platform/forms/vbforms.h"

namespace ui {

class ZPriGraphForm : public vb::Form {
 public:
  ZPriGraphForm();

  vb::Label Label22{*this, "Label22"};
  vb::Label Label2{*this, "Label2"};
  vb::Label Label3{*this, "Label3"};
  vb::CommandButton Command1{*this, "Command1"};
  vb::Label Label4{*this, "Label4"};
  vb::CommandButton Command2{*this, "Command2"};
  vb::CommandButton Command21{*this, "Command21"};
  vb::CommonDialog CommonDialog1{*this, "CommonDialog1"};

 protected:
  void Form_Load() override;

 private:
  // One export: kind 1 level-volume, 2 routing graph.
  void Export(vb::CommandButton& button, vb::String& lastPath, const char* ending, vb::Integer kind);
  bool released_ = false;  // the click came from the mouse: the focus goes to "戻る" after it
};

inline vb::FormRef<ZPriGraphForm> ZPriGraph;

// The proposed path for a graph file from the last one (or the data file): its folder, and its name
// as it is up to the first "." with the ending; a name already proposed with this ending (in any
// case) is proposed again. A path without a folder is all name; a name without "." is taken whole.
vb::String ProposedGraphCsvPath(const vb::String& basePath, const vb::String& ending);
// The routing file's ending: "_yokograph.csv" for a lateral-overflow facility of TARVO2, else
// "_kozuigraph.csv".
vb::String RoutingGraphCsvEnding();

}  // namespace ui
