// The ways the image leaves the viewer: saving with format conversion, the compressed save,
// printing and text recognition.
#include "viewer/ImageViewerWindow.h"

#include "config/JsonConfigManager.h"
#include "ocr/TextRecognitionService.h"
#include "platform/AtomicFile.h"
#include "ui/saving/SaveTarget.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QSystemTrayIcon>

namespace {

// The user's desktop, or the home folder where there is none.
QString desktopFolder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // The system can name a desktop path whose folder does not exist, so both conditions are
    // checked before the home folder is used instead.
    return !desktop.isEmpty() && QDir(desktop).exists() ? desktop : QDir::homePath();
}

// The key is read as Latin-1, so setting names must stay plain ASCII. The fallback is handed to
// the settings lookup as its default value.
QString configString(const char *key, const QString &fallback)
{
    return JsonConfigManager::instance()->value(QString::fromLatin1(key), fallback).toString();
}

// Every tray icon of the program's top-level windows shows the message.
void showTrayMessages(const QString &title, const QString &text, QSystemTrayIcon::MessageIcon icon, int ms)
{
    // The icons are looked up as children at any depth of the top-level widgets; with no such icon
    // the message is simply not shown.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        for (QSystemTrayIcon *tray : top->findChildren<QSystemTrayIcon *>())
            tray->showMessage(title, text, icon, ms);
    }
}

// A 256 x 256 transparent canvas with the image in its middle (unless it is that size already).
QImage centredOnIconCanvas(const QImage &image)
{
    if (image.size() == QSize(256, 256))
        return image;
    QImage canvas(256, 256, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so without this the border around the image would hold
    // garbage.
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    // A 100 x 50 image lands at (78, 103). The offsets go negative for anything larger than the
    // canvas, which is why the caller scales such images down first.
    painter.drawImage((256 - image.width()) / 2, (256 - image.height()) / 2, image);
    return canvas;
}

} // namespace

// Paints the annotations onto a copy of the pixmap; the pixmap and the list of annotations stay as
// they are, so they can still be edited after saving or printing. The saves and the printing all
// take their picture from here.
QImage ImageViewerWindow::renderedImage() const
{
    QImage image = m_currentPixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (!m_drawItems.isEmpty())
        renderDrawItems(&image);
    return image;
}

QString ImageViewerWindow::proposedSavePath() const
{
    const QString prefix = configString("image/fileNamePrefix", QString()).trimmed();
    const QString separator = configString("image/dateTimeSeparator", QStringLiteral("_"));
    const QString format = configString("image/defaultFormat", QStringLiteral("png"));
    const QString stamp = JsonConfigManager::makeTimestamp(QStringLiteral("image"));
    const QString folder = desktopFolder();
    // All the parts go into one arg() call, which replaces the markers in a single pass: a "%1"
    // inside a folder or file name is therefore kept as text.
    if (m_originalFilePath.isEmpty())
        return QStringLiteral("%1/%2%3%4.%5")
            .arg(folder, prefix.isEmpty() ? QStringLiteral("Skarbo") : prefix, separator, stamp, format);
    if (prefix.isEmpty())
        return QStringLiteral("%1/%2_Skarbo%3%4.%5")
            .arg(folder, QFileInfo(m_originalFilePath).completeBaseName(), separator, stamp, format);
    return QStringLiteral("%1/%2%3%4.%5").arg(folder, prefix, separator, stamp, format);
}

void ImageViewerWindow::onSaveClicked()
{
    saveEditedImage();
}

// Runs the save dialog with writeEditedImage() as the writer and returns true only when a file was
// written, so a caller can tell a finished save from a cancelled or failed one.
bool ImageViewerWindow::saveEditedImage()
{
    const QString format = configString("image/defaultFormat", QStringLiteral("png"));
    const QStringList filters = {tr("PNG图片 (*.png)"),  tr("JPEG图片 (*.jpg *.jpeg)"), tr("BMP图片 (*.bmp)"),
                                 tr("GIF图片 (*.gif)"),  tr("WebP图片 (*.webp)"),       tr("PDF文件 (*.pdf)"),
                                 tr("SVG矢量图 (*.svg)"), tr("ICO图标 (*.ico)"),         tr("所有文件 (*.*)")};
    // Runs parallel to the filters above: the index of a format is the index of its filter. The
    // empty entry holds the place of PDF, so that svg and ico stay at 6 and 7. A new format must
    // be added at the same position in both lists.
    static const QStringList formats = {QStringLiteral("png"), QStringLiteral("jpg"),  QStringLiteral("bmp"),
                                        QStringLiteral("gif"), QStringLiteral("webp"), QString(),
                                        QStringLiteral("svg"), QStringLiteral("ico")};
    QString selected = filters.first();
    // The list knows this format only as "jpg", so the longer spelling is matched by hand.
    if (format == QLatin1String("jpeg"))
        selected = filters.at(1);
    else if (!format.isEmpty() && formats.contains(format))
        selected = filters.at(formats.indexOf(format));
    // Filled through the captured pointer by writeEditedImage() and shown below when the outcome
    // is Failed.
    QString failure;
    const SaveTarget::ImageDialog dialog{tr("保存图片 (支持格式转换)"), proposedSavePath(), filters.join(QStringLiteral(";;")),
                                         selected, format};
    // A suffix that names an image format chooses it; one that cannot be written (SVG, GIF)
    // is refused with its reason.
    const SaveTarget::Result saved = SaveTarget::saveImage(
        this, dialog, SaveTarget::namesImageFormat,
        [this, &failure](const QString &path, bool replace) { return writeEditedImage(path, replace, &failure); });
    if (saved.outcome == SaveTarget::Result::Cancelled)
        return false;
    if (saved.outcome == SaveTarget::Result::Failed) {
        QMessageBox::critical(this, tr("保存失败"), failure);
        return false;
    }
    const QString &path = saved.path;
    // Reached only after a successful write; after a cancelled or failed save the edits still
    // count as unsaved.
    markEditsSaved();
    // The suffixes are compared in upper case, so saving photo.JPG as photo.jpg shows no
    // conversion message, while photo.jpg saved as photo.png reports "JPG → PNG". An image that
    // had no file has nothing to compare and is saved without a message.
    const QString oldSuffix = QFileInfo(m_originalFilePath).suffix().toUpper();
    const QString newSuffix = QFileInfo(path).suffix().toUpper();
    if (!m_originalFilePath.isEmpty() && oldSuffix != newSuffix)
        QMessageBox::information(this, tr("保存成功"),
                                 tr("图片已保存！\n\n格式转换: %1 → %2\n保存路径: %3").arg(oldSuffix, newSuffix, path));
    return true;
}

// Chooses the encoder by the suffix of the path. Each way of failing puts a text for the user into
// *failure before it returns, because saveEditedImage() shows that text as it is; a new branch has
// to do the same.
SaveTarget::Written ImageViewerWindow::writeEditedImage(const QString &path, bool replace, QString *failure)
{
    // The caller's decision about an existing file is passed on to each write below, so no branch
    // may leave it out.
    const AtomicFile::Existing existing = replace ? AtomicFile::Existing::Replace : AtomicFile::Existing::Keep;
    // Turns the result of a write into the one SaveTarget expects, and sets the failure text only
    // if the write did not succeed.
    const auto outcome = [failure](const AtomicFile::Result &result, const QString &failureText) {
        if (!result)
            *failure = failureText;
        return SaveTarget::written(result);
    };
    const QString suffix = QFileInfo(path).suffix().toLower();
    const QImage image = renderedImage();
    if (suffix == QLatin1String("svg")) {
        *failure = tr("无法将位图转换为 SVG 矢量格式。\n\nSVG 是矢量图格式，只能从矢量源创建。\n您可以选择其他格式（PNG、JPEG、PDF、ICO 等）。");
        return SaveTarget::Written::Failed;
    }
    const QString writeFailure = tr("保存图片失败。\n\n可能的原因：\n1. 该格式不支持\n2. 磁盘空间不足\n3. 没有写入权限");
    if (suffix == QLatin1String("pdf")) {
        // Made in memory and written in one checked step: a full disk never leaves half a PDF
        // in place of the file.
        QByteArray pdf;
        {
            // The inner scope ends the writer and closes the buffer before the bytes are passed on
            // for writing.
            QBuffer buffer(&pdf);
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter writer(&buffer);
            writer.setCreator(QStringLiteral("Skarbo Image Viewer"));
            writer.setTitle(QStringLiteral("Image"));
            // The page takes the size of the image at 96 pixels per inch: 960 x 480 pixels become
            // 254 x 127 mm. FuzzyMatch lets a size very close to a standard one count as that
            // standard size. Size and margins are set before the painter begins, so that they
            // apply to the first page.
            writer.setPageSize(QPageSize(QSizeF(image.width() * 25.4 / 96, image.height() * 25.4 / 96),
                                         QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch));
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            QPainter painter;
            bool drawn = painter.begin(&writer);
            if (drawn) {
                // The writer counts in its own, finer device units, so the image is stretched over
                // the whole page rather than drawn at its pixel size.
                painter.drawImage(QRect(0, 0, writer.width(), writer.height()), image);
                // Ending the painter completes the document, so a failure here counts just like
                // one at the beginning.
                drawn = painter.end();
            }
            if (!drawn) {
                *failure = tr("无法创建 PDF 文件。");
                return SaveTarget::Written::Failed;
            }
        }
        return outcome(AtomicFile::write(path, pdf, {}, existing), writeFailure);
    }
    if (suffix == QLatin1String("ico")) {
        QImage icon = image;
        // Only images above the limit are asked about; a smaller one is never enlarged, but is
        // placed in the middle of the icon canvas.
        if (icon.width() > 256 || icon.height() > 256) {
            const auto answer = QMessageBox::question(
                this, tr("图片尺寸过大"),
                tr("当前图片尺寸: %1 × %2\n\nICO 图标最大支持 256×256 像素。\n是否自动缩放到 256×256？\n\n选择 [否] 将取消保存。")
                    .arg(icon.width())
                    .arg(icon.height()),
                QMessageBox::Yes | QMessageBox::No);
            // Declining is returned as Failed rather than Cancelled, so saveEditedImage() shows
            // this text in its message box.
            if (answer != QMessageBox::Yes) {
                *failure = tr("用户取消保存");
                return SaveTarget::Written::Failed;
            }
            // The proportions are kept: 1024 x 512 becomes 256 x 128, and the canvas then adds 64
            // transparent rows above and below.
            icon = icon.scaled(256, 256, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        return outcome(AtomicFile::writeImage(path, centredOnIconCanvas(icon), "ICO", -1, {}, existing),
                       tr("保存 ICO 文件失败。\n\n可能的原因：\n1. Qt ICO 插件未安装\n2. 磁盘空间不足\n3. 没有写入权限"));
    }
    // Used for JPEG and WebP only; the other formats are written with -1, which leaves the quality
    // unspecified.
    const int quality = JsonConfigManager::instance()->value(QStringLiteral("image/defaultQuality"), 90).toInt();
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return outcome(AtomicFile::writeImage(path, image, "JPEG", quality, {}, existing), writeFailure);
    if (suffix == QLatin1String("webp"))
        return outcome(AtomicFile::writeImage(path, image, "WEBP", quality, {}, existing), writeFailure);
    // For the remaining formats the suffix itself serves as the name of the encoder, for example
    // "png" or "bmp".
    return outcome(AtomicFile::writeImage(path, image, suffix.toLatin1(), -1, {}, existing), writeFailure);
}

// The shown image counts as saved: image undo steps restore nothing any more and switching
// images asks nothing.
void ImageViewerWindow::markEditsSaved()
{
    // The steps are emptied but stay in the list, so its length and order do not change.
    for (UndoStep &step : m_undoSteps) {
        step.image = QPixmap();
        step.itemsBefore.clear();
    }
    m_annotationsChanged = false;
}

// Saves a resized JPEG or WebP copy with the size and quality set in the adjust toolbar. The image
// in the viewer keeps its own size; only the file is scaled.
void ImageViewerWindow::onCompressSave()
{
    if (m_currentPixmap.isNull())
        return;
    // The values are read once, before the dialog opens, so the written file and the closing
    // message agree on them.
    const int w = m_widthSpinBox->value();
    const int h = m_heightSpinBox->value();
    const int quality = m_qualitySlider->value();
    const QString separator = configString("image/dateTimeSeparator", QStringLiteral("_"));
    const QString stamp = JsonConfigManager::makeTimestamp(QStringLiteral("image"));
    const QString proposed =
        m_originalFilePath.isEmpty()
            ? QStringLiteral("%1/Skarbo_compressed%2%3.jpg").arg(desktopFolder(), separator, stamp)
            : QStringLiteral("%1/%2_compressed%3%4.jpg")
                  .arg(desktopFolder(), QFileInfo(m_originalFilePath).completeBaseName(), separator, stamp);
    QImage image = renderedImage();
    // The annotations are already drawn in, so they scale along with the picture. The result has
    // exactly the entered size: 800 x 600 with 400 x 400 entered is squeezed in width, not
    // cropped.
    if (image.size() != QSize(w, h))
        image = image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // JPEG unless the name or the filter says WebP; any other name gets a suffix that says so.
    const auto writes = [](const QString &suffix) {
        const QString lower = suffix.toLower();
        return lower == QLatin1String("jpg") || lower == QLatin1String("jpeg") || lower == QLatin1String("webp");
    };
    const QString filters = tr("JPEG图片 (*.jpg *.jpeg);;WebP图片 (*.webp);;所有文件 (*.*)");
    const SaveTarget::Result saved = SaveTarget::saveImage(
        this, {tr("压缩保存图片"), proposed, filters, QString(), QStringLiteral("jpg")}, writes,
        [&image, quality](const QString &path, bool replace) {
            // The encoder follows the suffix of the final path, not the filter picked in the
            // dialog.
            const char *format = QFileInfo(path).suffix().toLower() == QLatin1String("webp") ? "WEBP" : "JPEG";
            return SaveTarget::written(AtomicFile::writeImage(
                path, image, format, quality, {}, replace ? AtomicFile::Existing::Replace : AtomicFile::Existing::Keep));
        });
    if (saved.outcome == SaveTarget::Result::Cancelled)
        return;
    // After a cancelled or failed save the adjust toolbar stays open with its values, so the user
    // can try again.
    if (saved.outcome == SaveTarget::Result::Failed) {
        QMessageBox::warning(this, tr("保存失败"),
                             tr("无法保存图片。\n\n可能的原因：\n1. 磁盘空间不足\n2. 没有写入权限\n3. 文件路径无效"));
        return;
    }
    const QString &path = saved.path;
    // Success closes the adjust toolbar and brings the main one back.
    m_adjustButton->setChecked(false);
    m_toolbar->show();
    m_adjustToolbar->hide();
    markEditsSaved();
    // The file size is read from the disk after the write. The path goes in together with the last
    // marker, so a percent sign in it is not taken for another one.
    QMessageBox::information(this, tr("压缩保存成功"),
                             tr("图片已压缩保存！\n\n尺寸: %1 × %2 像素\n质量: %3%\n文件大小: %4\n\n保存位置:\n%5")
                                 .arg(w)
                                 .arg(h)
                                 .arg(quality)
                                 .arg(formatByteSize(QFileInfo(path).size()), path));
}

// Prints the image with its annotations on one page, as large as the printable area allows and
// centred in it.
void ImageViewerWindow::onPrintClicked()
{
    if (m_currentPixmap.isNull()) {
        QMessageBox::warning(this, tr("无法打印"), tr("没有可打印的图片"));
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog opens, as a suggestion the user can change there. A square image gets
    // portrait.
    printer.setPageOrientation(m_currentPixmap.width() > m_currentPixmap.height() ? QPageLayout::Landscape
                                                                                  : QPageLayout::Portrait);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("打印图片"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    QPainter painter;
    if (!painter.begin(&printer)) {
        QMessageBox::warning(this, tr("打印失败"), tr("无法连接到打印机，请检查打印机状态"));
        return;
    }
    // Read only after the dialog, since the paper, orientation or resolution may have been changed
    // in it. Just the size is used, because the painter's origin already lies at the corner of the
    // printable area.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    // Scales up as well as down: on a 4000 x 6000 area a 1000 x 500 image becomes 4000 x 2000 and
    // starts 2000 pixels down.
    const QImage image = renderedImage().scaled(page.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    painter.drawImage((page.width() - image.width()) / 2, (page.height() - image.height()) / 2, image);
    // Ends the print job before the message box blocks this method.
    painter.end();
    QMessageBox::information(this, tr("打印"), tr("打印任务已发送到打印机"));
}

// Goes through the states of the service in order: missing, downloading its models, ready, and
// unavailable for some reason. Recognition starts only in the ready state; its result arrives
// later in onOcrCompleted() or onOcrFailed().
void ImageViewerWindow::onOcrClicked()
{
    TextRecognitionService *recognition = TextRecognitionService::instance();
    if (!recognition) {
        QMessageBox::warning(this, tr("OCR 功能不可用"), tr("OCR 文字识别功能暂时无法使用"));
        return;
    }
    // Asked before availability, so that a click during a download does not offer the same
    // download again.
    if (recognition->modelsDownloading()) {
        QMessageBox::information(this, tr("正在下载"),
                                 tr("OCR 模型正在后台下载中，请稍候...\n下载完成后即可使用文字识别功能。"));
        return;
    }
    if (recognition->available()) {
        // The button stays disabled while recognition runs. Both callbacks enable it again, and so
        // must any path here that returns without starting.
        m_ocrButton->setEnabled(false);
        m_ocrButton->setToolTip(tr("识别中..."));
        if (recognition->busy()) {
            m_ocrButton->setEnabled(true);
            m_ocrButton->setToolTip(tr("OCR识别"));
            QMessageBox::information(this, tr("OCR 正在处理中"), tr("上一轮文字识别尚未完成，请稍候再试。"));
            return;
        }
        recognition->recognise(
            m_currentPixmap, this, [this](const QList<OcrTextLine> &results) { onOcrCompleted(results); },
            [this](const QString &error) { onOcrFailed(error); });
        return;
    }
    const QString reason = recognition->unavailableReason();
    // Only missing models can be cured by a download; any other reason is shown to the user as the
    // service words it.
    if (reason != QLatin1String("OCR_MODELS_NOT_FOUND")) {
        QMessageBox box(QMessageBox::Warning, tr("OCR 功能不可用"), tr("OCR 文字识别功能暂时无法使用"), QMessageBox::Ok,
                        this);
        box.setInformativeText(reason);
        box.exec();
        return;
    }
    QMessageBox box(QMessageBox::Question, tr("下载 OCR 模型"), tr("OCR 文字识别功能需要下载模型文件（约 18MB）"),
                    QMessageBox::NoButton, this);
    box.setInformativeText(tr("只需下载一次，之后可离线使用\n\n下载期间可以继续使用其他功能，下载完成后会通知您。"));
    // The pointer is kept to compare with the clicked button, so closing the box in another way
    // does not start a download.
    QPushButton *download = box.addButton(tr("立即下载"), QMessageBox::AcceptRole);
    box.addButton(tr("稍后下载"), QMessageBox::RejectRole);
    box.setDefaultButton(download);
    box.exec();
    // Recognition is not started: the user asks again once the models are there.
    if (box.clickedButton() == download)
        recognition->startModelDownload();
}

// Delivers the text in one of two ways, depending on the setting: in a result window, or on the
// clipboard with a tray message.
void ImageViewerWindow::onOcrCompleted(QList<OcrTextLine> results)
{
    // Done before any of the returns below, so the button is usable again whatever the result.
    m_ocrButton->setEnabled(true);
    m_ocrButton->setToolTip(tr("OCR识别"));
    TextRecognitionService *recognition = TextRecognitionService::instance();
    // Without the service the text stays empty. The check for empty text below therefore also
    // keeps the result window from being asked of a null service.
    const QString text = recognition ? recognition->mergeLines(results) : QString();
    if (JsonConfigManager::instance()->value(QStringLiteral("ocr/showResultWindow"), true).toBool()) {
        if (text.isEmpty()) {
            QMessageBox::information(this, tr("OCR 识别"), tr("未识别到文字"));
            return;
        }
        recognition->showResult(m_currentPixmap, text, results);
        return;
    }
    // Only recognised text replaces what the user had copied.
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
    showTrayMessages(tr("OCR 识别完成"), text.isEmpty() ? tr("未识别到文字") : tr("✅ 识别文本已复制到剪贴板"),
                     QSystemTrayIcon::Information, 2000);
}

// Follows the same setting as a success: a message box where results get a window, otherwise a
// tray message, so that the quiet mode is not interrupted by a dialog.
void ImageViewerWindow::onOcrFailed(QString error)
{
    m_ocrButton->setEnabled(true);
    m_ocrButton->setToolTip(tr("OCR识别"));
    if (JsonConfigManager::instance()->value(QStringLiteral("ocr/showResultWindow"), true).toBool()) {
        QMessageBox::warning(this, tr("OCR 识别失败"), error);
        return;
    }
    showTrayMessages(tr("OCR 识别失败"), QStringLiteral("❌ ") + error, QSystemTrayIcon::Warning, 3000);
}
