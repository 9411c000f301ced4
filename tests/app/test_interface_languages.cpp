// Each interface language, loaded through LanguageManager from the built translation files,
// reaches the windows: the tray menu, the editor toolbar, the style popover, the OCR result
// window, a settings page and the recording hotkey hint come out translated, while the result
// window's title, which is shown as it stands, stays Chinese.
#include "ai/AIDialogWindow.h"
#include "ai/AIServiceSettingsDialog.h"
#include "ai/AIServiceSettingsWidget.h"
#include "config/JsonConfigManager.h"
#include "ai/LLMServiceWidget.h"
#include "annotation/StylePopover.h"
#include "editor/ScreenshotToolbar.h"
#include "ocr/OcrResultWindow.h"
#include "recording/RecorderControlWindow.h"
#include "recording/RecordingFiles.h"
#include "recording/RecordingHotkeyHintWindow.h"
#include "recording/ScreenRecorder.h"
#include "settings/RecordingSettingsWidget.h"
#include "settings/ScreenshotSettingsWidget.h"
#include "settings/UnifiedSettingsDialog.h"
#include "support/TestMain.h"
#include "ui/language/LanguageManager.h"
#include "ui/theme/ThemeManager.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// Empty when every button is at least as wide as its text asks, else the ones that cut it.
QString cutButtons(const QList<const QPushButton *> &buttons)
{
    QStringList cut;
    for (const QPushButton *button : buttons)
        if (button->width() < button->sizeHint().width())
            cut << QStringLiteral("\"%1\" %2/%3 px").arg(button->text()).arg(button->width()).arg(button->sizeHint().width());
    return cut.join(QStringLiteral(", "));
}

const QPushButton *buttonWithText(const QWidget &root, const QString &text)
{
    for (const QPushButton *button : root.findChildren<QPushButton *>())
        if (button->text() == text)
            return button;
    return nullptr;
}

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

    // Texts that the save dialogs of recordings, the recording settings and a new row of the AI
    // services page show: none stays Chinese. (Japanese writes with Han characters too: there
    // a text only has to differ from the Chinese one.)
    void commonRoadsShowNoChinese_data() { windowsFollowTheLanguage_data(); }

    void commonRoadsShowNoChinese()
    {
        QFETCH(int, language);
        QVERIFY(LanguageManager::instance()->loadTranslation(LanguageManager::Language(language)));
        const bool japanese = language == LanguageManager::Japanese;
        static const QRegularExpression han(QStringLiteral("\\p{Han}"));

        // A new service row as the settings page adds it: its stored name, labels and hints.
        AIServiceSettingsWidget page;
        const QPushButton *add = buttonWithText(page, AIServiceSettingsWidget::tr("+ 添加服务"));
        QVERIFY(add);
        const_cast<QPushButton *>(add)->click();
        const QList<LLMServiceWidget *> rows = page.findChildren<LLMServiceWidget *>();
        QCOMPARE(rows.size(), 1);
        const QFormLayout *form = rows.first()->findChild<QFormLayout *>();
        QVERIFY(form);
        const auto formLabel = [form](int row) {
            const QLayoutItem *item = form->itemAt(row, QFormLayout::LabelRole);
            const auto *label = item ? qobject_cast<const QLabel *>(item->widget()) : nullptr;
            return label ? label->text() : QString();
        };
        const auto placeholder = [form](int row) {
            const QLayoutItem *item = form->itemAt(row, QFormLayout::FieldRole);
            const auto *edit = item ? qobject_cast<const QLineEdit *>(item->widget()) : nullptr;
            return edit ? edit->placeholderText() : QString();
        };

        const RecordingFiles::Kind mp4 = RecordingFiles::kindOf(QStringLiteral("a.mp4"));
        const RecordingFiles::Kind gif = RecordingFiles::kindOf(QStringLiteral("a.gif"));
        const RecordingFiles::Kind mkv = RecordingFiles::kindOf(QStringLiteral("a.mkv"));
        const struct
        {
            const char *where;
            QString chinese;
            QString shown;
        } texts[] = {
            {"video save title", QStringLiteral("保存视频"), mp4.saveTitle},
            {"GIF save title", QStringLiteral("保存GIF"), gif.saveTitle},
            {"MP4 filter", QStringLiteral("MP4 视频 (*.mp4)"), mp4.filter},
            {"GIF filter", QStringLiteral("GIF 动图 (*.gif)"), gif.filter},
            {"MKV filter", QStringLiteral("MKV 视频 (*.mkv)"), mkv.filter},
            {"CPU encoder", QStringLiteral("libx264（CPU编码）"), RecordingSettingsWidget::encoderDisplayName(QStringLiteral("libx264"))},
            {"new service's name", QStringLiteral("新服务"), rows.first()->getConfig().name},
            {"name label", QStringLiteral("名称:"), formLabel(0)},
            {"name hint", QStringLiteral("服务名称，如：DeepSeek、通义千问"), placeholder(0)},
            {"address hint", QStringLiteral("如: https://api.deepseek.com/v1"), placeholder(2)},
        };
        for (const auto &text : texts) {
            const QString seen = QStringLiteral("%1: \"%2\"").arg(QLatin1String(text.where), text.shown);
            QVERIFY2(!text.shown.isEmpty() && text.shown != text.chinese, qPrintable(seen));
            QVERIFY2(japanese || !text.shown.contains(han), qPrintable(seen));
        }
        QVERIFY(mp4.filter.endsWith(QLatin1String("(*.mp4)")) && gif.filter.endsWith(QLatin1String("(*.gif)")));
    }

    // Longer languages must not cut texts where the Chinese ones fit: the AI settings dialog's
    // option rows continue on a further line instead of scrolling sideways, the chat window grows
    // to show the whole model name, and short labels and buttons with a set width grow to their text.
    void widgetsHoldTheirTexts_data() { windowsFollowTheLanguage_data(); }

    void widgetsHoldTheirTexts()
    {
        QFETCH(int, language);
        QVERIFY(LanguageManager::instance()->loadTranslation(LanguageManager::Language(language)));
        ThemeManager::instance()->applyThemeGlobally();

        AIServiceSettingsDialog settings;
        settings.show();
        QVERIFY(QTest::qWaitForWindowExposed(&settings));
        const QScrollArea *scroll = settings.findChild<QScrollArea *>();
        QVERIFY(scroll);
        // Every source chosen, so each source's panel (the custom one with its fixed services too) is shown.
        for (QCheckBox *source : settings.findChildren<QCheckBox *>())
            if (source->text().isEmpty())
                source->setChecked(true);
        QVERIFY2(scroll->widget()->minimumSizeHint().width() <= scroll->viewport()->width(),
                 qPrintable(QStringLiteral("content needs %1 px, the view has %2 px")
                                .arg(scroll->widget()->minimumSizeHint().width())
                                .arg(scroll->viewport()->width())));
        QTRY_VERIFY2(!scroll->horizontalScrollBar()->isVisible(),
                     qPrintable(QStringLiteral("content %1 px in a %2 px view")
                                    .arg(scroll->widget()->minimumSizeHint().width())
                                    .arg(scroll->viewport()->width())));

        QPixmap capture(320, 200);
        capture.fill(Qt::white);
        AIDialogWindow chat(capture, QRect(100, 100, 320, 200));
        chat.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chat));
        const QComboBox *models = nullptr;
        for (const QComboBox *box : chat.findChildren<QComboBox *>())
            if (box->toolTip() == AIDialogWindow::tr("选择要使用的AI模型"))
                models = box;
        QVERIFY(models && models->count() > 0);
        QVERIFY2(models->width() >= qMin(models->minimumSizeHint().width(), models->maximumWidth()),
                 qPrintable(QStringLiteral("%1 px box for \"%2\" (%3 px needed)")
                                .arg(models->width())
                                .arg(models->currentText())
                                .arg(models->minimumSizeHint().width())));
        for (const QPushButton *button : chat.findChildren<QPushButton *>())
            if (!button->text().isEmpty() && button->isVisible())
                QVERIFY2(button->width() >= button->sizeHint().width(),
                         qPrintable(QStringLiteral("\"%1\" in %2 px").arg(button->text()).arg(button->width())));

        // The recording bar's buttons leave their texts no less room than the Chinese ones have.
        const auto tightness = [](const QPushButton *button) { return button->sizeHint().width() - button->width(); };
        int chineseTightness = 0;
        {
            QVERIFY(LanguageManager::instance()->loadTranslation(LanguageManager::Chinese));
            RecorderControlWindow chineseBar(nullptr, nullptr);
            for (const QPushButton *button : chineseBar.findChildren<QPushButton *>())
                if (!button->text().isEmpty())
                    chineseTightness = qMax(chineseTightness, tightness(button));
            QVERIFY(LanguageManager::instance()->loadTranslation(LanguageManager::Language(language)));
        }
        RecorderControlWindow bar(nullptr, nullptr);
        for (const QPushButton *button : bar.findChildren<QPushButton *>())
            if (!button->text().isEmpty())
                QVERIFY2(tightness(button) <= chineseTightness,
                         qPrintable(QStringLiteral("\"%1\" in %2 px").arg(button->text()).arg(button->width())));

        // The selector's recording bar: the scope button grows with the name it switches to.
        ScreenshotToolbar toolbar;
        toolbar.setRecordingModeAvailable(true);
        toolbar.setCaptureMode(ScreenshotToolbar::Recording);
        toolbar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&toolbar));
        QPushButton *scope = toolbar.findChild<QPushButton *>(QStringLiteral("recordingScopeButton"));
        QVERIFY(scope);
        for (int click = 0; click < 2; ++click) {
            scope->click();
            QTRY_VERIFY2(scope->width() >= scope->sizeHint().width(),
                         qPrintable(QStringLiteral("\"%1\" in %2 px").arg(scope->text()).arg(scope->width())));
        }

        // The hotkey page's key boxes show their whole key, also the screenshot key's beside its
        // trigger-mode box and a translated label.
        JsonConfigManager::instance()->setValue(QStringLiteral("hotkeys/screenshot"), QStringLiteral("Ctrl+Shift+F9"));
        {
            UnifiedSettingsDialog dialog;
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            dialog.showPage(3);
            int boxes = 0;
            for (const QKeySequenceEdit *box : dialog.findChildren<QKeySequenceEdit *>()) {
                const QLineEdit *line = box->findChild<QLineEdit *>();
                if (!line || !box->isVisible() || line->text().isEmpty())
                    continue;
                ++boxes;
                QTRY_VERIFY2(line->width() >= line->fontMetrics().horizontalAdvance(line->text()) + 4,
                             qPrintable(QStringLiteral("\"%1\" in %2 px").arg(line->text()).arg(line->width())));
            }
            QVERIFY(boxes > 10);
        }
        JsonConfigManager::instance()->setValue(QStringLiteral("hotkeys/screenshot"), QStringLiteral("F1"));

        ScreenshotSettingsWidget page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        for (const QString &source : {QStringLiteral("颜色："), QStringLiteral("边距：")}) {
            const QString text = ScreenshotSettingsWidget::tr(source.toUtf8().constData());
            for (const QLabel *label : page.findChildren<QLabel *>())
                if (label->text() == text)
                    QVERIFY2(label->width() >= label->sizeHint().width(),
                             qPrintable(QStringLiteral("\"%1\" in %2 px").arg(text).arg(label->width())));
        }
    }

    // Typing a key into the hotkey page keeps every key field where it was: no row lays itself
    // out anew under the pointer while the user goes on to the next one. The fields are wide
    // enough for the longest key they show.
    void keyFieldsKeepTheirPlaceWhileTyping_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("zh_CN") << int(LanguageManager::Chinese);
        QTest::newRow("en") << int(LanguageManager::English);
    }

    void keyFieldsKeepTheirPlaceWhileTyping()
    {
        QFETCH(int, language);
        QVERIFY(LanguageManager::instance()->loadTranslation(LanguageManager::Language(language)));
        UnifiedSettingsDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.showPage(3);
        QList<QKeySequenceEdit *> fields;
        for (QKeySequenceEdit *field : dialog.findChildren<QKeySequenceEdit *>())
            if (field->isVisible())
                fields << field;
        QVERIFY(fields.size() >= 16);
        const auto places = [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QStringList list;
            for (const QKeySequenceEdit *field : fields)
                list << QStringLiteral("%1 at %2,%3")
                            .arg(field->accessibleName())
                            .arg(field->mapTo(&dialog, QPoint(0, 0)).x())
                            .arg(field->mapTo(&dialog, QPoint(0, 0)).y());
            return list;
        };
        const QStringList before = places();

        QKeySequenceEdit *screenshot = fields.first();
        QLineEdit *line = screenshot->findChild<QLineEdit *>();
        screenshot->setFocus();
        QTest::keyClick(screenshot, Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
        QCOMPARE(places(), before); // while it waits for a further key
        QTRY_COMPARE_WITH_TIMEOUT(screenshot->keySequence(), QKeySequence(QStringLiteral("Ctrl+Shift+Alt+PgDown")),
                                  5000);
        QCOMPARE(places(), before);
        QVERIFY2(line->width() >= line->fontMetrics().horizontalAdvance(line->text()) + 4,
                 qPrintable(QStringLiteral("\"%1\" in %2 px").arg(line->text()).arg(line->width())));
        // Every row stays inside the page: nothing is cut at its right edge.
        const QScrollArea *page = nullptr;
        for (const QScrollArea *area : dialog.findChildren<QScrollArea *>())
            if (area->isVisible() && area->isAncestorOf(screenshot))
                page = area;
        QVERIFY(page);
        for (const QPushButton *clear : page->widget()->findChildren<QPushButton *>())
            if (clear->isVisible() && clear->text() == QStringLiteral("×"))
                QVERIFY2(clear->mapTo(page->viewport(), QPoint(clear->width(), 0)).x() <= page->viewport()->width(),
                         qPrintable(clear->parentWidget()->findChild<QKeySequenceEdit *>()->accessibleName()));
    }

    void chineseShowsTheSourceTexts()
    {
        QVERIFY(LanguageManager::instance()->loadTranslation(LanguageManager::Chinese));
        StylePopover popover;
        QVERIFY(textsOf<QAbstractButton>(popover, &QWidget::toolTip).contains(QStringLiteral("马赛克：刷子")));
        RecordingHotkeyHintWindow hint;
        QVERIFY(hint.hintText().contains(QStringLiteral("退出标注")));

        // The labels that grow for longer translations keep their Chinese size.
        ScreenshotSettingsWidget page;
        for (const QLabel *label : page.findChildren<QLabel *>())
            if (label->text() == QStringLiteral("颜色："))
                QCOMPARE(label->width(), 45);
    }

    // Buttons of a set width (the recorder bar's pause and stop, a service row's edit, test and
    // delete, the chat window's template buttons) widen for a longer translation instead of
    // cutting it, also when the text changes while the window is shown.
    void buttonsHoldTheirTranslatedTexts_data() { windowsFollowTheLanguage_data(); }

    void buttonsHoldTheirTranslatedTexts()
    {
        QFETCH(int, language);
        QVERIFY(LanguageManager::instance()->loadTranslation(LanguageManager::Language(language)));

        auto *recorder = new ScreenRecorder; // the bar deletes it
        RecorderControlWindow bar(recorder, nullptr);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QTRY_VERIFY2(cutButtons({bar.pauseButton(), bar.stopButton()}).isEmpty(),
                     qPrintable(cutButtons({bar.pauseButton(), bar.stopButton()})));
        emit recorder->recordingPaused(); // the pause button now offers to resume
        QCOMPARE(bar.pauseButton()->text(), RecorderControlWindow::tr("恢复"));
        QTRY_VERIFY2(cutButtons({bar.pauseButton()}).isEmpty(), qPrintable(cutButtons({bar.pauseButton()})));

        LLMServiceConfig config;
        config.id = QStringLiteral("a");
        config.name = QStringLiteral("DeepSeek");
        LLMServiceWidget row(config);
        row.resize(600, row.sizeHint().height());
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        QPushButton *edit = const_cast<QPushButton *>(buttonWithText(row, LLMServiceWidget::tr("编辑")));
        const QPushButton *remove = buttonWithText(row, LLMServiceWidget::tr("删除"));
        QVERIFY(edit && remove);
        edit->click(); // now "collapse"
        QCOMPARE(edit->text(), LLMServiceWidget::tr("收起"));
        QTRY_VERIFY2(cutButtons({edit, row.testButton(), remove}).isEmpty(), qPrintable(cutButtons({edit, row.testButton(), remove})));

        QPixmap capture(320, 200);
        capture.fill(Qt::white);
        AIDialogWindow chat(capture, QRect(100, 100, 320, 200));
        chat.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chat));
        const QPushButton *manage = buttonWithText(chat, AIDialogWindow::tr("管理"));
        const QPushButton *save = buttonWithText(chat, AIDialogWindow::tr("保存"));
        QVERIFY(manage && save);
        QTRY_VERIFY2(cutButtons({manage, save}).isEmpty(), qPrintable(cutButtons({manage, save})));
    }
};

SKARBO_TEST_MAIN(TestInterfaceLanguages)
#include "test_interface_languages.moc"
