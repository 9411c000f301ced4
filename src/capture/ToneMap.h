#pragma once

#include <QPixmap>

// Darkens an over-bright grab of an HDR screen by one exposure factor in linear light, chosen
// from the grab's luma statistics (95th percentile and mean). Returns the input itself when
// no correction applies, else a corrected copy with the input's device pixel ratio.
//   `source` names the caller in the diagnostic report ("RegionSelector", "ScreenshotTool");
//   `report` decides whether the report is written at all.
QPixmap fallbackToneMap(const QPixmap &input, const char *source, bool report);

// The exposure factor the statistics call for; >= 0.98 means "leave unchanged".
float fallbackToneMapScale(float p95f, float mean);
