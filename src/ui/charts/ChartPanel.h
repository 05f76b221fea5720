#pragma once

#include "charts/ChartPicture.h"

#include <QChartView>
#include <QWidget>

class QLabel;
class QPushButton;

namespace torvio {

class Dialogs;

// The chart itself: takes the focus by Tab, and the arrow keys (Home, End
// too) move a marker from step to step: matchday to matchday, season to
// season.
class ChartView : public QChartView
{
    Q_OBJECT
public:
    explicit ChartView(QWidget* parent = nullptr);
    void setMarker(int step, double x);

signals:
    // A key asks to move the marker by delta steps; to the first or last
    // with a large delta.
    void moveRequested(int delta);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    double m_markerX = 0;
    bool m_hasMarker = false;
};

// A chart with the line of text of the marked step below it and the two
// commands "Drucken …" (landscape, through the program's printing) and
// "Grafik speichern …" (PNG, SVG or PDF).
class ChartPanel : public QWidget
{
    Q_OBJECT
public:
    ChartPanel(Dialogs& dialogs, const QColor& background, QWidget* parent = nullptr);

    void setPicture(ChartPicture picture);
    const ChartPicture& picture() const { return m_picture; }
    // The marked step, 0 … steps − 1; the last one when a picture is set.
    int step() const { return m_step; }
    void setStep(int step);

    ChartView* view() const { return m_view; }
    QLabel* valueLine() const { return m_line; }
    QChart* chart() const;

    bool print();
    bool save();

    static QString printCaption() { return QStringLiteral("Drucken …"); }
    static QString saveCaption() { return QStringLiteral("Grafik speichern …"); }
    static QString saveTitle() { return QStringLiteral(" Grafik speichern "); }
    static QString saveFilter()
    {
        return QStringLiteral("PNG-Bild (*.png);;SVG-Grafik (*.svg);;PDF-Datei (*.pdf)");
    }

private:
    Dialogs& m_dialogs;
    ChartColours m_colours;
    ChartPicture m_picture;
    int m_step = 0;
    ChartView* m_view = nullptr;
    QLabel* m_line = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_save = nullptr;
};

} // namespace torvio
