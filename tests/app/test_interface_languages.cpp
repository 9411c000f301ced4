// Each interface language, loaded through LanguageManager from the built translation files,
// reaches the windows: the tray menu, the editor toolbar, the style popover, the OCR result
// window, a settings page and the recording hotkey hint come out translated, while the result
// window's title, which is shown as it stands, stays Chinese.
#include "annotation/StylePopover.h"
#include "editor/ScreenshotToolbar.h"
#include "ocr/OcrResultWindow.h"
#include "recording/RecordingHotkeyHintWindow.h"
#include "settings/ScreenshotSettingsWidget.h"
#include "support/TestMain.h"
#include "ui/language/LanguageManager.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>

namespace {

template <typename Widget>
QStringList textsOf(const QWidget &root, QString (Widget::*text)() const)
{
    QStringList texts;
    for (const Widget *child : root.findChildren<Widget *>())
        texts << (child->*text)();
    return texts;
}

} // namespace

class TestInterfaceLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        LanguageManager::setTranslationsFolder(qEnvironmentVariable("SKARBO_TEST_BIN_DIR") +
                                               QStringLiteral("/translations"));
    }

    void cleanupTestCase() { LanguageManager::destroyInstance(); }

    void windowsFollowTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        for (int language = LanguageManager::English; language <= LanguageManager::Portuguese; ++language)
            QTest::newRow(qPrintable(LanguageManager::languageToCode(LanguageManager::Language(language))))
                << language;
    }

    void windowsFollowTheLanguage()
    {
        QFETCH(int, language);
        QVERIFY(LanguageManager::instance()->loadTranslation(LanguageManager::Language(language)));

        const QString quit = QCoreApplication::translate("MainWindow", "退出");
        QVERIFY2(!quit.isEmpty() && quit != QStringLiteral("退出"), qPrintable(quit));

        ScreenshotToolbar toolbar;
        const QPushButton *pen = toolbar.findChild<QPushButton *>(QStringLiteral("penButton"));
        QVERIFY(pen);
        QVERIFY2(!pen->toolTip().isEmpty() && pen->toolTip() != QStringLiteral("画笔"), qPrintable(pen->toolTip()));

        StylePopover popover;
        const QStringList popoverTips = textsOf<QAbstractButton>(popover, &QWidget::toolTip);
        QVERIFY(!popoverTips.contains(QStringLiteral("马赛克：刷子")));
        QVERIFY(popoverTips.contains(StylePopover::tr("马赛克：刷子")));

        QPixmap capture(320, 200);
        capture.fill(Qt::white);
        OcrResultWindow result(capture, QStringLiteral("Skarbo"), QRect(100, 100, 320, 200));
        const QStringList resultTips = textsOf<QAbstractButton>(result, &QWidget::toolTip);
        QVERIFY(!resultTips.contains(QStringLiteral("复制文本到剪贴板 (Ctrl+C)")));
        QVERIFY(resultTips.contains(OcrResultWindow::tr("复制文本到剪贴板 (Ctrl+C)")));
        QVERIFY2(result.windowTitle().startsWith(QStringLiteral("OCR 识别结果 | ")), qPrintable(result.windowTitle()));

        ScreenshotSettingsWidget page;
        const QStringList labels = textsOf<QLabel>(page, &QLabel::text);
        QVERIFY(!labels.contains(QStringLiteral("遮罩透明度：")));
        QVERIFY(labels.contains(ScreenshotSettingsWidget::tr("遮罩透明度：")));

        RecordingHotkeyHintWindow hint;
        QVERIFY2(!hint.hintText().contains(QStringLiteral("退出标注")), qPrintable(hint.hintText()));
    }

    void chineseShowsTheSourceTexts()
    {
        QVERIFY(LanguageManager::instance()->loadTranslation(LanguageManager::Chinese));
        StylePopover popover;
        QVERIFY(textsOf<QAbstractButton>(popover, &QWidget::toolTip).contains(QStringLiteral("马赛克：刷子")));
        RecordingHotkeyHintWindow hint;
        QVERIFY(hint.hintText().contains(QStringLiteral("退出标注")));
    }
};

SKARBO_TEST_MAIN(TestInterfaceLanguages)
#include "test_interface_languages.moc"
