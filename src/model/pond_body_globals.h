#pragma once
// Everything of the data model the pond body reads and writes.
#include "model/file_names.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_clearing.h"
#include "model/pond_grid.h"
