// The settings centre's frame, the hotkey page and the general page.
#include "config/JsonConfigManager.h"
#include "settings/GeneralSettingsWidget.h"
#include "settings/HotkeySettingsWidget.h"
#include "settings/UnifiedSettingsDialog.h"
#include "support/MessageBoxAnswerer.h"
#include "support/ShownText.h"
#include "support/SpokenNames.h"
#include "support/TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>

// Tests for the settings dialog and two of its pages, the hotkey page and the general page. The
// dialog tests show the dialog, wait until the event loop has created its pages, then edit a
// control and watch the modified flag, the signals and the config. The page tests build a page on
// its own and drive it through load, save and reset. The access classes expose private controls,
// and message boxes are answered by a MessageBoxAnswerer created before the action that opens
// them. All tests share one config, so the hotkeys are stored afresh before each of them.
class UnifiedSettingsDialogTestAccess
{
public:
    static bool modified(UnifiedSettingsDialog &d) { return d.m_modified; }
    static HotkeySettingsWidget *hotkeys(UnifiedSettingsDialog &d) { return d.m_hotkeyPage; }
    static GeneralSettingsWidget *general(UnifiedSettingsDialog &d) { return d.m_generalPage; }
    static QStackedWidget *stack(UnifiedSettingsDialog &d) { return d.m_stackedWidget; }
    static QPushButton *apply(UnifiedSettingsDialog &d) { return d.m_applyButton; }
    static QPushButton *ok(UnifiedSettingsDialog &d) { return d.m_okButton; }
    // Returns null while the page at this index hasn't been created yet, which the tests use to
    // wait for it.
    static QWidget *page(UnifiedSettingsDialog &d, int i) { return d.page(i); }
};

// Rows are addressed by position. The tests rely on 0 for the screenshot key, 1 for record and 8
// for text recognition, so a reordered row table breaks them.
class HotkeySettingsWidgetTestAccess
{
public:
    static QKeySequenceEdit *editor(HotkeySettingsWidget &p, int row) { return p.m_rows[row].editor; }
    static QLabel *label(HotkeySettingsWidget &p, int row) { return p.m_rows[row].label; }
    static QPushButton *clear(HotkeySettingsWidget &p, int row) { return p.m_rows[row].clearButton; }
    static QComboBox *mode(HotkeySettingsWidget &p) { return p.m_screenshotModeCombo; }
    static QPushButton *reset(HotkeySettingsWidget &p) { return p.m_resetButton; }
};

class GeneralSettingsWidgetTestAccess
{
public:
    static QLabel *current(GeneralSettingsWidget &p) { return p.m_currentIconLabel; }
    static QString path(GeneralSettingsWidget &p) { return p.m_customTrayIconPath; }
    static QCheckBox *lowSpec(GeneralSettingsWidget &p) { return p.m_lowSpecModeCheck; }
};

namespace {

using Dialog = UnifiedSettingsDialogTestAccess;
using Hotkeys = HotkeySettingsWidgetTestAccess;
using General = GeneralSettingsWidgetTestAccess;
using skarbo::test::MessageBoxAnswerer;

JsonConfigManager *config()
{
    return JsonConfigManager::instance();
}

// Saves first, because the file can lag behind the values in memory. A file that can't be opened
// gives an empty string, which makes a contains() check fail.
QString configText()
{
    config()->save();
    QFile file(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/config.json");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// An entry in seen starts with the box title, followed by '|'. Only the part before the first '|'
// is kept, so tests can compare titles without the message text.
QStringList titles(const MessageBoxAnswerer &answerer)
{
    QStringList result;
    for (const QString &seen : answerer.seen)
        result << seen.section(QLatin1Char('|'), 0, 0);
    return result;
}

// Puts the hotkeys that the tests change or compare back to known values. The entry screenshotMode
// isn't a key but says how the screenshot key is triggered.
void storeDefaultHotkeys()
{
    const QList<QPair<QString, QString>> keys{{"screenshot", "F1"},       {"record", "F3"},
                                              {"pauseResume", "F4"},      {"lineTool", "Alt+I"},
                                              {"screenshotMode", "keyboard"}, {"ocr", "Ctrl+O"}};
    for (const auto &[key, value] : keys)
        config()->setValue("hotkeys/" + key, value);
}

} // namespace

class TestSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this before every test function and again before each data row, so a key cleared
    // by one row is back for the next.
    void init() { storeDefaultHotkeys(); }

    // Every field and icon button of every page is read aloud by its own label: a hotkey field
    // by its row, a slider or spin box by the label beside it, not by its group's title.
    void everyControlHasASpokenName()
    {
        UnifiedSettingsDialog dialog;
        dialog.show();
        // The pages are created only while events are processed, so each index is waited for. A
        // check made right after show() could pass over controls that don't exist yet.
        for (int i = 0; i < UnifiedSettingsDialog::kPageCount; ++i)
            QTRY_VERIFY(Dialog::page(dialog, i));
        const QStringList unnamed = skarbo::test::unnamedControls(&dialog);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
        HotkeySettingsWidget *hotkeys = Dialog::hotkeys(dialog);
        QCOMPARE(skarbo::test::spokenName(Hotkeys::editor(*hotkeys, 0)), QStringLiteral("截图/贴图"));
        // The key editor has a line edit inside it, and that is a control of its own for a screen
        // reader, so it needs the same name as its row.
        QCOMPARE(skarbo::test::spokenName(Hotkeys::editor(*hotkeys, 0)->findChild<QLineEdit *>()),
                 QStringLiteral("截图/贴图"));
        QCOMPARE(skarbo::test::spokenName(Hotkeys::editor(*hotkeys, 8)), QStringLiteral("文字识别 (OCR)"));
    }

    void loadingNeverCountsAsAnEdit()
    {
        UnifiedSettingsDialog dialog;
        QVERIFY(!Dialog::page(dialog, 3)); // created once the dialog shows
        dialog.show();
        for (int i = 0; i < UnifiedSettingsDialog::kPageCount; ++i)
            QTRY_VERIFY(Dialog::page(dialog, i));
        // Pages made in the background leave the first one in front.
        QCOMPARE(Dialog::stack(dialog)->currentWidget(), Dialog::page(dialog, 0));
        QVERIFY(!Dialog::modified(dialog));
        // Loading sets the controls from code, which can fire the same change signals as a user's
        // edit. The dialog must not take them for one.
        dialog.loadSettings();
        QVERIFY(!Dialog::modified(dialog));

        // Apply without changes writes nothing and emits nothing.
        QSignalSpy hotkeys(&dialog, &UnifiedSettingsDialog::hotkeysChanged);
        QSignalSpy tray(&dialog, &UnifiedSettingsDialog::trayIconChanged);
        // Stored behind the dialog's back, after its pages were loaded. A save would overwrite the
        // marker with the prefix the page still holds, so its survival shows that Apply wrote
        // nothing.
        config()->setValue("image/fileNamePrefix", "unsaved-marker");
        Dialog::apply(dialog)->click();
        QCOMPARE(hotkeys.size() + tray.size(), 0);
        QCOMPARE(config()->value("image/fileNamePrefix").toString(), QString("unsaved-marker"));
        // The config is shared with the tests that follow, so the marker is taken out again.
        config()->setValue("image/fileNamePrefix", "");
    }

    void everyTrackedControlMarksAnEdit_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"key", "line edit", "combo", "check box", "slider", "spin box", "radio button", "tray icon"})
            QTest::newRow(kind) << QString(kind);
    }

    // Each row edits one kind of control, expects the modified flag, and then accepts the dialog
    // to check the order of saving and signalling.
    void everyTrackedControlMarksAnEdit()
    {
        QFETCH(QString, kind);
        UnifiedSettingsDialog dialog;
        dialog.show();
        QTRY_VERIFY(Dialog::page(dialog, UnifiedSettingsDialog::kPageCount - 1));
        QWidget *save = Dialog::page(dialog, 4);
        if (kind == "key") {
            // The hotkey page has to be in front, because a widget on a hidden page can't take the
            // focus that the key press needs.
            dialog.showPage(3);
            QKeySequenceEdit *editor = Hotkeys::editor(*Dialog::hotkeys(dialog), 1);
            editor->setFocus();
            QTest::keyClick(editor, Qt::Key_G, Qt::ControlModifier);
            // As a click on OK takes the focus: the editor ends its editing.
            Dialog::ok(dialog)->setFocus();
        } else if (kind == "line edit") {
            save->findChildren<QLineEdit *>().first()->setText("x");
        } else if (kind == "combo") {
            QComboBox *combo = save->findChildren<QComboBox *>().first();
            // Picks an index other than the current one, since setting the same index again emits
            // no change signal. The slider and spin box below do the same: a slider at 50 goes to
            // 51, any other value to 50.
            combo->setCurrentIndex(combo->currentIndex() == 0 ? 1 : 0);
        } else if (kind == "check box") {
            General::lowSpec(*Dialog::general(dialog))->toggle();
        } else if (kind == "slider") {
            QSlider *slider = save->findChildren<QSlider *>().first();
            slider->setValue(slider->value() == 50 ? 51 : 50);
        } else if (kind == "spin box") {
            QSpinBox *box = Dialog::page(dialog, 2)->findChildren<QSpinBox *>().first();
            box->setValue(box->value() == box->minimum() ? box->minimum() + 1 : box->minimum());
        } else if (kind == "radio button") {
            for (QRadioButton *button : Dialog::page(dialog, 2)->findChildren<QRadioButton *>()) {
                // Checking a button that is already checked changes nothing, so the first
                // unchecked one is used.
                if (!button->isChecked()) {
                    button->setChecked(true);
                    break;
                }
            }
        } else {
            Dialog::general(dialog)->resetIcon();
        }
        QVERIFY(Dialog::modified(dialog));
        QSignalSpy hotkeys(&dialog, &UnifiedSettingsDialog::hotkeysChanged);
        // The hotkeys are announced once their page is saved, before the save page is.
        QString prefixAtSignal = "unset";
        // Reads the prefix at the moment of the signal, because after the click the save page has
        // been written too and the order could no longer be told.
        connect(&dialog, &UnifiedSettingsDialog::hotkeysChanged, this,
                [&] { prefixAtSignal = config()->value("image/fileNamePrefix").toString(); });
        config()->setValue("image/fileNamePrefix", "before");
        Dialog::ok(dialog)->click();
        // One announcement is expected for every kind of edit, even when only a slider on another
        // page was changed.
        QCOMPARE(hotkeys.size(), 1);
        QCOMPARE(prefixAtSignal, QString("before"));
        config()->setValue("image/fileNamePrefix", "");
        QVERIFY(!dialog.isVisible());
        QVERIFY(!Dialog::modified(dialog));
    }

    void showPageAndSize()
    {
        UnifiedSettingsDialog dialog;
        // The page is chosen before the dialog has been shown, so this has to work without waiting
        // for the background creation of pages.
        dialog.showPage(4);
        QCOMPARE(Dialog::stack(dialog)->currentIndex(), 4);
        // Neither -1 nor 6 is a valid page index. Both are ignored and page 4 stays in front.
        dialog.showPage(-1);
        dialog.showPage(6);
        QCOMPARE(Dialog::stack(dialog)->currentIndex(), 4);
        const int screenHeight = QGuiApplication::primaryScreen()->geometry().height();
        // The height is three quarters of the primary screen, rounded down: a screen of 1050 gives
        // 787.5 and so 787.
        QCOMPARE(dialog.height(), int(screenHeight * 0.75));
        QCOMPARE(dialog.width(), 680);
    }

    // Reset is tried with both answers: No must leave the config and the listeners alone, Yes must
    // restore the default and announce it once.
    void hotkeyResetAsksFirst()
    {
        config()->setValue("hotkeys/record", "Ctrl+R");
        UnifiedSettingsDialog dialog;
        dialog.show();
        QTRY_VERIFY(Dialog::hotkeys(dialog));
        QSignalSpy hotkeys(&dialog, &UnifiedSettingsDialog::hotkeysChanged);
        {
            // The inner block ends this answerer before the one for Yes is created, so only one of
            // them is there to answer a box.
            MessageBoxAnswerer no(QMessageBox::No);
            Hotkeys::reset(*Dialog::hotkeys(dialog))->click();
            QCOMPARE(titles(no), QStringList{"恢复默认"});
        }
        QCOMPARE(hotkeys.size(), 0);
        QCOMPARE(config()->value("hotkeys/record").toString(), QString("Ctrl+R"));
        MessageBoxAnswerer yes(QMessageBox::Yes);
        Hotkeys::reset(*Dialog::hotkeys(dialog))->click();
        QCOMPARE(hotkeys.size(), 1);
        // The record key was "Ctrl+R" until the reset, so finding "F3" in the file's text means
        // that the default replaced it.
        QVERIFY(configText().contains("\"record\": \"F3\""));
    }

    // --- hotkey page ---

    void unsupportedKeysAreRefused_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // Keys and modifiers are passed as plain ints, which QTest can store in a column without
        // further registration, and are cast back when the key is pressed.
        QTest::newRow("arrow") << int(Qt::Key_Left) << int(Qt::NoModifier);
        QTest::newRow("keypad digit") << int(Qt::Key_5) << int(Qt::KeypadModifier);
    }

    void unsupportedKeysAreRefused()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        HotkeySettingsWidget page;
        page.show();
        QKeySequenceEdit *editor = Hotkeys::editor(page, 1);
        editor->setFocus();
        MessageBoxAnswerer ok(QMessageBox::Ok);
        // The editor reports a typed key once it stops waiting for a further chord.
        QTest::keyClick(editor, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // The editor waits for more keys before it reports, so the box appears late, and the long
        // timeout leaves room for a slow machine. Comparing the whole list also proves that just
        // one box came up.
        QTRY_COMPARE_WITH_TIMEOUT(titles(ok), QStringList{"不支持的快捷键"}, 30000);
        // The refused key is replaced by the one the row had before, here the "F3" stored by
        // init().
        QCOMPARE(editor->keySequence(), QKeySequence("F3"));
        QCOMPARE(Hotkeys::label(page, 1)->text(), QString("F3"));

        // Without an earlier key the row ends empty.
        Hotkeys::clear(page, 1)->click();
        QCOMPARE(Hotkeys::label(page, 1)->text(), QString("已禁用"));
        QTest::keyClick(editor, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // The count includes the box from the first attempt, so 2 means that the second attempt
        // was refused as well.
        QTRY_COMPARE_WITH_TIMEOUT(ok.seen.size(), 2, 30000);
        QVERIFY(editor->keySequence().isEmpty());
        page.saveSettings();
        // A row without a key is saved as an empty string, which is how a disabled hotkey is
        // stored.
        QCOMPARE(config()->value("hotkeys/record").toString(), QString());
    }

    void winKeyboardAndMouseModes()
    {
        HotkeySettingsWidget page;
        // The mode is looked up by its data and not by position or visible text, so the entries
        // can be reordered or renamed.
        Hotkeys::mode(page)->setCurrentIndex(Hotkeys::mode(page)->findData("winKeyboard"));
        page.saveSettings();
        // The Win key belongs to the mode and not to the editor. The save turns F1 into "Meta+F1",
        // and the load takes the prefix off again, so the editor holds F1 while the label shows
        // "Win+F1".
        QCOMPARE(config()->value("hotkeys/screenshot").toString(), QString("Meta+F1"));
        page.loadSettings();
        QCOMPARE(Hotkeys::editor(page, 0)->keySequence(), QKeySequence("F1"));
        QCOMPARE(Hotkeys::label(page, 0)->text(), QString("Win+F1"));

        Hotkeys::mode(page)->setCurrentIndex(Hotkeys::mode(page)->findData("winMiddle"));
        QVERIFY(!Hotkeys::editor(page, 0)->isEnabled());
        QCOMPARE(Hotkeys::label(page, 0)->text(), QString("Win + 鼠标中键"));
        page.saveSettings();
        // A mouse mode has no key, so the screenshot entry is emptied and screenshotMode alone
        // tells how a capture starts.
        QCOMPARE(config()->value("hotkeys/screenshot").toString(), QString());
        QCOMPARE(config()->value("hotkeys/screenshotMode").toString(), QString("winMiddle"));
    }

    void storedUnsupportedKeyIsClearedAndResetFillsDefaults()
    {
        // An arrow key is refused even with Ctrl. Coming from the config it is dropped while the
        // page loads, and the row starts out empty.
        config()->setValue("hotkeys/ocr", "Ctrl+Left");
        HotkeySettingsWidget page;
        QVERIFY(Hotkeys::editor(page, 8)->keySequence().isEmpty());
        page.resetToDefaults();
        QCOMPARE(Hotkeys::editor(page, 8)->keySequence(), QKeySequence("Ctrl+O"));
        // This row isn't among the keys stored by init(), so its value shows that the reset brings
        // the defaults itself.
        QCOMPARE(Hotkeys::editor(page, 15)->keySequence(), QKeySequence("Ctrl+Alt+S"));
        QCOMPARE(Hotkeys::mode(page)->currentData().toString(), QString("keyboard"));
    }

    // --- general page ---

    void chosenIconIsCopiedWithItsSuffix_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("copy");
        // The suffix keeps its case in the copy, and a name without one gets ".png". The last row
        // has markup in the file name, which the label must show literally.
        QTest::newRow("upper-case suffix") << "icon.PNG" << "custom_tray_icon.PNG";
        QTest::newRow("no suffix") << "icon" << "custom_tray_icon.png";
        QTest::newRow("markup in the name") << "<i>icon &amp; more.png" << "custom_tray_icon.png";
    }

    void chosenIconIsCopiedWithItsSuffix()
    {
        QFETCH(QString, name);
        QFETCH(QString, copy);
        QTemporaryDir dir;
        QImage image(16, 12, QImage::Format_ARGB32);
        image.fill(Qt::red);
        // The format is named explicitly because QImage would otherwise derive it from the suffix,
        // and "icon" has none.
        QVERIFY(image.save(dir.filePath(name), "PNG"));
        GeneralSettingsWidget page;
        QSignalSpy tray(&page, &GeneralSettingsWidget::trayIconChanged);
        QVERIFY(page.chooseIcon(dir.filePath(name)));
        // The icon is copied into the application's data folder, so the setting still works once
        // the chosen file is gone, as it is here when the temporary folder is removed.
        const QString target = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/" + copy;
        QCOMPARE(General::path(page), target);
        QVERIFY(QFile::exists(target));
        QCOMPARE(skarbo::test::shownText(General::current(page)), "当前：" + name);

        // The stored copy chosen again stays.
        QVERIFY(page.chooseIcon(target));
        QVERIFY(QFile::exists(target));
        page.saveSettings();
        page.saveSettings();
        // Each save announces the icon, even the second one without a change. The two chooseIcon()
        // calls add nothing, as the spy was attached before them.
        QCOMPARE(tray.size(), 2);
        QCOMPARE(config()->value("general/customTrayIcon").toString(), target);
    }

    // A stored path whose file is gone is treated as no custom icon: the path becomes empty and
    // the label names the default one.
    void missingStoredIconLoadsAsDefault()
    {
        config()->setValue("general/customTrayIcon", "/nonexistent/icon.png");
        GeneralSettingsWidget page;
        QCOMPARE(General::path(page), QString());
        QCOMPARE(General::current(page)->text(), QString("当前：默认图标"));
    }
};

SKARBO_TEST_MAIN(TestSettingsDialog)
#include "test_settings_dialog.moc"
