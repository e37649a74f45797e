#pragma once
// The replay of a finished routing run as the animation window draws it: the series of every
// pond copied from the results, the ranges and drawable flags of the ponds, the schematic's scale
// and pond rectangles, and the tests of the collecting channel between neighbouring cells. No Qt.
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace engine {

struct AnimationReplay {
  vb::Long firstStep = 0;
  vb::Long lastStep = 0;
  vb::Long marginSteps = 0;
  vb::Long stepBound = 0;
  vb::Long outletBound = 0;
  vb::Long outputInterval = 1;  // steps between two frames of an export
  vb::Long pondsWithData = 0;
  vb::Long pondsWithoutResults = 0;  // ponds with a data file whose result work file could not be read
  vb::Long bitmapsPerPass = 0;
  vb::Array<vb::Double, 3> pondLevel;         // (stage, column, step)
  vb::Array<vb::Double, 3> inflowTankLevel;   // (stage, column, step)
  vb::Array<vb::Double, 3> pondVolume;        // (stage, column, step)
  vb::Array<vb::Double, 4> outflowItems;      // (stage, column, item, step)
  vb::Array<vb::Long, 2> lastPitchStep;       // (stage, column)
  vb::Array<vb::Long, 2> hasInfiltration;     // (stage, column)
  vb::Array<vb::Long, 2> hasDischarge;        // (stage, column)
  vb::Array<vb::Long, 2> topRow;              // (1 To 10, 1 To 10)
  vb::Array<vb::Double, 3> levelRange;        // (1 To 10, 1 To 10, 1 bottom / 2 top)
  vb::Array<vb::Double, 3> volumeRange;       // (1 To 10, 1 To 10, 1 / 2)
  vb::Array<vb::Single, 2> pondDepth;         // (1 To 10, 1 To 10)
  vb::Double maxDepth = 0;
  vb::Long meanArea = 0;
  vb::Long maxMeanArea = 0;
  vb::Array<vb::Long, 2> pondDrawable;        // 1 drawn as a pond, 2 no top row, 0 no routing structure
  vb::Array<vb::Long, 1> stageFirstPond;      // (1 To 10)
  vb::Array<vb::Long, 1> stageLastPond;
  vb::Array<vb::Long, 2> pondInSpan;          // 1 between the stage's first and last drawable pond, else 2
  vb::Long rainStage = 1, rainColumn = 1;
  vb::Integer rainStepCount = 0;
  vb::Double maxRain = 0;

  AnimationReplay();
};

struct AnimationCanvas {
  vb::Double unit = 0;
  vb::Double pondGap = 0;
  vb::Double stagePitch = 0;
  vb::Long fontSize = 0;
  vb::Array<vb::Double, 2> pondCentreX, pondTopY, pondDepth, pondWidth;  // (stage, column)
  vb::Double arrowX1 = 0, arrowX2 = 0;
};

// Stages of the network and ponds of a stage, within the replay's fixed 10 x 10.
vb::Long AnimationStages();
vb::Long AnimationStagePonds(vb::Long stage);

// Steps of the margin added behind the routing end, from the current pond's arrival time and
// rainfall block.
vb::Long AnimationMarginSteps(vb::Single timeStep, vb::Single arrivalMinutes, vb::Single rainBlockMinutes);
// Steps between two exported frames: the print pitch in steps, at least 1.
vb::Long AnimationOutputInterval(vb::Single timeStep, vb::Single printPitch);
// Frames of one pass: the steps a pass draws (its closing return to the first not counted),
// times the ponds.
vb::Long AnimationFramesPerPass(vb::Long firstStep, vb::Long lastStep, vb::Long interval, vb::Long ponds);

// Copies the results of every pond with a data file into the replay and computes the ranges,
// the drawable flags and the rainfall scale. Reads each pond's result work file; the calculation
// context, group kinds and data file name it sets for the reader are put back afterwards.
// False (replay still filled as far as it could be) when the network has no pond with a data file;
// replay.pondsWithoutResults counts the ponds whose work file is missing or does not match.
bool LoadAnimationReplay(AnimationReplay& replay);

// The schematic's size values and each pond's rectangle for a window state (0 normal,
// 1 minimized, 2 maximized) and a picture of width x height twips.
void ChooseAnimationCanvasScale(const AnimationReplay& replay, AnimationCanvas& canvas, int windowState,
                                vb::Double width, vb::Double height);
// Dimensions the canvas's pond arrays to the network (cleared).
void DimensionAnimationCanvas(AnimationCanvas& canvas);

// Does a pond further right (left) of the stage's pond discharge at the step?
bool PondFurtherRightDischarges(const AnimationReplay& replay, vb::Long stage, vb::Long pond, vb::Long step);
bool PondFurtherLeftDischarges(const AnimationReplay& replay, vb::Long stage, vb::Long pond, vb::Long step);
// Does the drawable pond take part in the channel towards a cell on its right (left)?
bool PondJoinsChannelToRight(const AnimationReplay& replay, vb::Long stage, vb::Long pond);
bool PondJoinsChannelToLeft(const AnimationReplay& replay, vb::Long stage, vb::Long pond);
// Extent of the rightward arrow (from the pond's centre x) and of the leftward arrow (from the
// left side of its pipe band) into canvas.arrowX1 / arrowX2.
void RightwardArrowExtent(AnimationCanvas& canvas, vb::Long stage, vb::Long pond);
void LeftwardArrowExtent(AnimationCanvas& canvas, vb::Long stage, vb::Long pond);

}  // namespace engine
