#pragma once

#include "ocr/OcrTextLine.h"
#include "ocr/ResultWindowPlacement.h"

#include <QList>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>

class ImageDisplayWidget;
class RenderPacer;
class ScrollFollower;
class StreamingMarkdownView;
class QComboBox;
class QLabel;
class QPushButton;
class QSplitter;
class QTextEdit;

// The window in which a translation, or a content analysis, streams in beside the capture:
// the source text above, the answer (Markdown) below, the capture beside them with the
// translated lines painted over their places on request. The creator runs the recognition
// and the service and feeds the window through its slots; the window asks for a new
// translation when the user edits the source or picks another language. It remembers its
// size, split, panes and the user's position. Deleted on close; when it goes it hands the
// saved capture's path and the source text to its creator (`windowClosed`).
class TranslationResultWindow : public QWidget
{
    Q_OBJECT
public:
    // Progress mode: the texts arrive later through the slots.
    TranslationResultWindow(const QPixmap &pixmap, const QRect &captureRect, QWidget *parent = nullptr);
    // Result mode: a translation that is already complete.
    TranslationResultWindow(const QPixmap &pixmap, const QString &originalText, const QString &translatedText,
                            const QRect &captureRect, QWidget *parent = nullptr);
    ~TranslationResultWindow() override;

    void setImagePath(const QString &path);
    void setTranslationOverlays(const QList<OcrTextLine> &lines);

    // Size for the content on a screen of `screenSize`.
    QSize calculateContentSize(const QSize &screenSize) const;
    // Paragraph breaks stay, a single line break becomes a Markdown hard break.
    static QString toMarkdownLineBreaks(const QString &text);

    // Streamed pieces are gathered and shown in paced steps (RenderPacer) of at most
    // kRenderBudget characters, so that a flood of text leaves the window answering.
    static constexpr int kRenderBudget = 6000;
    // Some of the translation is still to be shown.
    bool isRenderPending() const;

    // Read-only views for the creators' and the tests' benefit.
    QString originalText() const { return m_originalText; }
    QString translatedText() const { return m_translatedText; }
    QString imagePath() const { return m_imagePath; }
    bool isTranslationMode() const { return m_isTranslationMode; }
    bool isImagePaneVisible() const { return m_imageVisible; }
    bool isOriginalSectionVisible() const { return m_originalVisible; }
    bool isTextPanelVisible() const { return m_textPanelVisible; }
    ImageDisplayWidget *imageDisplay() const { return m_imageDisplay; }
    QTextEdit *originalEdit() const { return m_originalEdit; }
    QTextEdit *translationEdit() const { return m_translatedEdit; }
    QComboBox *languageBox() const { return m_targetLangCombo; }
    QLabel *styleLabel() const { return m_styleLabel; }
    QPushButton *retranslateButton() const { return m_retranslateButton; }
    QSplitter *mainSplitter() const { return m_mainSplitter; }
    QSplitter *textSplitter() const { return m_textSplitter; }

public slots:
    void setTranslationResult(const QString &originalText, const QString &translatedText);
    void appendTranslationChunk(const QString &chunk);
    void startStreamingTranslation(const QString &originalText);
    void setSectionLabels(const QString &topLabel, const QString &bottomLabel, const QString &processingTitle);
    void setSectionLabels(const QString &topLabel, const QString &bottomLabel);
    void updateConfigInfo();
    QString getServiceInfoString() const;

signals:
    void windowClosed(QString imagePath, QString ocrText);
    void retranslateRequested(QString text, QString targetLang);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void onCopyOriginalClicked();
    void onCopyTranslatedClicked();
    void onSaveImageClicked();
    void onRetranslateClicked();
    void onTargetLangChanged(int index);
    void onToggleTranslationOverlayClicked();
    void onToggleImageClicked();
    void onToggleOriginalClicked();
    void onToggleTextClicked();
    void onResetLayoutClicked();
    void onMainSplitterMoved(int pos, int index);
    void onTextSplitterMoved(int pos, int index);
    void updateTheme();

private:
    void construct(bool resultMode);
    void setupResultUi();
    void applyVisibilitySettings();
    void restoreSplitRatios();
    void placeWindow();
    // Shows the whole translation from the start as far as the budget goes; the rest follows.
    void renderTranslation();
    // Shows the next part of the translation; follows its end when the user was there. True
    // while some of it is left.
    bool renderPendingTranslation();
    void requestRetranslation(const QString &text, const QString &target);
    void showTextContextMenu(QTextEdit *edit, const QPoint &pos);
    void showImageContextMenu(const QPoint &pos);
    void onTranslationLineClicked(int lineIndex);
    void showCopiedFeedback(QPushButton *button);
    void setImageShown(bool shown);
    void setOriginalShown(bool shown);
    QPushButton *makeIconButton(const QString &icon, const QString &toolTip);
    QString styleText() const;

    QRect m_captureRect;
    QPixmap m_pixmap;
    QString m_originalText;
    QString m_translatedText;
    QString m_topLabel;
    QString m_bottomLabel;
    QString m_processingTitle;
    QString m_imagePath;

    QWidget *m_centralWidget = nullptr;
    QSplitter *m_mainSplitter = nullptr;
    QWidget *m_imageContainer = nullptr;
    ImageDisplayWidget *m_imageDisplay = nullptr;
    QSplitter *m_textSplitter = nullptr;
    QWidget *m_originalSection = nullptr;
    QWidget *m_translatedSection = nullptr;
    QLabel *m_originalLabel = nullptr;
    QLabel *m_translatedLabel = nullptr;
    QTextEdit *m_originalEdit = nullptr;
    QTextEdit *m_translatedEdit = nullptr;
    std::unique_ptr<StreamingMarkdownView> m_translationView;
    ScrollFollower *m_translationFollower = nullptr;
    RenderPacer *m_renderPacer = nullptr;
    QLabel *m_arrowLabel = nullptr;
    QComboBox *m_targetLangCombo = nullptr;
    QLabel *m_styleLabel = nullptr;
    QPushButton *m_retranslateButton = nullptr;
    QPushButton *m_copyOriginalButton = nullptr;
    QPushButton *m_copyTranslatedButton = nullptr;
    QPushButton *m_showImageButton = nullptr;
    QPushButton *m_showOriginalButton = nullptr;

    bool m_imageVisible = true;
    bool m_originalVisible = false;
    bool m_textPanelVisible = true;
    bool m_isTranslationMode = true;
    bool m_suppressMoveTracking = true;
    bool m_userMoved = false;
    bool m_updatingLanguageList = false;
    ResultWindowPlacement m_placement;
};
