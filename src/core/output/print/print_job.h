#pragma once

#include "core/output/print/printed_sheet.h"

#include <functional>

class QPageLayout;
class QPainter;
class QPagedPaintDevice;

namespace quimbel {

class Progress;

/// What a printer receives as one document.
struct PrintJob {
    QString title;
    Sheets sheets;
};

/// Copies are whole runs of the sheets. Each sheet is a job of its own, unless they are collated.
std::vector<PrintJob> planPrintJobs(const Sheets& sheets, int copies, bool collated);

/// Whether all have the format and the orientation of the first, as collating requires.
bool haveSameLayout(const Sheets& sheets);

/// Begins each page of the device in turn, after `setUpPage` if given, and has `paintPage` paint
/// it. Throws Error when the device refuses.
void paintPagedDevice(QPagedPaintDevice& device, int pageCount,
                      const std::function<void(QPainter&, int page)>& paintPage,
                      const std::function<void(int page)>& setUpPage = {});

/// Paints a page for each sheet, on a device whose origin is the corner of the paper. `setUpPage`
/// is called before each. Throws Error when the device refuses.
void paintPages(QPagedPaintDevice& device, const Sheets& sheets, const PrintStyle& style,
                Progress& progress, const std::function<void(const Sheet&)>& setUpPage);

/// The same, each sheet in its own style.
void paintPagesInStyles(QPagedPaintDevice& device, const Sheets& sheets, const SheetStyles& styles,
                        Progress& progress, const std::function<void(const Sheet&)>& setUpPage);

/// That paper, with no margins.
QPageLayout fullPageLayout(const TPage& paper);

} // namespace quimbel
