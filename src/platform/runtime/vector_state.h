#pragma once
// The vector unit's state between drawing and arithmetic. The display library's raster fills use
// the upper halves of the AVX registers and leave them in use; until something clears them, every
// SSE instruction after that (all of the calculations' arithmetic) waits on them and a routing
// runs at about two thirds of its speed. Code that starts long arithmetic after drawing, or draws
// in the middle of it, clears them.
namespace vb {

// Clears the upper halves of the AVX registers (nothing on a processor without AVX).
void ClearUpperVectorHalves();

}  // namespace vb
