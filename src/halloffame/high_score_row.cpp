// SPDX-License-Identifier: GPL-3.0-or-later
#include "high_score_row.h"

#include "fonts.h"

#include <QLabel>
#include <QPainter>

namespace {

const QColor CellColor(0, 102, 204);
// Between a name cut short and the score beside it.
constexpr int NameGap = 4;

// A fixed-size cell: white text on blue, drawn as plain text (a name is never markup), on a
// baseline low enough that the marks over the code page's capitals (Å, É, Ä) stand inside
// the row. A text wider than the cell less its gap ends with "…" after a whole letter; the
// cell's text stays whole.
class RowCell : public QLabel {
    Q_OBJECT

public:
    RowCell(QWidget* parent, const QRect& geometry, Qt::Alignment alignment, int gap)
        : QLabel(parent), alignment_(alignment), gap_(gap)
    {
        setGeometry(geometry);
        setTextFormat(Qt::PlainText);
        setFont(defaultFont());
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, CellColor);
        palette.setColor(QPalette::WindowText, Qt::white);
        setPalette(palette);
        baseline_ = baseline(fontMetrics());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        const QFontMetrics metrics = fontMetrics();
        // Every letter the file holds is at least a pixel wide, so what lies past the cell's
        // width in letters is cut anyway; laying out a table's megabyte-long name would not be.
        const QString shown = metrics.elidedText(text().left(width() + 1), Qt::ElideRight, width() - gap_);
        const int x = alignment_ & Qt::AlignHCenter ? (width() - metrics.horizontalAdvance(shown)) / 2 : 0;
        painter.drawText(QPoint(x, baseline_), shown);
    }

private:
    // A pixel of air over the tallest mark, so that no mark meets the row's frame, or the
    // line's own top where that is lower; the row has room below for the descenders.
    static int baseline(const QFontMetrics& metrics)
    {
        int top = 0;
        for (const QChar capital : QStringLiteral("ÀÁÂÃÄÅÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜÝŠŽŸ"))
            top = std::max(top, -metrics.boundingRect(capital).top());
        return std::max(metrics.ascent(), top + 1);
    }

    Qt::Alignment alignment_;
    int gap_;
    int baseline_ = 0;
};

} // namespace

THC::THC(QWidget* owner) : TPanel(owner)
{
    SetBorderStyle(TBorderStyle::bsSingle);
    SetBevelInner(TBevelCut::bvLowered);
    resize(160, 17);
    FNimi = new RowCell(clientArea(), QRect(0, 0, 130, 17), Qt::AlignLeft, NameGap);
    FTulos = new RowCell(clientArea(), QRect(130, 0, 30, 17), Qt::AlignHCenter, 0);
}

#include "high_score_row.moc"
