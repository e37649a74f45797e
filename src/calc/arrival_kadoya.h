#pragma once
// The flood arrival time by the Kadoya formula tp = C·A^0.22·re^-0.35 with re = f·r, solved by
// fixed-point iteration together with the rainfall intensity formula at ti = tp (r assumed 300 at
// first, then the intensity of the previous round, until the two differ by at most 0.05).
#include "platform/runtime/vb_types.h"

namespace calc {

// How an iteration ended.
enum class KadoyaEnd {
  Converged,    // ArrivalKadoyaRound is the converged round
  NothingToDo,  // CA or m is 0: no round was run
  Bracket,      // the bracket of the Nagano or Kinki formula is not positive
  Impossible,   // a non-positive effective intensity or tp, or a zero denominator ("計算不可能")
  NoConvergence // 50 rounds without convergence
};

// ArrivalKadoyaTimeDivisor, ArrivalKadoyaTimeUnitText from ArrivalKadoyaTiUnit (1 minutes,
// otherwise hours).
void SetKadoyaTimeUnit();

// The iteration over the inputs of the data model: CA, f, C (weighted in mode 1), A and the rounds
// 1 to 50 of the per-iteration arrays; ArrivalKadoyaRound and ArrivalKadoyaFailed. Only a converged
// iteration leaves a result: LastArrivalTime is then tp in minutes, otherwise 0 (ArrivalKadoyaRound
// 0), so that no earlier time is handed on beside these inputs. NothingToDo changes nothing else.
KadoyaEnd KadoyaIterate();

// No result: ArrivalKadoyaRound and LastArrivalTime 0 (inputs that cannot be computed).
void ClearKadoyaResult();

// The arrival time in minutes of the converged round, 0 when there is none.
vb::Single KadoyaArrivalMinutes();

}  // namespace calc
