#pragma once
// A copy of everything reading a data file may change: the per-pond arrays (pond_arrays.def) and
// the globals of model_globals.def. A refused or failed reading puts it all back, so the data in
// memory stay exactly as they were.
#include <memory>

#include "model/pond_arrays.h"

namespace model {

struct ModelGlobalsSnapshot;

class ModelBackup {
 public:
  ModelBackup();  // takes the copy
  ~ModelBackup();
  ModelBackup(const ModelBackup&) = delete;
  ModelBackup& operator=(const ModelBackup&) = delete;
  void Restore() const;

 private:
  PondArraysBackup arrays_;
  std::unique_ptr<ModelGlobalsSnapshot> globals_;
};

// False when a per-pond array or a listed global holds an infinite or NaN number: a value that
// no file can carry (the files write it as "1.#INF" and read it back as 1).
bool ModelValuesAreFinite();

}  // namespace model
