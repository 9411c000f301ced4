#pragma once

#include <QColor>
#include <QWidget>

class QButtonGroup;
class QPushButton;
class QHBoxLayout;

// The floating strip in which an annotation tool's style is picked: colour, thickness and,
// per tool, arrow style, mosaic mode, number style and opacity. It keeps only what it shows;
// the host sets its values before showing it, listens to its signals and hides it.
class StylePopover : public QWidget
{
    Q_OBJECT
public:
    explicit StylePopover(QWidget *parent = nullptr);
    ~StylePopover() override;

    struct Preset
    {
        QColor color;
        const char *tooltip;
    };
    // The eight preset colours in swatch order; swatch id = index + 1.
    static const QVector<Preset> &presetColors();
    // The swatch id that setCurrentStyle checks for a colour (exact match, else the nearest).
    static int nearestPresetId(const QColor &color);
    // The thickness button id that setCurrentStyle checks for a thickness.
    static int thicknessButtonId(int thickness);

    void setCurrentStyle(const QColor &color, int thickness);
    void setCurrentArrowStyle(int style);
    void setCurrentMosaicMode(int mode);
    void setCurrentNumberStyle(int style);
    void setCurrentOpacity(int opacity);

    void setShowArrowStyleSelector(bool show);
    void setShowMosaicModeSelector(bool show);
    void setShowNumberStyleSelector(bool show);
    void setShowOpacitySelector(bool show);

    void setAnchorX(int x);
    void setShowAbove(bool above);
    int anchorX() const { return m_anchorX; }
    bool showAbove() const { return m_showAbove; }

    QColor currentColor() const { return m_currentColor; }

    // Read access for the hosts and tests.
    QButtonGroup *colorGroup() const { return m_colorGroup; }
    QButtonGroup *thicknessGroup() const { return m_thicknessGroup; }
    QButtonGroup *arrowStyleGroup() const { return m_arrowGroup; }
    QButtonGroup *mosaicModeGroup() const { return m_mosaicGroup; }
    QButtonGroup *numberStyleGroup() const { return m_numberGroup; }
    QButtonGroup *opacityGroup() const { return m_opacityGroup; }
    QPushButton *customColorButton() const { return m_customColorButton; }
    QWidget *arrowStyleRow() const { return m_arrowWrap; }
    QWidget *mosaicModeRow() const { return m_mosaicWrap; }
    QWidget *numberStyleRow() const { return m_numberStyleWrap; }
    QWidget *opacityRow() const { return m_opacityWrap; }

signals:
    void colorSelected(const QColor &color);
    void thicknessSelected(int thickness);
    void arrowStyleSelected(int style);
    void mosaicModeSelected(int mode);
    void numberStyleSelected(int style);
    void opacitySelected(int opacity);

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void openColorPicker();

private:
    QWidget *makeRow(QHBoxLayout *&layout, int spacing, bool centred);
    QPushButton *makeStyleButton(const QPixmap &icon, const QString &tooltip);
    void applyCustomColor(const QColor &color);

    QButtonGroup *m_colorGroup = nullptr;
    QButtonGroup *m_thicknessGroup = nullptr;
    QButtonGroup *m_arrowGroup = nullptr;
    QButtonGroup *m_mosaicGroup = nullptr;
    QButtonGroup *m_numberGroup = nullptr;
    QButtonGroup *m_opacityGroup = nullptr;
    QPushButton *m_customColorButton = nullptr;

    QWidget *m_thicknessWrap = nullptr;
    QWidget *m_mosaicWrap = nullptr;
    QWidget *m_colorWrap = nullptr;
    QWidget *m_arrowWrap = nullptr;
    QWidget *m_numberStyleWrap = nullptr;
    QWidget *m_opacityWrap = nullptr;

    QColor m_currentColor = QColor(255, 0, 0);
    int m_anchorX = -1;
    bool m_showAbove = false;
};

// Icons of the style buttons, drawn at run time on transparent 24 x 16 pixmaps.
namespace StylePopoverIcons {
QPixmap mosaicBrush();
QPixmap mosaicRectangle();
QPixmap arrowClassic();
QPixmap arrowTapered();
QPixmap numberCircled();
QPixmap numberPlain();
QPixmap opacity(int percent);
} // namespace StylePopoverIcons
