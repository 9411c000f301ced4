#pragma once

#include <QRect>
#include <QWidget>

// The blue frame around the area of a scrolling capture. It lies outside the area (only its
// 4-pixel band belongs to the window), so it never shows in the frames, and every click passes
// through it.
class ScrollingBorderWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ScrollingBorderWindow(const QRect &area, QWidget *parent = nullptr);

    QRect area() const { return m_area; }
    void setArea(const QRect &area);
    bool wheelHint() const { return m_wheelHint; }
    // The caption tells how to extend the area instead of naming it.
    void setWheelHint(bool on);
    void updateGeometryAndMask();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect m_area;
    int m_borderWidth = 4;
    bool m_wheelHint = false;
};
