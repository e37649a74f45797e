#pragma once
// What the non-uniform flow window's file commands decide without a dialog: the name the open
// dialog proposes, the name a save writes and whether it replaces another file, and the clearing
// of the reach's geometry.
#include "platform/runtime/vb_types.h"

namespace calc {

// Folder and file name of "Futo.dir"; an empty folder is DataFolder's "Tarvo1Data", an empty
// name "Dumy".
vb::String NonUniformOpenProposal();

// The dialog's name trimmed and given the extension "fut", in the form the writer saves it.
vb::String NonUniformSaveTarget(const vb::String& dialogName);
// The dialog asked about the name the user confirmed; a written name that differs from it and
// exists is another file, which needs its own question.
bool NonUniformSaveReplacesAnotherFile(const vb::String& dialogName);

// Distances, bed heights, roughness and every dimension of sections 1..n to 0; names,
// discharges and conditions stay.
void ClearNonUniformGeometry();

}  // namespace calc
