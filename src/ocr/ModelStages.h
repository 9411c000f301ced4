#pragma once

// The line recogniser is one long chain of layers, and a capture of three lines keeps one
// core idle for a whole line: two lines run at once, then the third alone. Cut in two
// stages, each line is two pieces of work of about half the size, and the pieces of three
// lines share two cores evenly (the second stage of one line runs beside the first stage of
// another). splitInTwo cuts a model, as the runtime saved it after optimising it, where
// exactly one value passes from the first part to the second and the estimated work is
// most evenly divided. Each part computes what its nodes computed in the whole model, so
// the second part's outputs are those of the whole model, bit for bit.

#include <string>

namespace modelstages {

struct Split
{
    std::string first, second; // the two models; both empty when the model is not cut
    std::string value;         // the one value the first part hands to the second
    double firstShare = 0.0;   // the first part's share of the estimated work
};

// model: the bytes of an ONNX model whose nodes are in the order they run. The estimated
// work counts the multiply-adds of convolutions and of products with constant weights, over
// the positions they run on (strides and pools reduce them). A model without a cut that gives
// each part at least a quarter of the work, one with subgraphs or graph fields this does not
// know, and anything malformed stay whole (an empty result). Never throws.
// The first part also records its share of the work (see recordedShare).
Split splitInTwo(const std::string &model);

// The share of the work a first part made by splitInTwo recorded in itself; 0 when the bytes
// are no such part.
double recordedShare(const std::string &firstPart);

} // namespace modelstages
