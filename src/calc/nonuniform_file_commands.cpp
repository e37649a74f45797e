// Name handling of the non-uniform flow file commands.
#include "calc/nonuniform_file_commands.h"

#include "engine/nonuniform_flow_file.h"
#include "model/file_names.h"
#include "model/model_state.h"
#include "platform/runtime/folders.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/vb.h"

namespace calc {

using namespace engine;

vb::String NonUniformOpenProposal() {
  vb::String folder, name;
  if (!model::ReadLastFolderRecord(model::kLastFolderNonUniform, folder, name)) folder.clear(), name.clear();
  if (folder.empty()) folder = vb::SystemPath(model::DataFolder, "\\Tarvo1Data\\");
  if (name.empty()) name = "Dumy";
  return folder + name;
}

vb::String NonUniformSaveTarget(const vb::String& dialogName) {
  vb::String name = vb::Trim(dialogName);
  model::ForceFileExtension(name, "fut");
  return NonUniformWrittenPath(name);
}

bool NonUniformSaveReplacesAnotherFile(const vb::String& dialogName) {
  const vb::String target = NonUniformSaveTarget(dialogName);
  return target != vb::Trim(dialogName) && vb::FileExists(target);
}

void ClearNonUniformGeometry() {
  const long n = vb::array_detail::ToIndex(NonUniformSectionCount);
  for (long i = 1; i <= n && i <= NonUniformDistance.UBound(1); ++i) {
    for (auto* a : {&NonUniformDistance, &NonUniformBedHeight, &NonUniformRoughness, &NonUniformWidthB,
                    &NonUniformHeightHL, &NonUniformHeightHR, &NonUniformTopHUL, &NonUniformTopHUR,
                    &NonUniformWidthBL, &NonUniformWidthBR, &NonUniformSlopeDL, &NonUniformSlopeDR,
                    &NonUniformSlopeUL, &NonUniformSlopeUR})
      (*a)(i) = 0;
  }
}

}  // namespace calc
