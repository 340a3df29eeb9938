#pragma once
#include "documents/JobRecord.h"
#include "print/Report.h"

// The pieces every document of a job lays out with: fonts at the design's
// sizes, one-line boxes of the size's height, and a band being filled in
// which fixed captions, frames and lines are left out on a pre-printed form
// while the data is always printed, fitted to its box.
namespace documents {

// The half-page documents' own paper; a half-page layout on the printer's
// paper takes Letter in its page model (preview, printer, PDF, page dumps).
inline constexpr QSizeF HalfLetterPaper{215.9, 139.7};
inline constexpr double DocumentRightMargin = 5.08;

// Top and left margins from PRN_TOP and PRN_LEFT; the bottom margin is the
// base (12.5 mm full page, 22 mm half page) less PRN_TOP: a larger top
// offset moves the print down without moving the page end, and an offset
// beyond the base leaves no bottom margin, never a negative one.
inline print::Margins JobDocumentMargins(const print::Row& settings, bool halfPage)
{
    const double top = JobRecord::number(settings, "PRN_TOP");
    const double base = halfPage ? 22.0 : 12.5;
    return {top, JobRecord::number(settings, "PRN_LEFT"), qMax(0.0, base - top), DocumentRightMargin};
}

// The return slips and job sheets print their captions, frames and lines
// on blank paper (BLANK "0"); any other value is a pre-printed form.
inline bool OnBlankPaper(const JobRecord& job)
{
    return JobRecord::text(job.settings, "BLANK").trimmed() == QLatin1String("0");
}

// The height of a one-line box of a design size.
inline double LineHeight(double pointSize) { return pointSize * 0.43; }

inline print::TextStyle Font(double pointSize, bool bold = false, print::Align align = print::Align::Left,
                             bool underline = false)
{
    print::TextStyle s;
    s.pointSize = pointSize;
    s.bold = bold;
    s.align = align;
    s.underline = underline;
    return s;
}

struct Sheet {
    bool frames;               // captions, frames and lines printed (blank paper)
    print::Band* band = nullptr;

    // A fixed caption; nothing on a pre-printed form or for an empty text.
    void caption(const QString& role, double x, double y, double w, const QString& text,
                 print::TextStyle s = Font(14, true)) const
    {
        if (!frames || text.isEmpty())
            return;
        s.shrinkToFit = true;
        band->text(role, {x, y, w, LineHeight(s.pointSize)}, print::Fixed(text), s);
    }
    void data(const QString& role, double x, double y, double w, print::Value value,
              print::TextStyle s = Font(14)) const
    {
        s.shrinkToFit = true;
        band->text(role, {x, y, w, LineHeight(s.pointSize)}, std::move(value), s);
    }
    void rule(const QString& role, double x1, double y, double x2, double pen = 0.2) const
    {
        if (frames)
            band->line(role, x1, y, x2, y, pen);
    }
    void frame(const QString& role, const QRectF& box, double pen = 0.2) const
    {
        if (frames)
            band->rect(role, box, pen);
    }
};

} // namespace documents
