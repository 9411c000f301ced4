#pragma once

#include "ocr/OcrTypes.h"

#include <opencv2/core.hpp>

#include <string>
#include <vector>

// The text detector leaves out marks that are no more than a low stroke where they stand at the
// end of a line's box: the underscores of "__pid_t", the dashes of "--all", a "_" after a name.
// Each level box is widened over the ink that continues its line on either side, up to a gap
// narrower than a space or the next box. image: the picture the boxes were found in (8-bit, 1
// or 3 channels).
void widenOverLineInk(const cv::Mat &image, std::vector<TextBox> &boxes);

// The detector's box of a line without descenders can end on the row above its underscores
// ("# ifndef __USE_FILE_OFFSET64" in a terminal: the underscores lie a pixel under the box and
// are read as spaces). A level box whose foot is blank and that has a thin level stroke on the
// rows just under it is lowered over the stroke, with a blank row under it. image: as above.
void lowerFeetOverUnderscores(const cv::Mat &image, std::vector<TextBox> &boxes);

// The detector parts a line where a run of low strokes makes a word look split ("types/__" and
// "_fpos_t.h>", "__need" and "___va_list"): its two boxes touch, and the cut between them goes
// through ink. Such level boxes on one row are joined into one box over both. image: the
// picture the boxes were found in (8-bit, 1, 3 or 4 channels).
void joinBoxesCutThroughInk(const cv::Mat &image, std::vector<TextBox> &boxes);

// A box of one level line: four corners, at least 8 pixels high, its top and foot leaning no
// more than a few pixels (the detector tilts a short box of a level line where its ends are
// ragged). r: the box's bounding rectangle.
bool isLevelBox(const TextBox &box, const cv::Rect &r);

// The grey picture of an 8-bit image of 1, 3 (BGR) or 4 (BGRA) channels; empty for any other.
cv::Mat greyPicture(const cv::Mat &image);

// The ink of a grey picture (8-bit, 1 channel): 255 where the smaller of the two classes Otsu's
// threshold parts lies, dark or light text alike.
cv::Mat inkMask(const cv::Mat &grey);

// A run of rows [first, end) of an ink mask each holding more than a given number of inked
// pixels, and the inked pixels it holds.
struct InkRowRun
{
    int first, end;
    int total;
};

// The runs of rows of ink (8-bit, 1 channel) with more than blankAtMost inked pixels each, top
// to bottom.
std::vector<InkRowRun> inkedRowRuns(const cv::Mat &ink, int blankAtMost);

// The ink of a line crop (255 where the smaller of the two classes Otsu's threshold parts lies:
// dark or light text) and the line's own band of rows [bandTop, bandEnd): the run of rows with
// ink that holds the most of it (a neighbour line's edge, cut into the crop, is a run of its
// own). False when the image is no such picture or holds no ink.
bool lineInkBand(const cv::Mat &image, cv::Mat &ink, int &bandTop, int &bandEnd);

// Characters [from, to) of a line replaced by count marks of one key (to == from: inserted
// before from).
struct MarkEdit
{
    size_t from, to;
    size_t count;
};

// Applies edits, in order and apart, to a decoded line (its keys, scores, steps and text).
// Inserted marks take score and the step of the character after them; replacing ones keep
// the score of the first they replace and spread over their steps.
void applyMarkEdits(TextLine &line, const std::vector<std::string> &keys, size_t key, float score,
                    const std::vector<MarkEdit> &edits);

// Underscores drawn as one stroke below a line's letters ("__pid_t", "need___va_list") are
// read as fewer than they are, or not at all: the recogniser sees one low line. Where the line
// crop shows such a stroke with no letter above it, the line gets as many underscores there as
// the stroke is character cells long (the cell measured on the line's own letters). keys: the
// recogniser's dictionary; image: the line crop it read.
void recountUnderscores(TextLine &line, const std::vector<std::string> &keys, const cv::Mat &image);

// Dashes that follow each other ("--all", "a--b") are read as one, or with a space between
// them: the recogniser sees one mark where two short strokes stand close together. Where the
// line crop shows such strokes (thin, at the letters' middle, nothing above or below them) under
// the dashes read, the dashes and the spaces read between them become one dash per stroke; a
// stroke several cells long (dashes drawn joined) counts its cells. Strokes a space apart stay
// apart. keys: the recogniser's dictionary; image: the line crop it read.
void recountDashes(TextLine &line, const std::vector<std::string> &keys, const cv::Mat &image);
