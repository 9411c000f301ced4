// The selector and the editor when the monitors change under them, on an X server whose
// monitors really come and go: a selector whose frozen screens no longer match the monitors is
// cancelled (and the user told why) instead of holding the keyboard and mouse over a desktop
// that has gone; an editor on a monitor that leaves comes back onto one with its toolbar.
#include "ScreenshotToolTestAccess.h"
#include "capture/BackgroundOverlay.h"
#include "capture/RegionSelector.h"
#include "capture/ScreenshotTool.h"
#include "config/JsonConfigManager.h"
#include "editor/ScreenshotEditWindow.h"
#include "editor/ScreenshotToolbar.h"
#include "support/PrivateMonitors.h"
#include "ui/placement/ScreenFit.h"
#include "ui/placement/ScreenLayoutWatcher.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>

#include <memory>

using skarbo::test::screenNamed;
using skarbo::test::whollyOn;

namespace {

bool settleAfter(const std::function<bool()> &change)
{
    QSignalSpy settled(ScreenLayoutWatcher::instance(), &ScreenLayoutWatcher::settled);
    return change() && settled.wait(10000);
}

} // namespace

class CaptureMonitorsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScreenshotTool> m_tool;

private slots:
    void init()
    {
        JsonConfigManager::instance()->setValue(QStringLiteral("screenshot/copyAndExit"), true);
        JsonConfigManager::instance()->setValue(QStringLiteral("screenshot/watermark/enabled"), false);
        if (!screenNamed(QStringLiteral("R")))
            QVERIFY(settleAfter([] { return monitors().setMonitor(QStringLiteral("R"), QRect(1920, 0, 1920, 1080)); }));
        m_tool = std::make_unique<ScreenshotTool>();
        QCursor::setPos(2500, 500); // on R
        QTRY_COMPARE(QCursor::pos(), QPoint(2500, 500));
    }

    void cleanup()
    {
        m_tool->closeSelectorAndEditWindow();
        m_tool.reset();
        QTest::qWait(50);
    }

    void selectorIsCancelledWhenItsMonitorLeaves()
    {
        m_tool->startRegionSelection(0);
        QPointer<RegionSelector> selector = m_tool->regionSelector();
        QVERIFY(selector && selector->isVisible());
        QTRY_COMPARE(selector->overlays().size(), 2);
        QSignalSpy told(m_tool.get(), &ScreenshotTool::selectionCancelledByScreenChange);
        QSignalSpy ended(m_tool.get(), &ScreenshotTool::editWindowClosed);

        QVERIFY(monitors().removeMonitor(QStringLiteral("R")));
        QTRY_COMPARE_WITH_TIMEOUT(told.count(), 1, 5000);
        QVERIFY(ended.count() >= 1);
        QTRY_VERIFY(!selector);
        QVERIFY(!QWidget::mouseGrabber());
        QVERIFY(!QWidget::keyboardGrabber());

        // The next capture freezes the one monitor left.
        m_tool->startRegionSelection(0);
        QVERIFY(m_tool->regionSelector());
        QTRY_COMPARE(m_tool->regionSelector()->overlays().size(), 1);
        QCOMPARE(m_tool->regionSelector()->overlays().first()->geometry(), screenNamed(QStringLiteral("L"))->geometry());
    }

    void selectorIsCancelledWhenAMonitorIsAdded()
    {
        QVERIFY(settleAfter([] { return monitors().removeMonitor(QStringLiteral("R")); }));
        QCursor::setPos(900, 500);
        m_tool->startRegionSelection(0);
        QPointer<RegionSelector> selector = m_tool->regionSelector();
        QVERIFY(selector && selector->isVisible());
        QSignalSpy told(m_tool.get(), &ScreenshotTool::selectionCancelledByScreenChange);
        QVERIFY(monitors().setMonitor(QStringLiteral("R"), QRect(1920, 0, 1920, 1080)));
        QTRY_COMPARE_WITH_TIMEOUT(told.count(), 1, 5000);
        QTRY_VERIFY(!selector);
    }

    void selectorOutlivesAChangeOfWorkAreasOnly()
    {
        m_tool->startRegionSelection(0);
        QPointer<RegionSelector> selector = m_tool->regionSelector();
        QSignalSpy told(m_tool.get(), &ScreenshotTool::selectionCancelledByScreenChange);
        // A settle without any monitor changed (a panel coming and going gives the same).
        QMetaObject::invokeMethod(ScreenLayoutWatcher::instance(), "settled");
        QTest::qWait(100);
        QCOMPARE(told.count(), 0);
        QVERIFY(selector && selector->isVisible());
    }

    void editorOnALeavingMonitorComesBackWithItsToolbar()
    {
        m_tool->startRegionSelection(0);
        const QRect rect(2600, 300, 600, 400);
        // A drawing tool: the editor opens over the frozen selector, which stays behind it.
        ScreenshotToolTestAccess::regionSelected(*m_tool, rect, 3);
        QPointer<ScreenshotEditWindow> editor = m_tool->editWindow();
        QVERIFY(editor);
        QTRY_VERIFY(editor->isVisible() && editor->toolbar() && editor->toolbar()->isVisible());
        QCOMPARE(editor->geometry(), rect);
        QSignalSpy told(m_tool.get(), &ScreenshotTool::selectionCancelledByScreenChange);

        QVERIFY(settleAfter([] { return monitors().removeMonitor(QStringLiteral("R")); }));
        QTRY_VERIFY(!m_tool->regionSelector());
        QCOMPARE(told.count(), 0); // the editor and the user's drawing stay
        QVERIFY(editor && editor->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(whollyOn(editor->geometry(), QStringLiteral("L")), 5000);
        QCOMPARE(editor->size(), rect.size());
        QTRY_VERIFY_WITH_TIMEOUT(whollyOn(ScreenFit::frameArea(editor->toolbar()), QStringLiteral("L")), 5000);
        QVERIFY(editor->toolbar()->isVisible());
    }

    void editorCutDownWhileTheMonitorsChangedGetsItsSizeBack()
    {
        QCursor::setPos(900, 500);
        m_tool->startRegionSelection(0);
        const QRect rect(500, 300, 600, 400);
        ScreenshotToolTestAccess::regionSelected(*m_tool, rect, 0);
        QPointer<ScreenshotEditWindow> editor = m_tool->editWindow();
        QVERIFY(editor);
        QTRY_VERIFY(editor->isVisible() && editor->toolbar() && editor->toolbar()->isVisible());
        // What a window manager does to it while a resolution drops: cut down, whatever its minimum.
        editor->setMinimumSize(0, 0);
        editor->resize(280, 120);
        QTRY_COMPARE(editor->size(), QSize(280, 120));

        QMetaObject::invokeMethod(ScreenLayoutWatcher::instance(), "settled");
        QTRY_COMPARE(editor->size(), rect.size());
        QTRY_VERIFY(whollyOn(ScreenFit::frameArea(editor->toolbar()), QStringLiteral("L")));
        QVERIFY(editor->toolbar()->isVisible());
    }
};

SKARBO_TEST_MAIN_WITH_MONITORS(CaptureMonitorsTest)
#include "CaptureMonitorsTest.moc"
