#pragma once

#include <QColor>
#include <QHash>
#include <QIcon>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <utility>

class QAction;
class QButtonGroup;
class QFrame;
class QHBoxLayout;
class QMenu;
class QPushButton;
class QWindow;
class StylePopover;

// The data of a language entry of the AI menu: the translation code (always 1) and the
// language's name as the entry shows it.
using TranslationActionData = std::pair<int, QString>;
Q_DECLARE_METATYPE(TranslationActionData)

// The remembered style of one annotation tool.
struct ToolStyle
{
    QColor color;
    int thickness = 3;
    int opacity = 100; // percent: 100, 50 or 25
};

// The horizontal bar of tool and action buttons beside a screenshot selection, shared by the
// region selector and the annotation editor. Every click becomes a signal; the bar also keeps
// the current annotation tool and its style, remembered per tool in the configuration.
class ScreenshotToolbar : public QWidget
{
    Q_OBJECT
public:
    enum CaptureMode { Screenshot = 0, Recording = 1 };
    Q_ENUM(CaptureMode)
    enum RecordingScope { Region = 0, FullScreen = 1 };
    Q_ENUM(RecordingScope)

    explicit ScreenshotToolbar(QWidget *parent = nullptr);
    ~ScreenshotToolbar() override;

    void updatePosition(const QRect &selection, const QRect &screenBounds);
    void setCaptureMode(ScreenshotToolbar::CaptureMode mode);
    void setRecordingModeAvailable(bool available);
    void setWatermarkChecked(bool checked);
    // Over the frozen full-screen selector, which stacks outside the window manager, the bar and
    // its popover must stack outside it too, or a window manager keeps them under the selector.
    // A shown bar is hidden and shown again as the other kind. Never switch a bar back outside
    // once a window manager has been asked to map it: the manager may still be framing it, and
    // takes it from the screen when it gets to it.
    void setOverFullScreenOverlay(bool on);
    // Keeps the bar and its style popover above `window` (null: above no window in particular)
    // wherever a window manager stacks them: they become its transients, which a window manager
    // keeps above their parent and in its layer at least, also when a focused window of the
    // screen's size is raised into the full-screen layer above every window that stays on top.
    void stayAbove(QWidget *window);
    void hideStylePopover();

    void setCurrentTool(int toolId);
    void setCurrentColor(const QColor &color);
    void setCurrentThickness(int thickness);
    void setToolThickness(int toolId, int thickness);
    void showStylePopoverForCurrentTool();

    QColor currentColor() const { return m_currentColor; }
    int currentThickness() const { return m_currentThickness; }
    int currentArrowStyle() const { return m_arrowStyle; }
    int currentMosaicMode() const { return m_mosaicMode; }
    int currentNumberStyle() const { return m_numberStyle; }
    int currentOpacity() const { return m_opacity; }
    int currentTool() const { return m_currentTool; }
    ToolStyle toolStyle(int toolId) const { return m_toolStyles.value(toolId); }

    CaptureMode captureMode() const { return m_captureMode; }
    RecordingScope recordingScope() const { return m_recordingScope; }
    bool isRecordingModeAvailable() const { return m_recordingModeAvailable; }
    // Bit 0: the bar stands above the selection; +2: it was pushed to the screen's left edge.
    int placement() const { return m_placement; }
    bool isManuallyPositioned() const { return m_manuallyPositioned; }
    // Placed automatically again at the next updatePosition, after the user had dragged it.
    void returnToAutomaticPlace() { m_manuallyPositioned = false; }
    int defaultAIFunction() const { return m_defaultAIFunction; }

    void updateTheme();

    // AI functions: 1 translation, 2 table, 3 formula, 4 content analysis, 5 AI dialog.
    void executeAIFunction(int code);
    void requestTranslation(const QString &targetLanguage);
    void setDefaultAIFunction(int code);
    void showAIMenu();
    void onTranslationLanguageTriggered(QAction *action);
    QMenu *aiMenu() const { return m_aiMenu; }
    void showScrollingCaptureMenu(const QPoint &pos);
    void updateFormatButton();

    // A theme-coloured icon of an SVG resource, cached for the whole process.
    static QIcon createColoredIcon(const QString &svgPath);
    // Icons rendered by createColoredIcon so far (each SVG once per icon colour).
    static int iconRenderCount();

    // Serial-number markers placed since the last reset, shared by every bar of the process.
    static int s_numberCounter;
    // One more marker was placed: the next-number hint moves on.
    void advanceNumberCounter();

signals:
    void saveClicked();
    void copyClicked();
    void stickyNoteClicked();
    void closeClicked();
    void undoClicked();
    void cropBordersClicked();
    void ocrClicked();
    void translateClickedWithLanguage(QString targetLanguage);
    void aiConfigRequested();
    void extractTableClicked();
    void extractFormulaClicked();
    void analyzeContentClicked();
    void aiDialogClicked();
    void qrCodeClicked();
    void scrollingCaptureClicked();
    void manualScrollingCaptureClicked();
    void toolChanged(int toolId);
    void colorChanged(QColor color);
    void thicknessChanged(int thickness);
    void arrowStyleChanged(int style);
    void numberStyleChanged(int style);
    void numberToolClicked();
    void mosaicModeChanged(int mode);
    void opacityChanged(int opacity);
    void watermarkToggled(bool enabled);
    void captureModeChanged(ScreenshotToolbar::CaptureMode mode);
    void recordingScopeChanged(ScreenshotToolbar::RecordingScope scope);
    void recordStartClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onToolButtonClicked(int id);
    void onNumberToolBtnClicked();
    void onColorSelected(QColor color);
    void onThicknessSelected(int thickness);
    void onArrowStyleSelected(int style);
    void onMosaicModeSelected(int mode);
    void onNumberStyleSelected(int style);
    void onOpacitySelected(int opacity);
    void onAIMenuActionTriggered(QAction *action);

private:
    bool m_overFullScreenOverlay = false;
    QPointer<QWindow> m_awaitedParent; // the window manager hears of this parent once it is on the screen
    void announceParent();
    void readStyleMemory();
    void loadToolStyles();
    void setupUI();
    void setupConnections();
    void updateTooltipsWithHotkeys();
    void applyButtonVisibility();
    void updateModeUI();
    void updateIcons();
    void updateAIButtonIcon();
    void updateNumberToolTooltip();
    void applyStyleSheets();
    void storeLastThickness(int thickness);
    void storeToolThickness(int toolId, int thickness);
    void toggleCaptureMode();
    void toggleRecordingScope();
    void toggleOutputFormat();
    void fitToTexts();
    void showStylePopover(QPushButton *toolButton);
    QPushButton *toolButton(int toolId) const;

    int m_currentTool = 0;
    QColor m_currentColor = QColor(255, 0, 0);
    int m_currentThickness = 3;
    int m_lastThickness = 3;
    int m_arrowThickness = 3;
    int m_arrowStyle = 1;
    int m_mosaicMode = 0;
    int m_numberStyle = 0;
    int m_opacity = 100;
    QHash<int, ToolStyle> m_toolStyles;
    StylePopover *m_stylePopover = nullptr;
    int m_defaultAIFunction = 1;
    QMenu *m_aiMenu = nullptr;
    CaptureMode m_captureMode = Screenshot;
    RecordingScope m_recordingScope = Region;
    bool m_recordingModeAvailable = true;
    QRect m_selectionRect;
    QRect m_screenRect;
    int m_placement = 0;
    bool m_dragging = false;
    QPoint m_dragOffset;
    bool m_manuallyPositioned = false;

    QHBoxLayout *m_layout = nullptr;
    QButtonGroup *m_toolGroup = nullptr;
    QPushButton *m_modeSwitchBtn = nullptr;
    QFrame *m_separator = nullptr;
    QPushButton *m_penBtn = nullptr;
    QPushButton *m_lineBtn = nullptr;
    QPushButton *m_arrowBtn = nullptr;
    QPushButton *m_circleBtn = nullptr;
    QPushButton *m_rectBtn = nullptr;
    QPushButton *m_mosaicBtn = nullptr;
    QPushButton *m_textBtn = nullptr;
    QPushButton *m_numberBtn = nullptr;
    QPushButton *m_polylineBtn = nullptr;
    QPushButton *m_undoBtn = nullptr;
    QPushButton *m_cropBtn = nullptr;
    QPushButton *m_scrollingBtn = nullptr;
    QPushButton *m_ocrBtn = nullptr;
    QPushButton *m_qrCodeBtn = nullptr;
    QPushButton *m_translateBtn = nullptr;
    QPushButton *m_tableBtn = nullptr;
    QPushButton *m_formulaBtn = nullptr;
    QPushButton *m_analyzeBtn = nullptr;
    QPushButton *m_aiDialogBtn = nullptr;
    QPushButton *m_watermarkBtn = nullptr;
    QWidget *m_aiMenuContainer = nullptr;
    QPushButton *m_aiMainBtn = nullptr;
    QPushButton *m_aiArrowBtn = nullptr;
    QPushButton *m_saveBtn = nullptr;
    QPushButton *m_copyBtn = nullptr;
    QPushButton *m_pinBtn = nullptr;
    QPushButton *m_closeBtn = nullptr;
    QPushButton *m_scopeBtn = nullptr;
    QPushButton *m_formatBtn = nullptr;
    QPushButton *m_startRecordBtn = nullptr;
};
