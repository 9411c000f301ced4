// Content of the translation window: the streamed texts, titles, target language and
// style, retranslation, copying, saving the image and the translated-line overlays.

#include "ai/TranslationResultWindow.h"

#include "ai/RenderPacer.h"
#include "ai/ReplyMarkdown.h"
#include "ai/ScrollFollower.h"
#include "ai/StreamingMarkdownView.h"

#include "config/AIServiceConfig.h"
#include "config/JsonConfigManager.h"
#include "ocr/ImageDisplayWidget.h"
#include "ocr/ResultImageFile.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

namespace {

// How long the copy and retranslate buttons keep their temporary text, in milliseconds.
constexpr int kButtonResetMs = 1000;
// Holds the language exactly as the combo box shows it, for example "English". updateConfigInfo
// looks it up by item text, so a renamed item no longer matches a saved value.
const QString kTargetLanguageKey = QStringLiteral("translation/targetLanguage");
// Known values are "literal", "localization" and "free"; styleText treats any other value as
// "free".
const QString kStyleKey = QStringLiteral("translation/style");
const QString kOverlayVisibleKey = QStringLiteral("window/translationOverlayVisible");

JsonConfigManager *config()
{
    return JsonConfigManager::instance();
}

} // namespace

// For a translation that arrives later: no texts are passed, and the streaming methods or
// setTranslationResult supply them.
TranslationResultWindow::TranslationResultWindow(const QPixmap &pixmap, const QRect &captureRect, QWidget *parent)
    : QWidget(parent), m_captureRect(captureRect), m_pixmap(pixmap),
      m_placement(this, QStringLiteral("[TranslationResultWindow]"), QStringLiteral("window/translationPosition/x"),
                  QStringLiteral("window/translationPosition/y"), &m_suppressMoveTracking)
{
    construct(false);
}

// For a finished translation: both texts are stored in the initialiser list, so they are in place
// before construct(true) runs.
TranslationResultWindow::TranslationResultWindow(const QPixmap &pixmap, const QString &originalText,
                                                 const QString &translatedText, const QRect &captureRect,
                                                 QWidget *parent)
    : QWidget(parent), m_captureRect(captureRect), m_pixmap(pixmap), m_originalText(originalText),
      m_translatedText(translatedText),
      m_placement(this, QStringLiteral("[TranslationResultWindow]"), QStringLiteral("window/translationPosition/x"),
                  QStringLiteral("window/translationPosition/y"), &m_suppressMoveTracking)
{
    qInfo() << "[TranslationResultWindow] Created in RESULT mode";
    construct(true);
}

// Hands the original text over for indexing, but only when both it and an image path are known.
// The signal leaves from the destructor, so receivers must work from its arguments: a queued slot
// runs when the window no longer exists.
TranslationResultWindow::~TranslationResultWindow()
{
    // Screen text can hold secrets: the log names its length only.
    qInfo() << "[Translation Result Window] Window destroyed" << m_imagePath << m_originalText.size();
    if (!m_imagePath.isEmpty() && !m_originalText.isEmpty()) {
        qInfo() << "[Translation Result Window] Triggering OCR index with existing text for:" << m_imagePath;
        emit windowClosed(m_imagePath, m_originalText);
    } else {
        qInfo() << "[Translation Result Window] Skipping OCR index - missing imagePath or originalText";
    }
}

// Must be set before the window is destroyed, or the destructor emits no windowClosed.
void TranslationResultWindow::setImagePath(const QString &path)
{
    m_imagePath = path;
}

// ---- streamed and static texts ------------------------------------------------------------

QString TranslationResultWindow::toMarkdownLineBreaks(const QString &text)
{
    // Markdown joins lines parted by a single line feed, so each of those gets two trailing
    // spaces, which force a break. Blank lines already part paragraphs and are hidden behind the
    // marker meanwhile. "a\nb\n\nc" becomes "a  \nb\n\nc"; of three line feeds in a row, the first
    // two stay a paragraph break and the third gets the spaces.
    static const QString marker = QStringLiteral("\x01\x01");
    QString converted = text;
    converted.replace(QStringLiteral("\n\n"), marker);
    converted.replace(QStringLiteral("\n"), QStringLiteral("  \n"));
    converted.replace(marker, QStringLiteral("\n\n"));
    return converted;
}

// False as well while no pacer exists, since nothing can then be waiting to be drawn.
bool TranslationResultWindow::isRenderPending() const
{
    return m_renderPacer && m_renderPacer->isPending();
}

// Draws the stored text afresh, at most kRenderBudget characters at once, so that a long text does
// not hold up the window. If some is left, the pacer is scheduled for the rest.
void TranslationResultWindow::renderTranslation()
{
    if (!m_translationView)
        return;
    // A whole new text shows from its start.
    m_translationView->clear();
    m_translationFollower->stop();
    // Stopped before showPart, because a piece still due belongs to the old text; schedule() must
    // come after this stop, or the rest of the new text would be cancelled.
    m_renderPacer->stop();
    if (m_translationView->showPart(m_translatedText, kRenderBudget))
        m_renderPacer->schedule();
}

// Draws the next piece of at most kRenderBudget characters and returns true while more of
// m_translatedText is waiting, so the caller knows whether another round is needed.
bool TranslationResultWindow::renderPendingTranslation()
{
    // Only the part after the last finished paragraph is parsed again for a new piece.
    const bool following = m_translationFollower->isNearEnd(10);
    // The scroll position is read before this call: added text moves the end away, and a pane that
    // stood at the end might no longer count as near it.
    const bool more = m_translationView->showPart(m_translatedText, kRenderBudget);
    // The pane follows the stream while the user is at or near its end; a user who has
    // scrolled up stays where they are.
    if (following)
        m_translationFollower->follow();
    return more;
}

// Stores the chunk at once but leaves the drawing to the pacer, so several quick chunks can share
// one redraw and m_translatedText may be ahead of what the pane shows. An empty chunk changes
// nothing, not even the title.
void TranslationResultWindow::appendTranslationChunk(const QString &chunk)
{
    if (chunk.isEmpty())
        return;
    m_translatedText += chunk;
    if (m_renderPacer)
        m_renderPacer->schedule();
    // The count covers the text received, not the text drawn. It is in UTF-16 units, so an emoji
    // outside the basic plane counts as 2.
    setWindowTitle(
        tr("%1... (%2字) | %3").arg(m_processingTitle).arg(m_translatedText.size()).arg(getServiceInfoString()));
}

// Resets the window for a new stream. It has to run before the first appendTranslationChunk, which
// only appends and would otherwise extend the previous translation.
void TranslationResultWindow::startStreamingTranslation(const QString &originalText)
{
    qInfo() << "[TranslationResultWindow] Starting streaming translation (STATIC)";
    m_originalText = originalText;
    m_translatedText.clear();
    if (m_originalEdit)
        m_originalEdit->setPlainText(m_originalText);
    if (m_renderPacer)
        m_renderPacer->stop();
    if (m_translationView)
        m_translationView->clear();
    // Also puts the plain window title back in place of the progress title of an earlier stream.
    updateConfigInfo();
    qInfo() << "[TranslationResultWindow] Static streaming initialized";
}

// Replaces both texts in one go. renderTranslation reads m_translatedText, so the members are set
// before it is called.
void TranslationResultWindow::setTranslationResult(const QString &originalText, const QString &translatedText)
{
    qInfo() << "[TranslationResultWindow] Setting translation result (STATIC)";
    m_originalText = originalText;
    m_translatedText = translatedText;
    if (m_originalEdit)
        m_originalEdit->setPlainText(m_originalText);
    renderTranslation();
    // primaryScreen() is null when no screen is connected; the window then keeps its size.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        resize(calculateContentSize(screen->geometry().size()));
    updateConfigInfo();
    qInfo() << "[TranslationResultWindow] Static result update completed";
}

// ---- labels, titles, language and style -----------------------------------------------------

void TranslationResultWindow::setSectionLabels(const QString &topLabel, const QString &bottomLabel)
{
    setSectionLabels(topLabel, bottomLabel, QStringLiteral("翻译中"));
}

// Stores the labels even when the widgets for them do not exist. The processing title has two
// uses: it leads the progress title during streaming, and it decides the translation mode.
void TranslationResultWindow::setSectionLabels(const QString &topLabel, const QString &bottomLabel,
                                               const QString &processingTitle)
{
    m_topLabel = topLabel;
    m_bottomLabel = bottomLabel;
    m_processingTitle = processingTitle;
    // Controls the retranslate button only. updateConfigInfo decides from the bottom label whether
    // to show the language row, so a caller has to pass a title and a bottom label that agree.
    m_isTranslationMode = processingTitle.contains(tr("翻译"), Qt::CaseInsensitive);
    qInfo() << "[TranslationResultWindow] Setting labels - Top:" << topLabel << "Bottom:" << bottomLabel
            << "Processing:" << processingTitle << "IsTranslationMode:" << m_isTranslationMode;
    if (m_originalLabel)
        m_originalLabel->setText(topLabel);
    if (m_translatedLabel)
        m_translatedLabel->setText(bottomLabel);
    if (m_retranslateButton)
        m_retranslateButton->setVisible(m_isTranslationMode);
    // Comes after m_bottomLabel is stored, since the title and the language row are derived from
    // it.
    updateConfigInfo();
}

// The custom service is tested first and so wins if both services are switched on; local
// recognition is named when neither is.
QString TranslationResultWindow::getServiceInfoString() const
{
    const AIServiceConfig *ai = AIServiceConfig::instance();
    if (ai->useCustomService())
        return tr("🔧 自定义AI");
    if (ai->useSkarboAI())
        return QStringLiteral("☁️ Skarbo AI");
    return tr("💻 本地OCR");
}

QString TranslationResultWindow::styleText() const
{
    const QString style = config()->value(kStyleKey, QStringLiteral("free")).toString();
    if (style == QLatin1String("literal"))
        return tr("直译");
    if (style == QLatin1String("localization"))
        return tr("本地化");
    return tr("意译");
}

// Rebuilds the window title and the row with target language and style from the current settings.
// It may run any number of times, so the list is refilled and the connection below must not pile
// up.
void TranslationResultWindow::updateConfigInfo()
{
    const AIServiceConfig *ai = AIServiceConfig::instance();
    QString service;
    if (ai->useCustomService())
        service = tr("🔧 自定义服务");
    else if (ai->useSkarboAI())
        service = QStringLiteral("☁️ Skarbo AI");
    else
        service = tr("💻 本地OCR服务");
    const bool translation = m_bottomLabel == tr("【译文】");
    setWindowTitle(tr("%1 | %2").arg(translation ? tr("翻译结果") : tr("解读结果"), service));
    // The title is already set here; only the language row needs these widgets.
    if (!m_targetLangCombo || !m_arrowLabel || !m_styleLabel)
        return;

    if (translation) {
        const QString target = config()->value(kTargetLanguageKey, QStringLiteral("中文")).toString();
        // Clearing, filling and selecting all change the current index. Unblocked, each change
        // could reach onTargetLangChanged, which would save a language the user never chose and
        // request a retranslation.
        m_targetLangCombo->blockSignals(true);
        // A second guard that onTargetLangChanged checks itself, whatever the state of the combo
        // box's signals.
        m_updatingLanguageList = true;
        m_targetLangCombo->clear();
        m_targetLangCombo->addItems({tr("中文"), QStringLiteral("English"), tr("日本語"), QStringLiteral("한국어"),
                                     QStringLiteral("Русский"), QStringLiteral("Français"), QStringLiteral("Deutsch"),
                                     QStringLiteral("Español"), QStringLiteral("Português"),
                                     QStringLiteral("Italiano")});
        // Filling an empty combo box selects its first item, so a saved language that is not in
        // the list leaves 中文 selected. For "Deutsch" the loop stops at i = 6.
        for (int i = 0; i < m_targetLangCombo->count(); ++i) {
            if (m_targetLangCombo->itemText(i) == target) {
                m_targetLangCombo->setCurrentIndex(i);
                break;
            }
        }
        m_targetLangCombo->blockSignals(false);
        m_updatingLanguageList = false;
        // Without the unique flag every update would add one more connection, and a single choice
        // would request several retranslations. The flag works with member function pointers but
        // not with lambdas, so the slot must stay a method.
        connect(m_targetLangCombo, &QComboBox::currentIndexChanged, this,
                &TranslationResultWindow::onTargetLangChanged, Qt::UniqueConnection);
        m_styleLabel->setText(QStringLiteral("| %1").arg(styleText()));
        m_arrowLabel->show();
        m_targetLangCombo->show();
        m_styleLabel->show();
        qInfo() << "[TranslationResultWindow] Config info updated: -> " << target << styleText();
    } else {
        m_arrowLabel->hide();
        m_targetLangCombo->hide();
        m_styleLabel->hide();
        qInfo() << "[TranslationResultWindow] Non-translation mode, hiding config labels";
    }
}

// ---- retranslation ----------------------------------------------------------------------------

void TranslationResultWindow::requestRetranslation(const QString &text, const QString &target)
{
    // Common end of both ways to retranslate, the button and a new target language. The window
    // does not translate itself: it stores the text, shows a placeholder and emits
    // retranslateRequested for a receiver to act on.
    m_originalText = text;
    // A redraw still pending would write the rest of the old translation over the placeholder.
    if (m_renderPacer)
        m_renderPacer->stop();
    if (m_translationView) {
        m_translationView->clear();
        // The placeholder goes straight into the edit, past the streaming view, which therefore
        // has to be cleared again before new text is shown. startStreamingTranslation and
        // renderTranslation both do that.
        ReplyMarkdown::show(m_translatedEdit, tr("**翻译中...**"));
    }
    if (m_retranslateButton) {
        m_retranslateButton->setEnabled(false);
        m_retranslateButton->setText(tr("翻译中..."));
        // The button comes back after kButtonResetMs, not when the translation ends; the pause
        // keeps a double click from sending two requests. With the window as context, the timer
        // does nothing once the window is destroyed.
        QTimer::singleShot(kButtonResetMs, this, [this] {
            m_retranslateButton->setEnabled(true);
            m_retranslateButton->setText(QStringLiteral("🔁"));
        });
    }
    emit retranslateRequested(text, target);
}

// Takes the text from the pane rather than from m_originalText, so the user's corrections are
// translated. Text of white space alone counts as empty after trimming and is refused with a
// message.
void TranslationResultWindow::onRetranslateClicked()
{
    const QString text = m_originalEdit ? m_originalEdit->toPlainText().trimmed() : QString();
    if (text.isEmpty()) {
        QMessageBox::warning(this, tr("无法翻译"), tr("原文为空，请先输入需要翻译的文本"), QMessageBox::Ok);
        return;
    }
    qInfo() << "[TranslationResultWindow] User requested retranslation";
    qInfo() << "[TranslationResultWindow] Edited text length:" << text.size();
    requestRetranslation(text, m_targetLangCombo ? m_targetLangCombo->currentText() : QString());
}

// Saves the new language first and then retranslates, so the choice is kept even when there is no
// text to translate.
void TranslationResultWindow::onTargetLangChanged(int index)
{
    if (m_updatingLanguageList || !m_targetLangCombo)
        return;
    const QString target = m_targetLangCombo->itemText(index);
    // An index of -1, which a combo box reports when nothing is selected, gives an empty text and
    // must not be saved.
    if (target.isEmpty())
        return;
    qInfo() << "[TranslationResultWindow] Target language changed to:" << target;
    config()->setValue(kTargetLanguageKey, target);
    config()->save();
    if (m_styleLabel)
        m_styleLabel->setText(QStringLiteral("| %1").arg(styleText()));
    const QString text = m_originalEdit ? m_originalEdit->toPlainText().trimmed() : QString();
    if (!text.isEmpty())
        requestRetranslation(text, target);
}

// ---- copying ------------------------------------------------------------------------------------

void TranslationResultWindow::showCopiedFeedback(QPushButton *button)
{
    if (!button)
        return;
    button->setText(tr("已复制!"));
    QTimer::singleShot(kButtonResetMs, this, [button] { button->setText(QStringLiteral("📋")); });
}

void TranslationResultWindow::onCopyOriginalClicked()
{
    // Copies the stored text: edits made in the pane are included only after requestRetranslation
    // has taken them over.
    QApplication::clipboard()->setText(m_originalText);
    showCopiedFeedback(m_copyOriginalButton);
}

void TranslationResultWindow::onCopyTranslatedClicked()
{
    // Copies the text as displayed, without Markdown marks. During a stream this is only the part
    // drawn so far.
    QApplication::clipboard()->setText(m_translatedEdit ? m_translatedEdit->toPlainText() : QString());
    showCopiedFeedback(m_copyTranslatedButton);
}

void TranslationResultWindow::showTextContextMenu(QTextEdit *edit, const QPoint &pos)
{
    // popup() returns at once, so the menu must outlive this method; it lives on the heap and
    // deletes itself when closed.
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QTextCursor cursor = edit->textCursor();
    if (cursor.hasSelection()) {
        // selectedText() parts paragraphs with U+2029 instead of a line feed, which other programs
        // may not show as a new line.
        const QString selected = cursor.selectedText().replace(QChar(0x2029), QLatin1Char('\n'));
        menu->addAction(tr("📋 复制选中内容"), this, [selected] { QApplication::clipboard()->setText(selected); });
        menu->addSeparator();
    }
    // Taken when the menu opens and captured by value, so a stream that goes on meanwhile does not
    // change what is copied.
    const QString all = edit->toPlainText();
    QAction *copyAll = menu->addAction(tr("📄 复制全部内容"), this, [all] { QApplication::clipboard()->setText(all); });
    copyAll->setEnabled(!all.isEmpty());
    menu->popup(edit->mapToGlobal(pos));
}

// ---- saving the image ------------------------------------------------------------------------------

void TranslationResultWindow::onSaveImageClicked()
{
    const QString format = config()->value(QStringLiteral("image/defaultFormat"), QStringLiteral("png")).toString();
    const int quality = config()->value(QStringLiteral("image/defaultQuality"), 90).toInt();
    const QString separator = config()->value(QStringLiteral("image/dateTimeSeparator"), QStringLiteral("_")).toString();
    // With the default settings this gives "Translation_Screenshot_", the timestamp and ".png".
    const QString name = QStringLiteral("Translation_Screenshot%1%2.%3")
                             .arg(separator, JsonConfigManager::makeTimestamp(QStringLiteral("image")), format);

    const QString png = tr("PNG 图片 (*.png)");
    const QString jpeg = tr("JPEG 图片 (*.jpg *.jpeg)");
    const QString webp = tr("WebP 图片 (*.webp)");
    const QString bmp = tr("BMP 图片 (*.bmp)");
    // Any format other than jpg, webp and bmp preselects the PNG filter.
    QString selected = png;
    if (format == QLatin1String("jpg"))
        selected = jpeg;
    else if (format == QLatin1String("webp"))
        selected = webp;
    else if (format == QLatin1String("bmp"))
        selected = bmp;
    const QString filters = QStringList{png, jpeg, webp, bmp, tr("所有文件 (*.*)")}.join(QStringLiteral(";;"));
    // Rendered once a name is chosen, as the window shows it then.
    const auto image = [this] {
        // Both tests are needed: overlays can be switched on while there are no lines to draw, and
        // then the plain capture is saved.
        const bool overlays = m_imageDisplay && m_imageDisplay->isTranslationOverlayVisible()
                              && m_imageDisplay->hasTranslationOverlays();
        if (!overlays)
            return m_pixmap;
        qInfo() << "[TranslationResultWindow] Rendered translation overlays onto image for saving";
        return m_imageDisplay->renderTranslatedPixmap();
    };
    const SaveTarget::Result saved = SaveTarget::saveImage(
        this, {tr("保存图片"), QDir::homePath() + QLatin1Char('/') + name, filters, selected, format},
        SaveTarget::namesImageFormat, resultImageWrite(image, quality));
    // Cancelling is the user's choice and passes without a message; only a failed write raises a
    // warning.
    if (saved.outcome == SaveTarget::Result::Cancelled)
        return;
    if (saved.outcome == SaveTarget::Result::Failed) {
        QMessageBox::warning(this, tr("保存失败"), tr("无法保存图片"), QMessageBox::Ok);
        qWarning() << "[TranslationResultWindow] Failed to save image to:" << saved.path;
        return;
    }
    qInfo() << "[TranslationResultWindow] Image saved to:" << saved.path;
}

// ---- overlays ---------------------------------------------------------------------------------------

void TranslationResultWindow::setTranslationOverlays(const QList<OcrTextLine> &lines)
{
    if (!m_imageDisplay)
        return;
    m_imageDisplay->setTranslationOverlays(lines);
    qInfo() << "[TranslationResultWindow] Translation overlays set, count:" << lines.size();
    // An empty list has already been passed on above; with nothing to show, the saved visibility
    // is not applied.
    if (lines.isEmpty())
        return;
    // Overlays stay hidden until the user has switched them on once;
    // onToggleTranslationOverlayClicked stores that choice.
    const bool visible = config()->value(kOverlayVisibleKey, false).toBool();
    m_imageDisplay->setTranslationOverlayVisible(visible);
    qInfo() << "[TranslationResultWindow] Translation overlay state restored from config:"
            << (visible ? "enabled" : "disabled");
}

// Flips the state the display reports rather than the saved one, then saves it for the next
// setTranslationOverlays.
void TranslationResultWindow::onToggleTranslationOverlayClicked()
{
    if (!m_imageDisplay)
        return;
    const bool visible = !m_imageDisplay->isTranslationOverlayVisible();
    m_imageDisplay->setTranslationOverlayVisible(visible);
    config()->setValue(kOverlayVisibleKey, visible);
    config()->save();
    qInfo() << "[TranslationResultWindow] Translation overlay" << (visible ? "enabled" : "disabled");
}

// Selects the clicked line's translation in the text pane. The search begins at the top, so a text
// that occurs twice leads to its first occurrence.
void TranslationResultWindow::onTranslationLineClicked(int lineIndex)
{
    if (!m_imageDisplay || !m_translatedEdit)
        return;
    const QList<OcrTextLine> lines = m_imageDisplay->translationLines();
    if (lineIndex < 0 || lineIndex >= lines.size())
        return;
    const QTextCursor found = m_translatedEdit->document()->find(lines[lineIndex].translatedText);
    // The line may not occur in the pane, for instance when its text runs over a paragraph end, as
    // the search works within one block. The old selection then stays.
    if (found.isNull())
        return;
    // The found cursor carries the match as its selection, so setting it is what highlights the
    // text.
    m_translatedEdit->setTextCursor(found);
    m_translatedEdit->ensureCursorVisible();
    qInfo() << "[TranslationResultWindow] Highlighted translation line" << lineIndex;
}

void TranslationResultWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
